// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ChildProcess.h"
#include "flightdata/IgcFileWriter.h"
#include "flightdata/KmlFileWriter.h"
#include "records/FlightRecord.h"

#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>

namespace tdl {
namespace {

// A locale whose decimal separator is a comma: installed, or compiled into a
// temporary folder when the system offers the definitions but not the
// compiled locale.
class CommaLocale {
public:
    // Tries the installed locale first and turns to localedef only if that fails. Without the
    // program or the folder, active_ stays false and the test skips.
    CommaLocale() {
        if (trySet()) {
            return;
        }
        const auto localedef = test::findProgram("localedef");
        if (!localedef || !directory_.valid()) {
            return;
        }
        const std::string target = (directory_.path() / kName).string();
        // The exit status is ignored because the trySet() below decides. glibc looks in LOCPATH
        // for compiled locales, so it must be set before that second attempt, and the compiled
        // folder must be named kName.
        test::runProgram(*localedef, {"-i", "de_DE", "-f", "UTF-8", target});
        setenv("LOCPATH", directory_.path().c_str(), 1);
        trySet();
    }
    // Locale and LOCPATH belong to the whole process, so other tests would inherit them. This body
    // runs before directory_ is destroyed, so LOCPATH is cleared while the folder still exists.
    ~CommaLocale() {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool active() const { return active_; }

private:
    static constexpr const char* kName = "de_DE.UTF-8";

    bool trySet() {
        char text[16];
        // An accepted name is not enough: 1.5 must really print with a comma, or the test would
        // prove nothing.
        active_ = std::setlocale(LC_ALL, kName) != nullptr &&
                  std::snprintf(text, sizeof text, "%0.1f", 1.5) > 0 && std::string(text) == "1,5";
        return active_;
    }

    test::TemporaryDirectory directory_;
    bool active_ = false;
};

TEST(CommaLocale, FilesAndRowsKeepTheFullStop) {
    const CommaLocale locale;
    if (!locale.active()) {
        GTEST_SKIP() << "no locale with a decimal comma available";
    }
    FlightRecord r;
    // The row shows 1234 as 12.34, -38 as -3.8 and 46.5 degrees as 46.30.0000, that is 46 degrees
    // 30 minutes.
    r.maxDistance = 1234;
    r.maxSink = -38;
    r.launchLatitude = 46.5;
    EXPECT_EQ(r.recordCsvString(), "0,0/0/0,00:00,00:00,0,0,0,12.34,0.0,0.0,-3.8,0,0,0.0,0.0,"
                                   "46.30.0000,0.0.0000,0.0.0000,0.0.0000");

    LocationSample s;
    s.sampleDate = 1367485260;
    s.longitude = -8.5;
    s.latitude = 46.25;
    s.barometerElevation = 1234;
    EXPECT_EQ(s.description(), "time: 2013-05-02 09:01:00 +0000, lat: 46.25000, lon: -8.50000, "
                               "barometerElevation: 1234, gpsElevation: 0");
    const std::string kml =
        KmlFileWriter::generateKmlFileForSamples({s}, PilotData{}, HRecord{}, GRecord{});
    EXPECT_NE(kml.find("\n    -08.50000,46.25000,01234\n"), std::string::npos);
    const std::string igc = IgcFileWriter::generateIgcFileForSamples({s}, PilotData{}, HRecord{},
                                                                     GRecord{}, {"1.2.3", 0});
    EXPECT_NE(igc.find("\r\nLXTR TDL version Mac 1.2.3\r\n"), std::string::npos);
    // No comma is expected anywhere in the file, so a single localized number fails here.
    EXPECT_EQ(igc.find(','), std::string::npos);
}

} // namespace
} // namespace tdl
