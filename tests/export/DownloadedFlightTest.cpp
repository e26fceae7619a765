// SPDX-License-Identifier: GPL-3.0-or-later
// A flight downloaded from the simulated instrument over a pseudo-terminal,
// and its file text.
#include "export/DownloadedFlight.h"

#include "SimConnection.h"
#include "flightdata/IgcFileReader.h"
#include "sim/FlightGenerator.h"
#include "sim/PilotDataResponder.h"
#include "sim/SimFlight.h"
#include "support/UtcTime.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tdl {
namespace {

using sim::LogbookResponder;

// Downloads a flight from a simulated instrument and checks its proposed names, its IGC and KML
// text, and that parsing the IGC text gives the same flight back. The fixture only loads the
// instrument; each test connects for itself, so it can set a fault first. The pilot's name on the
// instrument differs from the one handed to the download, which shows whose data reaches the text.
// The last test needs no instrument: it builds a long flight by hand and compares the ways of
// getting its text.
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
        // The optional is dereferenced unchecked because these components form a valid date and
        // time.
        settings.launchTime = *UtcTime::fromComponents(2025, 7, 2, 11, 0, 0);
        link.instrument.logbook().addFlight(sim::SimFlight::fromPoints(
            107, sim::FlightGenerator::generate(settings), sim::SimFlightHeader{}));
        // This name must differ from the "Given Pilot" the tests pass in, or a second read of the
        // pilot data would go unnoticed.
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
    // ASSERT rather than EXPECT, since the lines below dereference the optional.
    ASSERT_TRUE(flight);
    EXPECT_EQ(flight->flightNumber, 107);
    EXPECT_EQ(flight->pilotData.outcome, PilotDataReadOutcome::Complete);
    // Four minutes at one fix a second, both ends included: 4 * 60 + 1 = 241.
    EXPECT_EQ(flight->samples.size(), 241u);
    // The name ends in the last two digits of the flight number, so 107 gives 07.
    EXPECT_EQ(flight->proposedName(), "2025-7-2-XTR-1E240-07");

    struct Case {
        TrackFormat format;
        const char* fileName;
        const char* start;
        const char* inside;
    };
    // The IGC date is day, month, year in two digits each: 2 July 2025 is 020725.
    const Case cases[] = {
        {TrackFormat::Igc, "2025-7-2-XTR-1E240-07.igc", "AXTR1E240\r\nHFDTE020725\r\n",
         "\r\nHFPLTPILOTINCHARGE:Given Pilot\r\n"},
        {TrackFormat::Kml, "2025-7-2-XTR-1E240-07.kml", "<?xml", "<LineString>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(flight->proposedFileName(c.format), c.fileName);
        const std::string text = flight->text(c.format, {"9.8.7", 0});
        // On failure only the first 80 characters are printed, not the whole track.
        EXPECT_TRUE(text.starts_with(c.start)) << text.substr(0, 80);
        EXPECT_NE(text.find(c.inside), std::string::npos) << c.fileName;
    }
    EXPECT_NE(
        flight->text(TrackFormat::Igc, {"9.8.7", 0}).find("\r\nLXTR TDL version Mac 9.8.7\r\n"),
        std::string::npos);
}

// The flight built from the samples is the flight its IGC file describes:
// the same fixes and header, and positions as exact as the instrument's
// (the file keeps thousandths of a minute, the instrument ten-thousandths).
TEST_F(DownloadedFlightTest, TheIgcFlightIsTheFlightOfItsFile) {
    link.connect();
    const std::optional<DownloadedFlight> flight = DownloadedFlight::download(
        link.device, 107, {pilotNamed("Given Pilot"), PilotDataReadOutcome::Complete});
    ASSERT_TRUE(flight);
    std::string error;
    const std::optional<IgcFlight> fromFile =
        IgcFileReader::parse(flight->text(TrackFormat::Igc, {"0", 0}), error);
    ASSERT_TRUE(fromFile) << error;
    const IgcFlight direct = flight->igcFlight();
    // A degree has 60 minutes, so a thousandth of a minute is 1/60000 of a degree, about
    // 0.0000167.
    constexpr double kThousandthOfAMinute = 1.0 / 60000;

    EXPECT_EQ(direct.header.date, fromFile->header.date);
    EXPECT_EQ(direct.header.loggerId, fromFile->header.loggerId);
    EXPECT_EQ(direct.header.pilot, "Given Pilot");
    EXPECT_EQ(direct.header.pilot, fromFile->header.pilot);
    // The loop indexes both lists by the same i, so unequal sizes must end the test here.
    ASSERT_EQ(direct.points.size(), fromFile->points.size());
    for (std::size_t i = 0; i < direct.points.size(); ++i) {
        SCOPED_TRACE(i);
        const IgcFlight::Point& a = direct.points[i];
        const IgcFlight::Point& b = fromFile->points[i];
        EXPECT_EQ(a.time, b.time);
        EXPECT_EQ(a.pressureAltitude, b.pressureAltitude);
        EXPECT_EQ(a.gpsAltitude, b.gpsAltitude);
        EXPECT_NEAR(a.latitude, b.latitude, kThousandthOfAMinute);
        EXPECT_NEAR(a.longitude, b.longitude, kThousandthOfAMinute);
    }
}

TEST_F(DownloadedFlightTest, NoneWhenTheTrackDownloadFails) {
    // The fault is in place before the link connects, so the download meets it from the start.
    link.instrument.logbook().setSectorFault(LogbookResponder::SectorFault::WrongHeadId, 0);
    link.connect();
    EXPECT_FALSE(DownloadedFlight::download(link.device, 107, {}));
}

} // namespace
} // namespace tdl

namespace tdl {
namespace {

// A long flight's text goes out in bounded pieces, and the same bytes come
// piece by piece (for the file) and by index (for the log's line) as whole.
TEST(DownloadedFlightPieces, TheTextInPiecesIsTheWholeText) {
    DownloadedFlight flight;
    flight.flightNumber = 3;
    flight.pilotData.record = pilotNamed("Piece Pilot");
    // The flight must be long enough for its text to need more than five pieces, as checked below.
    for (int i = 0; i < 20000; ++i) {
        LocationSample s;
        s.sampleDate = 1751454000 + i;
        s.latitude = 46.5 + i * 1e-5;
        s.longitude = -8.25 - i * 1e-5;
        // Degrees and minutes run together: 46.5 degrees is 46 degrees 30 minutes, hence 4630, and
        // 8.25 gives 815. West is told only by the sign of the longitude above.
        s.deviceLatitudeInt = 4630;
        s.deviceLatitudeFract = static_cast<std::uint16_t>(i % 10000);
        s.deviceLongitudeInt = 815;
        // The remainder binds before the subtraction, so the value stays within 0 to 9999: for i =
        // 12345 it is 9999 - 2345 = 7654.
        s.deviceLongitudeFract = static_cast<std::uint16_t>(9999 - i % 10000);
        s.barometerElevation = static_cast<std::int16_t>(1000 + i % 500);
        s.gpsElevation = static_cast<std::int16_t>(1010 + i % 500);
        flight.samples.push_back(s);
    }
    // One fixed environment serves every rendering, so the texts can be compared byte for byte.
    const IgcFileWriter::Environment environment{"1.2.3", 1751460000};
    for (const TrackFormat format : {TrackFormat::Igc, TrackFormat::Kml}) {
        SCOPED_TRACE(format == TrackFormat::Igc ? "IGC" : "KML");
        const std::string whole = flight.text(format, environment);
        std::string joined;
        std::size_t pieces = 0;
        std::size_t largest = 0;
        EXPECT_TRUE(flight.writeText(format, environment, [&](std::string_view piece) {
            joined.append(piece);
            ++pieces;
            largest = std::max(largest, piece.size());
            return true;
        }));
        EXPECT_EQ(joined, whole);
        EXPECT_GT(pieces, 5u);
        EXPECT_LT(largest, std::size_t{70000});

        std::string indexed;
        for (std::size_t i = 0; i < flight.textPieceCount(); ++i) {
            // Each call appends to the string, so asking for the indexes in rising order rebuilds
            // the text.
            flight.appendTextPiece(format, environment, i, indexed);
        }
        EXPECT_EQ(indexed, whole);

        // A sink that refuses stops the text at once.
        std::size_t offered = 0;
        EXPECT_FALSE(flight.writeText(format, environment, [&](std::string_view) {
            ++offered;
            return false;
        }));
        EXPECT_EQ(offered, 1u);
    }
}

} // namespace
} // namespace tdl
