// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument pulled out after k answer bytes of each exchange: every cut
// fails the exchange (never a short answer taken as a whole one), and the
// connection ends as a removal would once the exchange has returned. The
// command-line sweep in scripts/cut-sweep does the same at every byte of
// every exchange against the built programs.
#include "SimConnection.h"
#include "protocol/DeviceInfoExchange.h"
#include "protocol/PilotDataExchange.h"
#include "records/FlightRecord.h"
#include "records/LocationSample.h"
#include "sim/ExchangeCut.h"
#include "sim/FirmwareResponder.h"
#include "sim/FlightGenerator.h"
#include "sim/PilotDataResponder.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace tdl {
namespace {

using Kind = sim::ExchangeCut::Kind;

// The simulated flight whose track is cut: long enough for several
// sectors, short enough to cut often.
sim::SimFlight flight(std::uint16_t number) {
    sim::FlightGenerator::Settings settings;
    settings.minutes = 2;
    settings.seed = number;
    return sim::SimFlight::fromPoints(number, sim::FlightGenerator::generate(settings), {});
}

PilotData pilotRecord() {
    PilotData record;
    record.setFieldText(PilotData::kPilot, "Test Pilot");
    record.setFieldText(PilotData::kSite, "Home Hill");
    return record;
}

constexpr std::string_view kFirmwareLines[] = {
    "S1130000000102030405060708090A0B0C0D0E0F74",
    "S1130010000102030405060708090A0B0C0D0E0F64",
    "S1130020000102030405060708090A0B0C0D0E0F54",
};

struct Exchange {
    const char* name;
    Kind kind;
    // Runs the exchange; true when it succeeded.
    std::function<bool(TovrinDevice&)> run;
    // The bytes of every answer of the whole exchange.
    std::function<std::size_t()> answerLength;
    // The cut points tried, below answerLength(): every byte for short
    // answers, a sample for the long track.
    std::function<std::vector<std::size_t>(std::size_t length)> cuts;
};

void PrintTo(const Exchange& exchange, std::ostream* out) {
    *out << exchange.name;
}

std::vector<std::size_t> everyByte(std::size_t length) {
    std::vector<std::size_t> points(length);
    for (std::size_t k = 0; k < length; ++k) {
        points[k] = k;
    }
    return points;
}

// Every byte of the first `head` answer bytes, then a sample, then every
// byte of the last `tail`: for a track, its first sector and the header and
// security records at its end; for the pilot data, the first answer and the
// end of the record.
std::vector<std::size_t> sampled(std::size_t length, std::size_t head, std::size_t tail,
                                 std::size_t step) {
    std::vector<std::size_t> points;
    for (std::size_t k = 0; k < length; ++k) {
        if (k < head || k + tail >= length || k % step == 0) {
            points.push_back(k);
        }
    }
    return points;
}

std::size_t trackAnswerLength() {
    const std::size_t data = flight(1).trackData.size();
    const std::size_t sectors = (data + 254) / 255;
    return data + sectors * 4;
}

const std::vector<Exchange>& exchanges() {
    static const std::vector<Exchange> table{
        {"Info", Kind::Info, [](TovrinDevice& d) { return d.getDeviceInfo().has_value(); },
         [] { return std::size_t{18}; }, everyByte},
        {"Units", Kind::Units,
         [](TovrinDevice& d) { return exchange::readMeasurementUnitsBitfield(d).has_value(); },
         [] { return std::size_t{2}; }, everyByte},
        {"FlightList", Kind::Flights, [](TovrinDevice& d) { return d.listFlights().has_value(); },
         [] { return std::size_t{2 * 89}; }, everyByte},
        {"Track", Kind::Track,
         [](TovrinDevice& d) {
             HRecord h;
             GRecord g;
             return d.downloadLocationSamplesForFlightNumber(1, h, g).has_value();
         },
         trackAnswerLength, [](std::size_t length) { return sampled(length, 260, 24, 53); }},
        {"PilotRead", Kind::PilotRead,
         [](TovrinDevice& d) {
             return exchange::readPilotData(d).outcome == PilotDataReadOutcome::Complete;
         },
         [] { return std::size_t{11 + PilotData::kSize}; },
         [](std::size_t length) { return sampled(length, 40, 24, 7); }},
        {"PilotWrite", Kind::PilotWrite,
         [](TovrinDevice& d) { return d.uploadPilotData(pilotRecord()); },
         [] { return std::size_t{2 * 11}; }, everyByte},
        {"Firmware", Kind::Firmware,
         [](TovrinDevice& d) {
             std::uint64_t number = 1;
             for (const std::string_view line : kFirmwareLines) {
                 if (d.uploadFirmwareLine(line, number++) != 0) {
                     return false;
                 }
             }
             return true;
         },
         [] { return std::size_t{4 * std::size(kFirmwareLines)}; }, everyByte},
    };
    return table;
}

// A connection to an instrument that vanishes after `cut` answer bytes of
// the exchange (none: it answers in full).
struct CutConnection {
    CutConnection(Kind kind, std::optional<std::size_t> cut) {
        link.instrument.logbook().setFlights({flight(1), flight(2)});
        link.instrument.emplaceHandler<sim::PilotDataResponder>().setRecord(pilotRecord());
        link.instrument.emplaceHandler<sim::FirmwareResponder>(link.instrument.deviceInfo());
        if (cut) {
            link.instrument.setExchangeCut(sim::ExchangeCut(kind, *cut));
        }
        // The simulator's side of the line is raw from the start: no set-up
        // (and no drain's tenth of a second) is needed here.
        link.connect(false);
    }
    test::SimConnection link;
};

class CutPoints : public ::testing::TestWithParam<Exchange> {};

TEST_P(CutPoints, EveryCutFailsTheExchangeAndEndsTheConnectionAfterIt) {
    const Exchange& exchange = GetParam();
    const std::size_t length = exchange.answerLength();
    {
        // Just beyond the whole answer nothing is cut: the length is right.
        CutConnection uncut(exchange.kind, length + 1);
        ASSERT_TRUE(exchange.run(uncut.link.device));
        EXPECT_FALSE(uncut.link.device.endConnectionIfHungUp());
    }
    for (const std::size_t k : exchange.cuts(length)) {
        SCOPED_TRACE("cut after " + std::to_string(k) + " of " + std::to_string(length) +
                     " answer bytes");
        CutConnection cut(exchange.kind, k);
        EXPECT_FALSE(exchange.run(cut.link.device));
        // Still connected inside; ended, as a removal, once the exchange is
        // back at the top.
        EXPECT_NE(cut.link.device.deviceFile(), nullptr);
        EXPECT_TRUE(cut.link.device.endConnectionIfHungUp());
        EXPECT_EQ(cut.link.delegate.events,
                  (std::vector<std::string>{"connected", "disconnected"}));
        EXPECT_FALSE(cut.link.device.deviceIsConnected());
    }
}

INSTANTIATE_TEST_SUITE_P(Exchanges, CutPoints, ::testing::ValuesIn(exchanges()),
                         [](const ::testing::TestParamInfo<Exchange>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace tdl
