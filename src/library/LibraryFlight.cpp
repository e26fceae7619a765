// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryFlight.h"

#include "support/UtcTime.h"

namespace tdl {

// Splits the file's date with UtcTime for its UTC year; none without a date.
std::optional<std::int64_t> LibraryFlight::year() const {
    if (!date) {
        return std::nullopt;
    }
    return UtcTime::components(*date).year;
}

} // namespace tdl
