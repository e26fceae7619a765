// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/TrackTimeScanner.h"

#include "protocol/TrackDataSplitter.h"
#include "sim/FlightGenerator.h"
#include "sim/SimFlight.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tdl {
namespace {

// The data of a flight arriving in pieces of any size, the last complete
// location record of each prefix giving the time: the second block header
// (after half an hour) and records cut by a piece's end included.
TEST(TrackTimeScanner, FollowsTheFlightWhateverThePiecesOfData) {
    sim::FlightGenerator::Settings settings;
    settings.minutes = 70;
    settings.sampleSeconds = 7;
    const std::vector<sim::SimTrackPoint> points = sim::FlightGenerator::generate(settings);
    const Bytes data = sim::buildTrackData(9, points, sim::SimFlightHeader{});
    HRecord h;
    GRecord g;
    const std::vector<LocationSample> samples = *TrackDataSplitter::split(data, h, g);
    ASSERT_EQ(samples.size(), points.size());

    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{14}, std::size_t{512}, std::size_t{4096}, data.size()}) {
        SCOPED_TRACE(piece);
        TrackTimeScanner scanner;
        std::int64_t previous = 0;
        for (std::size_t end = std::min(piece, data.size());;
             end = std::min(end + piece, data.size())) {
            scanner.advance(ByteView(data).first(end));
            if (const std::optional<std::int64_t> latest = scanner.latestSampleTime()) {
                EXPECT_GE(*latest, previous);
                EXPECT_LE(*latest, points.back().time);
                previous = *latest;
            }
            if (end == data.size()) {
                break;
            }
        }
        EXPECT_EQ(scanner.firstSampleTime(), samples.front().sampleDate);
        EXPECT_EQ(scanner.latestSampleTime(), samples.back().sampleDate);
        EXPECT_EQ(scanner.latestSampleTime(), points.back().time);
    }
}

TEST(TrackTimeScanner, RecordsWithoutTimeAndStrayBytes) {
    // Leading header, a location record before any block header (no time),
    // a block header for 2 July 2025 12:00:00, a stray byte, then a record
    // 75 s after it, cut in two.
    Bytes data = {0xFE, 0, 0, 0, 0, 0, 0, 0, 0};
    const Bytes record = {0xFA, 0x00, 0x4B, 0x11, 0x62, 0x00, 0x00, 0x03,
                          0x2A, 0x00, 0x00, 0x05, 0xDC, 0x05, 0xE6};
    data.insert(data.end(), record.begin(), record.end());
    const Bytes header = {0xFE, 12, 0, 0, 2, 7, 25};
    data.insert(data.end(), header.begin(), header.end());
    data.push_back(0x00);
    data.insert(data.end(), record.begin(), record.end());

    TrackTimeScanner scanner;
    scanner.advance(ByteView(data).first(data.size() - 1));
    EXPECT_FALSE(scanner.latestSampleTime()) << "the only complete record has no time";
    scanner.advance(data);
    const std::int64_t expected = 1751457600 + 75;
    EXPECT_EQ(scanner.latestSampleTime(), expected);
    EXPECT_EQ(scanner.firstSampleTime(), expected);
}

} // namespace
} // namespace tdl
