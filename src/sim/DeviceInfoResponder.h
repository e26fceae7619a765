// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/SimRequestHandler.h"

#include <atomic>
#include <cstdint>

namespace tdl::sim {

// Answers the device information (01) and measurement-units (0D) requests.
// Thread-safe setters: tests change the values while the instrument runs.
class DeviceInfoResponder final : public SimRequestHandler {
public:
    enum class Fault { None, Silent, Short, WrongId, VanishMidAnswer };

    bool accepts(std::uint8_t command) const override;
    void handle(std::uint8_t command, SimLink& link) override;

    void setSerialNumber(std::uint32_t serial) { serial_ = serial; }
    void setFirmwareVersion(std::uint16_t version) { firmware_ = version; }
    void setBatteryVoltage(std::uint8_t tenths) { battery_ = tenths; }
    void setUnits(std::uint8_t units) { units_ = units; }
    std::uint32_t serialNumber() const { return serial_; }
    std::uint16_t firmwareVersion() const { return firmware_; }
    std::uint8_t batteryVoltage() const { return battery_; }
    std::uint8_t units() const { return units_; }

    // The next `count` requests of either kind misbehave as `fault` says.
    void setFault(Fault fault, int count) {
        fault_ = fault;
        faultCount_ = count;
    }
    int requestsServed() const { return served_; }

private:
    Fault takeFault();

    std::atomic<std::uint32_t> serial_{0x0001E240};
    std::atomic<std::uint16_t> firmware_{1301};
    std::atomic<std::uint8_t> battery_{39};
    std::atomic<std::uint8_t> units_{0};
    std::atomic<Fault> fault_{Fault::None};
    std::atomic<int> faultCount_{0};
    std::atomic<int> served_{0};
};

} // namespace tdl::sim
