// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogbookOptions.h"

#include "sim/FlightGenerator.h"
#include "sim/IgcFlightReader.h"
#include "sim/LogbookResponder.h"

#include <string>

namespace tdl::simtool {
namespace {

using sim::LogbookResponder;

// Builds the logbook of the simulated instrument from the command line and sets how its responder
// behaves. applyTo first has flightsOf check the numbers and fill a local list: generated flights,
// then replayed IGC files, then erased entries put in between. Once that list is complete it goes
// to the responder, followed by the track, sector and listing settings and, last, the faults from
// applyFaults. One running flight number is shared by generated and replayed flights, so their
// order decides the numbering. The first problem found ends the work and is returned.
std::optional<LogbookResponder::ListFault> listFaultNamed(const QString& name,
                                                          std::size_t& length) {
    if (name == "wrong-id") {
        return LogbookResponder::ListFault::WrongId;
    }
    for (const std::size_t candidate : {50, 51, 52}) {
        if (name == QString("short%1").arg(candidate)) {
            // The length is written just for the short kinds; for wrong-id the caller's value
            // stays.
            length = candidate;
            return LogbookResponder::ListFault::ShortAnswer;
        }
    }
    return std::nullopt;
}

std::optional<LogbookResponder::SectorFault> sectorFaultNamed(const QString& name) {
    if (name == "short-head") {
        return LogbookResponder::SectorFault::ShortHead;
    }
    if (name == "wrong-id") {
        return LogbookResponder::SectorFault::WrongHeadId;
    }
    if (name == "short") {
        return LogbookResponder::SectorFault::ShortSector;
    }
    return std::nullopt;
}

// `count` generated flights shaped by `shape`, each with the next seed.
void appendGenerated(std::vector<sim::SimFlight>& logbook, unsigned long count,
                     sim::FlightGenerator::Settings shape, const sim::SimFlightHeader& header,
                     std::uint16_t& flightNumber) {
    // Kept apart because shape.seed is overwritten in the loop. With seed 5 and three flights the
    // seeds are 5, 6 and 7.
    const std::uint32_t firstSeed = shape.seed;
    for (unsigned long i = 0; i < count; ++i) {
        shape.seed = static_cast<std::uint32_t>(firstSeed + i);
        // flightNumber is a reference, so the caller goes on counting from where the generated
        // flights end.
        logbook.push_back(sim::SimFlight::fromPoints(
            flightNumber++, sim::FlightGenerator::generate(shape), header));
    }
}

// Erased entries spread among the flights.
void insertErased(std::vector<sim::SimFlight>& logbook, unsigned long count) {
    for (unsigned long i = 0; i < count; ++i) {
        // The modulus is size + 1 so that a place after the last entry is possible too. With three
        // flights and three erased entries the places are 1 % 4 = 1, 3 % 5 = 3 and 5 % 6 = 5,
        // which gives flight, erased, flight, erased, flight, erased.
        const std::size_t at = logbook.empty() ? 0 : (i * 2 + 1) % (logbook.size() + 1);
        logbook.insert(logbook.begin() + static_cast<std::ptrdiff_t>(at), sim::SimFlight::erased());
    }
}

} // namespace

void LogbookOptions::addTo(QCommandLineParser& parser) const {
    parser.addOptions({flights_, flightMinutes_, sampleSeconds_, south_, west_, seed_, firstFlight_,
                       igc_, loggerId_, endMarker_, restartTracks_, padSectors_, faultErased_,
                       faultList_, faultSector_});
}

// The serial number must be the one the instrument reports if the default logger name is to match
// it. When the flights have a problem the responder is left untouched; a bad fault is found only
// after the flights are set.
std::optional<OptionProblem> LogbookOptions::applyTo(const QCommandLineParser& parser,
                                                     LogbookResponder& book,
                                                     std::uint32_t serialNumber) const {
    std::vector<sim::SimFlight> logbook;
    if (const auto problem = flightsOf(parser, serialNumber, logbook)) {
        return problem;
    }
    book.setFlights(std::move(logbook));
    if (parser.isSet(restartTracks_)) {
        book.setTrackRuns(LogbookResponder::TrackRuns::Restart);
    }
    // Called whether or not the option is given, so its absence switches padding off.
    book.setPadSectors(parser.isSet(padSectors_));
    if (parser.isSet(endMarker_)) {
        book.setListEnd(LogbookResponder::ListEnd::EndMarker);
    }
    return applyFaults(parser, book);
}

std::optional<OptionProblem> LogbookOptions::flightsOf(const QCommandLineParser& parser,
                                                       std::uint32_t serialNumber,
                                                       std::vector<sim::SimFlight>& logbook) const {
    // The default depends on another option, so it is chosen here: 3 flights normally, 0 when IGC
    // files are given. An empty value counts as not given.
    const auto flightCount =
        number(parser.value(flights_).isEmpty() ? QString(parser.isSet(igc_) ? "0" : "3")
                                                : parser.value(flights_));
    const auto minutes = number(parser.value(flightMinutes_));
    const auto spacing = number(parser.value(sampleSeconds_));
    const auto seedValue = number(parser.value(seed_));
    const auto firstNumber = number(parser.value(firstFlight_));
    const auto erasedCount =
        number(parser.value(faultErased_).isEmpty() ? QString("0") : parser.value(faultErased_));
    if (!flightCount || !minutes || *minutes == 0 || *minutes > 24 * 60 || !spacing ||
        *spacing == 0 || *spacing > 3600 || !seedValue || *seedValue > 0xFFFFFFFFul) {
        return OptionProblem{"--flights, --flight-minutes (1 to 1440), --sample-seconds (1 to "
                             "3600) and --seed take numbers"};
    }
    const QStringList igcFiles = parser.values(igc_);
    // Flight numbers are 16 bits wide and 0 marks an erased entry, so numbering starts at 1. The
    // last number is first + count - 1: 65000 with 536 flights adds up to 65536 and ends at 65535,
    // which just fits.
    if (!firstNumber || *firstNumber == 0 ||
        *firstNumber + *flightCount + static_cast<unsigned long>(igcFiles.size()) > 0x10000 ||
        !erasedCount || *erasedCount > 1000) {
        return OptionProblem{"--first-flight takes a number from 1 so that every flight number "
                             "stays below 65536; --fault-erased takes a number up to 1000"};
    }
    sim::SimFlightHeader header;
    // Serial 123456 gives the logger name XTR1E240.
    header.loggerId = parser.isSet(loggerId_)
                          ? parser.value(loggerId_).toStdString()
                          : "XTR" + QString::number(serialNumber, 16).toUpper().toStdString();
    sim::FlightGenerator::Settings shape;
    shape.minutes = static_cast<int>(*minutes);
    shape.sampleSeconds = static_cast<int>(*spacing);
    shape.south = parser.isSet(south_);
    shape.west = parser.isSet(west_);
    shape.seed = static_cast<std::uint32_t>(*seedValue);
    auto flightNumber = static_cast<std::uint16_t>(*firstNumber);
    appendGenerated(logbook, *flightCount, shape, header, flightNumber);
    // Replayed flights take the header read from their file, so --logger-id does not reach them.
    for (const QString& file : igcFiles) {
        std::string error;
        const auto replayed = sim::IgcFlightReader::readFile(file.toStdString(), error);
        if (!replayed) {
            // Status 1 tells an unusable file from a wrong option value, which has status 2.
            return OptionProblem{QString::fromStdString(error), 1};
        }
        logbook.push_back(
            sim::SimFlight::fromPoints(flightNumber++, replayed->points, replayed->header));
    }
    // Inserted last, so that erased entries use up no flight numbers and can also land among the
    // replayed flights.
    insertErased(logbook, *erasedCount);
    return std::nullopt;
}

std::optional<OptionProblem> LogbookOptions::applyFaults(const QCommandLineParser& parser,
                                                         LogbookResponder& book) const {
    if (parser.isSet(faultList_)) {
        const QStringList parts = parser.value(faultList_).split(':');
        // A starting value for the kind that has no length of its own; the short kinds replace it.
        std::size_t length = 51;
        const auto kind = listFaultNamed(parts.value(0), length);
        const auto index = number(parts.value(1, "1"));
        if (!kind || !index || *index == 0) {
            return OptionProblem{"--fault-list takes KIND[:INDEX], KIND one of short50, short51, "
                                 "short52, wrong-id, INDEX from 1"};
        }
        // The option counts answers from 1 and the responder from 0: "short50:3" passes index 2
        // with length 50, and "short50" alone passes index 0.
        book.setListFault(*kind, *index - 1, length);
    }
    if (parser.isSet(faultSector_)) {
        const QStringList parts = parser.value(faultSector_).split(':');
        const auto kind = sectorFaultNamed(parts.value(0));
        const auto index = number(parts.value(1, "1"));
        if (!kind || !index || *index == 0) {
            return OptionProblem{"--fault-sector takes KIND[:INDEX], KIND one of short-head, "
                                 "wrong-id, short, INDEX from 1"};
        }
        // Shifted from counting from 1 to counting from 0, as for the listing fault.
        book.setSectorFault(*kind, *index - 1);
    }
    return std::nullopt;
}

} // namespace tdl::simtool
