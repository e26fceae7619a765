// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace tdl {

// The two file formats a track is exported in.
enum class TrackFormat { Igc, Kml };

// "igc" or "kml"; none for anything else.
[[nodiscard]] std::optional<TrackFormat> trackFormatNamed(std::string_view name);
// The file name extension with its dot: ".igc", ".kml".
[[nodiscard]] const char* trackExtension(TrackFormat format);

} // namespace tdl
