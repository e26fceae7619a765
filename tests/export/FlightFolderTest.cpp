// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/FlightFolder.h"

#include "export/DownloadedFlight.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace tdl {
namespace {

FlightRecord entry(std::int32_t number, std::int32_t day, double duration = 600) {
    FlightRecord flight;
    flight.flightNumber = number;
    flight.year = 25;
    flight.month = 7;
    flight.day = day;
    flight.duration = duration;
    return flight;
}

HRecord headerOf(std::string_view loggerId, std::uint8_t day) {
    HRecord h;
    h.bytes()[HRecord::kRecordTypeOffset] = HRecord::kRecordType;
    h.setFieldText(HRecord::kLoggerIdText, loggerId);
    h.bytes()[HRecord::kFlightDayOffset] = day;
    h.bytes()[HRecord::kFlightMonthOffset] = 7;
    h.bytes()[HRecord::kFlightYearOffset] = 25;
    return h;
}

// Flights 7, 107 and 207 of 2 July share a name, and 8 and 108 do not (two
// days); the logbook lists them out of number order.
const std::vector<FlightRecord> kLogbook = {entry(107, 2), entry(7, 2), entry(17, 2, 300),
                                            entry(207, 2), entry(8, 3), entry(108, 4)};

TEST(FlightFolder, PredictsNamesAndTellsFlightsOfOneNameApart) {
    FlightFolder folder(kLogbook, TrackFormat::Igc,
                        {"2025-7-2-XTR-1E240-07.igc", "2025-7-3-XTR-1E240-08.igc", "notes.txt"});
    EXPECT_FALSE(folder.holds(kLogbook[1])) << "nothing is known before a serial part is learnt";
    EXPECT_FALSE(folder.predictedFileName(kLogbook[1]));
    folder.learnSerialPart(headerOf("XTR1E240", 2));
    ASSERT_TRUE(folder.knowsSerialPart());

    struct Case {
        std::int32_t number;
        const char* name;
        bool held;
        std::optional<std::int32_t> firstOfName;
    };
    const Case cases[] = {
        {7, "2025-7-2-XTR-1E240-07.igc", true, std::nullopt},
        {107, "2025-7-2-XTR-1E240-07-2.igc", false, 7},
        {207, "2025-7-2-XTR-1E240-07-3.igc", false, 7},
        {17, "2025-7-2-XTR-1E240-17.igc", false, std::nullopt},
        {8, "2025-7-3-XTR-1E240-08.igc", true, std::nullopt},
        {108, "2025-7-4-XTR-1E240-08.igc", false, std::nullopt},
    };
    for (const Case& c : cases) {
        const FlightRecord& flight =
            *std::find_if(kLogbook.begin(), kLogbook.end(),
                          [&](const FlightRecord& f) { return f.flightNumber == c.number; });
        EXPECT_EQ(folder.predictedFileName(flight).value_or("none"), c.name) << c.number;
        EXPECT_EQ(folder.holds(flight), c.held) << c.number;
        EXPECT_EQ(folder.firstOfName(c.number), c.firstOfName) << c.number;

        // A downloaded flight is saved under the name predicted for it.
        DownloadedFlight downloaded;
        downloaded.flightNumber = c.number;
        downloaded.hRecord = headerOf("XTR1E240", static_cast<std::uint8_t>(flight.day));
        EXPECT_EQ(folder.fileNameFor(downloaded), c.name) << c.number;
    }

    folder.add("2025-7-2-XTR-1E240-07-2.igc");
    EXPECT_TRUE(folder.holds(kLogbook[0]));
}

TEST(FlightFolder, LearnsOnlyFromAnHRecordAndNamesInTheFormat) {
    FlightFolder folder(kLogbook, TrackFormat::Kml, {"2025-7-2-XTR-1E240-07-2.kml"});
    HRecord notAHeader = headerOf("XTR1E240", 2);
    notAHeader.bytes()[HRecord::kRecordTypeOffset] = 0;
    folder.learnSerialPart(notAHeader);
    EXPECT_FALSE(folder.knowsSerialPart());
    folder.learnSerialPart(headerOf("XTRK7Q2", 2));
    EXPECT_EQ(folder.predictedFileName(kLogbook[0]).value_or("none"), "2025-7-2-XTR-K7Q2-07-2.kml");
    EXPECT_FALSE(folder.holds(kLogbook[0])) << "another logger's file";
}

TEST(FlightFolder, ShortestFlightFirstThenTheLogbookOrder) {
    const FlightFolder folder(kLogbook, TrackFormat::Igc, {});
    std::vector<std::int32_t> numbers;
    for (const FlightRecord& f : folder.downloadOrder()) {
        numbers.push_back(f.flightNumber);
    }
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{17, 107, 7, 207, 8, 108}));
}

TEST(FlightFolder, ListsTheEntriesOfAFolder) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tdl-folder-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "sub");
    std::ofstream(dir / "a.igc") << "x";
    EXPECT_EQ(FlightFolder::fileNamesIn(dir), (std::set<std::string>{"a.igc", "sub"}));
    std::filesystem::remove_all(dir);
    EXPECT_TRUE(FlightFolder::fileNamesIn(dir).empty());
}

} // namespace
} // namespace tdl
