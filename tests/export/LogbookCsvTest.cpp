// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/LogbookCsv.h"

#include <gtest/gtest.h>

namespace tdl {
namespace {

// Pins the CSV text: the title line, then a line per flight in the given order, the last one ended
// by LF too. Expected rows come from FlightRecord itself, so the columns are not checked here.
TEST(LogbookCsv, HeaderThenOneRowPerFlightEachEndingInLf) {
    EXPECT_EQ(LogbookCsv::text({}), FlightRecord::recordCsvStringTitle() + "\n");
    FlightRecord first;
    first.flightNumber = 1;
    FlightRecord second;
    second.flightNumber = 2;
    second.dayComesBeforeMonthDateFormat = true;
    EXPECT_EQ(LogbookCsv::text({first, second}), FlightRecord::recordCsvStringTitle() + "\n" +
                                                     first.recordCsvString() + "\n" +
                                                     second.recordCsvString() + "\n");
}

} // namespace
} // namespace tdl
