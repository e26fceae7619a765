// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/TrackDownloadProgress.h"

#include "sim/FlightGenerator.h"
#include "sim/SimFlight.h"

#include <gtest/gtest.h>

namespace tdl {
namespace {

// A flight of 60 minutes: the share is the latest record's time over the
// logbook's duration, as a fraction and in whole percent, short of the end
// until the download has ended; without a duration there is none.
TEST(TrackDownloadProgress, ShareAndPercentOfTheDurationSoFar) {
    sim::FlightGenerator::Settings settings;
    settings.minutes = 60;
    const std::vector<sim::SimTrackPoint> points = sim::FlightGenerator::generate(settings);
    const Bytes data = sim::buildTrackData(3, points, sim::SimFlightHeader{});
    const double flown = static_cast<double>(points.back().time - points.front().time);

    struct Case {
        double duration;
        std::size_t bytes; // of the data so far
        double share;
        std::optional<int> percent;
    };
    const Case cases[] = {
        {flown, 9, 0, std::nullopt},    // the leading header only
        {flown, data.size(), 0.99, 99}, // the whole flight: 100 % is the end's
        {flown * 4, data.size(), 0.25, 25}, {flown * 3, data.size(), 1.0 / 3, 33},
        {flown / 2, data.size(), 0.99, 99}, // a logbook duration shorter than the track
        {0, data.size(), 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " s, " << c.bytes << " bytes");
        TrackDownloadProgress progress(c.duration);
        progress.advance(ByteView(data).first(c.bytes));
        EXPECT_EQ(progress.bytes(), c.bytes);
        EXPECT_DOUBLE_EQ(progress.share(), c.share);
        EXPECT_EQ(progress.percentDone(), c.percent);
    }
}

} // namespace
} // namespace tdl
