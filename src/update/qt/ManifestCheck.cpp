// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/qt/ManifestCheck.h"

#include "support/Log.h"
#include "update/VersionComparison.h"
#include "update/qt/SynchronousGet.h"
#include "update/qt/WebAddress.h"

#include <QByteArray>
#include <QNetworkAccessManager>

namespace tdl {
namespace {

// Checks a product's published version by downloading an XML manifest, looking the product up in
// it and comparing versions. The two areUpdatesAvailable methods call checkProduct, which turns
// each failure into an outcome plus one log line. Only for a newer version does offeredUrl parse
// the address and decide whether it may be handed out, and the caller's out-values are written
// last. The manifest address is settled in the constructor and can be replaced before a check.
// Nothing is kept between checks, so each one downloads the manifest again.
constexpr const char* kManifestUrlVariable = "TDL_MANIFEST_URL";
constexpr const char* kDefaultManifestUrl =
    "https://updates.tovrin-instruments.example/versions.xml";

// The switch has no default, so a compiler can warn when a new Status is left out. A value outside
// the enumeration falls through to NotXml and thus counts as a failed check.
ProductCheck::Outcome outcomeOf(ManifestLookup::Status status) {
    switch (status) {
    case ManifestLookup::Status::Found:
        return ProductCheck::Outcome::Published;
    case ManifestLookup::Status::NotXml:
        return ProductCheck::Outcome::NotXml;
    case ManifestLookup::Status::EntryNotFound:
        return ProductCheck::Outcome::EntryNotFound;
    }
    return ProductCheck::Outcome::NotXml;
}

// The address that a newer product's check offers; none, with the log line,
// when the manifest's address may not be offered. A firmware address text
// that does not parse is handed on as a null address, which offers nothing.
std::optional<QUrl> offeredUrl(ManifestProduct product, const QString& text) {
    const QUrl url = ManifestCheck::parsedUrl(text);
    // An engaged result holding a null URL and an empty result mean different things to the
    // callers: the first still reports the version, the second writes nothing. Only firmware can
    // get the first.
    const std::optional<std::string_view> refusal =
        url.isEmpty() && product == ManifestProduct::Firmware ? std::nullopt
                                                              : ManifestCheck::refusalOf(url);
    if (!refusal) {
        return url;
    }
    // A valid address is logged without its password. Text that does not parse is percent-encoded,
    // so line breaks or control characters from the manifest cannot forge or split log lines.
    const QByteArray shown =
        url.isValid() ? url.toEncoded(QUrl::RemovePassword) : QUrl::toPercentEncoding(text);
    // The refusal is a string_view, which need not end in a null character, hence the explicit
    // length for %.*s.
    Log::writef("%s update not offered: its address %.*s: %s",
                product == ManifestProduct::Software ? "Software" : "Firmware",
                static_cast<int>(refusal->size()), refusal->data(), shown.constData());
    return std::nullopt;
}

} // namespace

// The environment is read here, once per object; a later change to the variable has no effect on
// this object.
ManifestCheck::ManifestCheck(QNetworkAccessManager& network)
    : network_(&network), manifestUrl_(manifestUrlSetting()) {}

QUrl ManifestCheck::defaultManifestUrl() {
    return QUrl(kDefaultManifestUrl);
}

// An empty option, or a variable that is set but empty, counts as not given and falls through to
// the next source. The address is not put through refusalOf, so a local file address works too:
// SynchronousGet::fetch reads it directly.
QUrl ManifestCheck::manifestUrlSetting(const QString& optionValue) {
    if (!optionValue.isEmpty()) {
        return QUrl(optionValue);
    }
    const QString fromEnvironment = qEnvironmentVariable(kManifestUrlVariable);
    if (!fromEnvironment.isEmpty()) {
        return QUrl(fromEnvironment);
    }
    return defaultManifestUrl();
}

QUrl ManifestCheck::parsedUrl(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

// The returned views point at string literals, so they stay valid after the call.
std::optional<std::string_view> ManifestCheck::refusalOf(const QUrl& url) {
    if (!isWebAddress(url)) {
        return "is not an http or https URL";
    }
    if (!url.userInfo().isEmpty()) {
        return "carries user information";
    }
    return std::nullopt;
}

std::string_view ManifestCheck::failureLine(ManifestProduct product,
                                            ProductCheck::Outcome outcome) {
    switch (outcome) {
    case ProductCheck::Outcome::Published:
        return {};
    case ProductCheck::Outcome::ConnectionError:
        return "Unable to check for an update. Connection Error?";
    case ProductCheck::Outcome::NotXml:
        return "Unable to check for an update. Non XML response?";
    case ProductCheck::Outcome::EntryNotFound:
        return product == ManifestProduct::Software
                   ? "Unable to check for an update. Mac Software product XML entry not found"
                   : "Unable to check for an update. Firmware product XML entry not found";
    }
    return {};
}

ProductCheck ManifestCheck::checkProduct(ManifestProduct product,
                                         const QString& currentVersion) const {
    ProductCheck check;
    // The manager is held weakly: if its owner has destroyed it, the check ends as a connection
    // error. The fetch returns at most one byte more than the limit, so a 2 MiB body arrives as
    // 1048577 bytes, which lookUp turns down as larger than kMaxBodySize.
    const std::optional<QByteArray> body =
        network_ ? SynchronousGet::fetch(*network_, manifestUrl_, deadline_,
                                         VersionManifest::kMaxBodySize)
                 : std::nullopt;
    if (!body) {
        check.outcome = ProductCheck::Outcome::ConnectionError;
        Log::write(failureLine(product, check.outcome));
        return check;
    }
    // The view borrows the bytes of body, which must outlive the lookup; the result holds its own
    // strings.
    const ManifestLookup lookup = VersionManifest::lookUp(
        std::string_view(body->constData(), static_cast<std::size_t>(body->size())), product);
    check.outcome = outcomeOf(lookup.status);
    if (!check.ran()) {
        Log::write(failureLine(product, check.outcome));
        return check;
    }
    check.publishedVersion = QString::fromStdString(lookup.version);
    check.urlText = QString::fromStdString(lookup.url);
    check.newer = VersionComparison::ordersBefore(currentVersion.toStdString(), lookup.version);
    return check;
}

bool ManifestCheck::areUpdatesAvailableForCurrentSwVer(const QString& currentVersion,
                                                       QUrl* newSoftwareUpdateURL,
                                                       QString* newSoftwareVersion) const {
    const ProductCheck check = checkProduct(ManifestProduct::Software, currentVersion);
    // A failed check returns false and one that found nothing newer returns true, both leaving the
    // out-values alone.
    if (!check.ran() || !check.newer) {
        return check.ran();
    }
    // The caller opens this address in the browser: the manifest must not be
    // able to make the desktop launch anything but a web page.
    const std::optional<QUrl> url = offeredUrl(ManifestProduct::Software, check.urlText);
    // A refused address still counts as a check that ran, so the caller sees the same as when
    // there is no update; only the log tells them apart.
    if (!url) {
        return true;
    }
    if (newSoftwareUpdateURL) {
        *newSoftwareUpdateURL = *url;
    }
    if (newSoftwareVersion) {
        *newSoftwareVersion = check.publishedVersion;
    }
    return true;
}

bool ManifestCheck::areUpdatesAvailableForCurrentFwVer(const QString& currentVersion,
                                                       QUrl* newFirmwareUpdateURL,
                                                       QString* newFirmwareVersion) const {
    const ProductCheck check = checkProduct(ManifestProduct::Firmware, currentVersion);
    if (!check.ran() || !check.newer) {
        return check.ran();
    }
    // A firmware address that does not parse gives a null address (so no
    // offer) with the version; one that parses must be a web address.
    const std::optional<QUrl> url = offeredUrl(ManifestProduct::Firmware, check.urlText);
    // Reached with no value only when the address parsed but was refused. A null URL passes this
    // test and is written below together with the version.
    if (!url) {
        return true;
    }
    if (newFirmwareUpdateURL) {
        *newFirmwareUpdateURL = *url;
    }
    if (newFirmwareVersion) {
        *newFirmwareVersion = check.publishedVersion;
    }
    return true;
}

} // namespace tdl
