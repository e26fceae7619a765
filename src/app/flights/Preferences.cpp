// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flights/Preferences.h"

#include "support/qt/FlightsFolder.h"

#include <QSettings>
#include <memory>

namespace tdl {
namespace {

constexpr const char* kFlightsFolderKey = "flightsFolder";
constexpr const char* kFlightsPaneKey = "flightsPaneShown";
constexpr const char* kLoggerIdGroup = "loggerIds";

QString& settingsFile() {
    static QString path;
    return path;
}

std::unique_ptr<QSettings> settings() {
    if (!settingsFile().isEmpty()) {
        return std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat);
    }
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "tdl", "tdl");
}

QString loggerIdKey(std::uint32_t serialNumber) {
    return QString(kLoggerIdGroup) + "/" + QString::number(serialNumber, 16).toUpper();
}

} // namespace

void Preferences::useFile(const QString& path) {
    settingsFile() = path;
}

QString Preferences::flightsFolder() {
    const QString path = settings()->value(kFlightsFolderKey).toString();
    return path.isEmpty() ? FlightsFolder::defaultPath() : path;
}

void Preferences::setFlightsFolder(const QString& path) {
    settings()->setValue(kFlightsFolderKey, path);
}

bool Preferences::flightsPaneShown() {
    return settings()->value(kFlightsPaneKey, true).toBool();
}

void Preferences::setFlightsPaneShown(bool shown) {
    settings()->setValue(kFlightsPaneKey, shown);
}

std::optional<QByteArray> Preferences::loggerIdField(std::uint32_t serialNumber) {
    const QVariant value = settings()->value(loggerIdKey(serialNumber));
    if (!value.isValid()) {
        return std::nullopt;
    }
    return QByteArray::fromHex(value.toByteArray());
}

void Preferences::setLoggerIdField(std::uint32_t serialNumber, const QByteArray& field) {
    settings()->setValue(loggerIdKey(serialNumber), field.toHex());
}

} // namespace tdl
