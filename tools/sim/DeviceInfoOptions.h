// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OptionProblem.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace tdl::sim {
// Declares the option group that configures the answers of a DeviceInfoResponder. The same option
// objects serve both to register with the parser and to look values up, so addTo has to run before
// parsing and applyTo after it.
class DeviceInfoResponder;
} // namespace tdl::sim

namespace tdl::simtool {

// What the device information and units answers say (--serial, --firmware,
// --battery, --units), and how they misbehave (--fault).
class DeviceInfoOptions {
public:
    void addTo(QCommandLineParser& parser) const;
    // Returns nullopt on success. A bad fault is found after the plain values are set, so info may
    // be partly changed when a problem comes back.
    std::optional<OptionProblem> applyTo(const QCommandLineParser& parser,
                                         sim::DeviceInfoResponder& info) const;

private:
    const QCommandLineOption serial_{"serial", "Serial number, hexadecimal (default 1E240).", "HEX",
                                     "1E240"};
    const QCommandLineOption firmware_{"firmware", "Firmware version times 1000 (default 1301).",
                                       "N", "1301"};
    // The default 39 stands for 3.9 volts.
    const QCommandLineOption battery_{
        "battery", "Battery voltage in tenths of a volt (default 39).", "N", "39"};
    const QCommandLineOption units_{"units", "Measurement-units byte (default 0).", "N", "0"};
    // There is no default value here, so applyTo leaves the fault setting alone unless the option
    // is given.
    const QCommandLineOption fault_{
        "fault",
        "Misbehave on the next COUNT device information or units requests: silent, short, "
        "wrong-id or vanish (close the port half-way through the answer).",
        "KIND:COUNT"};
};

} // namespace tdl::simtool
