// tdl-sim: a simulated instrument on a pseudo-terminal. Prints the path of
// the port to open, then answers until interrupted.
#include "FirmwareResponder.h"
#include "FlightGenerator.h"
#include "IgcFlightReader.h"
#include "PilotDataResponder.h"
#include "SimulatedInstrument.h"
#include "support/SevenBitText.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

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

// The pilot data options: one per text field, named as in tdl-cli.
struct PilotFieldOption {
    tdl::RecordField field;
    const char* sample;
    QCommandLineOption option;
};

std::vector<PilotFieldOption> pilotFieldOptions() {
    using tdl::PilotData;
    const auto make = [](const char* name, const char* what) {
        return QCommandLineOption(name, QString("Pilot data: %1.").arg(what), "TEXT");
    };
    return {
        {PilotData::kPilot, "Test Pilot", make("pilot", "pilot name")},
        {PilotData::kFrSerialNo, "001", make("fr-serial", "FR serial number")},
        {PilotData::kGliderType, "Demo Wing 2", make("glider-type", "glider type")},
        {PilotData::kGliderId, "D-1234", make("glider-id", "glider identification")},
        {PilotData::kCompetitionClass, "Sport", make("competition-class", "competition class")},
        {PilotData::kCompetitionId, "42", make("competition-id", "competition identifier")},
        {PilotData::kSite, "Home Hill", make("site", "site")},
        {PilotData::kPilotInfo, "Simulated instrument", make("info", "free text about the pilot")},
    };
}

// "LEN[/SENT]:STATUS,..." or a plain chunk size.
std::optional<std::vector<tdl::sim::PilotDataResponder::Chunk>> chunkPlan(const QString& text) {
    std::vector<tdl::sim::PilotDataResponder::Chunk> plan;
    for (const QString& entry : text.split(',')) {
        const QStringList parts = entry.split(':');
        const QStringList lengths = parts.value(0).split('/');
        const auto length = number(lengths.value(0));
        const auto sent = lengths.size() > 1 ? number(lengths.value(1)) : length;
        const auto status = number(parts.value(1, "3"));
        if (parts.size() > 2 || lengths.size() > 2 || !length || !sent || !status ||
            *length > 0xFFFFFFFFul || *sent > 0xFFFFFFFFul || *status > 0xFFFF) {
            return std::nullopt;
        }
        plan.push_back({static_cast<std::uint32_t>(*length), static_cast<std::uint32_t>(*sent),
                        static_cast<std::uint16_t>(*status)});
    }
    return plan;
}

std::optional<QString>
configurePilotData(const QCommandLineParser& parser, tdl::sim::PilotDataResponder& pilot,
                   const std::vector<PilotFieldOption>& fields, const QCommandLineOption& noData,
                   const QCommandLineOption& recordFile, const QCommandLineOption& chunks,
                   const QCommandLineOption& writeTake, const QCommandLineOption& writeError) {
    tdl::PilotData record;
    if (parser.isSet(recordFile)) {
        QFile file(parser.value(recordFile));
        if (!file.open(QIODevice::ReadOnly)) {
            return QString("cannot read %1").arg(parser.value(recordFile));
        }
        const QByteArray bytes = file.readAll();
        if (bytes.size() != static_cast<qsizetype>(tdl::PilotData::kSize)) {
            return QString("--pilot-record takes a file of exactly 513 bytes");
        }
        record = tdl::PilotData(tdl::ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                              static_cast<std::size_t>(bytes.size())));
    } else {
        for (const PilotFieldOption& f : fields) {
            record.setFieldText(f.field, f.sample);
        }
    }
    for (const PilotFieldOption& f : fields) {
        if (!parser.isSet(f.option)) {
            continue;
        }
        const std::string text = parser.value(f.option).toStdString();
        if (!tdl::SevenBitText::isSevenBit(text) || text.size() > f.field.size) {
            return QString("--%1 takes 7-bit text of at most %2 characters")
                .arg(f.option.names().first())
                .arg(f.field.size);
        }
        record.setFieldText(f.field, text);
    }
    pilot.setRecord(parser.isSet(noData) ? std::nullopt : std::optional(record));
    if (parser.isSet(chunks)) {
        const QString text = parser.value(chunks);
        const bool isPlan = text.contains(':') || text.contains(',') || text.contains('/');
        const auto size = isPlan ? std::nullopt : number(text);
        const auto plan = isPlan ? chunkPlan(text) : std::nullopt;
        if (size && *size > 0 && *size <= tdl::PilotData::kSize) {
            pilot.setChunkSize(static_cast<std::uint32_t>(*size));
        } else if (plan) {
            pilot.setChunkPlan(*plan);
        } else {
            return QString("--pilot-chunks takes a size from 1 to 513 or LEN[/SENT]:STATUS,...");
        }
    }
    if (parser.isSet(writeTake)) {
        const auto take = number(parser.value(writeTake));
        if (!take || *take > 0xFFFFFFFFul) {
            return QString("--pilot-write-take takes a number of bytes");
        }
        pilot.setWriteTakeLimit(static_cast<std::uint32_t>(*take));
    }
    if (parser.isSet(writeError)) {
        const auto index = number(parser.value(writeError));
        if (!index || *index == 0 || *index > 1000) {
            return QString("--pilot-write-error takes a chunk number from 1");
        }
        pilot.setWriteErrorAtChunk(static_cast<int>(*index));
    }
    return std::nullopt;
}

std::optional<QString>
configureFirmware(const QCommandLineParser& parser, tdl::sim::FirmwareResponder& firmware,
                  const QCommandLineOption& reject, const QCommandLineOption& silentFrom,
                  const QCommandLineOption& newFirmware, const QCommandLineOption& restartMs) {
    if (parser.isSet(reject)) {
        const QStringList parts = parser.value(reject).split(':');
        const auto index = number(parts.value(0));
        const auto status = number(parts.value(1, "5"));
        if (parts.size() > 2 || !index || !status || *status == 0 || *status > 0xFF) {
            return QString("--firmware-reject takes LINE[:STATUS], STATUS from 1 to 255");
        }
        firmware.setRejectLine(*index, static_cast<std::uint8_t>(*status));
    }
    if (parser.isSet(silentFrom)) {
        const auto index = number(parser.value(silentFrom));
        if (!index) {
            return QString("--firmware-silent-from takes a line index");
        }
        firmware.setSilentFromLine(*index);
    }
    if (parser.isSet(newFirmware)) {
        const auto version = number(parser.value(newFirmware));
        if (!version || *version > 0xFFFF) {
            return QString("--new-firmware takes a number from 0 to 65535");
        }
        firmware.setNewFirmwareVersion(static_cast<std::uint16_t>(*version));
    }
    if (parser.isSet(restartMs)) {
        const auto ms = number(parser.value(restartMs));
        if (!ms || *ms > 60000) {
            return QString("--restart-ms takes milliseconds from 0 to 60000");
        }
        firmware.setRestartDuration(std::chrono::milliseconds(*ms));
    }
    return std::nullopt;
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
    const std::vector<PilotFieldOption> pilotFields = pilotFieldOptions();
    for (const PilotFieldOption& f : pilotFields) {
        parser.addOption(f.option);
    }
    const QCommandLineOption noPilotData(
        "no-pilot-data", "Hold no pilot data record (reads are answered with status 4).");
    const QCommandLineOption pilotRecord(
        "pilot-record",
        "Pilot data record from a file of exactly 513 bytes (field options "
        "then change single fields).",
        "FILE");
    const QCommandLineOption pilotChunks(
        "pilot-chunks",
        "Serve the pilot data in chunks of SIZE bytes, or as a plan of answers "
        "LEN[/SENT]:STATUS,... (LEN announced, SENT bytes really sent, STATUS 0 to 4), e.g. "
        "300:2,213:3 or 0:2,513:3 or 300/100:3. Default: one chunk of 513.",
        "SIZE|PLAN");
    const QCommandLineOption pilotWriteTake(
        "pilot-write-take", "Take at most N bytes of every written pilot data chunk.", "N");
    const QCommandLineOption pilotWriteError(
        "pilot-write-error", "Answer the K-th written pilot data chunk (from 1) with status 0.",
        "K");
    const QCommandLineOption firmwareReject(
        "firmware-reject",
        "Reject firmware line LINE (counted from 0 since the last restart) with STATUS "
        "(default 5). Lines with a wrong checksum are always rejected with status 2.",
        "LINE[:STATUS]");
    const QCommandLineOption firmwareSilentFrom(
        "firmware-silent-from", "Stop answering firmware lines from line LINE on.", "LINE");
    const QCommandLineOption newFirmware(
        "new-firmware",
        "Firmware version times 1000 reported after a restart that followed a complete "
        "programming (default: unchanged).",
        "N");
    const QCommandLineOption restartMs(
        "restart-ms", "Milliseconds without answers after the closing record (default 500).", "MS");
    parser.addOptions({noPilotData, pilotRecord, pilotChunks, pilotWriteTake, pilotWriteError,
                       firmwareReject, firmwareSilentFrom, newFirmware, restartMs});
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
    const QCommandLineOption vanishIn(
        "vanish-in",
        "Vanish (as if pulled out) after K answer bytes of the first exchange of KIND: info, "
        "units, flights, track, pilot-read, pilot-write or firmware. On exit, says on standard "
        "error whether it vanished.",
        "KIND:K");
    parser.addOption(vanishIn);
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
        if (parts.size() > 2 || !kind || !count || *count > 1000000) {
            return usage("--fault takes KIND:COUNT, KIND one of silent, short, wrong-id, vanish, "
                         "COUNT up to 1000000");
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

    auto& pilot = instrument.emplaceHandler<tdl::sim::PilotDataResponder>();
    if (const auto problem =
            configurePilotData(parser, pilot, pilotFields, noPilotData, pilotRecord, pilotChunks,
                               pilotWriteTake, pilotWriteError)) {
        return usage(*problem);
    }
    auto& firmwareLines = instrument.emplaceHandler<tdl::sim::FirmwareResponder>(info);
    if (const auto problem = configureFirmware(parser, firmwareLines, firmwareReject,
                                               firmwareSilentFrom, newFirmware, restartMs)) {
        return usage(*problem);
    }

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    if (parser.isSet(vanishIn)) {
        const QStringList parts = parser.value(vanishIn).split(':');
        const auto kind = tdl::sim::ExchangeCut::kindNamed(parts.value(0).toStdString());
        const auto count = number(parts.value(1));
        if (parts.size() != 2 || !kind || !count) {
            return usage("--vanish-in takes KIND:K, KIND one of info, units, flights, track, "
                         "pilot-read, pilot-write, firmware");
        }
        instrument.setExchangeCut(tdl::sim::ExchangeCut(*kind, *count));
    }

    instrument.start();
    std::printf("%s\n", instrument.slavePath().c_str());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    instrument.stop();
    if (parser.isSet(vanishIn)) {
        std::fprintf(stderr, "tdl-sim: %s\n",
                     instrument.vanished() ? "vanished" : "did not vanish");
    }
    return 0;
}
