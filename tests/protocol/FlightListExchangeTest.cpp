// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogCapture.h"
#include "SimConnection.h"
#include "protocol/FlightListMessage.h"
#include "records/FlightRecord.h"
#include "support/Log.h"

#include <gtest/gtest.h>

namespace tdl {
namespace {

using sim::LogbookResponder;
using sim::SimFlight;

// Runs whole flight list downloads between the device and a simulated instrument, from the request
// to the sorted records. Each test fills the logbook before it connects, and where the log matters
// it starts the capture after connecting, so that only lines of the download are in it. A download
// gives either a list, which may be empty, or nothing at all on failure.
SimFlight flightNumbered(std::uint16_t number) {
    SimFlight flight;
    flight.entry.flightNumber = number;
    flight.entry.day = 2;
    flight.entry.month = 5;
    flight.entry.year = 13;
    flight.entry.maxTemperature = 50;
    flight.entry.startAltitude = 1000;
    return flight;
}

std::vector<std::int32_t> numbers(const std::vector<FlightRecord>& flights) {
    std::vector<std::int32_t> out;
    for (const FlightRecord& f : flights) {
        out.push_back(f.flightNumber);
    }
    return out;
}

TEST(ListFlights, SortsByFlightNumberAndDropsErasedEntries) {
    // The list can end in two ways, with a flag on the last flight or with a separate end marker,
    // and both must give the same flights.
    for (const auto end :
         {LogbookResponder::ListEnd::LastFlagged, LogbookResponder::ListEnd::EndMarker}) {
        test::SimConnection link;
        link.instrument.logbook().setFlights(
            {flightNumbered(5), SimFlight::erased(), flightNumbered(3), flightNumbered(4)});
        link.instrument.logbook().setListEnd(end);
        link.connect();
        const LogCapture log;
        const auto flights = link.device.listFlights();
        ASSERT_TRUE(flights);
        // The flights are stored as 5, erased, 3, 4. An erased entry has the number 0, so if it
        // were kept it would sort to the front.
        EXPECT_EQ(numbers(*flights), (std::vector<std::int32_t>{3, 4, 5}));
        EXPECT_EQ(log.count("Detected a flight record with the flight number 0, apparently this "
                            "is an erased record, skipping it"),
                  1u);
        EXPECT_TRUE(log.contains("Sorting flights by flight number"));
        const bool marker = end == LogbookResponder::ListEnd::EndMarker;
        // Each of the four entries costs a request, the erased one included, and the separate end
        // marker costs a fifth.
        EXPECT_EQ(link.instrument.logbook().listRequests(), marker ? 5 : 4);
        EXPECT_EQ(log.contains("Just read block 0 of size 85"), !marker);
        EXPECT_TRUE(log.contains("Just read block 3 of size 85"));
    }
}

// A second download starts again from the first flight.
TEST(ListFlights, TwoDownloadsGiveTheSameList) {
    test::SimConnection link;
    link.instrument.logbook().setFlights({flightNumbered(1), flightNumbered(2)});
    link.connect();
    const auto first = link.device.listFlights();
    const auto second = link.device.listFlights();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(numbers(*first), numbers(*second));
    // Comparing the two lists with each other is not enough, since they could be wrong in the same
    // way; this pins the actual numbers.
    EXPECT_EQ(numbers(*second), (std::vector<std::int32_t>{1, 2}));
}

TEST(ListFlights, EmptyAndAllErasedLogbooksGiveEmptyLists) {
    for (const std::vector<SimFlight>& book :
         {std::vector<SimFlight>{},
          std::vector<SimFlight>{SimFlight::erased(), SimFlight::erased()}}) {
        test::SimConnection link;
        link.instrument.logbook().setFlights(book);
        link.connect();
        const auto flights = link.device.listFlights();
        // An empty logbook is a success with no flights, which callers can tell from a failed
        // download by the optional having a value.
        ASSERT_TRUE(flights);
        EXPECT_TRUE(flights->empty());
    }
}

TEST(ListFlights, FirstAnswerMarkedLastEndsTheList) {
    test::SimConnection link;
    link.instrument.logbook().setFlights({flightNumbered(9)});
    link.connect();
    const auto flights = link.device.listFlights();
    ASSERT_TRUE(flights);
    EXPECT_EQ(numbers(*flights), (std::vector<std::int32_t>{9}));
    // Once an answer is marked as the last, no further request may follow it.
    EXPECT_EQ(link.instrument.logbook().listRequests(), 1);
}

TEST(ListFlights, UnitsOfTheInstrumentReachTheRecords) {
    test::SimConnection link;
    // 0x3F sets bits 0 to 5, so 1000 metres arrive as 3281 feet, the temperature stays at 50
    // Fahrenheit and the month comes before the day.
    link.instrument.deviceInfo().setUnits(0x3F);
    link.instrument.logbook().setFlights({flightNumbered(1)});
    link.connect();
    const LogCapture log;
    const auto flights = link.device.listFlights();
    ASSERT_TRUE(flights && flights->size() == 1);
    EXPECT_EQ(flights->front().startAltitude, 3281);
    EXPECT_EQ(flights->front().maxTemperature, 50);
    EXPECT_FALSE(flights->front().dayComesBeforeMonthDateFormat);
    const std::vector<std::string> expected{"Getting unit measurement units", "bitfield: 3f",
                                            "Downloading a list of flights"};
    // The unit bitfield has to be read before the list, because decoding an answer needs it to
    // convert the fields. The fixed steps from the first line check this order too.
    auto at = std::find(log.lines().begin(), log.lines().end(), expected[0]);
    ASSERT_NE(at, log.lines().end());
    EXPECT_EQ(*(at + 3), expected[1]); // after the request and answer lines of the units
    EXPECT_EQ(*(at + 4), expected[2]);
}

// A broken answer anywhere fails the whole download, with the answer in the
// log; flights read before it are not returned.
TEST(ListFlights, BrokenAnswersFail) {
    struct Case {
        LogbookResponder::ListFault fault;
        std::size_t length;
        const char* line;
    };
    const char* tooShort =
        "[listTracksData length] is less than (sizeof(struct DEV_DRV_LIST_TRACKS)-36-4)";
    // A flight needs at least 53 bytes, so 50 to 52 are the lengths just below it. 49 is left out
    // because an answer of that length is the end marker and no fault. A length of 0 in the last
    // row stands for the whole answer of 89 bytes.
    const Case cases[] = {
        {LogbookResponder::ListFault::ShortAnswer, 50, tooShort},
        {LogbookResponder::ListFault::ShortAnswer, 51, tooShort},
        {LogbookResponder::ListFault::ShortAnswer, 52, tooShort},
        {LogbookResponder::ListFault::WrongId, 0, "listTracks->messageId is not 5, it is 6"},
    };
    for (const Case& c : cases) {
        test::SimConnection link;
        link.instrument.logbook().setFlights({flightNumbered(1), flightNumbered(2)});
        link.instrument.logbook().setListFault(c.fault, 1, c.length);
        link.connect();
        const LogCapture log;
        EXPECT_FALSE(link.device.listFlights()) << c.length;
        const auto at = std::find(log.lines().begin(), log.lines().end(), c.line);
        ASSERT_NE(at, log.lines().end()) << c.line;
        ASSERT_NE(at + 1, log.lines().end());
        const std::size_t length = c.length ? c.length : 89;
        // Two digits a byte with a space between bytes: 50 bytes make 149 characters and 89 make
        // 266.
        EXPECT_EQ((at + 1)->size(), length * 3 - 1) << "the whole answer in hexadecimal";
        // The dump begins with the message id, the block number in two bytes and the block size,
        // 0x55 being 85.
        EXPECT_TRUE((at + 1)->starts_with(c.length ? "05 00 00 55" : "06 00 00 55")) << *(at + 1);
    }
}

TEST(ListFlights, SilentInstrumentAndMissingPort) {
    test::SimConnection link;
    link.connect();
    // An answer of no bytes counts as too short.
    link.instrument.post([](sim::SimLink& l) { l.ignoreInputFor(std::chrono::milliseconds(600)); });
    // Gives the posted function time to run before the request goes out; otherwise the instrument
    // might still answer. Most of the 600 milliseconds are left for the download.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    {
        const LogCapture log;
        EXPECT_FALSE(link.device.listFlights());
        EXPECT_TRUE(log.contains(
            "[listTracksData length] is less than (sizeof(struct DEV_DRV_LIST_TRACKS)-36-4)"));
    }
    TovrinDevice unopened(&link.delegate);
    const LogCapture log;
    EXPECT_FALSE(unopened.listFlights());
    // The whole log is compared, so without a port neither the units nor the list may be asked
    // for.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"deviceFile is nil"}));
}

} // namespace
} // namespace tdl
