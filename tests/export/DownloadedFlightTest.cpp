// SPDX-License-Identifier: GPL-3.0-or-later
// A flight downloaded from the simulated instrument over a pseudo-terminal,
// and its file text.
#include "export/DownloadedFlight.h"

#include "SimConnection.h"
#include "sim/FlightGenerator.h"
#include "sim/PilotDataResponder.h"
#include "sim/SimFlight.h"
#include "support/UtcTime.h"

#include <gtest/gtest.h>

namespace tdl {
namespace {

using sim::LogbookResponder;

PilotData pilotNamed(std::string_view name) {
    PilotData record;
    record.setFieldText(PilotData::kPilot, name);
    return record;
}

class DownloadedFlightTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim::FlightGenerator::Settings settings;
        settings.minutes = 4;
        settings.launchTime = *UtcTime::fromComponents(2025, 7, 2, 11, 0, 0);
        link.instrument.logbook().addFlight(sim::SimFlight::fromPoints(
            107, sim::FlightGenerator::generate(settings), sim::SimFlightHeader{}));
        link.instrument.emplaceHandler<sim::PilotDataResponder>().setRecord(
            pilotNamed("Instrument Pilot"));
    }

    test::SimConnection link;
};

// The text carries the pilot data the caller read, not a second read.
TEST_F(DownloadedFlightTest, TextAndNameInEitherFormat) {
    link.connect();
    const std::optional<DownloadedFlight> flight = DownloadedFlight::download(
        link.device, 107, {pilotNamed("Given Pilot"), PilotDataReadOutcome::Complete});
    ASSERT_TRUE(flight);
    EXPECT_EQ(flight->flightNumber, 107);
    EXPECT_EQ(flight->pilotData.outcome, PilotDataReadOutcome::Complete);
    EXPECT_EQ(flight->samples.size(), 241u);
    EXPECT_EQ(flight->proposedName(), "2025-7-2-XTR-1E240-07");

    struct Case {
        TrackFormat format;
        const char* fileName;
        const char* start;
        const char* inside;
    };
    const Case cases[] = {
        {TrackFormat::Igc, "2025-7-2-XTR-1E240-07.igc", "AXTR1E240\r\nHFDTE020725\r\n",
         "\r\nHFPLTPILOTINCHARGE:Given Pilot\r\n"},
        {TrackFormat::Kml, "2025-7-2-XTR-1E240-07.kml", "<?xml", "<LineString>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(flight->proposedFileName(c.format), c.fileName);
        const std::string text = flight->text(c.format, {"9.8.7", 0});
        EXPECT_TRUE(text.starts_with(c.start)) << text.substr(0, 80);
        EXPECT_NE(text.find(c.inside), std::string::npos) << c.fileName;
    }
    EXPECT_NE(
        flight->text(TrackFormat::Igc, {"9.8.7", 0}).find("\r\nLXTR TDL version Mac 9.8.7\r\n"),
        std::string::npos);
}

TEST_F(DownloadedFlightTest, NoneWhenTheTrackDownloadFails) {
    link.instrument.logbook().setSectorFault(LogbookResponder::SectorFault::WrongHeadId, 0);
    link.connect();
    EXPECT_FALSE(DownloadedFlight::download(link.device, 107, {}));
}

} // namespace
} // namespace tdl
