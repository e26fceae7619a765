#pragma once

#include "update/VersionManifest.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <string_view>

namespace tdl {

// What one product's manifest check found.
struct UpdateCheck {
    enum class Outcome {
        Published,       // the manifest names the product's version and address
        ConnectionError, // no body came back
        NotXml,          // the body is not a manifest document
        EntryNotFound,   // the product's version or address is missing
    };

    Outcome outcome = Outcome::ConnectionError;
    QString publishedVersion; // Published only
    QString urlText;          // Published only, as the manifest writes it
    bool newer = false;       // the current version orders before the published one

    bool ran() const { return outcome == Outcome::Published; }
};

// The version checks against the published manifest (and, with the
// application window, the update progress sheets).
//
// The checks block the calling thread in a local event loop that processes
// no user input; they need a QCoreApplication (or QApplication) to exist.
class UpdateWindowController : public QObject {
    Q_OBJECT

public:
    explicit UpdateWindowController(QObject* parent = nullptr);
    ~UpdateWindowController() override;

    // The manifest address: `optionValue` when given, else TDL_MANIFEST_URL,
    // else the built-in default.
    static QUrl manifestUrlSetting(const QString& optionValue = {});
    // The built-in manifest address on the maker's server.
    static QUrl defaultManifestUrl();

    void setManifestUrl(const QUrl& url) { manifestUrl_ = url; }
    const QUrl& manifestUrl() const { return manifestUrl_; }
    // The transfer time-out of the manifest fetch (10 s unless a test sets
    // another).
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

    // True when the manifest was fetched and parsed and names the product's
    // version and address, newer or not. The out-values are written only when
    // the published version is newer; either may be null.
    bool areUpdatesAvailableForCurrentSwVer(const QString& currentVersion,
                                            QUrl* newSoftwareUpdateURL,
                                            QString* newSoftwareVersion);
    bool areUpdatesAvailableForCurrentFwVer(const QString& currentVersion,
                                            QUrl* newFirmwareUpdateURL,
                                            QString* newFirmwareVersion);

    // Fetches the manifest once and looks the product up; a failure is
    // logged with its line (failureLine) and leaves the texts empty.
    UpdateCheck checkProduct(ManifestProduct product, const QString& currentVersion) const;
    // The log line of a failed check; empty for a check that ran.
    static std::string_view failureLine(ManifestProduct product, UpdateCheck::Outcome outcome);

private:
    QUrl manifestUrl_;
    std::chrono::milliseconds timeout_{10000};
};

} // namespace tdl
