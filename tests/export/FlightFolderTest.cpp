// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/FlightFolder.h"

#include "export/DownloadedFlight.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tdl {
namespace {

// Checks how a flight's file gets its name, when a folder counts as holding a flight, and in which
// order flights are downloaded. The first tests hand FlightFolder a plain list of names; the later
// ones plant real files in a temporary folder and build the rule with onDisk, so the contents
// count too. Predictions and holds() need a serial part learnt from a header record first, while
// placeFor() works from a downloaded flight and its text. The helpers make logbook entries,
// headers and tracks that agree or disagree on purpose.
FlightRecord entry(std::int32_t number, std::int32_t day, double duration = 600) {
    FlightRecord flight;
    flight.flightNumber = number;
    flight.year = 25;
    flight.month = 7;
    flight.day = day;
    flight.duration = duration;
    return flight;
}

// The record type byte is what makes this count as a header: learnSerialPart() ignores a record
// without it. Month and year match those entry() sets, so only the day can make header and logbook
// disagree.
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
    // The folder holds the names of flights 7 and 8, and one file that belongs to no flight.
    FlightFolder folder(kLogbook, TrackFormat::Igc,
                        {"2025-7-2-XTR-1E240-07.igc", "2025-7-3-XTR-1E240-08.igc", "notes.txt"});
    EXPECT_FALSE(folder.holds(kLogbook[1])) << "nothing is known before a serial part is learnt";
    EXPECT_FALSE(folder.predictedFileName(kLogbook[1]));
    // The logger id XTR1E240 turns up in file names as XTR-1E240.
    folder.learnSerialPart(headerOf("XTR1E240", 2));
    ASSERT_TRUE(folder.knowsSerialPart());

    struct Case {
        std::int32_t number;
        const char* name;
        bool held;
        // The lowest flight number sharing the name, or nothing when the flight is itself the
        // first; 207 gives 7, not 107.
        std::optional<std::int32_t> firstOfName;
    };
    // Flights 7, 107 and 207 all end in 07 on 2 July, so the later two get -2 and -3. The suffix
    // follows the flight number, not the logbook, which lists 107 before 7. Flights 8 and 108 both
    // end in 08 but fly on different days, so neither needs a suffix.
    const Case cases[] = {
        {7, "2025-7-2-XTR-1E240-07.igc", true, std::nullopt},
        {107, "2025-7-2-XTR-1E240-07-2.igc", false, 7},
        {207, "2025-7-2-XTR-1E240-07-3.igc", false, 7},
        {17, "2025-7-2-XTR-1E240-17.igc", false, std::nullopt},
        {8, "2025-7-3-XTR-1E240-08.igc", true, std::nullopt},
        {108, "2025-7-4-XTR-1E240-08.igc", false, std::nullopt},
    };
    for (const Case& c : cases) {
        // The iterator is dereferenced unchecked, so each number in the table has to be in
        // kLogbook.
        const FlightRecord& flight =
            *std::find_if(kLogbook.begin(), kLogbook.end(),
                          [&](const FlightRecord& f) { return f.flightNumber == c.number; });
        // A missing prediction shows as "none" in the failure message instead of throwing.
        EXPECT_EQ(folder.predictedFileName(flight).value_or("none"), c.name) << c.number;
        EXPECT_EQ(folder.holds(flight), c.held) << c.number;
        EXPECT_EQ(folder.firstOfName(c.number), c.firstOfName) << c.number;

        // A downloaded flight is saved under the name predicted for it.
        DownloadedFlight downloaded;
        downloaded.flightNumber = c.number;
        // The header takes the logbook's day, so the name built from the download can match the
        // one predicted from the logbook.
        downloaded.hRecord = headerOf("XTR1E240", static_cast<std::uint8_t>(flight.day));
        EXPECT_EQ(folder.fileNameFor(downloaded), c.name) << c.number;
    }

    // Flight 107 was not held above; telling the rule of its new file is enough to change that,
    // with no new listing of the folder.
    folder.add("2025-7-2-XTR-1E240-07-2.igc", 107);
    EXPECT_TRUE(folder.holds(kLogbook[0]));
}

TEST(FlightFolder, LearnsOnlyFromAnHRecordAndNamesInTheFormat) {
    FlightFolder folder(kLogbook, TrackFormat::Kml, {"2025-7-2-XTR-1E240-07-2.kml"});
    // This header is right but for its type byte, so that byte alone must make the rule refuse it.
    HRecord notAHeader = headerOf("XTR1E240", 2);
    notAHeader.bytes()[HRecord::kRecordTypeOffset] = 0;
    folder.learnSerialPart(notAHeader);
    EXPECT_FALSE(folder.knowsSerialPart());
    folder.learnSerialPart(headerOf("XTRK7Q2", 2));
    // The -2 comes from the logbook, where 7 precedes 107 under this name, although no file of
    // flight 7 is in the folder.
    EXPECT_EQ(folder.predictedFileName(kLogbook[0]).value_or("none"), "2025-7-2-XTR-K7Q2-07-2.kml");
    EXPECT_FALSE(folder.holds(kLogbook[0])) << "another logger's file";
}

TEST(FlightFolder, ShortestFlightFirstThenTheLogbookOrder) {
    // Flight 17 lasts 300 seconds and the others 600, so 17 moves to the front and the rest keep
    // their logbook order, 107 still before 7.
    const FlightFolder folder(kLogbook, TrackFormat::Igc, {});
    std::vector<std::int32_t> numbers;
    for (const FlightRecord& f : folder.downloadOrder()) {
        numbers.push_back(f.flightNumber);
    }
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{17, 107, 7, 207, 8, 108}));
}

// A folder of its own for one test, removed after it.
class FolderOnDisk {
public:
    // The process id keeps test processes running side by side apart, and the counter does so for
    // folders within one process. The path is cleared first in case an earlier process with the
    // same id left something there.
    FolderOnDisk()
        : path_(std::filesystem::temp_directory_path() /
                ("tdl-flights-" + std::to_string(getpid()) + "-" + std::to_string(++count_))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~FolderOnDisk() { std::filesystem::remove_all(path_); }
    // The destructor deletes the folder, so a copy would remove it while the other object still
    // used it.
    FolderOnDisk(const FolderOnDisk&) = delete;
    FolderOnDisk& operator=(const FolderOnDisk&) = delete;
    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, const std::string& text) const {
        // Binary mode keeps the line ends as they are given. The temporary stream closes at the
        // end of the statement, so the file is complete when write() returns.
        std::ofstream(path_ / name, std::ios::binary) << text;
    }

private:
    // Shared by all instances, so folders made one after another in a process get different paths.
    static inline int count_ = 0;
    std::filesystem::path path_;
};

// The folder's entries as the front ends read them.
class DiskFiles final : public FlightFileSaver {
public:
    explicit DiskFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}
    Entry entry(const std::string& fileName) const override {
        return FlightFolder::entryAt(folder_ / fileName);
    }
    // The tests only ask where a flight would go, so nothing is written through this class and
    // each save reports failure.
    bool save(const std::string&, const std::string&, bool, std::string&) override { return false; }

private:
    std::filesystem::path folder_;
};

// Sets the launch hour that holds() compares with the first fix of a file.
FlightRecord startingAt(std::int32_t number, std::int32_t day, std::int32_t hour) {
    FlightRecord flight = entry(number, day);
    flight.hour = hour;
    return flight;
}

// A downloaded flight of two fixes from `hour`; its header gives the day
// `headerDay`, or no date at all with `header` false.
DownloadedFlight downloaded(std::int32_t number, std::uint8_t headerDay, std::int64_t hour,
                            bool header = true) {
    DownloadedFlight flight;
    flight.flightNumber = number;
    flight.hRecord = headerOf("XTR1E240", headerDay);
    // Replaces the header built above, so the flight carries neither date nor logger id from it.
    if (!header) {
        flight.hRecord = HRecord();
    }
    for (std::int64_t second = 0; second < 2; ++second) {
        LocationSample sample;
        // The fixes always lie on 2 July, whatever day the header gives. Hour 11 gives 1751414400
        // + 39600 = 1751454000 for the first fix and one second more for the second.
        sample.sampleDate = 1751414400 + hour * 3600 + second; // 2 July 2025
        sample.deviceLatitudeInt = 4624;
        sample.deviceLongitudeInt = static_cast<std::int32_t>(800 + number);
        sample.latitude = 46.4;
        // The position depends on the number, so two flights never share a fix: 7 lies at 8.07
        // degrees and 107 at 9.07.
        sample.longitude = 8.0 + static_cast<double>(number) / 100;
        flight.samples.push_back(sample);
    }
    return flight;
}

// The download time is a parameter so that one flight can be rendered as two separate downloads.
std::string igcText(const DownloadedFlight& flight, std::int64_t downloadTime = 0) {
    return flight.text(TrackFormat::Igc, {"1.0", downloadTime});
}

// Flights 7 and 107 fly on two days, but their tracks' header carries one
// date (or none): their own names are one name.
TEST(FlightFolder, ANameHoldsAFlightOnlyWhenItsFileDoes) {
    const std::vector<FlightRecord> logbook = {startingAt(7, 2, 11), startingAt(107, 3, 12)};
    const DownloadedFlight seven = downloaded(7, 2, 11);
    // The logbook has flight 107 on 3 July, but this header says 2 July, which gives it the name
    // of flight 7.
    const DownloadedFlight hundredSeven = downloaded(107, 2, 12);
    const std::string plain = "2025-7-2-XTR-1E240-07.igc";
    const std::string second = "2025-7-2-XTR-1E240-07-2.igc";
    using Kind = FlightFolder::Place::Kind;
    struct Case {
        const char* what;
        // Fills the fresh folder before the rule is built from it.
        std::function<void(const FolderOnDisk&)> plant;
        const DownloadedFlight& flight;
        Kind kind;
        std::string name;
        // Set only for a blocked place; the free and present cases expect it empty.
        std::string reason;
    };
    // The inner lambda copies name and text, because the parameters are gone by the time the case
    // runs.
    const auto file = [](std::string name, std::string text) {
        return [=](const FolderOnDisk& folder) { folder.write(name, text); };
    };
    // The search starts at the plain name. A regular file holding the flight ends it as Present,
    // even one from another download; a file holding anything else passes it on to the -2 name. A
    // folder or a link ends it as Blocked at that name, without trying the next. In an empty
    // folder flight 107 simply gets the plain name, though flight 7 would have the same one.
    const Case cases[] = {
        {"an empty folder", [](const FolderOnDisk&) {}, hundredSeven, Kind::Free, plain, ""},
        {"the flight's file of another download", file(plain, igcText(hundredSeven, 99)),
         hundredSeven, Kind::Present, plain, ""},
        {"the other flight's file", file(plain, igcText(seven)), hundredSeven, Kind::Free, second,
         ""},
        {"the other flight's file, then its own",
         [&](const FolderOnDisk& folder) {
             folder.write(plain, igcText(seven));
             folder.write(second, igcText(hundredSeven));
         },
         hundredSeven, Kind::Present, second, ""},
        {"a file of other text", file(plain, "notes\n"), seven, Kind::Free, second, ""},
        {"a folder",
         [&](const FolderOnDisk& folder) {
             std::filesystem::create_directory(folder.path() / plain);
         },
         seven, Kind::Blocked, plain, "it is a folder"},
        {"a dangling link",
         [&](const FolderOnDisk& folder) {
             std::filesystem::create_symlink(folder.path() / "elsewhere.igc",
                                             folder.path() / plain);
         },
         seven, Kind::Blocked, plain, "it is a symbolic link, which is not followed"},
        {"a link to the flight's own file",
         [&](const FolderOnDisk& folder) {
             // The link leads to the flight's own file and would count as Present if it were
             // followed.
             folder.write("elsewhere.igc", igcText(seven));
             std::filesystem::create_symlink(folder.path() / "elsewhere.igc",
                                             folder.path() / plain);
         },
         seven, Kind::Blocked, plain, "it is a symbolic link, which is not followed"},
        {"the other flight's file, then a link",
         [&](const FolderOnDisk& folder) {
             folder.write(plain, igcText(seven));
             std::filesystem::create_symlink("/nowhere", folder.path() / second);
         },
         hundredSeven, Kind::Blocked, second, "it is a symbolic link, which is not followed"},
    };
    for (const Case& c : cases) {
        const FolderOnDisk folder;
        c.plant(folder);
        // Built only after planting, so that the rule sees what the case put there.
        const FlightFolder rule = FlightFolder::onDisk(logbook, TrackFormat::Igc, folder.path());
        // No serial part has been learnt here: the downloaded flight brings its own header to name
        // it by.
        const FlightFolder::Place place =
            rule.placeFor(c.flight, igcText(c.flight), DiskFiles(folder.path()));
        EXPECT_EQ(place.kind, c.kind) << c.what;
        EXPECT_EQ(place.fileName, c.name) << c.what;
        EXPECT_EQ(place.reason, c.reason) << c.what;
    }

    // Tracks without a header record: one name, told apart by their fixes.
    const DownloadedFlight first = downloaded(7, 0, 11, false);
    // Without a header the two names agree, but this flight starts an hour later and at another
    // longitude, which is enough to tell its file from the first one's.
    const DownloadedFlight other = downloaded(107, 0, 12, false);
    const FolderOnDisk folder;
    // proposedName() has no extension, so it is added here.
    folder.write(first.proposedName() + ".igc", igcText(first));
    const FlightFolder rule = FlightFolder::onDisk(logbook, TrackFormat::Igc, folder.path());
    EXPECT_EQ(rule.placeFor(first, igcText(first), DiskFiles(folder.path())).kind, Kind::Present);
    const FlightFolder::Place place =
        rule.placeFor(other, igcText(other), DiskFiles(folder.path()));
    EXPECT_EQ(place.kind, Kind::Free);
    EXPECT_EQ(place.fileName, other.proposedName() + "-2.igc");
}

TEST(FlightFolder, AKmlFileHoldsAFlightWhenItHoldsItsText) {
    const std::vector<FlightRecord> logbook = {startingAt(7, 2, 11), startingAt(107, 3, 12)};
    const DownloadedFlight seven = downloaded(7, 2, 11);
    const DownloadedFlight hundredSeven = downloaded(107, 2, 12);
    const FolderOnDisk folder;
    // The same default environment is used here and for the text passed to placeFor(), so the two
    // renderings of flight 7 can be equal.
    folder.write("2025-7-2-XTR-1E240-07.kml", seven.text(TrackFormat::Kml, {}));
    const FlightFolder rule = FlightFolder::onDisk(logbook, TrackFormat::Kml, folder.path());
    EXPECT_EQ(rule.placeFor(seven, seven.text(TrackFormat::Kml, {}), DiskFiles(folder.path())).kind,
              FlightFolder::Place::Kind::Present);
    // The text of flight 107 differs from the file's, so it moves on to the -2 name.
    EXPECT_EQ(rule.placeFor(hundredSeven, hundredSeven.text(TrackFormat::Kml, {}),
                            DiskFiles(folder.path()))
                  .fileName,
              "2025-7-2-XTR-1E240-07-2.kml");
}

// A KML file carries no header: before the download its first point
// stands for the flight, against the logbook's launch (degrees without a
// hemisphere); a file written in this run holds only its own flight.
TEST(FlightFolder, HoldsAKmlFlightByItsFirstPoint) {
    FlightRecord launch = startingAt(7, 2, 11);
    // These are the coordinates downloaded() gives flight 7: 46.4 and 8.0 + 7 / 100 = 8.07.
    launch.launchLatitude = 46.4;
    launch.launchLongitude = 8.07;
    FlightRecord elsewhere = launch;
    // One degree further east than the file's first point, which makes it another launch.
    elsewhere.launchLongitude = 9.07;
    const std::string name = "2025-7-2-XTR-1E240-07.kml";
    DownloadedFlight southWest = downloaded(7, 2, 11);
    // Flipping both signs puts the track south and west. It must still match, because the
    // logbook's launch has no sign to compare.
    for (LocationSample& sample : southWest.samples) {
        sample.latitude = -sample.latitude;
        sample.longitude = -sample.longitude;
    }
    struct Case {
        const char* what;
        std::string text;
        const FlightRecord& flight;
        bool held;
    };
    const Case cases[] = {
        {"the flight's file", downloaded(7, 2, 11).text(TrackFormat::Kml, {}), launch, true},
        {"in the other hemispheres", southWest.text(TrackFormat::Kml, {}), launch, true},
        {"a flight from another launch", downloaded(7, 2, 11).text(TrackFormat::Kml, {}), elsewhere,
         false},
        {"a file of other text", "notes\n", launch, false},
    };
    for (const Case& c : cases) {
        const FolderOnDisk folder;
        folder.write(name, c.text);
        // The logbook has this one flight, so the predicted name carries no suffix.
        FlightFolder rule = FlightFolder::onDisk({c.flight}, TrackFormat::Kml, folder.path());
        // Without a serial part holds() would be false in each case, and the true ones would fail.
        rule.learnSerialPart(headerOf("XTR1E240", 2));
        EXPECT_EQ(rule.holds(c.flight), c.held) << c.what;
    }

    const FolderOnDisk folder;
    folder.write(name, downloaded(7, 2, 11).text(TrackFormat::Kml, {}));
    FlightFolder rule = FlightFolder::onDisk({launch}, TrackFormat::Kml, folder.path());
    rule.learnSerialPart(headerOf("XTR1E240", 2));
    // The file's first point does fit the launch, but a flight number given for a file written in
    // this run outweighs what the file holds.
    rule.add(name, 107);
    EXPECT_FALSE(rule.holds(launch)) << "written in this run for flight 107";
}

// Before any download the folder answers from the files' heads: a file of
// the predicted name holds the flight when it is this logger's and its
// first fix lies in the logbook's start minute (or the next).
TEST(FlightFolder, HoldsAFlightByWhatItsFileHolds) {
    const std::vector<FlightRecord> logbook = {startingAt(7, 2, 11)};
    const std::string name = "2025-7-2-XTR-1E240-07.igc";
    // Shifted by 60 seconds, the first fix moves from 11:00:00 to 11:01:00, into the minute after
    // the start.
    DownloadedFlight late = downloaded(7, 2, 11);
    for (LocationSample& sample : late.samples) {
        *sample.sampleDate += 60;
    }
    DownloadedFlight otherLogger = downloaded(7, 2, 11);
    // The file still gets the name predicted for 1E240, so only the logger id inside it can rule
    // it out.
    otherLogger.hRecord = headerOf("XTR99999", 2);
    struct Case {
        const char* what;
        std::function<void(const FolderOnDisk&)> plant;
        bool held;
    };
    // The inner lambda keeps its own copy of the text, since the parameter does not outlive this
    // call.
    const auto file = [&](std::string text) {
        return [=](const FolderOnDisk& folder) { folder.write(name, text); };
    };
    // The start is 11:00 on 2 July. A first fix at 11:00 or 11:01 fits it and one at 12:00 does
    // not. A folder or a link under the name never holds the flight, even when the link leads to
    // the right file.
    const Case cases[] = {
        {"the flight's file", file(igcText(downloaded(7, 2, 11))), true},
        {"a first fix a minute after the start", file(igcText(late)), true},
        {"a first fix an hour later", file(igcText(downloaded(7, 2, 12))), false},
        {"another logger's file", file(igcText(otherLogger)), false},
        {"a file of other text", file("notes\n"), false},
        {"a folder",
         [&](const FolderOnDisk& folder) {
             std::filesystem::create_directory(folder.path() / name);
         },
         false},
        {"a link to the flight's file",
         [&](const FolderOnDisk& folder) {
             folder.write("elsewhere.igc", igcText(downloaded(7, 2, 11)));
             std::filesystem::create_symlink(folder.path() / "elsewhere.igc", folder.path() / name);
         },
         false},
    };
    for (const Case& c : cases) {
        const FolderOnDisk folder;
        c.plant(folder);
        FlightFolder rule = FlightFolder::onDisk(logbook, TrackFormat::Igc, folder.path());
        rule.learnSerialPart(headerOf("XTR1E240", 2));
        EXPECT_EQ(rule.holds(logbook[0]), c.held) << c.what;
    }
}

TEST(FlightFolder, ListsTheEntriesOfAFolder) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tdl-folder-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "sub");
    std::ofstream(dir / "a.igc") << "x";
    // Subfolders are listed along with files, since they take up a name just as well.
    EXPECT_EQ(FlightFolder::fileNamesIn(dir), (std::set<std::string>{"a.igc", "sub"}));
    std::filesystem::remove_all(dir);
    // A folder that does not exist gives an empty set rather than an error.
    EXPECT_TRUE(FlightFolder::fileNamesIn(dir).empty());
}

} // namespace
} // namespace tdl
