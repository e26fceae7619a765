#include "Commands.h"
#include "JsonOutput.h"
#include "update/qt/UpdateWindowController.h"
#include "update/qt/WebAddress.h"

#include <QUrl>
#include <cstdio>

namespace tdl::cli {
namespace {

struct ProductLine {
    ManifestProduct product;
    const char* label;
};

// The manifest's texts with control characters replaced, so that they cannot
// drive the terminal.
QByteArray printable(const QString& text) {
    QByteArray bytes = text.toUtf8();
    for (char& byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code == 0x7f) {
            byte = '?';
        }
    }
    return bytes;
}

// What the manifest publishes for one product as a --json member.
QJsonObject jsonOf(const UpdateCheck& check, const ProductLine& line, const QString& current) {
    QJsonObject product{{"published", check.publishedVersion}, {"address", check.urlText}};
    if (!current.isEmpty()) {
        product["newer"] = check.newer;
    }
    if (line.product == ManifestProduct::Software) {
        product["offered"] = isWebAddress(QUrl(check.urlText, QUrl::StrictMode));
    }
    return product;
}

// Prints what the manifest publishes for one product (into `json` when
// given), or the reason the check failed.
UpdateCheck::Outcome report(const UpdateWindowController& controller, const ProductLine& line,
                            const QString& current, QJsonObject* json = nullptr) {
    const UpdateCheck check = controller.checkProduct(line.product, current);
    if (!check.ran()) {
        CliSession::fail(QString::fromUtf8(
            UpdateWindowController::failureLine(line.product, check.outcome).data()));
        return check.outcome;
    }
    if (json) {
        (*json)[QString(line.label).toLower()] = jsonOf(check, line, current);
        return check.outcome;
    }
    std::printf("%s: published version %s", line.label,
                printable(check.publishedVersion).constData());
    if (current.isEmpty()) {
        std::printf("\n");
    } else {
        std::printf(" (%s %s)\n", check.newer ? "newer than" : "not newer than",
                    printable(current).constData());
    }
    std::printf("%s: address %s\n", line.label, printable(check.urlText).constData());
    const QUrl url(check.urlText, QUrl::StrictMode);
    if (line.product == ManifestProduct::Software && !isWebAddress(url)) {
        std::printf("%s: not offered: the address is not an http or https URL\n", line.label);
    }
    return check.outcome;
}

} // namespace

int runCheckUpdates(CliSession& session, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Prints the application and firmware versions the version manifest publishes, whether "
        "they are newer than the given ones, and their download addresses.");
    const QCommandLineOption software(
        "software",
        QString("Application version to compare with (default %1).").arg(TDL_VERSION_TEXT), "VER",
        TDL_VERSION_TEXT);
    const QCommandLineOption firmware("firmware",
                                      "Firmware version to compare with, e.g. 1.301 (default: "
                                      "no comparison).",
                                      "VER");
    const QCommandLineOption json("json", "One JSON document on standard output.");
    parser.addOption(software);
    parser.addOption(firmware);
    parser.addOption(json);
    int status = kSuccess;
    if (!parseCommandLineWithoutArguments(parser, "check-updates", arguments, session, status)) {
        return status;
    }
    UpdateWindowController controller;
    controller.setManifestUrl(UpdateWindowController::manifestUrlSetting(session.manifestUrl()));
    if (!controller.manifestUrl().isValid()) {
        CliSession::fail(
            QString("not a valid manifest address: %1").arg(controller.manifestUrl().toString()));
        return kUsage;
    }
    QJsonObject document{{"manifest", controller.manifestUrl().toDisplayString()}};
    QJsonObject* const into = parser.isSet(json) ? &document : nullptr;
    if (!into) {
        std::printf("Manifest: %s\n", qPrintable(controller.manifestUrl().toDisplayString()));
    }
    using Outcome = UpdateCheck::Outcome;
    const Outcome softwareOutcome =
        report(controller, {ManifestProduct::Software, "Software"}, parser.value(software), into);
    // Without a manifest to read there is no second product to look up.
    if (softwareOutcome == Outcome::ConnectionError || softwareOutcome == Outcome::NotXml) {
        return kFailure;
    }
    const Outcome firmwareOutcome =
        report(controller, {ManifestProduct::Firmware, "Firmware"}, parser.value(firmware), into);
    if (into) {
        JsonOutput::print(QJsonDocument(document));
    }
    const bool ran = softwareOutcome == Outcome::Published && firmwareOutcome == Outcome::Published;
    return ran ? kSuccess : kFailure;
}

} // namespace tdl::cli
