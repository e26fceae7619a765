// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ChildProcess.h"
#include "flightdata/IgcFileWriter.h"
#include "flightdata/KmlFileWriter.h"
#include "support/UtcTime.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <sstream>

namespace tdl {
namespace {

// The centre and radius are in degrees. The samples are spread over one full turn around the
// centre, about two seconds apart, and the altitude ranges from lowestAltitude to 3000 above it.
struct FlightPlan {
    const char* name;
    double centreLatitude, centreLongitude, radius;
    int lowestAltitude;
    UtcTime::Components start;
    int samples;
};

// The instrument's 15-byte record of one point: hemisphere bits in the type,
// degrees times 100 plus minutes, ten-thousandths of a minute.
Bytes logRecord(double latitude, double longitude, int secondsAfterStart, int baro, int gps) {
    // Appends one coordinate as two 16-bit words and drops its sign, which the type byte carries
    // instead. For example, 7.98 degrees is 7 degrees 58.8 minutes and becomes 758 and 8000.
    const auto encode = [](double degrees, Bytes& out) {
        const double magnitude = std::fabs(degrees);
        const int whole = static_cast<int>(magnitude);
        const double minutes = (magnitude - whole) * 60;
        int wholeMinutes = static_cast<int>(minutes);
        int fraction = static_cast<int>(std::lround((minutes - wholeMinutes) * 10000));
        // Rounding can reach a full minute: 29.99996 minutes gives a fraction of 10000, which does
        // not fit four digits. The carry turns it into 30 minutes and 0.
        if (fraction > 9999) {
            fraction = 0;
            ++wholeMinutes;
        }
        ByteOrder::appendBigEndian16(out, static_cast<std::uint16_t>(whole * 100 + wholeMinutes));
        ByteOrder::appendBigEndian16(out, static_cast<std::uint16_t>(fraction));
    };
    // Bit 0 marks south and bit 1 marks east. A longitude of exactly zero counts as east, a
    // latitude of zero as north.
    const std::uint8_t type =
        static_cast<std::uint8_t>(0xF8 | (latitude < 0 ? 0x01 : 0) | (longitude >= 0 ? 0x02 : 0));
    Bytes record{type};
    ByteOrder::appendBigEndian16(record, static_cast<std::uint16_t>(secondsAfterStart));
    encode(latitude, record);
    encode(longitude, record);
    // The cast keeps the two's complement bits of an altitude below zero, so -250 is stored as
    // 0xFF06.
    ByteOrder::appendBigEndian16(record, static_cast<std::uint16_t>(baro));
    ByteOrder::appendBigEndian16(record, static_cast<std::uint16_t>(gps));
    return record;
}

// Thermalling circles that drift across the centre, climbing and sinking.
std::vector<LocationSample> generateFlight(const FlightPlan& plan) {
    const auto start =
        UtcTime::fromComponents(plan.start.year, plan.start.month, plan.start.day, plan.start.hour,
                                plan.start.minute, plan.start.second);
    std::vector<LocationSample> samples;
    for (int i = 0; i < plan.samples; ++i) {
        const double phase = 2 * std::numbers::pi * i / plan.samples;
        // A small ripple of 0.01 degree, repeated nine times per turn, lies on top of the large
        // circle and keeps the track from being a plain ring.
        const double latitude =
            plan.centreLatitude + plan.radius * std::cos(phase) + 0.01 * std::sin(9 * phase);
        const double longitude =
            plan.centreLongitude + plan.radius * std::sin(phase) + 0.01 * std::cos(9 * phase);
        // The cosine term runs from 0 to 2, so the altitude rises by up to 3000 and falls back
        // three times per flight. The first plan thus goes from -250 to 2750.
        const int baro = plan.lowestAltitude + static_cast<int>(1500 * (1 - std::cos(3 * phase)));
        // The offsets run 0, 3, 6, 6, 9, 12, 12 and so on: steps are uneven and some neighbours
        // share a second, but time does not run backwards. The GPS altitude differs from the
        // pressure altitude by +17 down to -22, so swapped altitude tracks would show up.
        samples.push_back(LocationSample::initWithLogRecord(
            logRecord(latitude, longitude, 2 * i + (i % 3), baro, baro + 17 - i % 40), start));
    }
    return samples;
}

struct Point {
    double latitude = 0, longitude = 0, altitude = 0;
    // Stays empty when a row has no readable date and time, so comparing it with a sample's time
    // then fails.
    std::optional<std::int64_t> time;
};

// gpsbabel's "unicsv" output: a header line naming the columns, then one
// line per point; lines end in CR LF.
bool readLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) {
        return false;
    }
    // A carriage return left in place would become part of the last column's name, and looking
    // that column up by name would fail.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

std::vector<Point> readUnicsv(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    // The result is not checked: an empty file gives no columns and no points, which the callers'
    // size assertions catch.
    readLine(in, line);
    std::map<std::string, std::size_t> column;
    {
        std::istringstream header(line);
        std::string name;
        for (std::size_t i = 0; std::getline(header, name, ','); ++i) {
            // Fields are found by header name, so the order of the columns and extra ones do not
            // matter.
            column[name] = i;
        }
    }
    std::vector<Point> points;
    while (readLine(in, line)) {
        std::vector<std::string> fields;
        std::istringstream row(line);
        for (std::string field; std::getline(row, field, ',');) {
            fields.push_back(field);
        }
        // Gives an empty string for an unknown column or a row that ends early. std::stod throws
        // on that, so a missing coordinate or altitude fails the test instead of being read as
        // zero.
        const auto field = [&](const char* name) -> std::string {
            const auto found = column.find(name);
            return found != column.end() && found->second < fields.size() ? fields[found->second]
                                                                          : "";
        };
        Point p;
        p.latitude = std::stod(field("Latitude"));
        p.longitude = std::stod(field("Longitude"));
        p.altitude = std::stod(field("Altitude"));
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        if (std::sscanf(field("Date").c_str(), "%d/%d/%d", &year, &month, &day) == 3 &&
            std::sscanf(field("Time").c_str(), "%d:%d:%d", &hour, &minute, &second) == 3) {
            p.time = UtcTime::fromComponents(year, month, day, hour, minute, second);
        }
        points.push_back(p);
    }
    return points;
}

bool writeFile(const std::filesystem::path& file, const std::string& text) {
    // Binary mode writes the generated text byte for byte, line ends included.
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Flushing before the stream state is tested makes errors from buffered output count as well.
    return static_cast<bool>(out.flush());
}

// Degrees as the IGC B record holds them: whole minutes and thousandths.
double igcDegrees(int rawInt, int rawFract, double signedDegrees) {
    // The integer divisions are intended: rawInt / 100 leaves the degrees, and rawFract / 10 cuts
    // off the last digit without rounding. With 4630 and 1239 this is 46 + 30.123 / 60 = 46.50205.
    // The last argument supplies only the sign.
    const double degrees = rawInt / 100 + (rawInt % 100 + (rawFract / 10) / 1000.0) / 60;
    return signedDegrees >= 0 ? degrees : -degrees;
}

// As printf rounds: the instrument's ten-thousandths of a minute often fall
// within a rounding error of a tie at five decimals of a degree.
double roundedToFiveDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%0.5f", value);
    return std::strtod(text, nullptr);
}

// Slightly more than one unit in the sixth decimal, so a difference of exactly one unit still
// passes despite binary rounding.
constexpr double kSixDecimals = 1.0000001e-6;

TEST(GpsbabelReadsOurFiles, IgcAndKmlOfGeneratedFlights) {
    const auto gpsbabel = test::findProgram("gpsbabel");
    if (!gpsbabel) {
        GTEST_SKIP() << "gpsbabel is not installed";
    }
    const test::TemporaryDirectory directory;
    ASSERT_TRUE(directory.valid());

    // The first flight lasts 600 seconds from 23:52:00 and so ends at 00:02:00 the next day. It
    // also covers both signs of each coordinate and altitudes below zero.
    const FlightPlan plans[] = {
        {"across equator and prime meridian, over midnight",
         0.0,
         0.0,
         0.4,
         -250,
         {2013, 5, 2, 23, 52, 0},
         300},
        {"south and west, three-digit longitude",
         -45.1,
         -123.4,
         0.2,
         400,
         {2014, 1, 15, 14, 3, 7},
         250},
        {"north and east", 46.45, 7.98, 0.15, 1100, {2013, 7, 30, 10, 0, 0}, 250},
    };
    for (const FlightPlan& plan : plans) {
        SCOPED_TRACE(plan.name);
        const std::vector<LocationSample> samples = generateFlight(plan);
        HRecord hRecord;
        hRecord.setFieldText(HRecord::kLoggerIdText, "XTRABC");
        // IGC fixes carry a time of day only, so the date must come from the header. It has to
        // match the plan's start or the time comparison below fails. The year is stored as an
        // offset from 2000, 2013 as 13.
        hRecord.bytes()[HRecord::kFlightDayOffset] = static_cast<std::uint8_t>(plan.start.day);
        hRecord.bytes()[HRecord::kFlightMonthOffset] = static_cast<std::uint8_t>(plan.start.month);
        hRecord.bytes()[HRecord::kFlightYearOffset] =
            static_cast<std::uint8_t>(plan.start.year - 2000);
        PilotData pilotData;
        pilotData.setFieldText(PilotData::kPilot, "Jane Doe");

        // Each plan reuses these four names, so the files of one flight are replaced by those of
        // the next.
        const auto igc = directory.path() / "flight.igc";
        const auto kml = directory.path() / "flight.kml";
        const auto igcPoints = directory.path() / "igc.csv";
        const auto kmlPoints = directory.path() / "kml.csv";
        ASSERT_TRUE(writeFile(igc, IgcFileWriter::generateIgcFileForSamples(
                                       samples, pilotData, hRecord, GRecord{}, {"0.1.0", 0})));
        ASSERT_TRUE(writeFile(
            kml, KmlFileWriter::generateKmlFileForSamples(samples, pilotData, hRecord, GRecord{})));
        ASSERT_EQ(test::runProgram(*gpsbabel, {"-t", "-i", "igc", "-f", igc.string(), "-o",
                                               "unicsv", "-F", igcPoints.string()})
                      .exitCode,
                  0);
        ASSERT_EQ(test::runProgram(*gpsbabel, {"-t", "-i", "kml", "-f", kml.string(), "-o",
                                               "unicsv", "-F", kmlPoints.string()})
                      .exitCode,
                  0);

        // The IGC file gives two tracks: pressure altitudes, then GNSS altitudes.
        const std::vector<Point> fromIgc = readUnicsv(igcPoints);
        // Asserted before the loop, since a lost or extra point would pair the rest with the wrong
        // samples.
        ASSERT_EQ(fromIgc.size(), 2 * samples.size());
        for (std::size_t i = 0; i < fromIgc.size(); ++i) {
            // The second track starts again at the first sample: with 300 samples, point 300
            // belongs to sample 0.
            const LocationSample& s = samples[i % samples.size()];
            const bool pressureTrack = i < samples.size();
            const Point& p = fromIgc[i];
            // The expected value is rebuilt from the raw device digits, because the file holds
            // thousandths of a minute and the sample's own latitude is finer than that.
            EXPECT_NEAR(p.latitude,
                        igcDegrees(s.deviceLatitudeInt, s.deviceLatitudeFract, s.latitude),
                        kSixDecimals)
                << "point " << i;
            EXPECT_NEAR(p.longitude,
                        igcDegrees(s.deviceLongitudeInt, s.deviceLongitudeFract, s.longitude),
                        kSixDecimals)
                << "point " << i;
            EXPECT_EQ(p.altitude, pressureTrack ? s.barometerElevation : s.gpsElevation)
                << "point " << i;
            EXPECT_EQ(p.time, s.sampleDate) << "point " << i;
        }

        const std::vector<Point> fromKml = readUnicsv(kmlPoints);
        // The KML file is expected to give a single track, with pressure altitudes only. Times are
        // not compared here.
        ASSERT_EQ(fromKml.size(), samples.size());
        for (std::size_t i = 0; i < fromKml.size(); ++i) {
            const LocationSample& s = samples[i];
            // Here the limit is five decimals of a degree, so the sample is rounded the same way
            // before it is compared.
            EXPECT_NEAR(fromKml[i].latitude, roundedToFiveDecimals(s.latitude), kSixDecimals)
                << "point " << i;
            EXPECT_NEAR(fromKml[i].longitude, roundedToFiveDecimals(s.longitude), kSixDecimals)
                << "point " << i;
            EXPECT_EQ(fromKml[i].altitude, s.barometerElevation) << "point " << i;
        }
    }
}

} // namespace
} // namespace tdl
