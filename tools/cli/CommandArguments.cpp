// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandArguments.h"

namespace tdl::cli {

// Turns command-line words into checked values, giving none for what does not fit: "0", "65536",
// "-1" and "12x" are no flight numbers.
std::optional<std::int64_t> flightNumberArgument(const QString& text) {
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    if (!ok || value == 0 || value > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

std::optional<TrackFormat> trackFormatArgument(const QString& text) {
    return trackFormatNamed(text.toStdString());
}

} // namespace tdl::cli
