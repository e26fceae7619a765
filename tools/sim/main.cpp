// tdl-sim: a simulated instrument on a pseudo-terminal. Prints the path of
// the port to open, then answers until interrupted.
#include "FlightGenerator.h"
#include "IgcFlightReader.h"
#include "SimulatedInstrument.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

namespace {

using tdl::sim::DeviceInfoResponder;
using tdl::sim::LogbookResponder;

std::optional<unsigned long> number(const QString& text, int base = 0) {
    bool ok = false;
    const unsigned long value = text.toULong(&ok, base);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<tdl::Bytes> hexBytes(const QString& text) {
    const QByteArray raw = QByteArray::fromHex(text.toLatin1());
    if (raw.isEmpty() && !text.isEmpty()) {
        return std::nullopt;
    }
    return tdl::Bytes(raw.begin(), raw.end());
}

std::optional<DeviceInfoResponder::Fault> faultNamed(const QString& name) {
    if (name == "silent") {
        return DeviceInfoResponder::Fault::Silent;
    }
    if (name == "short") {
        return DeviceInfoResponder::Fault::Short;
    }
    if (name == "wrong-id") {
        return DeviceInfoResponder::Fault::WrongId;
    }
    if (name == "vanish") {
        return DeviceInfoResponder::Fault::VanishMidAnswer;
    }
    return std::nullopt;
}

std::optional<LogbookResponder::ListFault> listFaultNamed(const QString& name,
                                                          std::size_t& length) {
    if (name == "wrong-id") {
        return LogbookResponder::ListFault::WrongId;
    }
    for (const std::size_t candidate : {50, 51, 52}) {
        if (name == QString("short%1").arg(candidate)) {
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

int usage(const QString& message) {
    std::fprintf(stderr, "tdl-sim: %s\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("tdl-sim");
    QCoreApplication::setApplicationVersion(TDL_VERSION_TEXT);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Simulated flight instrument on a pseudo-terminal. Prints the path of the port to open "
        "on its first line of output, then answers requests until interrupted (Ctrl-C).");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption serial("serial", "Serial number, hexadecimal (default 1E240).", "HEX",
                                    "1E240");
    const QCommandLineOption firmware("firmware", "Firmware version times 1000 (default 1301).",
                                      "N", "1301");
    const QCommandLineOption battery("battery", "Battery voltage in tenths of a volt (default 39).",
                                     "N", "39");
    const QCommandLineOption units("units", "Measurement-units byte (default 0).", "N", "0");
    const QCommandLineOption fault(
        "fault",
        "Misbehave on the next COUNT device information or units requests: silent, short, "
        "wrong-id or vanish (close the port half-way through the answer).",
        "KIND:COUNT");
    const QCommandLineOption stray("stray", "Bytes sent before the first request, hexadecimal.",
                                   "HEX");
    const QCommandLineOption lineRate("line-rate",
                                      "Pace every byte at 115,200 baud (11,520 bytes a second).");
    const QCommandLineOption bytesPerSecond("bytes-per-second",
                                            "Pace every byte at N bytes a second.", "N");
    parser.addOptions({serial, firmware, battery, units, fault, stray, lineRate, bytesPerSecond});
    const QCommandLineOption flights(
        "flights", "Generated flights in the logbook (default 3, or 0 with --igc).", "N");
    const QCommandLineOption flightMinutes(
        "flight-minutes", "Length of each generated flight (default 30).", "M", "30");
    const QCommandLineOption sampleSeconds(
        "sample-seconds", "Seconds between the points of a generated flight (default 1).", "S",
        "1");
    const QCommandLineOption south("south", "Generated flights start in the southern hemisphere.");
    const QCommandLineOption west("west", "Generated flights start in the western hemisphere.");
    const QCommandLineOption seed("seed", "Seed of the generated flights (default 1).", "N", "1");
    const QCommandLineOption firstFlight("first-flight", "Number of the first flight (default 1).",
                                         "N", "1");
    const QCommandLineOption igc("igc",
                                 "Replay the flight of an IGC file (A record, HFDTE date, B "
                                 "records); may be given several times. Replayed flights follow "
                                 "the generated ones.",
                                 "FILE");
    const QCommandLineOption loggerId(
        "logger-id", "Logger identifier of generated flights (default XTR and the serial).",
        "TEXT");
    const QCommandLineOption endMarker(
        "end-marker", "End the logbook with the 49-byte end marker instead of block number 0.");
    const QCommandLineOption faultErased(
        "fault-erased", "Add N erased logbook entries (flight number 0) among the flights.", "N");
    const QCommandLineOption faultList(
        "fault-list",
        "Answer number INDEX (from 1, default 1) of every logbook listing misbehaves: short50, "
        "short51, short52 (an answer of that many bytes) or wrong-id.",
        "KIND[:INDEX]");
    const QCommandLineOption faultSector(
        "fault-sector",
        "Sector number INDEX (from 1, default 1) of every track download misbehaves: short-head "
        "(3 bytes), wrong-id (message id 5) or short (half of the sector's bytes).",
        "KIND[:INDEX]");
    parser.addOptions({flights, flightMinutes, sampleSeconds, south, west, seed, firstFlight, igc,
                       loggerId, endMarker, faultErased, faultList, faultSector});
    parser.process(app);

    tdl::sim::SimulatedInstrument instrument;
    if (instrument.slavePath().empty()) {
        std::fprintf(stderr, "tdl-sim: %s\n", instrument.error().c_str());
        return 1;
    }
    DeviceInfoResponder& info = instrument.deviceInfo();
    const auto serialValue = number(parser.value(serial), 16);
    const auto firmwareValue = number(parser.value(firmware));
    const auto batteryValue = number(parser.value(battery));
    const auto unitsValue = number(parser.value(units));
    if (!serialValue || *serialValue > 0xFFFFFFFFul) {
        return usage("--serial takes a hexadecimal number of up to 8 digits");
    }
    if (!firmwareValue || *firmwareValue > 0xFFFF) {
        return usage("--firmware takes a number from 0 to 65535");
    }
    if (!batteryValue || *batteryValue > 0xFF || !unitsValue || *unitsValue > 0xFF) {
        return usage("--battery and --units take a number from 0 to 255");
    }
    info.setSerialNumber(static_cast<std::uint32_t>(*serialValue));
    info.setFirmwareVersion(static_cast<std::uint16_t>(*firmwareValue));
    info.setBatteryVoltage(static_cast<std::uint8_t>(*batteryValue));
    info.setUnits(static_cast<std::uint8_t>(*unitsValue));
    if (parser.isSet(fault)) {
        const QStringList parts = parser.value(fault).split(':');
        const auto kind = faultNamed(parts.value(0));
        const auto count = number(parts.value(1, "1"));
        if (!kind || !count) {
            return usage("--fault takes KIND:COUNT, KIND one of silent, short, wrong-id, vanish");
        }
        info.setFault(*kind, static_cast<int>(*count));
    }
    const auto flightCount =
        number(parser.value(flights).isEmpty() ? QString(parser.isSet(igc) ? "0" : "3")
                                               : parser.value(flights));
    const auto minutes = number(parser.value(flightMinutes));
    const auto spacing = number(parser.value(sampleSeconds));
    const auto seedValue = number(parser.value(seed));
    const auto firstNumber = number(parser.value(firstFlight));
    const auto erasedCount =
        number(parser.value(faultErased).isEmpty() ? QString("0") : parser.value(faultErased));
    if (!flightCount || !minutes || *minutes == 0 || *minutes > 24 * 60 || !spacing ||
        *spacing == 0 || *spacing > 3600 || !seedValue || *seedValue > 0xFFFFFFFFul) {
        return usage("--flights, --flight-minutes (1 to 1440), --sample-seconds (1 to 3600) and "
                     "--seed take numbers");
    }
    const QStringList igcFiles = parser.values(igc);
    if (!firstNumber || *firstNumber == 0 ||
        *firstNumber + *flightCount + static_cast<unsigned long>(igcFiles.size()) > 0x10000 ||
        !erasedCount || *erasedCount > 1000) {
        return usage("--first-flight takes a number from 1 so that every flight number stays "
                     "below 65536; --fault-erased takes a number up to 1000");
    }
    tdl::sim::SimFlightHeader header;
    header.loggerId = parser.isSet(loggerId)
                          ? parser.value(loggerId).toStdString()
                          : "XTR" + QString::number(*serialValue, 16).toUpper().toStdString();
    std::vector<tdl::sim::SimFlight> logbook;
    auto flightNumber = static_cast<std::uint16_t>(*firstNumber);
    for (unsigned long i = 0; i < *flightCount; ++i) {
        tdl::sim::FlightGenerator::Settings settings;
        settings.minutes = static_cast<int>(*minutes);
        settings.sampleSeconds = static_cast<int>(*spacing);
        settings.south = parser.isSet(south);
        settings.west = parser.isSet(west);
        settings.seed = static_cast<std::uint32_t>(*seedValue + i);
        logbook.push_back(tdl::sim::SimFlight::fromPoints(
            flightNumber++, tdl::sim::FlightGenerator::generate(settings), header));
    }
    for (const QString& file : igcFiles) {
        std::string error;
        const auto replayed = tdl::sim::IgcFlightReader::readFile(file.toStdString(), error);
        if (!replayed) {
            std::fprintf(stderr, "tdl-sim: %s\n", error.c_str());
            return 1;
        }
        logbook.push_back(
            tdl::sim::SimFlight::fromPoints(flightNumber++, replayed->points, replayed->header));
    }
    for (unsigned long i = 0; i < *erasedCount; ++i) {
        const std::size_t at = logbook.empty() ? 0 : (i * 2 + 1) % (logbook.size() + 1);
        logbook.insert(logbook.begin() + static_cast<std::ptrdiff_t>(at),
                       tdl::sim::SimFlight::erased());
    }
    LogbookResponder& book = instrument.logbook();
    book.setFlights(std::move(logbook));
    if (parser.isSet(endMarker)) {
        book.setListEnd(LogbookResponder::ListEnd::EndMarker);
    }
    if (parser.isSet(faultList)) {
        const QStringList parts = parser.value(faultList).split(':');
        std::size_t length = 51;
        const auto kind = listFaultNamed(parts.value(0), length);
        const auto index = number(parts.value(1, "1"));
        if (!kind || !index || *index == 0) {
            return usage("--fault-list takes KIND[:INDEX], KIND one of short50, short51, short52, "
                         "wrong-id, INDEX from 1");
        }
        book.setListFault(*kind, *index - 1, length);
    }
    if (parser.isSet(faultSector)) {
        const QStringList parts = parser.value(faultSector).split(':');
        const auto kind = sectorFaultNamed(parts.value(0));
        const auto index = number(parts.value(1, "1"));
        if (!kind || !index || *index == 0) {
            return usage("--fault-sector takes KIND[:INDEX], KIND one of short-head, wrong-id, "
                         "short, INDEX from 1");
        }
        book.setSectorFault(*kind, *index - 1);
    }
    if (parser.isSet(stray)) {
        const auto bytes = hexBytes(parser.value(stray));
        if (!bytes) {
            return usage("--stray takes hexadecimal bytes");
        }
        instrument.setStrayBytes(*bytes);
    }
    if (parser.isSet(lineRate)) {
        instrument.setBytesPerSecond(11520);
    }
    if (parser.isSet(bytesPerSecond)) {
        const auto rate = number(parser.value(bytesPerSecond));
        if (!rate || *rate == 0) {
            return usage("--bytes-per-second takes a positive number");
        }
        instrument.setBytesPerSecond(static_cast<double>(*rate));
    }

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    instrument.start();
    std::printf("%s\n", instrument.slavePath().c_str());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    instrument.stop();
    return 0;
}
