// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirmwareOptions.h"

#include "sim/FirmwareResponder.h"

namespace tdl::simtool {

// Turns the firmware options into settings of a FirmwareResponder. Each option is handled by
// itself in applyTo: when it is absent its setter is not called and the responder keeps what it
// had, and when its value is bad the function returns at once. Options handled before the bad one
// have then already been applied.
void FirmwareOptions::addTo(QCommandLineParser& parser) const {
    parser.addOptions({reject_, silentFrom_, newFirmware_, restartMs_});
}

std::optional<OptionProblem> FirmwareOptions::applyTo(const QCommandLineParser& parser,
                                                      sim::FirmwareResponder& firmware) const {
    if (parser.isSet(reject_)) {
        const QStringList parts = parser.value(reject_).split(':');
        const auto index = number(parts.value(0));
        const auto status = number(parts.value(1, "5"));
        if (parts.size() > 2 || !index || !status || *status == 0 || *status > 0xFF) {
            return OptionProblem{"--firmware-reject takes LINE[:STATUS], STATUS from 1 to 255"};
        }
        firmware.setRejectLine(*index, static_cast<std::uint8_t>(*status));
    }
    if (parser.isSet(silentFrom_)) {
        const auto index = number(parser.value(silentFrom_));
        if (!index) {
            return OptionProblem{"--firmware-silent-from takes a line index"};
        }
        firmware.setSilentFromLine(*index);
    }
    if (parser.isSet(newFirmware_)) {
        const auto version = number(parser.value(newFirmware_));
        if (!version || *version > 0xFFFF) {
            return OptionProblem{"--new-firmware takes a number from 0 to 65535"};
        }
        firmware.setNewFirmwareVersion(static_cast<std::uint16_t>(*version));
    }
    if (parser.isSet(restartMs_)) {
        const auto ms = number(parser.value(restartMs_));
        // Zero is allowed and gives a restart with no silent time.
        if (!ms || *ms > 60000) {
            return OptionProblem{"--restart-ms takes milliseconds from 0 to 60000"};
        }
        firmware.setRestartDuration(std::chrono::milliseconds(*ms));
    }
    return std::nullopt;
}

} // namespace tdl::simtool
