// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/connection/BuiltInInstrument.h"

#include "device/DeviceConnection.h"
#include "records/PilotData.h"
#include "sim/FirmwareResponder.h"
#include "sim/FlightGenerator.h"
#include "sim/LogbookResponder.h"
#include "sim/PilotDataResponder.h"
#include "sim/SimFlight.h"
#include "sim/SimulatedInstrument.h"

namespace tdl {

namespace {

// Fills a simulated instrument with a demo pilot and four generated flights, and turns each of its
// restarts into a queued arrival. A restart passes through three steps: answeringAgain() counts it
// under the mutex and signals the descriptor, receivePending() moves the count to the main
// thread's own counter, and deliverQueued() reports one match for each. start() bypasses this
// queue and reports the first match directly.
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
    constexpr int kMinutes[] = {25, 48, 72, 35};
    std::uint16_t number = 1;
    for (const int minutes : kMinutes) {
        sim::FlightGenerator::Settings settings;
        settings.minutes = minutes;
        // The flight number doubles as the seed, so the 25-minute flight is made from seed 1 and
        // the 35-minute one from seed 4.
        settings.seed = number;
        flights.push_back(sim::SimFlight::fromPoints(
            number, sim::FlightGenerator::generate(settings), sim::SimFlightHeader{}));
        ++number;
    }
    return flights;
}

} // namespace

BuiltInInstrument::BuiltInInstrument(DeviceConnection& device)
    : device_(device), instrument_(std::make_unique<sim::SimulatedInstrument>()) {
    instrument_->emplaceHandler<sim::PilotDataResponder>().setRecord(demoPilot());
    instrument_->logbook().setFlights(demoFlights());
    auto& firmware = instrument_->emplaceHandler<sim::FirmwareResponder>(instrument_->deviceInfo());
    firmware.setNewFirmwareVersion(kFirmwareVersionAfterUpdate);
    firmware.setRestartObserver([this] { answeringAgain(); });
}

// Defined here because destroying the unique_ptr needs the complete SimulatedInstrument, which the
// header only forward-declares.
BuiltInInstrument::~BuiltInInstrument() = default;

bool BuiltInInstrument::start() {
    if (instrument_->slavePath().empty()) {
        return false;
    }
    // Answering starts before the match is reported, because a match can run a set-up that needs
    // answers at once.
    instrument_->start();
    device_.tovrinDeviceMatchedAtBsdPath(portPath(), {});
    return true;
}

const std::string& BuiltInInstrument::portPath() const {
    return instrument_->slavePath();
}

const std::string& BuiltInInstrument::error() const {
    return instrument_->error();
}

void BuiltInInstrument::answeringAgain() {
    {
        const std::lock_guard lock(pendingMutex_);
        ++pending_;
    }
    // Notified after the count is raised, so the main thread finds the arrival when it wakes.
    signal_.notify();
}

void BuiltInInstrument::receivePending() {
    // Cleared before the count is taken: an arrival added after that makes
    // the descriptor readable again.
    signal_.clear();
    const std::lock_guard lock(pendingMutex_);
    // Added, not assigned, to keep arrivals still undelivered: 1 queued and 2 pending make 3.
    queued_ += pending_;
    pending_ = 0;
}

void BuiltInInstrument::deliverQueued() {
    // A call made from within a delivery returns at once; the outer loop rereads queued_ and takes
    // whatever was added meanwhile.
    if (delivering_) {
        return;
    }
    delivering_ = true;
    while (queued_ > 0) {
        --queued_;
        device_.tovrinDeviceMatchedAtBsdPath(portPath(), {});
    }
    delivering_ = false;
}

} // namespace tdl
