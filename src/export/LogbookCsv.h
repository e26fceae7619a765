// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/FlightRecord.h"

#include <string>
#include <vector>

namespace tdl {

// The logbook as the CSV file both front ends write.
class LogbookCsv {
public:
    // The header line, then one row per flight; every line ends in LF.
    [[nodiscard]] static std::string text(const std::vector<FlightRecord>& flights);
};

} // namespace tdl
