#pragma once

#include <memory>
#include <string>

namespace tdl {

namespace sim {
class SimulatedInstrument;
}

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

private:
    std::unique_ptr<sim::SimulatedInstrument> instrument_;
};

} // namespace tdl
