// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogCapture.h"
#include "RecordingOperation.h"
#include "SimConnection.h"
#include "protocol/TrackDataSplitter.h"
#include "sim/FlightGenerator.h"
#include "sim/SimFlight.h"
#include "support/Log.h"

#include <gtest/gtest.h>

namespace tdl {
namespace {

using sim::LogbookResponder;
using sim::SimFlight;
using Fault = LogbookResponder::SectorFault;

std::vector<sim::SimTrackPoint> generated(int minutes, bool south, bool west) {
    sim::FlightGenerator::Settings settings;
    settings.minutes = minutes;
    settings.south = south;
    settings.west = west;
    settings.seed = 7;
    return sim::FlightGenerator::generate(settings);
}

struct Download {
    std::optional<std::vector<LocationSample>> samples;
    HRecord h;
    GRecord g;
};

Download download(test::SimConnection& link, std::int64_t flightNumber) {
    Download d;
    d.samples = link.device.downloadLocationSamplesForFlightNumber(flightNumber, d.h, d.g);
    return d;
}

// The whole chain: points, track data, sectors over the line, samples.
TEST(TrackDownload, SamplesAreThePointsOfTheFlightInEveryHemisphere) {
    for (const bool south : {false, true}) {
        for (const bool west : {false, true}) {
            const auto points = generated(8, south, west);
            const SimFlight flight = SimFlight::fromPoints(42, points, {});
            test::SimConnection link;
            link.instrument.logbook().setFlights({flight});
            link.connect();
            const Download d = download(link, 42);
            ASSERT_TRUE(d.samples);
            ASSERT_EQ(d.samples->size(), points.size());
            for (std::size_t i = 0; i < points.size(); ++i) {
                const LocationSample& s = (*d.samples)[i];
                const sim::SimTrackPoint& p = points[i];
                ASSERT_EQ(s.sampleDate, p.time) << i;
                ASSERT_EQ(s.deviceLatitudeInt, p.latitudeInt);
                ASSERT_EQ(s.deviceLatitudeFract, p.latitudeFract);
                ASSERT_EQ(s.deviceLongitudeInt, p.longitudeInt);
                ASSERT_EQ(s.deviceLongitudeFract, p.longitudeFract);
                ASSERT_EQ(s.latitude < 0, south);
                ASSERT_EQ(s.longitude < 0, west);
                ASSERT_EQ(s.barometerElevation, p.barometerElevation);
                ASSERT_EQ(s.gpsElevation, p.gpsElevation);
            }
            const Bytes& data = flight.trackData;
            EXPECT_EQ(d.h, HRecord(ByteView(data).subspan(data.size() - 201, 166)));
            EXPECT_EQ(d.g, GRecord(ByteView(data).subspan(data.size() - 35, 35)));
            EXPECT_EQ(link.instrument.logbook().sectorRequests(),
                      static_cast<int>((data.size() + 254) / 255));
        }
    }
}

TEST(TrackDownload, OnlyTheLowSixteenBitsOfTheFlightNumberTravel) {
    test::SimConnection link;
    link.instrument.logbook().setFlights(
        {SimFlight::fromPoints(300, generated(1, false, false), {})});
    link.connect();
    const Download d = download(link, 65836);
    ASSERT_TRUE(d.samples);
    EXPECT_FALSE(d.samples->empty());
}

// Broken heads, and sectors that bring fewer bytes than their heads count
// (the first, one in the middle, the last with the header and security
// records), end the download with nothing; the caller's records stay.
TEST(TrackDownload, BrokenSectorsFail) {
    const SimFlight flight = SimFlight::fromPoints(1, generated(2, false, false), {});
    const std::size_t kLastSector = (flight.trackData.size() + 254) / 255 - 1;
    struct Case {
        Fault fault;
        std::size_t sector;
        const char* line;
    };
    const std::vector<Case> cases{
        {Fault::ShortHead, 0, "uploadSectorHeaderData is nil or has a wrong length"},
        {Fault::ShortHead, 3, "uploadSectorHeaderData is nil or has a wrong length"},
        {Fault::WrongHeadId, 2, "This is not a DEV_DRV_UPLOAD_SECTOR"},
        {Fault::ShortSector, 0, "response is nil!"},
        {Fault::ShortSector, 1, "response is nil!"},
        {Fault::ShortSector, kLastSector, "response is nil!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SCOPED_TRACE(c.sector);
        test::SimConnection link;
        link.instrument.logbook().setFlights({flight});
        link.instrument.logbook().setSectorFault(c.fault, c.sector);
        link.connect();
        const LogCapture log;
        Download d;
        d.h.bytes().fill(0x11);
        EXPECT_FALSE(link.device.downloadLocationSamplesForFlightNumber(1, d.h, d.g));
        EXPECT_TRUE(log.contains(c.line)) << c.line;
        EXPECT_EQ(link.instrument.logbook().sectorRequests(), static_cast<int>(c.sector + 1));
        EXPECT_EQ(d.h.bytes()[0], 0x11);
        EXPECT_TRUE(d.g.isAllZero());
    }
}

TEST(TrackDownload, SilentInstrumentAndMissingPort) {
    test::SimConnection link;
    link.connect();
    {
        const LogCapture log;
        EXPECT_FALSE(download(link, 5).samples); // no such flight: no answer
        EXPECT_TRUE(log.contains("uploadSectorHeaderData is nil or has a wrong length"));
    }
    TovrinDevice unopened(&link.delegate);
    const LogCapture log;
    HRecord h;
    GRecord g;
    EXPECT_FALSE(unopened.downloadLocationSamplesForFlightNumber(1, h, g));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"deviceFile is nil"}));
}

TEST(TrackDownload, EmptyTrackIsASuccess) {
    SimFlight flight;
    flight.entry.flightNumber = 3;
    flight.trackData = {0xFE, 0, 0, 0, 0, 0, 0, 0, 0};
    test::SimConnection link;
    link.instrument.logbook().setFlights({flight});
    link.connect();
    const Download d = download(link, 3);
    ASSERT_TRUE(d.samples);
    EXPECT_TRUE(d.samples->empty());
    EXPECT_TRUE(d.h.isAllZero());
}

// A stop asked for while a sector is told ends the download once the sector
// already asked for has come, with no further request; a download of the
// same flight right after it waits, through its operation, for the
// instrument to take the stopped one as ended, and gets the whole track from
// the first sector. When the sector asked for is the last, the download is
// complete and the next one does not wait.
TEST(TrackDownload, AStopEndsTheDownloadAfterTheSectorUnderWayAndTheNextStartsOver) {
    const auto points = generated(8, false, false);
    const SimFlight flight = SimFlight::fromPoints(4, points, {});
    const int sectors = static_cast<int>((flight.trackData.size() + 254) / 255);
    ASSERT_GT(sectors, 5);
    for (const int stopAt : {3, sectors - 1, sectors}) {
        SCOPED_TRACE(stopAt);
        test::SimConnection link;
        link.instrument.logbook().setFlights({flight});
        link.connect();
        test::RecordingOperation stopping;
        stopping.cancelWhen = [&](std::size_t told) { return told == std::size_t(stopAt); };
        const LogCapture log;
        Download stopped;
        stopped.samples =
            link.device.downloadLocationSamplesForFlightNumber(4, stopped.h, stopped.g, stopping);
        const bool completed = stopAt >= sectors - 1;
        if (!completed) {
            EXPECT_FALSE(stopped.samples);
            EXPECT_TRUE(log.contains("The track download was stopped after 4 sectors"));
            EXPECT_EQ(link.instrument.logbook().sectorRequests(), stopAt + 1);
        } else {
            ASSERT_TRUE(stopped.samples);
            EXPECT_EQ(stopped.samples->size(), points.size());
            EXPECT_EQ(link.instrument.logbook().sectorRequests(), sectors);
        }
        EXPECT_TRUE(stopping.waits.empty());
        const int before = link.instrument.logbook().sectorRequests();

        test::RecordingOperation next;
        Download again;
        again.samples =
            link.device.downloadLocationSamplesForFlightNumber(4, again.h, again.g, next);
        ASSERT_TRUE(again.samples);
        ASSERT_EQ(again.samples->size(), points.size());
        EXPECT_EQ(again.samples->front().sampleDate, points.front().time);
        EXPECT_EQ(again.samples->back().sampleDate, points.back().time);
        EXPECT_EQ(link.instrument.logbook().sectorRequests(), before + sectors);
        if (completed) {
            EXPECT_TRUE(next.waits.empty());
        } else {
            ASSERT_EQ(next.waits.size(), 1u);
            EXPECT_GT(next.waits.front(), std::chrono::milliseconds(0));
            EXPECT_LE(next.waits.front(), std::chrono::milliseconds(1100));
        }
    }
}

// The operation is told, after each sector, the bytes so far and the data
// they are, growing to the whole track; the size is not known in advance.
TEST(TrackDownload, TheOperationIsToldEverySectorWithTheDataSoFar) {
    const SimFlight flight = SimFlight::fromPoints(5, generated(8, false, false), {});
    const std::size_t sectors = (flight.trackData.size() + 254) / 255;
    test::SimConnection link;
    link.instrument.logbook().setFlights({flight});
    link.connect();
    test::RecordingOperation told;
    HRecord h;
    GRecord g;
    ASSERT_TRUE(link.device.downloadLocationSamplesForFlightNumber(5, h, g, told));
    ASSERT_EQ(told.steps.size(), sectors);
    std::size_t previous = 0;
    for (const test::RecordingOperation::Step& step : told.steps) {
        EXPECT_GT(step.done, previous);
        EXPECT_EQ(step.dataSize, step.done);
        EXPECT_EQ(step.total, 0u);
        previous = step.done;
    }
    EXPECT_EQ(told.steps.back().done, flight.trackData.size());
}
} // namespace
} // namespace tdl
