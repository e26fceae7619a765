/*
 * Sets up a simulated instrument with a demo pilot, four generated flights and a firmware
 * responder, and passes its port path, error text and restart count on to the caller. The
 * constructor installs the data and responders before start() sets the instrument going. The
 * firmware responder is shared: it counts the restarts, and a chain of posted actions watches that
 * count to tell when the instrument answers again.
 */
#include "app/BuiltInInstrument.h"

#include "records/PilotData.h"
#include "sim/FirmwareResponder.h"
#include "sim/FlightGenerator.h"
#include "sim/LogbookResponder.h"
#include "sim/PilotDataResponder.h"
#include "sim/SimFlight.h"
#include "sim/SimulatedInstrument.h"

namespace tdl {

namespace {

PilotData demoPilot() {
    PilotData pilot;
    pilot.setHeaderByte(1);
    pilot.setFieldText(PilotData::kPilot, "Demo Pilot");
    pilot.setFieldText(PilotData::kGliderType, "Demo Glider 2");
    pilot.setFieldText(PilotData::kGliderId, "D-1234");
    pilot.setFieldText(PilotData::kCompetitionClass, "Sport");
    pilot.setFieldText(PilotData::kCompetitionId, "42");
    pilot.setFieldText(PilotData::kSite, "Home hill");
    return pilot;
}

// A few afternoons of thermalling, of different lengths.
std::vector<sim::SimFlight> demoFlights() {
    std::vector<sim::SimFlight> flights;
    // One flight for each entry; `number` serves as flight number and seed, so 25 minutes goes
    // with 1 and 35 minutes with 4.
    constexpr int kMinutes[] = {25, 48, 72, 35};
    std::uint16_t number = 1;
    for (const int minutes : kMinutes) {
        sim::FlightGenerator::Settings settings;
        settings.minutes = minutes;
        settings.seed = number;
        flights.push_back(sim::SimFlight::fromPoints(
            number, sim::FlightGenerator::generate(settings), sim::SimFlightHeader{}));
        ++number;
    }
    return flights;
}

// Posted actions run between two requests, so once one sees the new
// restart, the instrument has come out of it and answers again.
void postRestartCheck(sim::SimulatedInstrument& instrument, const sim::FirmwareResponder& firmware,
                      int restartsBefore, std::function<void()> ready, int turnsLeft) {
    // Each action looks once and posts its successor with one turn less, so the loop is free for
    // requests in between. Both references must outlive the queued actions.
    instrument.post([&instrument, &firmware, restartsBefore, ready = std::move(ready),
                     turnsLeft](sim::SimLink&) {
        if (firmware.restarts() > restartsBefore) {
            ready();
        } else if (turnsLeft > 0) {
            // `ready` is copied here, as the captures of this lambda are const.
            postRestartCheck(instrument, firmware, restartsBefore, ready, turnsLeft - 1);
        }
    });
}

} // namespace

BuiltInInstrument::BuiltInInstrument() : instrument_(std::make_unique<sim::SimulatedInstrument>()) {
    instrument_->emplaceHandler<sim::PilotDataResponder>().setRecord(demoPilot());
    instrument_->logbook().setFlights(demoFlights());
    firmware_ = &instrument_->emplaceHandler<sim::FirmwareResponder>(instrument_->deviceInfo());
    firmware_->setNewFirmwareVersion(kFirmwareVersionAfterUpdate);
}

// Defined here because the header just declares SimulatedInstrument, and unique_ptr needs the full
// type to delete it.
BuiltInInstrument::~BuiltInInstrument() = default;

// An empty port path means there is no pseudo-terminal to answer on, so the loop is not started.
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

int BuiltInInstrument::restarts() const {
    return firmware_->restarts();
}

// `restartsBefore` must be taken from restarts() before the restart is asked for: with 0 passed,
// `ready` runs once the count reaches 1. When the turns run out, `ready` is dropped without a
// call.
void BuiltInInstrument::whenAnsweringAfterRestart(int restartsBefore, std::function<void()> ready) {
    // The instrument's loop turns at least every 20 ms: about ten seconds.
    constexpr int kTurns = 500;
    postRestartCheck(*instrument_, *firmware_, restartsBefore, std::move(ready), kTurns);
}

} // namespace tdl
