// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/FlightFolder.h"

#include "export/DownloadedFlight.h"
#include "flightdata/TrackFileName.h"
#include "support/BoundedFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace tdl {
namespace {

// An IGC file's header lines and its first fix lie well inside this.
constexpr std::size_t kHeadBytes = 64 * 1024;
// Far above the text of the longest flight the instrument can hold.
constexpr std::size_t kMaxTrackFileBytes = std::size_t{1} << 30;
// The names tried after a flight's own one.
constexpr int kMoreNames = 98;
// Wraps differences between clock times around midnight in igcHeadMatches.
constexpr int kMinutesPerDay = 24 * 60;

// The lines of `text` without their line ends, LF or CR LF.
template <typename Visit> void forEachLine(std::string_view text, Visit visit) {
    // `visit` returns false to stop early. A last line without a line end is still visited, and a
    // final line end adds no empty line after it: "a\nb" and "a\nb\n" both give two lines.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!visit(line)) {
            return;
        }
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

// True for an empty text too, so the caller checks the length first.
bool isDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects digits only and has no overflow check; its caller passes two digits at a time.
int number(std::string_view digits) {
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// True when a KML file's first point is the logbook's launch of `flight`.
// The logbook keeps degrees without their hemisphere.
bool kmlHeadMatches(std::string_view head, const FlightRecord& flight) {
    static constexpr double kSameDegrees = 0.001;
    const std::size_t start = head.find("<coordinates>");
    if (start == std::string_view::npos) {
        return false;
    }
    std::string_view rest = head.substr(start);
    // Goes on to the line after the tag. Without a line end, npos + 1 wraps to 0 and the text
    // still starts at the tag, which then fails to parse as a number.
    rest = rest.substr(std::min(rest.size(), rest.find('\n') + 1));
    std::string_view line = rest.substr(0, rest.find('\n'));
    // On a line that is empty or all spaces the search gives npos; the minimum cuts that to the
    // line's length, and the empty rest fails to parse.
    line.remove_prefix(std::min(line.size(), line.find_first_not_of(' ')));
    // from_chars reads the point whatever the locale says.
    double longitude = 0;
    double latitude = 0;
    const char* const end = line.data() + line.size();
    const auto [afterLongitude, longitudeError] = std::from_chars(line.data(), end, longitude);
    // The end test has to come before the dereference, because the number may run up to the end of
    // the line.
    if (longitudeError != std::errc() || afterLongitude == end || *afterLongitude != ',') {
        return false;
    }
    if (std::from_chars(afterLongitude + 1, end, latitude).ec != std::errc()) {
        return false;
    }
    // The file's sign is dropped to compare with the logbook: -3.2500 in the file matches 3.2504,
    // being 0.0004 apart. Both coordinates have to agree.
    return std::fabs(std::fabs(longitude) - flight.launchLongitude) < kSameDegrees &&
           std::fabs(std::fabs(latitude) - flight.launchLatitude) < kSameDegrees;
}

// What tells one flight's IGC text from another's: the logger, the date,
// every fix and the security record. The pilot's lines and the download
// lines change from one download of a flight to the next.
std::string igcIdentity(std::string_view text) {
    std::string identity;
    forEachLine(text, [&](std::string_view line) {
        // Kept lines stay in file order, each closed with a line feed, so two texts agree only
        // line by line. Line ends were already stripped, so LF and CR LF files compare equal.
        if (line.starts_with('A') || line.starts_with('B') || line.starts_with('G') ||
            line.starts_with("HFDTE")) {
            identity.append(line);
            identity += '\n';
        }
        return true;
    });
    return identity;
}

// True when an IGC file's head is of `loggerIdText`'s logger and its first
// fix falls in the minute the logbook gives as `flight`'s start or the next.
bool igcHeadMatches(std::string_view head, const std::optional<std::string>& loggerIdText,
                    const FlightRecord& flight) {
    bool loggerSeen = false;
    bool matches = false;
    forEachLine(head, [&](std::string_view line) {
        if (line.starts_with('A')) {
            // Another logger's line ends the scan with no match. When no logger text is known, the
            // presence of the line is enough.
            loggerSeen = !loggerIdText || line.substr(1) == *loggerIdText;
            return loggerSeen;
        }
        if (!line.starts_with('B')) {
            return true;
        }
        const std::string_view time = line.substr(1, 6);
        // A short fix line gives fewer than six characters here and leaves `matches` false.
        if (time.size() == 6 && isDigits(time)) {
            const int fix = number(time.substr(0, 2)) * 60 + number(time.substr(2, 2));
            const int start = flight.hour * 60 + flight.minute;
            // Minutes from the logbook's start to the fix, wrapped into 0 to 1439. A start at
            // 23:59 (1439) and a fix at 00:00 (0) give 1, a match; a fix one minute before the
            // start gives 1439, no match.
            const int after = ((fix - start) % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
            matches = loggerSeen && after <= 1;
        }
        // The first fix alone decides; later ones are not looked at.
        return false;
    });
    return matches;
}

// The name without its serial part: the same for every flight of one
// instrument, so two entries clash exactly when these agree.
std::string nameKey(const FlightRecord& flight) {
    return TrackFileName::proposedName(
        static_cast<std::uint8_t>(flight.year), static_cast<std::uint8_t>(flight.month),
        static_cast<std::uint8_t>(flight.day), "", flight.flightNumber);
}

} // namespace

FlightFolder::FlightFolder(std::vector<FlightRecord> logbook, TrackFormat format,
                           std::set<std::string> fileNames)
    : logbook_(std::move(logbook)), format_(format), fileNames_(std::move(fileNames)) {
    // Flights of one name rank by flight number; a number listed twice is
    // the flight of its first entry.
    std::map<std::string, std::vector<std::int64_t>> byName;
    // emplace keeps the first key seen for a number, which settles the name of a number listed
    // twice under different dates.
    std::map<std::int64_t, std::string> firstKey;
    for (const FlightRecord& flight : logbook_) {
        const std::string key = nameKey(flight);
        firstKey.emplace(flight.flightNumber, key);
        byName[key].push_back(flight.flightNumber);
    }
    for (auto& [key, numbers] : byName) {
        std::sort(numbers.begin(), numbers.end());
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            // Skips a number in the list of a name that is not its first entry's. Flights 107 and
            // 7 of one day sort to 7 and 107 and take ranks 1 and 2.
            if (firstKey.at(numbers[i]) == key) {
                ranks_.emplace(numbers[i], static_cast<int>(i) + 1);
            }
        }
    }
}

FlightFolder FlightFolder::onDisk(std::vector<FlightRecord> logbook, TrackFormat format,
                                  const std::filesystem::path& folder) {
    FlightFolder onDisk(std::move(logbook), format, fileNamesIn(folder));
    // A folder set here is what makes fileHoldsLogbookFlight read files instead of trusting their
    // names.
    onDisk.folder_ = folder;
    return onDisk;
}

std::set<std::string> FlightFolder::fileNamesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    // The error_code forms do not throw. An error partway ends the loop, and the names gathered so
    // far are returned.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        names.insert(it->path().filename().string());
    }
    return names;
}

std::optional<std::string> FlightFolder::writeProblem(const std::filesystem::path& folder) {
    // The permission bits alone do not tell: a read-only mount, a full
    // quota or an access control list decide as well. A file made and
    // removed at once does.
    const std::string probe =
        (folder / (".tdl-write-check-" + std::to_string(::getpid()))).string();
    // O_EXCL makes the open fail on a name that exists, even as a link, so the probe cannot open
    // or truncate something already there. The process number keeps programs running side by side
    // on separate names.
    const auto create = [&] {
        return ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    };
    int fd = create();
    // Left behind by a run of this number that was stopped.
    if (fd < 0 && errno == EEXIST && ::unlink(probe.c_str()) == 0) {
        fd = create();
    }
    if (fd < 0) {
        // errno still belongs to the last call that failed, be it the open, the unlink or the
        // second open, so no other call may come in between.
        return std::string(std::strerror(errno));
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

std::vector<FlightRecord> FlightFolder::downloadOrder() const {
    std::vector<FlightRecord> flights = logbook_;
    const auto shortest =
        std::min_element(flights.begin(), flights.end(),
                         [](const auto& a, const auto& b) { return a.duration < b.duration; });
    // An empty logbook gives end(), and `shortest + 1` would then step past it.
    if (shortest != flights.end()) {
        // Moves the shortest to the front and shifts those before it by one: durations 30, 20, 10,
        // 40 become 10, 30, 20, 40. Of equally short flights the first in the logbook is taken.
        std::rotate(flights.begin(), shortest, shortest + 1);
    }
    return flights;
}

void FlightFolder::learnSerialPart(const HRecord& hRecord) {
    // Any other record type leaves what was learnt earlier in place.
    if (hRecord.recordType() == HRecord::kRecordType) {
        serialPart_ = TrackFileName::serialPart(hRecord);
        loggerIdText_ = hRecord.loggerIdText();
        // The cached answers rest on the predicted name and the logger text, both of which have
        // just changed.
        heldByFlight_.clear();
    }
}

std::optional<std::string> FlightFolder::predictedFileName(const FlightRecord& flight) const {
    if (!serialPart_) {
        return std::nullopt;
    }
    // Uses the logbook's date, whereas fileNameFor uses the downloaded header's, so the two names
    // can differ for one flight.
    return withRank(TrackFileName::proposedName(static_cast<std::uint8_t>(flight.year),
                                                static_cast<std::uint8_t>(flight.month),
                                                static_cast<std::uint8_t>(flight.day), *serialPart_,
                                                flight.flightNumber),
                    flight.flightNumber);
}

bool FlightFolder::holds(const FlightRecord& flight) const {
    const std::optional<std::string> name = predictedFileName(flight);
    if (!name || fileNames_.count(*name) == 0) {
        return false;
    }
    // A file written in this run belongs to its recorded flight alone, and this is settled before
    // the cache or the file is consulted.
    const auto written = writtenFor_.find(*name);
    if (written != writtenFor_.end()) {
        return written->second == flight.flightNumber;
    }
    const auto known = heldByFlight_.find(flight.flightNumber);
    if (known != heldByFlight_.end()) {
        return known->second;
    }
    // Reached once per flight until the cache is cleared. A "no" is remembered as well, so a file
    // that does not match is not read again for each question.
    const bool held = fileHoldsLogbookFlight(*name, flight);
    heldByFlight_.emplace(flight.flightNumber, held);
    return held;
}

bool FlightFolder::fileHoldsLogbookFlight(const std::string& name,
                                          const FlightRecord& flight) const {
    // Only the names are known, so a matching name counts as the flight.
    if (folder_.empty()) {
        return true;
    }
    const std::optional<std::string> head =
        BoundedFile::readHead(folder_ / name, kHeadBytes, BoundedFile::Links::Refuse);
    // A head that cannot be read counts as not held, so the flight is still due for download.
    if (!head) {
        return false;
    }
    return format_ == TrackFormat::Igc ? igcHeadMatches(*head, loggerIdText_, flight)
                                       : kmlHeadMatches(*head, flight);
}

void FlightFolder::add(const std::string& fileName, std::int64_t flightNumber) {
    fileNames_.insert(fileName);
    // Assignment, not emplace: a name written again belongs to the later flight. The cache is
    // cleared below because answers found before the write may no longer hold.
    writtenFor_[fileName] = flightNumber;
    heldByFlight_.clear();
}

std::string FlightFolder::fileNameFor(const DownloadedFlight& flight) const {
    // A flight number that is not in the logbook has rank 1 and so gets the plain name.
    return withRank(flight.proposedName(), flight.flightNumber);
}

FlightFileSaver::Entry FlightFolder::entryAt(const std::filesystem::path& path) {
    using Kind = FlightFileSaver::Entry::Kind;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    // Tested before `error`, since a missing path may set the error code as well and would
    // otherwise be reported as unreadable.
    if (status.type() == std::filesystem::file_type::not_found) {
        return {Kind::None, {}, {}};
    }
    if (error) {
        return {Kind::Unreadable, {}, error.message()};
    }
    // symlink_status does not follow the link, so even a link to nothing is seen as a link here.
    if (std::filesystem::is_symlink(status)) {
        return {Kind::Link, {}, {}};
    }
    if (std::filesystem::is_directory(status)) {
        return {Kind::Folder, {}, {}};
    }
    std::string reason;
    // Whatever is not missing, a link or a folder ends up here. A failed read becomes Unreadable
    // with its reason, which judge turns into a blocked place.
    std::optional<std::string> bytes =
        BoundedFile::read(path, kMaxTrackFileBytes, BoundedFile::Links::Refuse, &reason);
    if (!bytes) {
        return {Kind::Unreadable, {}, reason};
    }
    return {Kind::File, std::move(*bytes), {}};
}

std::optional<FlightFolder::Place> FlightFolder::judge(const std::string& name,
                                                       const std::string& text,
                                                       const FlightFileSaver& files) const {
    using Kind = Place::Kind;
    using EntryKind = FlightFileSaver::Entry::Kind;
    const FlightFileSaver::Entry entry = files.entry(name);
    switch (entry.kind) {
    case EntryKind::None:
        return Place{Kind::Free, name, {}};
    case EntryKind::Link:
        return Place{Kind::Blocked, name, "it is a symbolic link, which is not followed"};
    case EntryKind::Folder:
        return Place{Kind::Blocked, name, "it is a folder"};
    case EntryKind::Other:
        return Place{Kind::Blocked, name, "it is not a regular file"};
    case EntryKind::Unreadable:
        return Place{Kind::Blocked, name, entry.reason};
    case EntryKind::File:
        break;
    }
    // An IGC text changes between downloads of the same flight, so only its identifying lines are
    // compared; a KML text must match byte for byte.
    const bool same = format_ == TrackFormat::Igc ? igcIdentity(entry.bytes) == igcIdentity(text)
                                                  : entry.bytes == text;
    if (!same) {
        // No place tells placeFor to try the next name.
        return std::nullopt;
    }
    return Place{Kind::Present, name, {}};
}

FlightFolder::Place FlightFolder::placeFor(const DownloadedFlight& flight, const std::string& text,
                                           const FlightFileSaver& files) const {
    const int rank = rankInName(flight.flightNumber);
    const std::string stem = flight.proposedName();
    // Starts at the flight's own rank, leaving lower names to the earlier flights. Rank 1 tries
    // the plain name and then "-2" to "-99"; rank 2 tries "-2" to "-100".
    for (int k = rank; k <= rank + kMoreNames; ++k) {
        const std::string name = k > 1 ? stem + "-" + std::to_string(k) + trackExtension(format_)
                                       : stem + trackExtension(format_);
        // A blocked place ends the search too; only a file of another flight leads on to the next
        // name.
        if (std::optional<Place> place = judge(name, text, files)) {
            return *place;
        }
    }
    return {Place::Kind::Blocked, fileNameFor(flight),
            "every name of it up to -" + std::to_string(rank + kMoreNames) +
                " holds another flight"};
}

const FlightRecord* FlightFolder::entry(std::int64_t flightNumber) const {
    const auto it = std::find_if(logbook_.begin(), logbook_.end(), [&](const FlightRecord& f) {
        return f.flightNumber == flightNumber;
    });
    // Points into `logbook_` at the first entry of the number, the same entry that decides its
    // rank in the constructor.
    return it == logbook_.end() ? nullptr : &*it;
}

int FlightFolder::rankInName(std::int64_t flightNumber) const {
    const auto rank = ranks_.find(flightNumber);
    return rank == ranks_.end() ? 1 : rank->second;
}

std::optional<std::int32_t> FlightFolder::firstOfName(std::int64_t flightNumber) const {
    const FlightRecord* flight = entry(flightNumber);
    // Rank 1 means the flight has the plain name itself, so there is no earlier flight to report.
    if (!flight || rankInName(flightNumber) == 1) {
        return std::nullopt;
    }
    const std::string key = nameKey(*flight);
    std::optional<std::int32_t> first;
    for (const FlightRecord& f : logbook_) {
        // Finds the lowest number of the same name whatever the logbook's order: for 207, sharing
        // a name with 107 and 7, the result is 7.
        if (nameKey(f) == key && (!first || f.flightNumber < *first)) {
            first = f.flightNumber;
        }
    }
    return first;
}

std::string FlightFolder::withRank(std::string name, std::int64_t flightNumber) const {
    const int rank = rankInName(flightNumber);
    // The suffix goes before the extension: "2013-5-4-XTR-1A2-07" with rank 2 becomes
    // "2013-5-4-XTR-1A2-07-2" plus the extension. placeFor builds its names the same way, and the
    // two have to stay in step for saved files to be found again.
    if (rank > 1) {
        name += "-" + std::to_string(rank);
    }
    return name + trackExtension(format_);
}

} // namespace tdl
