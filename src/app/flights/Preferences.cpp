// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flights/Preferences.h"

#include "library/Library.h"
#include "scoring/ScoringRules.h"
#include "support/qt/FlightsFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <memory>

namespace tdl {
namespace {

// Reads and writes the application's settings through QSettings. Each accessor opens its own
// short-lived settings object, so a path given to useFile() applies from the next call on, and
// values read earlier still come from the previous store. Several getters replace a missing or
// unusable value by a default, while the setters store what they are given without checking it.
// These key strings are the stored format: a renamed key no longer finds the value saved under the
// old one.
constexpr const char* kFlightsFolderKey = "flightsFolder";
constexpr const char* kFlightsPaneKey = "flightsPaneShown";
constexpr const char* kLibraryFileKey = "libraryFile";
constexpr const char* kLogbookPaneKey = "logbookPaneShown";
constexpr const char* kNewFlightsFormatKey = "newFlightsFormat";
constexpr const char* kLoggerIdGroup = "loggerIds";
constexpr const char* kWindowStateKey = "window/state";
constexpr const char* kWindowGeometryKey = "window/geometry";
constexpr const char* kFlightViewSplitKey = "window/flightViewSplit";
constexpr const char* kMapSourceKey = "map/source";
constexpr const char* kMapTemplateKey = "map/template";
constexpr const char* kMapFileKey = "map/mbtiles";
constexpr const char* kScoringRulesKey = "scoring/rules";
constexpr const char* kDefaultScoringRules = "xcontest";

QString& settingsFile() {
    // The one piece of shared state: while the path is empty, settings() uses the user's native
    // store. Being a local static, it is constructed on first use, whatever the order of start-up.
    static QString path;
    return path;
}

std::unique_ptr<QSettings> settings() {
    // QSettings cannot be copied, hence the pointer. The object lives until the end of the
    // caller's statement, and its destructor writes pending changes out.
    if (!settingsFile().isEmpty()) {
        return std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat);
    }
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "tdl", "tdl");
}

QString loggerIdKey(std::uint32_t serialNumber) {
    // One entry per instrument, keyed by its serial number in upper-case hex: 6699 becomes
    // "loggerIds/1A2B".
    return QString(kLoggerIdGroup) + "/" + QString::number(serialNumber, 16).toUpper();
}

} // namespace

void Preferences::useFile(const QString& path) {
    settingsFile() = path;
}

QString Preferences::flightsFolder() {
    const QString path = settings()->value(kFlightsFolderKey).toString();
    // An empty stored path counts as unset, so storing an empty string brings the default folder
    // back.
    return path.isEmpty() ? FlightsFolder::defaultPath() : path;
}

void Preferences::setFlightsFolder(const QString& path) {
    settings()->setValue(kFlightsFolderKey, path);
}

QString Preferences::libraryFile() {
    QString path = settings()->value(kLibraryFileKey).toString();
    // The order matters: a path chosen explicitly wins even when a separate settings file is in
    // use.
    if (!path.isEmpty()) {
        return path;
    }
    // Tests and the screenshot tool keep their settings apart, and their
    // logbook with them.
    if (!settingsFile().isEmpty()) {
        // The logbook lies beside the settings file: with "/tmp/t/app.ini" it is
        // "/tmp/t/logbook.sqlite".
        return QFileInfo(settingsFile()).dir().filePath("logbook.sqlite");
    }
    return QFile::decodeName(Library::defaultPath().c_str());
}

void Preferences::setLibraryFile(const QString& path) {
    settings()->setValue(kLibraryFileKey, path);
}

QString Preferences::scoringRules() {
    const QString name = settings()->value(kScoringRulesKey).toString();
    // A stored name that ScoringRules does not know, or none at all, yields the default. The
    // stored value itself is left alone.
    return scoring::ScoringRules::named(name.toStdString()) ? name : kDefaultScoringRules;
}

void Preferences::setScoringRules(const QString& name) {
    settings()->setValue(kScoringRulesKey, name);
}

bool Preferences::logbookPaneShown() {
    return settings()->value(kLogbookPaneKey, false).toBool();
}

void Preferences::setLogbookPaneShown(bool shown) {
    settings()->setValue(kLogbookPaneKey, shown);
}

TrackFormat Preferences::newFlightsFormat() {
    // Anything but exactly "kml", a missing value included, means IGC.
    return settings()->value(kNewFlightsFormatKey).toString() == QLatin1String("kml")
               ? TrackFormat::Kml
               : TrackFormat::Igc;
}

void Preferences::setNewFlightsFormat(TrackFormat format) {
    settings()->setValue(kNewFlightsFormatKey, format == TrackFormat::Kml ? "kml" : "igc");
}

bool Preferences::flightsPaneShown() {
    // Shown until the pilot's choice is stored, unlike the logbook pane, which starts hidden.
    return settings()->value(kFlightsPaneKey, true).toBool();
}

void Preferences::setFlightsPaneShown(bool shown) {
    settings()->setValue(kFlightsPaneKey, shown);
}

std::optional<QByteArray> Preferences::loggerIdField(std::uint32_t serialNumber) {
    const QVariant value = settings()->value(loggerIdKey(serialNumber));
    // Tests whether the key exists, not what it holds, so nullopt means that nothing was stored
    // for this instrument.
    if (!value.isValid()) {
        return std::nullopt;
    }
    return QByteArray::fromHex(value.toByteArray());
}

void Preferences::setLoggerIdField(std::uint32_t serialNumber, const QByteArray& field) {
    // Stored as hex text, which loggerIdField() decodes again: the bytes of "AB" are written as
    // "4142". Both sides have to change together.
    settings()->setValue(loggerIdKey(serialNumber), field.toHex());
}

QByteArray Preferences::windowState() {
    return settings()->value(kWindowStateKey).toByteArray();
}

void Preferences::setWindowState(const QByteArray& state) {
    settings()->setValue(kWindowStateKey, state);
}

std::optional<QRect> Preferences::windowGeometry() {
    const QRect geometry = settings()->value(kWindowGeometryKey).toRect();
    // A missing entry reads as a default QRect, which is not valid, so the caller can tell it from
    // a stored geometry.
    if (!geometry.isValid()) {
        return std::nullopt;
    }
    return geometry;
}

void Preferences::setWindowGeometry(const QRect& geometry) {
    settings()->setValue(kWindowGeometryKey, geometry);
}

QByteArray Preferences::flightViewSplit() {
    return settings()->value(kFlightViewSplitKey).toByteArray();
}

void Preferences::setFlightViewSplit(const QByteArray& state) {
    settings()->setValue(kFlightViewSplitKey, state);
}

QString Preferences::mapSource() {
    // The default applies only when the key is missing; a stored name is returned unchecked.
    return settings()->value(kMapSourceKey, "openstreetmap").toString();
}

void Preferences::setMapSource(const QString& source) {
    settings()->setValue(kMapSourceKey, source);
}

QString Preferences::mapTemplate() {
    return settings()->value(kMapTemplateKey).toString();
}

void Preferences::setMapTemplate(const QString& urlTemplate) {
    settings()->setValue(kMapTemplateKey, urlTemplate);
}

QString Preferences::mapFile() {
    return settings()->value(kMapFileKey).toString();
}

void Preferences::setMapFile(const QString& path) {
    settings()->setValue(kMapFileKey, path);
}

} // namespace tdl
