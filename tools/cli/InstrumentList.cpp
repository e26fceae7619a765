// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstrumentList.h"

#include <string>

namespace tdl::cli {
namespace {

// The USB serial number and bus position come from the device itself: only
// printable 7-bit characters are shown, so that nothing it reports can steer
// the terminal.
std::string printable(const std::string& text) {
    if (text.empty()) {
        return "-";
    }
    std::string out;
    for (const char c : text) {
        out += (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    return out;
}

} // namespace

void printInstrumentList(std::FILE* to, const std::vector<AttachedInstrument>& instruments) {
    std::fprintf(to, "%-16s  %-10s  %s\n", "PATH", "USB PORT", "SERIAL");
    for (const AttachedInstrument& instrument : instruments) {
        std::fprintf(to, "%-16s  %-10s  %s\n", printable(instrument.path).c_str(),
                     printable(instrument.busPosition).c_str(),
                     printable(instrument.serial).c_str());
    }
}

} // namespace tdl::cli
