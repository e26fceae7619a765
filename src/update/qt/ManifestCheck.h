// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "update/VersionManifest.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>
#include <string_view>

class QNetworkAccessManager;

namespace tdl {

// What one product's manifest check found.
struct ProductCheck {
    enum class Outcome {
        Published,       // the manifest names the product's version and address
        ConnectionError, // no body came back within the deadline
        NotXml,          // the body is not a manifest document
        EntryNotFound,   // the product's version or address is missing
    };

    Outcome outcome = Outcome::ConnectionError;
    QString publishedVersion; // Published only
    QString urlText;          // Published only, as the manifest writes it
    bool newer = false;       // the current version orders before the published one

    bool ran() const { return outcome == Outcome::Published; }
};

// The version checks against the published manifest, for the window and the
// command line. Each check fetches the manifest on the network manager it is
// given (its owner's), blocking the calling thread in a local event loop that
// processes no user input, for at most the deadline: redirects, connection,
// TLS and the whole body together. Needs a QCoreApplication.
class ManifestCheck {
public:
    // The whole fetch of a manifest, unless a test sets another.
    static constexpr std::chrono::milliseconds kDeadline{10000};

    explicit ManifestCheck(QNetworkAccessManager& network);

    // The manifest address: `optionValue` when given, else TDL_MANIFEST_URL,
    // else the built-in default.
    static QUrl manifestUrlSetting(const QString& optionValue = {});
    // The built-in manifest address on the maker's server.
    static QUrl defaultManifestUrl();

    void setManifestUrl(const QUrl& url) { manifestUrl_ = url; }
    const QUrl& manifestUrl() const { return manifestUrl_; }
    void setDeadline(std::chrono::milliseconds deadline) { deadline_ = deadline; }

    // True when the manifest was fetched and parsed and names the product's
    // version and address, newer or not. The out-values are written only when
    // the published version is newer and its address may be offered; either
    // may be null.
    bool areUpdatesAvailableForCurrentSwVer(const QString& currentVersion,
                                            QUrl* newSoftwareUpdateURL,
                                            QString* newSoftwareVersion) const;
    bool areUpdatesAvailableForCurrentFwVer(const QString& currentVersion,
                                            QUrl* newFirmwareUpdateURL,
                                            QString* newFirmwareVersion) const;

    // Fetches the manifest once and looks the product up; a failure is
    // logged with its line (failureLine) and leaves the texts empty.
    ProductCheck checkProduct(ManifestProduct product, const QString& currentVersion) const;
    // The log line of a failed check; empty for a check that ran.
    static std::string_view failureLine(ManifestProduct product, ProductCheck::Outcome outcome);

    // Why a published address is not offered, or none when it may be: only
    // http and https addresses with a host (the application's is opened in
    // the browser, the firmware's fetched and sent to the instrument), and
    // none that carries user information, which can make an address read as
    // another host than the one it names.
    static std::optional<std::string_view> refusalOf(const QUrl& url);
    // The address text of a manifest as a URL; a null URL when it does not
    // parse.
    static QUrl parsedUrl(const QString& text);

private:
    QPointer<QNetworkAccessManager> network_;
    QUrl manifestUrl_;
    std::chrono::milliseconds deadline_ = kDeadline;
};

} // namespace tdl
