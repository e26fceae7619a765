// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "JsonOutput.h"
#include "OutputFile.h"
#include "library/Library.h"
#include "library/LibraryCsv.h"
#include "library/LibraryTotals.h"

#include <QFile>
#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tdl::cli {
namespace {

// Runs the library command: adds flight files to the logbook, edits an entry, or prints the
// logbook as a list, totals or CSV. runLibrary checks the whole command line before it opens the
// library, then hands over to add or edit, or loads all flights once for the three reading
// actions. Those go through printList or entry, printTotals or totalKey, or LibraryCsv.
// addToLibrary is a separate way in that opens the library itself and takes no part in the
// parsing.
QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// Kilometres to the metre: the sums stay free of floating-point noise.
double kilometres(double metres) {
    // 12345.6 m rounds to 12346 and gives 12.346, so there are at most three decimals.
    return std::round(metres) / 1000.0;
}

// An empty text becomes null, so readers of the JSON need to test for one form of "not known"
// only.
QJsonValue textOrNull(const std::string& value) {
    return value.empty() ? QJsonValue() : QJsonValue(text(value));
}

// Gives null for a missing position, never a pair of zeros, which would be a real place.
QJsonValue position(const std::optional<LibraryFlight::Position>& at) {
    if (!at) {
        return {};
    }
    return QJsonObject{{"latitude", at->latitude}, {"longitude", at->longitude}};
}

QJsonObject entry(const LibraryFlight& flight) {
    // Without a date the take-off and landing become null as well, since an ISO date and time
    // would need a day that the file does not give.
    const bool dated = flight.date.has_value();
    QJsonObject object{
        {"id", static_cast<qint64>(flight.id)},
        {"file", text(flight.path)},
        {"date", dated ? QJsonValue(text(LibraryCsv::isoDate(flight.takeOff))) : QJsonValue()},
        {"takeOff",
         dated ? QJsonValue(text(LibraryCsv::isoDateTime(flight.takeOff))) : QJsonValue()},
        {"landing",
         dated ? QJsonValue(text(LibraryCsv::isoDateTime(flight.landing))) : QJsonValue()},
        {"durationSeconds", static_cast<qint64>(flight.duration())},
        {"glider", textOrNull(flight.gliderName())},
        {"site", textOrNull(flight.siteLabel())},
        {"siteId", flight.siteId ? QJsonValue(static_cast<qint64>(*flight.siteId)) : QJsonValue()},
        {"highestAltitude",
         flight.highestAltitude ? QJsonValue(*flight.highestAltitude) : QJsonValue()},
        {"distanceKm", kilometres(flight.distance)},
        {"launch", position(flight.launch)},
        {"landingPosition", position(flight.landingPosition)},
        {"pilot", textOrNull(flight.pilot)},
        {"comment", textOrNull(flight.comment)},
        {"star", flight.star},
    };
    return object;
}

// "2025-07-02 10:00" or "-          10:00" for a file without a date.
QString takeOffText(const LibraryFlight& flight) {
    // In "2025-07-02" the date takes ten characters and a separator follows, so the hours and
    // minutes are the five characters from index 11. The text has to be at least 11 characters
    // long, or substr throws.
    const std::string time = LibraryCsv::isoDateTime(flight.takeOff).substr(11, 5);
    const std::string date = flight.date ? LibraryCsv::isoDate(flight.takeOff) : "-";
    // The negative width pads on the right, so "-" takes the same ten columns as a date.
    return QString("%1 %2").arg(text(date), -10).arg(text(time));
}

QString dash(const std::string& value) {
    return value.empty() ? QString("-") : text(value);
}

void printList(const std::vector<LibraryFlight>& flights) {
    for (const LibraryFlight& flight : flights) {
        // The placeholder for a missing altitude is 8 wide, the same as six digits followed by "
        // m", so the columns after it stay in line. The glider and site have no fixed width and
        // shift what follows them.
        const QString line =
            QString("%1  %2  %3  %4  %5  %6  %7 km  %8%9\n")
                .arg(flight.id, 4)
                .arg(takeOffText(flight))
                .arg(text(LibraryCsv::hoursMinutes(flight.duration())), 6)
                .arg(flight.highestAltitude ? QString("%1 m").arg(*flight.highestAltitude, 6)
                                            : QString("%1").arg("-", 8))
                .arg(dash(flight.gliderName()))
                .arg(dash(flight.siteLabel()))
                .arg(flight.distance / 1000.0, 0, 'f', 1)
                .arg(text(flight.path))
                .arg(flight.star ? QString(" *") : QString());
        std::fputs(line.toUtf8().constData(), stdout);
    }
}

// Gives the group's key for JSON: a number for years, text for gliders and sites, and null when
// there is none. An empty year is caught before std::stoi, which throws on text that does not
// start with a number; "2025" becomes 2025.
QJsonValue totalKey(const LibraryTotals::Total& total, LibraryTotals::By by) {
    if (!total.key) {
        return {};
    }
    if (by == LibraryTotals::By::year) {
        return total.key->empty() ? QJsonValue() : QJsonValue(std::stoi(*total.key));
    }
    return text(*total.key);
}

void printTotals(const std::vector<LibraryTotals::Total>& totals, const LibraryTotals::Total& all) {
    const QString unknown("(unknown)");
    // Starts at the length of "all", the key of the last row, so that this row fits even when
    // there are no groups.
    qsizetype width = 3;
    for (const LibraryTotals::Total& total : totals) {
        // Measured on the converted QString, because the UTF-8 bytes of a name with accents
        // outnumber its characters.
        width = std::max(width, total.key ? text(*total.key).size() : unknown.size());
    }
    const auto line = [width](const QString& key, const LibraryTotals::Total& total) {
        return QString("%1  %2 flights  %3 h  %4 km\n")
            .arg(key, -static_cast<int>(width))
            .arg(total.flights, 5)
            .arg(text(LibraryCsv::hoursMinutes(total.seconds)), 8)
            .arg(total.distance / 1000.0, 8, 'f', 1);
    };
    for (const LibraryTotals::Total& total : totals) {
        std::fputs(line(total.key ? text(*total.key) : unknown, total).toUtf8(), stdout);
    }
    std::fputs(line("all", all).toUtf8(), stdout);
}

// Gives no value for any other name. That includes the empty text the parser returns when --by was
// not given, so the caller needs no separate test for it.
std::optional<LibraryTotals::By> groupingNamed(const QString& name) {
    if (name == "year") {
        return LibraryTotals::By::year;
    }
    if (name == "glider") {
        return LibraryTotals::By::glider;
    }
    if (name == "site") {
        return LibraryTotals::By::site;
    }
    return std::nullopt;
}

std::vector<std::string> toStrings(const QStringList& paths) {
    std::vector<std::string> files;
    for (const QString& path : paths) {
        files.push_back(QFile::encodeName(path).toStdString());
    }
    return files;
}

// Tells a failure of the whole call, which prints one message and no counts, from single refused
// files, which are each named while the rest still counts. One refused file is enough for a
// failing exit status, even if others were added.
int add(Library& library, const QStringList& paths, bool quiet) {
    Library::AddReport report;
    std::string error;
    if (!library.add(toStrings(paths), report, error)) {
        CliSession::fail(text(error));
        return kFailure;
    }
    for (const auto& [file, reason] : report.refused) {
        CliSession::fail(QString("%1: %2").arg(text(file), text(reason)));
    }
    // Quiet drops the counts only; refusals are printed above in either case. The counts go to
    // standard error, which leaves standard output empty.
    if (!quiet) {
        std::fprintf(stderr, "added %d, already in the library %d, found at a new place %d\n",
                     report.added, report.known, report.moved);
    }
    return report.refused.empty() ? kSuccess : kFailure;
}

// An empty optional means that the option was not given. This differs from an option given with
// empty text, which is passed on to the library as it is.
struct EditOptions {
    std::optional<QString> comment;
    std::optional<bool> star;
    std::optional<QString> glider;
    std::optional<QString> site;
};

int edit(Library& library, const QString& idText, const EditOptions& options) {
    bool isNumber = false;
    const qint64 id = idText.toLongLong(&isNumber);
    std::string error;
    // Text that is not a number never reaches the library, and error is then empty, which is why
    // the message below has two forms.
    const std::optional<LibraryFlight> flight =
        isNumber ? library.flight(id, error) : std::optional<LibraryFlight>{};
    if (!flight) {
        CliSession::fail(isNumber ? text(error) : QString("no flight '%1'").arg(idText));
        return kFailure;
    }
    // Tested before the first change, so that a site which cannot be named does not leave the
    // comment or star already altered. It also guarantees the siteId that nameSite dereferences.
    if (options.site && !flight->siteId) {
        CliSession::fail("the flight has no launch position, and so no site");
        return kFailure;
    }
    // Options that were not given count as done, and the first failing call stops the chain, so
    // error holds that call's reason. The calls run one after another: if setStar fails,
    // setComment has already been carried out.
    const bool done =
        (!options.comment || library.setComment(id, options.comment->toStdString(), error)) &&
        (!options.star || library.setStar(id, *options.star, error)) &&
        (!options.glider || library.setGlider(id, options.glider->toStdString(), error)) &&
        (!options.site || library.nameSite(*flight->siteId, options.site->toStdString(), error));
    if (!done) {
        CliSession::fail(text(error));
        return kFailure;
    }
    return kSuccess;
}

} // namespace

// Adds files on behalf of a caller outside this command, with messages that say it was the library
// step that failed. Without paths it succeeds and does not open the library. It returns false as
// soon as one file was refused, even if the others were added.
bool addToLibrary(const QString& libraryFile, const QStringList& paths) {
    if (paths.isEmpty()) {
        return true;
    }
    const std::string path =
        libraryFile.isEmpty() ? Library::defaultPath() : libraryFile.toStdString();
    std::string error;
    std::optional<Library> library = Library::open(path, error);
    Library::AddReport report;
    // The order matters: add runs only on a library that was opened. Both failures leave their
    // reason in error, so one message covers them.
    if (!library || !library->add(toStrings(paths), report, error)) {
        CliSession::fail(QString("not added to the library: %1").arg(text(error)));
        return false;
    }
    for (const auto& [file, reason] : report.refused) {
        CliSession::fail(QString("not added to the library: %1: %2").arg(text(file), text(reason)));
    }
    return report.refused.empty();
}

int runLibrary(CliSession& session, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "The logbook of every flight added from IGC files, kept in one SQLite file.\n"
        "  add FILE|DIR...   add IGC files (folders to their depths, *.igc)\n"
        "  list [--json]     every flight, the newest first\n"
        "  totals --by year|glider|site [--json]\n"
        "                    flights, airtime and distance per group\n"
        "  export [-o FILE]  the logbook as CSV for spreadsheets (UTF-8)\n"
        "  edit ID [--comment TEXT] [--star|--no-star] [--glider NAME] [--site NAME]\n"
        "                    what the file does not say; --site names the flight's site\n"
        "                    and every flight launched there");
    parser.addPositionalArgument("action", "add, list, totals, export or edit");
    const QCommandLineOption libraryFile(
        "library", "The library file (default: $XDG_DATA_HOME/tdl/logbook.sqlite).", "FILE");
    const QCommandLineOption json("json", "One JSON document (list, totals).");
    const QCommandLineOption by("by", "totals: group by year, glider or site.", "GROUP");
    const QCommandLineOption output({"o", "output"}, "export: write FILE (- is standard output).",
                                    "FILE");
    const QCommandLineOption comment("comment", "edit: the flight's comment.", "TEXT");
    const QCommandLineOption star("star", "edit: star the flight.");
    const QCommandLineOption noStar("no-star", "edit: take the star away.");
    const QCommandLineOption glider("glider", "edit: the glider, for a file without one.", "NAME");
    const QCommandLineOption site("site", "edit: the name of the flight's site.", "NAME");
    parser.addOptions({libraryFile, json, by, output, comment, star, noStar, glider, site});
    int status = kSuccess;
    if (!parseCommandLine(parser, "library", arguments, session, status)) {
        return status;
    }
    QStringList words = parser.positionalArguments();
    // Taking the action off leaves only its operands in words, which the checks below count. With
    // no words at all the action is empty and fails the first of these checks.
    const QString action = words.isEmpty() ? QString() : words.takeFirst();
    const auto usage = [](const QString& message) {
        CliSession::fail(message);
        return kUsage;
    };
    if (action != "add" && action != "list" && action != "totals" && action != "export" &&
        action != "edit") {
        return usage("library needs an action: add, list, totals, export or edit");
    }
    if (action == "add" && words.isEmpty()) {
        return usage("library add needs FILE or DIR");
    }
    if (action == "edit" && words.size() != 1) {
        return usage("library edit needs one flight id");
    }
    if (action != "add" && action != "edit" && !words.isEmpty()) {
        return usage(QString("library %1 takes no arguments").arg(action));
    }
    std::optional<LibraryTotals::By> grouping;
    if (action == "totals") {
        // Only totals needs a grouping. Requiring it here is what allows it to be dereferenced
        // near the end without another test.
        grouping = groupingNamed(parser.value(by));
        if (!grouping) {
            return usage("library totals needs --by year, glider or site");
        }
    }
    // This holds for every action, not just for edit.
    if (parser.isSet(star) && parser.isSet(noStar)) {
        return usage("--star and --no-star exclude each other");
    }

    const std::string path = parser.isSet(libraryFile) ? parser.value(libraryFile).toStdString()
                                                       : Library::defaultPath();
    std::string error;
    std::optional<Library> library = Library::open(path, error);
    if (!library) {
        CliSession::fail(text(error));
        return kFailure;
    }
    if (action == "add") {
        return add(*library, words, session.quiet());
    }
    if (action == "edit") {
        EditOptions options;
        // isSet is asked instead of testing the value for emptiness, so --comment "" still counts
        // as given.
        if (parser.isSet(comment)) {
            options.comment = parser.value(comment);
        }
        // Three states come out of two switches: --star gives true, --no-star gives false, and
        // neither leaves the star alone.
        if (parser.isSet(star) || parser.isSet(noStar)) {
            options.star = parser.isSet(star);
        }
        if (parser.isSet(glider)) {
            options.glider = parser.value(glider);
        }
        if (parser.isSet(site)) {
            options.site = parser.value(site);
        }
        return edit(*library, words.front(), options);
    }
    // From here on only export, list and totals are left, and each works on all flights.
    const std::optional<std::vector<LibraryFlight>> flights = library->flights(error);
    if (!flights) {
        CliSession::fail(text(error));
        return kFailure;
    }
    if (action == "export") {
        // Without --output the CSV goes to "-", which is standard output.
        const QString to = parser.isSet(output) ? parser.value(output) : QString("-");
        return OutputFile::saveUtf8(to, LibraryCsv::text(*flights)) ? kSuccess : kFailure;
    }
    if (action == "list") {
        if (!parser.isSet(json)) {
            printList(*flights);
            return kSuccess;
        }
        QJsonArray entries;
        for (const LibraryFlight& flight : *flights) {
            entries.append(entry(flight));
        }
        JsonOutput::print(QJsonDocument(entries));
        return kSuccess;
    }
    // All other actions have returned by now, so this is totals and grouping has a value.
    const std::vector<LibraryTotals::Total> totals = LibraryTotals::by(*flights, *grouping);
    if (!parser.isSet(json)) {
        // The closing row is worked out from the flights themselves, not by summing the groups.
        // The JSON form below has no such row.
        printTotals(totals, LibraryTotals::of(*flights));
        return kSuccess;
    }
    QJsonArray entries;
    for (const LibraryTotals::Total& total : totals) {
        // An unknown group stays in the array with a null key, so its flights are not missing from
        // the sums.
        entries.append(QJsonObject{{"key", totalKey(total, *grouping)},
                                   {"flights", total.flights},
                                   {"seconds", static_cast<qint64>(total.seconds)},
                                   {"distanceKm", kilometres(total.distance)}});
    }
    JsonOutput::print(QJsonDocument(entries));
    return kSuccess;
}

} // namespace tdl::cli
