#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tdl {

namespace sim {
class FirmwareResponder;
class SimulatedInstrument;
} // namespace sim

// The simulated instrument behind `tdl --simulate`: a few recorded flights
// and a pilot, answering on a pseudo-terminal of its own.
class BuiltInInstrument {
public:
    BuiltInInstrument();
    ~BuiltInInstrument();
    BuiltInInstrument(const BuiltInInstrument&) = delete;
    BuiltInInstrument& operator=(const BuiltInInstrument&) = delete;

    // False with error() when the pseudo-terminal could not be made.
    bool start();
    const std::string& portPath() const;
    const std::string& error() const;

    // The firmware version the instrument reports after a complete
    // programming.
    static constexpr std::uint16_t kFirmwareVersionAfterUpdate = 1302;
    // How often the instrument has restarted on a closing record.
    int restarts() const;
    // Calls `ready` on the instrument's own thread once it has restarted
    // more than `restartsBefore` times and answers again; gives up after
    // about ten seconds.
    void whenAnsweringAfterRestart(int restartsBefore, std::function<void()> ready);

private:
    std::unique_ptr<sim::SimulatedInstrument> instrument_;
    sim::FirmwareResponder* firmware_ = nullptr;
};

} // namespace tdl
