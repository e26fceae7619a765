// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceInfoOptions.h"

#include "sim/DeviceInfoResponder.h"

namespace tdl::simtool {
namespace {

using sim::DeviceInfoResponder;

// Turns the command line options for device information into settings of a DeviceInfoResponder.
// addTo registers the options before the parser runs, and applyTo reads them back afterwards,
// checks the ranges and calls the setters. The four plain values are checked together before the
// first setter is called, while the fault is parsed last, with faultNamed mapping its word to the
// enum. A returned OptionProblem means the caller should not go on; nullopt means everything was
// applied.
std::optional<DeviceInfoResponder::Fault> faultNamed(const QString& name) {
    if (name == "silent") {
        return DeviceInfoResponder::Fault::Silent;
    }
    if (name == "short") {
        return DeviceInfoResponder::Fault::Short;
    }
    if (name == "wrong-id") {
        return DeviceInfoResponder::Fault::WrongId;
    }
    if (name == "vanish") {
        return DeviceInfoResponder::Fault::VanishMidAnswer;
    }
    return std::nullopt;
}

} // namespace

void DeviceInfoOptions::addTo(QCommandLineParser& parser) const {
    parser.addOptions({serial_, firmware_, battery_, units_, fault_});
}

std::optional<OptionProblem> DeviceInfoOptions::applyTo(const QCommandLineParser& parser,
                                                        DeviceInfoResponder& info) const {
    // Base 16 is given outright, so the serial needs no 0x prefix: the default 1E240 is 123456.
    const auto serialValue = number(parser.value(serial_), 16);
    const auto firmwareValue = number(parser.value(firmware_));
    const auto batteryValue = number(parser.value(battery_));
    const auto unitsValue = number(parser.value(units_));
    // unsigned long can be wider than 32 bits, so the limit is checked before the cast below could
    // cut off high digits.
    if (!serialValue || *serialValue > 0xFFFFFFFFul) {
        return OptionProblem{"--serial takes a hexadecimal number of up to 8 digits"};
    }
    if (!firmwareValue || *firmwareValue > 0xFFFF) {
        return OptionProblem{"--firmware takes a number from 0 to 65535"};
    }
    if (!batteryValue || *batteryValue > 0xFF || !unitsValue || *unitsValue > 0xFF) {
        return OptionProblem{"--battery and --units take a number from 0 to 255"};
    }
    info.setSerialNumber(static_cast<std::uint32_t>(*serialValue));
    info.setFirmwareVersion(static_cast<std::uint16_t>(*firmwareValue));
    info.setBatteryVoltage(static_cast<std::uint8_t>(*batteryValue));
    info.setUnits(static_cast<std::uint8_t>(*unitsValue));
    if (parser.isSet(fault_)) {
        const QStringList parts = parser.value(fault_).split(':');
        const auto kind = faultNamed(parts.value(0));
        // Without a colon the count is 1, so "silent" equals "silent:1"; "silent:" has an empty
        // count and is refused.
        const auto count = number(parts.value(1, "1"));
        if (parts.size() > 2 || !kind || !count || *count > 1000000) {
            return OptionProblem{"--fault takes KIND:COUNT, KIND one of silent, short, wrong-id, "
                                 "vanish, COUNT up to 1000000"};
        }
        info.setFault(*kind, static_cast<int>(*count));
    }
    return std::nullopt;
}

} // namespace tdl::simtool
