// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogCapture.h"
#include "RecordingOperation.h"
#include "SimConnection.h"
#include "protocol/TrackDataSplitter.h"
#include "protocol/UploadSectorMessage.h"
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

using Runs = LogbookResponder::TrackRuns;

struct InstrumentKind {
    const char* name;
    Runs runs;
};
// An instrument that goes on where a stopped run ended, and one that starts
// again after a pause or another request.
const std::vector<InstrumentKind> kInstrumentKinds{{"goes on", Runs::GoOn},
                                                   {"starts again", Runs::Restart}};

// Two flights, the logbook listed as the callers list it.
struct TwoFlights {
    explicit TwoFlights(Runs runs) {
        link.instrument.logbook().setTrackRuns(runs);
        link.instrument.logbook().setFlights({four, five});
        link.connect();
        EXPECT_TRUE(link.device.listFlights());
    }
    std::size_t sectorsOf(const SimFlight& flight) const {
        return (flight.trackData.size() + 254) / 255;
    }
    // An uninterrupted download of `flight` by a device of its own.
    Download reference(const SimFlight& flight) const {
        test::SimConnection other;
        other.instrument.logbook().setFlights({flight});
        other.connect();
        return download(other, flight.entry.flightNumber);
    }

    const SimFlight four = SimFlight::fromPoints(4, generated(8, false, false), {});
    const SimFlight five = SimFlight::fromPoints(5, generated(6, true, true), {});
    test::SimConnection link;
};

void expectSame(const Download& got, const Download& wanted) {
    ASSERT_TRUE(got.samples);
    ASSERT_TRUE(wanted.samples);
    ASSERT_EQ(got.samples->size(), wanted.samples->size());
    for (std::size_t i = 0; i < got.samples->size(); ++i) {
        const LocationSample& a = (*got.samples)[i];
        const LocationSample& b = (*wanted.samples)[i];
        ASSERT_EQ(a.sampleDate, b.sampleDate) << i;
        ASSERT_EQ(a.deviceLatitudeInt, b.deviceLatitudeInt) << i;
        ASSERT_EQ(a.deviceLongitudeFract, b.deviceLongitudeFract) << i;
        ASSERT_EQ(a.barometerElevation, b.barometerElevation) << i;
    }
    EXPECT_EQ(got.h, wanted.h);
    EXPECT_EQ(got.g, wanted.g);
}

// A stop asked for while a sector is told ends the download once the sector
// already asked for has come; the instrument's run is then asked for to its
// last sector and dropped, so that whatever the instrument does with a run
// left in the middle, the next download (of the same flight or another)
// gets the whole track, with no wait. When the sector asked for is the last,
// the download is complete.
TEST(TrackDownload, AfterAStopTheNextDownloadIsTheWholeFlightOnEitherKindOfInstrument) {
    for (const InstrumentKind& kind : kInstrumentKinds) {
        SCOPED_TRACE(kind.name);
        for (const std::int64_t next : {4, 5}) {
            SCOPED_TRACE(next);
            TwoFlights book(kind.runs);
            const int sectors = static_cast<int>(book.sectorsOf(book.four));
            ASSERT_GT(sectors, 5);
            const Download wanted = book.reference(next == 4 ? book.four : book.five);
            for (const int stopAt : {1, 3, sectors - 1, sectors}) {
                SCOPED_TRACE(stopAt);
                test::RecordingOperation stopping;
                stopping.cancelWhen = [&](std::size_t told) { return told == std::size_t(stopAt); };
                const int before = book.link.instrument.logbook().sectorRequests();
                const LogCapture log;
                Download stopped;
                stopped.samples = book.link.device.downloadLocationSamplesForFlightNumber(
                    4, stopped.h, stopped.g, stopping);
                EXPECT_EQ(book.link.instrument.logbook().sectorRequests(), before + sectors);
                if (stopAt < sectors - 1) {
                    EXPECT_FALSE(stopped.samples);
                    EXPECT_TRUE(log.contains("The track download was stopped after " +
                                             std::to_string(stopAt + 1) + " sectors"));
                    EXPECT_TRUE(log.contains("The instrument's run ended " +
                                             std::to_string(sectors - stopAt - 1) +
                                             " sectors later"));
                    // The window keeps painting while the run is finished.
                    EXPECT_EQ(stopping.steps.size(), std::size_t(sectors - 1));
                } else {
                    expectSame(stopped, book.reference(book.four));
                }
                EXPECT_TRUE(stopping.waits.empty());

                test::RecordingOperation quiet;
                Download again;
                again.samples = book.link.device.downloadLocationSamplesForFlightNumber(
                    next, again.h, again.g, quiet);
                expectSame(again, wanted);
                EXPECT_TRUE(quiet.waits.empty());
            }
        }
    }
}

// A run that another program left in the middle (it was killed after some
// sectors): the next download finds its data not beginning as the flight's
// does, runs the old run out and asks once more, whatever flight it wants.
TEST(TrackDownload, ARunLeftInTheMiddleByAnotherProgramIsRunOutAndTheFlightAskedForAgain) {
    for (const InstrumentKind& kind : kInstrumentKinds) {
        SCOPED_TRACE(kind.name);
        for (const std::int64_t wantedFlight : {4, 5}) {
            SCOPED_TRACE(wantedFlight);
            TwoFlights book(kind.runs);
            const Download wanted = book.reference(wantedFlight == 4 ? book.four : book.five);
            // Seven sectors of flight 4, read as another program would.
            for (int i = 0; i < 7; ++i) {
                book.link.device.deviceWriteData(UploadSectorMessage::request(4));
                ASSERT_TRUE(book.link.device.deviceReadDataOfLength(4));
                ASSERT_TRUE(book.link.device.deviceReadDataOfLength(255));
            }
            const LogCapture log;
            test::RecordingOperation told;
            Download d;
            d.samples = book.link.device.downloadLocationSamplesForFlightNumber(wantedFlight, d.h,
                                                                                d.g, told);
            expectSame(d, wanted);
            // Only the flight's own data is told as progress.
            for (const test::RecordingOperation::Step& step : told.steps) {
                EXPECT_LE(step.dataSize, wanted.samples->size() * 15 + 500);
            }
            const bool askedAgain = log.contains("Asking for the track once more");
            // An instrument that starts again does so on a request for
            // another flight.
            EXPECT_EQ(askedAgain, kind.runs == Runs::GoOn || wantedFlight == 4);
        }
    }
}

// Without a logbook read on the port the data is taken as it comes.
TEST(TrackDownload, WithoutTheLogbookTheStartIsNotJudged) {
    TwoFlights book(Runs::GoOn);
    book.link.device.tovrinDeviceMatchedAtBsdPath(book.link.instrument.slavePath(), {});
    ASSERT_TRUE(book.link.device.initializeDevice());
    const LogCapture log;
    EXPECT_TRUE(download(book.link, 4).samples);
    EXPECT_FALSE(log.contains("does not begin"));
}

// An instrument that pads every sector to 255 bytes stays in step: the
// bytes past the payload are taken and dropped, list and tracks alike.
TEST(TrackDownload, PaddedSectorsStayInStep) {
    for (const bool endMarker : {false, true}) {
        TwoFlights book(Runs::GoOn);
        book.link.instrument.logbook().setPadSectors(true);
        if (endMarker) {
            book.link.instrument.logbook().setListEnd(LogbookResponder::ListEnd::EndMarker);
        }
        for (const std::int64_t flight : {4, 5, 4}) {
            ASSERT_TRUE(book.link.device.listFlights());
            expectSame(download(book.link, flight),
                       book.reference(flight == 4 ? book.four : book.five));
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
