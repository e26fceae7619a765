#include "Commands.h"

#include <cstdio>

namespace tdl::cli {

int runInfo(CliSession& session, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Prints the instrument's serial number, firmware, battery "
                                     "voltage and units byte.");
    int status = kSuccess;
    if (!parseCommandLine(parser, "info", arguments, session, status)) {
        return status;
    }
    if (!parser.positionalArguments().isEmpty()) {
        CliSession::fail("info takes no arguments");
        return kUsage;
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
    const std::uint8_t units = session.device().downloadMeasurementUnitsBitfield();
    const std::uint32_t firmware = info->at(kFirmwareVerKey);
    std::printf("Serial number: %X\n", info->at(kDeviceIdKey));
    std::printf("Firmware:      %.3f (%u)\n", firmware / 1000.0, firmware);
    std::printf("Battery:       %.1f V\n", info->at(kBatteryVoltageKey) / 10.0);
    std::printf("Units byte:    0x%02X\n", units);
    return kSuccess;
}

} // namespace tdl::cli
