// SPDX-License-Identifier: GPL-3.0-or-later
// IGC text from anywhere: read, and when it reads, the figures and climb
// rates of the flight it holds. A refusal always gives its reason, a flight
// always holds fixes, and its distances are numbers; read with the digits of
// its fixes, the flight is the same and has the digits of every fix.
#include "flightdata/FlightFigures.h"
#include "flightdata/IgcFileReader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<tdl::IgcFlight> flight = tdl::IgcFileReader::parse(text, error);
    if (!flight) {
        if (error.empty()) {
            __builtin_trap();
        }
        return 0;
    }
    if (flight->points.empty()) {
        __builtin_trap();
    }
    const tdl::FlightFigures figures = tdl::FlightFigures::of(*flight);
    if (!std::isfinite(figures.trackLength) || !std::isfinite(figures.greatestDistanceFromLaunch)) {
        __builtin_trap();
    }
    (void)tdl::FlightFigures::climbRates(*flight, figures.altitudeSource);
    std::vector<tdl::IgcFileReader::FixDigits> digits;
    const std::optional<tdl::IgcFlight> withDigits = tdl::IgcFileReader::parse(text, error, digits);
    if (!withDigits || withDigits->points.size() != flight->points.size() ||
        digits.size() != flight->points.size()) {
        __builtin_trap();
    }
    return 0;
}
