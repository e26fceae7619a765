// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineOptions.h"

#include "sim/SimulatedInstrument.h"

namespace tdl::simtool {
namespace {

// Sets the stray bytes and the pace of a SimulatedInstrument from the command line. hexBytes
// decodes the stray text, and applyTo applies each option that was given, stopping at the first
// bad value.
std::optional<Bytes> hexBytes(const QString& text) {
    const QByteArray raw = QByteArray::fromHex(text.toLatin1());
    // fromHex skips characters that are not hexadecimal digits, so "41 42" gives two bytes. Empty
    // text is accepted and gives none.
    if (raw.isEmpty() && !text.isEmpty()) {
        return std::nullopt;
    }
    return Bytes(raw.begin(), raw.end());
}

} // namespace

void LineOptions::addTo(QCommandLineParser& parser) const {
    parser.addOptions({stray_, lineRate_, bytesPerSecond_});
}

std::optional<OptionProblem> LineOptions::applyTo(const QCommandLineParser& parser,
                                                  sim::SimulatedInstrument& instrument) const {
    if (parser.isSet(stray_)) {
        const auto bytes = hexBytes(parser.value(stray_));
        if (!bytes) {
            return OptionProblem{"--stray takes hexadecimal bytes"};
        }
        instrument.setStrayBytes(*bytes);
    }
    if (parser.isSet(lineRate_)) {
        instrument.setBytesPerSecond(11520);
    }
    // Read after --line-rate, so an explicit rate replaces 11520 when both are given.
    if (parser.isSet(bytesPerSecond_)) {
        const auto rate = number(parser.value(bytesPerSecond_));
        if (!rate || *rate == 0) {
            return OptionProblem{"--bytes-per-second takes a positive number"};
        }
        instrument.setBytesPerSecond(static_cast<double>(*rate));
    }
    return std::nullopt;
}

} // namespace tdl::simtool
