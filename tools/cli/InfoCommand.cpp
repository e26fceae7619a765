// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "JsonOutput.h"
#include "protocol/DeviceInfoExchange.h"
#include "support/CFormat.h"

#include <cstdio>
#include <string>

namespace tdl::cli {
namespace {

// A units byte that did not come fails the command: a 0 would pass for a
// unit setting.
int unitsReadStatus(const CliSession& session, const std::optional<std::uint8_t>& units) {
    // This asks whether a byte came, not what it holds, so a received 0 counts as success.
    if (units) {
        return kSuccess;
    }
    CliSession::fail(
        QString("the instrument on %1 did not send its units byte").arg(session.port()));
    return kFailure;
}

} // namespace

// Needs the device information to print anything, but treats the units byte as optional until the
// very end. A missing byte therefore still leaves the other readings on standard output, and only
// the exit status and an error message tell of it.
int runInfo(CliSession& session, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Prints the instrument's serial number, firmware, battery "
                                     "voltage and units byte.");
    const QCommandLineOption json("json", "One JSON document on standard output.");
    parser.addOption(json);
    int status = kSuccess;
    if (!parseCommandLineWithoutArguments(parser, "info", arguments, session, status)) {
        return status;
    }
    if (!session.connect()) {
        return kFailure;
    }
    const std::optional<DeviceInfo> info = session.device().getDeviceInfo();
    if (!info) {
        CliSession::fail(QString("the instrument on %1 does not answer the device information "
                                 "request")
                             .arg(session.port()));
        return kFailure;
    }
    const std::optional<std::uint8_t> units =
        exchange::readMeasurementUnitsBitfield(session.device());
    const std::uint32_t firmware = deviceInfoValue(*info, kFirmwareVerKey);
    if (parser.isSet(json)) {
        // The serial number goes out as hexadecimal text, so 255 becomes "FF", while the firmware
        // appears both as text and as its plain number. The voltage arrives in tenths: 83 becomes
        // 8.3. A missing units byte is written as null, so the key is present either way.
        JsonOutput::print(QJsonDocument(QJsonObject{
            {"serialNumber", QString::fromStdString(cformat("%X", info->at(kDeviceIdKey)))},
            {"firmwareVersion", QString::fromStdString(firmwareVersionText(firmware))},
            {"firmwareNumber", static_cast<qint64>(firmware)},
            {"batteryVoltage", info->at(kBatteryVoltageKey) / 10.0},
            {"unitsByte", units ? QJsonValue(*units) : QJsonValue()},
        }));
        CliSession::warnIfFirmwareIsTooOld(*info);
        return unitsReadStatus(session, units);
    }
    // QCoreApplication adopts the user's locale; the decimals must not follow it.
    std::string text = cformat("Serial number: %X\n", info->at(kDeviceIdKey));
    cformatAppend(text, "Firmware:      %s (%u)\n", firmwareVersionText(firmware).c_str(),
                  firmware);
    // Dividing by 10.0 rather than 10 keeps the decimal: 83 prints as 8.3 V.
    cformatAppend(text, "Battery:       %.1f V\n", info->at(kBatteryVoltageKey) / 10.0);
    if (units) {
        cformatAppend(text, "Units byte:    0x%02X\n", *units);
    }
    // Flushing here puts the readings out before the warning and any message about the units byte,
    // even when standard output is buffered.
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
    CliSession::warnIfFirmwareIsTooOld(*info);
    return unitsReadStatus(session, units);
}

} // namespace tdl::cli
