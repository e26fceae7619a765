// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/TrackFormat.h"

namespace tdl {

// The match is exact and case-sensitive: "IGC" or ".igc" gives none, so the caller must pass the
// bare lower-case name.
std::optional<TrackFormat> trackFormatNamed(std::string_view name) {
    if (name == "igc") {
        return TrackFormat::Igc;
    }
    if (name == "kml") {
        return TrackFormat::Kml;
    }
    return std::nullopt;
}

const char* trackExtension(TrackFormat format) {
    return format == TrackFormat::Igc ? ".igc" : ".kml";
}

} // namespace tdl
