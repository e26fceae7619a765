// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FlightRecord.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace tdl {
namespace {

// Flight 12 of 2 May 2013: the logbook's reference row.
FlightRecord flight12() {
    FlightRecord r;
    r.flightNumber = 12;
    r.year = 13;
    r.month = 5;
    r.day = 2;
    r.hour = 9;
    r.minute = 5;
    r.duration = 5430;
    r.startAltitude = 1520;
    r.endAltitude = 480;
    r.maxAltitude = 2210;
    // The CSV row shows the distance divided by 100 and lift, sink and speeds divided by 10, so
    // 1234 becomes 12.34, 43 becomes 4.3 and 562 becomes 56.2. Altitudes and temperatures are
    // printed as they stand.
    r.maxDistance = 1234;
    r.maxLift = 43;
    r.avgLift = 12;
    r.maxSink = -38;
    r.maxTemperature = 24;
    r.minTemperature = 9;
    r.maxGroundSpeed = 562;
    r.maxWindSpeed = 201;
    r.launchLatitude = 46.5;
    r.launchLongitude = 7.25;
    // Chosen to give minutes with a fraction: 0.408333333 * 60 = 24.5, printed as 46.24.5000, and
    // 0.202056667 * 60 = 12.1234, printed as 7.12.1234.
    r.landingLatitude = 46.408333333;
    r.landingLongitude = 7.202056667;
    r.dayComesBeforeMonthDateFormat = true;
    return r;
}

TEST(FlightRecord, TitleIsNumberDateAndTimeWithZeroPadding) {
    struct Case {
        int number, year, month, day, hour, minute;
        const char* title;
    };
    // Date and time parts are padded to two digits, so year 9 gives "09", while the flight number
    // is not padded.
    for (const Case& c : {Case{12, 13, 5, 2, 9, 5, "12: 13-05-02    09:05"},
                          Case{7, 9, 1, 3, 0, 0, "7: 09-01-03    00:00"},
                          Case{65535, 99, 12, 31, 23, 59, "65535: 99-12-31    23:59"},
                          Case{0, 0, 0, 0, 0, 0, "0: 00-00-00    00:00"}}) {
        FlightRecord r;
        r.flightNumber = c.number;
        r.year = c.year;
        r.month = c.month;
        r.day = c.day;
        r.hour = c.hour;
        r.minute = c.minute;
        EXPECT_EQ(r.recordStringTitle(), c.title);
        r.dayComesBeforeMonthDateFormat = true;
        EXPECT_EQ(r.recordStringTitle(), c.title) << "the date order flag leaves the title alone";
    }
}

TEST(FlightRecord, CsvHeaderHasNineteenColumnsAndNoLineEnd) {
    const std::string header = FlightRecord::recordCsvStringTitle();
    EXPECT_EQ(header, "flightnumber,date,time,duration,start altitude,end altitude,max altitude,"
                      "max distance,max lift, avg Lift,max sink,max temp,min temp,max ground "
                      "speed,max wind speed,launch lat,launch long,landing lat,landing lon");
    EXPECT_EQ(std::count(header.begin(), header.end(), ','), 18);
}

TEST(FlightRecord, CsvRowsOfTheLogbook) {
    struct Case {
        const char* name;
        std::function<void(FlightRecord&)> change;
        const char* row;
    };
    // Each case changes a fresh flight 12 and compares the whole row, so a change that leaks into
    // another column fails too.
    const Case cases[] = {
        {"flight 12", [](FlightRecord&) {},
         "12,2/5/13,09:05,90:30,1520,480,2210,12.34,4.3,1.2,-3.8,24,9,56.2,20.1,46.30.0000,"
         "7.15.0000,46.24.5000,7.12.1234"},
        {"month first", [](FlightRecord& r) { r.dayComesBeforeMonthDateFormat = false; },
         "12,5/2/13,09:05,90:30,1520,480,2210,12.34,4.3,1.2,-3.8,24,9,56.2,20.1,46.30.0000,"
         "7.15.0000,46.24.5000,7.12.1234"},
        {"short distance, minutes that round up to 60, 7.1 degrees",
         [](FlightRecord& r) {
             r.maxDistance = 5;
             // 0.99999999 * 60 = 59.9999994 rounds to 60.0000 at four decimals, and the row keeps
             // 46.60.0000 without carrying into the degrees.
             r.launchLatitude = 46.99999999;
             // 7.1 has no exact binary form, so its minutes may come out just under 6; rounding
             // gives 6.0000 where cutting off could give 5.9999. Minutes have no leading zero.
             r.launchLongitude = 7.1;
             r.landingLatitude = 0;
         },
         "12,2/5/13,09:05,90:30,1520,480,2210,0.05,4.3,1.2,-3.8,24,9,56.2,20.1,46.60.0000,"
         "7.6.0000,0.0.0000,7.12.1234"},
        {"negative coordinates carry one sign",
         [](FlightRecord& r) {
             r.launchLatitude = -46.5;
             // The whole degrees are 0 here, and an integer 0 has no sign, so the minus has to
             // come from the coordinate itself.
             r.launchLongitude = -0.5;
         },
         "12,2/5/13,09:05,90:30,1520,480,2210,12.34,4.3,1.2,-3.8,24,9,56.2,20.1,-46.30.0000,"
         "-0.30.0000,46.24.5000,7.12.1234"},
        {"every field zero", [](FlightRecord& r) { r = FlightRecord{}; },
         "0,0/0/0,00:00,00:00,0,0,0,0.00,0.0,0.0,0.0,0,0,0.0,0.0,0.0.0000,0.0.0000,0.0.0000,"
         "0.0.0000"},
    };
    for (const Case& c : cases) {
        FlightRecord r = flight12();
        c.change(r);
        EXPECT_EQ(r.recordCsvString(), c.row) << c.name;
        EXPECT_EQ(r.description(), c.row) << c.name;
    }
}

TEST(FlightRecord, DurationIsMinutesAndSeconds) {
    struct Case {
        double duration;
        const char* column;
    };
    // Minutes run on past 59 without an hours part: 65535 = 1092 * 60 + 15. Fractions of a second
    // are dropped, so 119.9 counts as 119 and gives 01:59.
    for (const Case& c :
         {Case{0, "00:00"}, Case{59, "00:59"}, Case{60, "01:00"}, Case{5430, "90:30"},
          Case{6000, "100:00"}, Case{65535, "1092:15"}, Case{119.9, "01:59"}}) {
        FlightRecord r;
        r.duration = c.duration;
        const std::string row = r.recordCsvString();
        // In a record with only the duration set, "0,0/0/0,00:00," comes first and is 14
        // characters long, so the duration starts at offset 14.
        EXPECT_EQ(row.substr(14, std::string(c.column).size()), c.column) << row;
    }
}

TEST(FlightRecord, DurationOutOfIntRangeStaysDefined) {
    FlightRecord r;
    // Converting a double that doesn't fit the integer type, or NaN, is undefined in C++. No
    // particular text is expected for these, only a row that isn't empty.
    for (const double duration : {1e300, -1e300, std::nan("")}) {
        r.duration = duration;
        EXPECT_FALSE(r.recordCsvString().empty());
    }
}

} // namespace
} // namespace tdl
