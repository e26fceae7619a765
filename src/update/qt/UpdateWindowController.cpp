/*
 * Fetches the version manifest, looks one product up in it and tells the caller whether a newer
 * version is published. Both areUpdatesAvailable methods go through checkProduct, which blocks on
 * the fetch, turns the lookup status into an outcome and logs a failure, so they have only the
 * answer and the out-values left to handle. The manifest address and the time-out are the only
 * state kept between checks, and each check reads them afresh, so a setter takes effect from the
 * next check on.
 */
#include "update/qt/UpdateWindowController.h"

#include "support/Log.h"
#include "update/VersionComparison.h"
#include "update/qt/SynchronousGet.h"
#include "update/qt/WebAddress.h"

#include <QByteArray>
#include <optional>

namespace tdl {
namespace {

constexpr const char* kManifestUrlVariable = "TDL_MANIFEST_URL";
constexpr const char* kDefaultManifestUrl =
    "https://updates.tovrin-instruments.example/versions.xml";

UpdateCheck::Outcome outcomeOf(ManifestLookup::Status status) {
    switch (status) {
    case ManifestLookup::Status::Found:
        return UpdateCheck::Outcome::Published;
    case ManifestLookup::Status::NotXml:
        return UpdateCheck::Outcome::NotXml;
    case ManifestLookup::Status::EntryNotFound:
        return UpdateCheck::Outcome::EntryNotFound;
    }
    // Reached only by a value outside the enumerators, which thus counts as a failed check and not
    // as Published.
    return UpdateCheck::Outcome::NotXml;
}

// The address the manifest names, or a null URL when its text does not parse.
QUrl parsedUrl(const QString& text) {
    // Strict mode rejects malformed text, such as a path with a raw space, where the tolerant
    // default would repair it.
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

} // namespace

// The environment is read once, here: a later change of the variable does not reach this object,
// while setManifestUrl does.
UpdateWindowController::UpdateWindowController(QObject* parent)
    : QObject(parent), manifestUrl_(manifestUrlSetting()) {}

UpdateWindowController::~UpdateWindowController() = default;

QUrl UpdateWindowController::defaultManifestUrl() {
    return QUrl(kDefaultManifestUrl);
}

QUrl UpdateWindowController::manifestUrlSetting(const QString& optionValue) {
    // An empty option or variable counts as not given and passes the choice on. A non-empty one
    // wins even if it does not parse; the default does not step in for it.
    if (!optionValue.isEmpty()) {
        return QUrl(optionValue);
    }
    const QString fromEnvironment = qEnvironmentVariable(kManifestUrlVariable);
    if (!fromEnvironment.isEmpty()) {
        return QUrl(fromEnvironment);
    }
    return defaultManifestUrl();
}

std::string_view UpdateWindowController::failureLine(ManifestProduct product,
                                                     UpdateCheck::Outcome outcome) {
    // The views point at string literals, which live as long as the program, so a caller may keep
    // them.
    switch (outcome) {
    case UpdateCheck::Outcome::Published:
        return {};
    case UpdateCheck::Outcome::ConnectionError:
        return "Unable to check for an update. Connection Error?";
    case UpdateCheck::Outcome::NotXml:
        return "Unable to check for an update. Non XML response?";
    case UpdateCheck::Outcome::EntryNotFound:
        return product == ManifestProduct::Software
                   ? "Unable to check for an update. Mac Software product XML entry not found"
                   : "Unable to check for an update. Firmware product XML entry not found";
    }
    return {};
}

UpdateCheck UpdateWindowController::checkProduct(ManifestProduct product,
                                                 const QString& currentVersion) const {
    // Starts out as ConnectionError with empty texts and newer false, so the early returns below
    // need to set nothing but the outcome.
    UpdateCheck check;
    const std::optional<QByteArray> body =
        SynchronousGet::fetch(manifestUrl_, timeout_, VersionManifest::kMaxBodySize);
    if (!body) {
        check.outcome = UpdateCheck::Outcome::ConnectionError;
        Log::write(failureLine(product, check.outcome));
        return check;
    }
    // The view borrows the body's bytes without a copy, so body has to outlive this call. The
    // length is passed along, so no terminator is relied on.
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

bool UpdateWindowController::areUpdatesAvailableForCurrentSwVer(const QString& currentVersion,
                                                                QUrl* newSoftwareUpdateURL,
                                                                QString* newSoftwareVersion) {
    const UpdateCheck check = checkProduct(ManifestProduct::Software, currentVersion);
    // Two cases leave here with the out-values untouched: a failed check returns false, and a
    // check that found nothing newer returns true.
    if (!check.ran() || !check.newer) {
        return check.ran();
    }
    // The caller opens this address in the browser: the manifest must not be
    // able to make the desktop launch anything but a web page.
    const QUrl url = parsedUrl(check.urlText);
    if (!isWebAddress(url)) {
        // A URL that did not parse is null and would encode to nothing, so the manifest's text is
        // logged instead. Percent-encoding turns a line break in it into %0A, which keeps the
        // entry on one line.
        const QByteArray shown =
            url.isValid() ? url.toEncoded() : QUrl::toPercentEncoding(check.urlText);
        Log::writef("Software update not offered: its address is not an http or https URL: %s",
                    shown.constData());
        // The check itself ran, so the answer stays true; the untouched out-values are what tells
        // the caller that there is no offer.
        return true;
    }
    if (newSoftwareUpdateURL) {
        *newSoftwareUpdateURL = url;
    }
    if (newSoftwareVersion) {
        *newSoftwareVersion = check.publishedVersion;
    }
    return true;
}

bool UpdateWindowController::areUpdatesAvailableForCurrentFwVer(const QString& currentVersion,
                                                                QUrl* newFirmwareUpdateURL,
                                                                QString* newFirmwareVersion) {
    const UpdateCheck check = checkProduct(ManifestProduct::Firmware, currentVersion);
    if (!check.ran() || !check.newer) {
        return check.ran();
    }
    if (newFirmwareUpdateURL) {
        *newFirmwareUpdateURL = parsedUrl(check.urlText);
    }
    if (newFirmwareVersion) {
        *newFirmwareVersion = check.publishedVersion;
    }
    return true;
}

} // namespace tdl
