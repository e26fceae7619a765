// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/TrackFormat.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace tdl::cli {

// A flight number on the command line: 1 to 65535.
[[nodiscard]] std::optional<std::int64_t> flightNumberArgument(const QString& text);
// --format's value: igc or kml.
[[nodiscard]] std::optional<TrackFormat> trackFormatArgument(const QString& text);

} // namespace tdl::cli
