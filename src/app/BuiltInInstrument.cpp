#include "app/BuiltInInstrument.h"

#include "SimulatedInstrument.h"

namespace tdl {

BuiltInInstrument::BuiltInInstrument()
    : instrument_(std::make_unique<sim::SimulatedInstrument>()) {}

BuiltInInstrument::~BuiltInInstrument() = default;

bool BuiltInInstrument::start() {
    if (instrument_->slavePath().empty()) {
        return false;
    }
    instrument_->start();
    return true;
}

const std::string& BuiltInInstrument::portPath() const {
    return instrument_->slavePath();
}

const std::string& BuiltInInstrument::error() const {
    return instrument_->error();
}

} // namespace tdl
