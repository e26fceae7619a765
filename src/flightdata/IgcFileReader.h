// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flightdata/IgcFlight.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tdl {

// Reads IGC files from any logger: the fixes of the B records (with the
// extra decimals of the LAD and LOD extensions when the I record declares
// them) and the header texts; C, D, E, F, J, K, L and G records are passed
// over. Lines end in CR LF, LF or CR. The reading runs in one pass over the
// text, and memory stays in proportion to the number of fixes.
class IgcFileReader {
public:
    // A day of fixes at 8 a second is about 30 MB; anything larger is not a
    // flight.
    static constexpr std::size_t kMaxFileSize = 64 * 1024 * 1024;
    // Header texts are cut to this many bytes.
    static constexpr std::size_t kMaxHeaderText = 80;

    // None with the reason in `error` ("line 12: a B record needs 35
    // characters, this one has 20") when a line does not parse, or when
    // the text holds no fix.
    [[nodiscard]] static std::optional<IgcFlight> parse(std::string_view text, std::string& error);
    // The same for a file: only a regular file of at most kMaxFileSize
    // bytes is read (never a device or a pipe). The reason names no path.
    [[nodiscard]] static std::optional<IgcFlight> readFile(const std::string& path,
                                                           std::string& error);
};

} // namespace tdl
