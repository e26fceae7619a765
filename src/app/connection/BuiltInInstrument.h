// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/DeviceNotificationSource.h"
#include "support/WakeSignal.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace tdl {

class DeviceConnection;

namespace sim {
class SimulatedInstrument;
} // namespace sim

// The simulated instrument behind `tdl --simulate`: a few recorded flights
// and a pilot, answering on a pseudo-terminal of its own. It reports itself
// to the device object as the system reports a plugged-in instrument: at
// start, and again each time it answers after the restart that ends a
// programming.
class BuiltInInstrument final : public DeviceNotificationSource {
public:
    explicit BuiltInInstrument(DeviceConnection& device);
    ~BuiltInInstrument() override;
    BuiltInInstrument(const BuiltInInstrument&) = delete;
    BuiltInInstrument& operator=(const BuiltInInstrument&) = delete;

    // Starts answering and reports the arrival at once, as an instrument
    // attached at launch is reported. False with error() when the
    // pseudo-terminal could not be made.
    bool start();
    const std::string& portPath() const;
    const std::string& error() const;

    // The firmware version the instrument reports after a complete
    // programming.
    static constexpr std::uint16_t kFirmwareVersionAfterUpdate = 1302;

    // The arrivals after restarts, which come from the instrument's thread.
    int descriptor() const override { return signal_.descriptor(); }
    void receivePending() override;
    void deliverQueued() override;
    bool hasQueued() const override { return queued_ > 0; }

private:
    void answeringAgain();

    DeviceConnection& device_;
    WakeSignal signal_;
    std::mutex pendingMutex_;
    std::size_t pending_ = 0; // guarded: the instrument's thread adds
    std::size_t queued_ = 0;  // main thread
    bool delivering_ = false;
    // Last, so that its thread has ended before the members above go.
    std::unique_ptr<sim::SimulatedInstrument> instrument_;
};

} // namespace tdl
