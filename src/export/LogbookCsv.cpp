// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/LogbookCsv.h"

namespace tdl {

// With no flights the text is the header line alone; rows keep the order of `flights`, unsorted
// and unfiltered.
std::string LogbookCsv::text(const std::vector<FlightRecord>& flights) {
    std::string text = FlightRecord::recordCsvStringTitle() + "\n";
    for (const FlightRecord& flight : flights) {
        text += flight.recordCsvString();
        text += '\n';
    }
    return text;
}

} // namespace tdl
