// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "JsonOutput.h"
#include "support/VisibleText.h"
#include "update/qt/ManifestCheck.h"

#include <QNetworkAccessManager>
#include <QUrl>
#include <cstdio>

namespace tdl::cli {
namespace {

struct ProductLine {
    ManifestProduct product;
    const char* label;
};

// The manifest's texts with the characters that would steer the terminal
// (controls, bidi overrides) written out.
QByteArray printable(const QString& text) {
    return QByteArray::fromStdString(VisibleText::escaped(text.toStdString()));
}

// Whether the address the manifest names would be offered.
bool isOffered(const ProductCheck& check) {
    const QUrl url = ManifestCheck::parsedUrl(check.urlText);
    return !url.isEmpty() && !ManifestCheck::refusalOf(url);
}

// What the manifest publishes for one product as a --json member.
QJsonObject jsonOf(const ProductCheck& check, const QString& current) {
    QJsonObject product{{"published", check.publishedVersion}, {"address", check.urlText}};
    if (!current.isEmpty()) {
        product["newer"] = check.newer;
    }
    product["offered"] = isOffered(check);
    return product;
}

// Prints what the manifest publishes for one product (into `json` when
// given), or the reason the check failed.
ProductCheck::Outcome report(const ManifestCheck& manifest, const ProductLine& line,
                             const QString& current, QJsonObject* json = nullptr) {
    const ProductCheck check = manifest.checkProduct(line.product, current);
    if (!check.ran()) {
        CliSession::fail(
            QString::fromUtf8(ManifestCheck::failureLine(line.product, check.outcome).data()));
        return check.outcome;
    }
    if (json) {
        (*json)[QString(line.label).toLower()] = jsonOf(check, current);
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
    // A firmware address that does not parse gives no offer either, without
    // a reason of its own.
    const QUrl url = ManifestCheck::parsedUrl(check.urlText);
    const bool unparsedFirmware = line.product == ManifestProduct::Firmware && url.isEmpty();
    if (const std::optional<std::string_view> refusal = ManifestCheck::refusalOf(url);
        refusal && !unparsedFirmware) {
        std::printf("%s: not offered: the address %.*s\n", line.label,
                    static_cast<int>(refusal->size()), refusal->data());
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
    // The command's network manager, for its manifest fetches; it goes, with
    // any transfer left, before the application object does.
    QNetworkAccessManager network;
    ManifestCheck manifest(network);
    manifest.setManifestUrl(ManifestCheck::manifestUrlSetting(session.manifestUrl()));
    if (!manifest.manifestUrl().isValid()) {
        CliSession::fail(
            QString("not a valid manifest address: %1").arg(manifest.manifestUrl().toString()));
        return kUsage;
    }
    QJsonObject document{{"manifest", manifest.manifestUrl().toDisplayString()}};
    QJsonObject* const into = parser.isSet(json) ? &document : nullptr;
    if (!into) {
        std::printf("Manifest: %s\n", qPrintable(manifest.manifestUrl().toDisplayString()));
    }
    using Outcome = ProductCheck::Outcome;
    const Outcome softwareOutcome =
        report(manifest, {ManifestProduct::Software, "Software"}, parser.value(software), into);
    // Without a manifest to read there is no second product to look up.
    if (softwareOutcome == Outcome::ConnectionError || softwareOutcome == Outcome::NotXml) {
        return kFailure;
    }
    const Outcome firmwareOutcome =
        report(manifest, {ManifestProduct::Firmware, "Firmware"}, parser.value(firmware), into);
    if (into) {
        JsonOutput::print(QJsonDocument(document));
    }
    const bool ran = softwareOutcome == Outcome::Published && firmwareOutcome == Outcome::Published;
    return ran ? kSuccess : kFailure;
}

} // namespace tdl::cli
