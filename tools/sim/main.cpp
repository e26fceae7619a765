// tdl-sim: a simulated instrument on a pseudo-terminal. Prints the path of
// the port to open, then answers until interrupted.
#include "SimulatedInstrument.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

namespace {

using tdl::sim::DeviceInfoResponder;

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
