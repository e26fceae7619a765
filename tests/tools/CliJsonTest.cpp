// SPDX-License-Identifier: GPL-3.0-or-later
// Every --json output read back by a JSON parser and checked field by field.
#include "BuiltPrograms.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace tdl {
namespace {

// Runs tdl-cli with --json, reads its output back with Qt's parser and checks names, types and
// values of the members. Each run goes through parsed(), which wants exit code 0 and valid JSON,
// and keysOf() then gives the names for a comparison of whole sets. What the values should be
// comes from the simulator's options and defaults, from the CSV that the logbook command prints
// for the same instrument, or from a manifest the test writes itself.
QJsonDocument parsed(const test::ProgramResult& run) {
    EXPECT_EQ(run.exitCode, 0) << run.err;
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    // A fatal assertion cannot be used in a function that returns a value. After a failure the
    // caller gets a null document, whose object and array are empty, so its own checks fail as
    // well.
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << error.errorString().toStdString() << " in " << run.out;
    return document;
}

// Sorted, so expected lists are written in alphabetical order whatever order the program prints.
// Comparing the full list catches an added member as well as a missing one.
QStringList keysOf(const QJsonObject& object) {
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

TEST(CliJson, InfoDevicesAndPilot) {
    const test::SimProcess sim(
        {"--serial", "ABC123", "--firmware", "1420", "--battery", "41", "--units", "63"});
    const QJsonObject info =
        parsed(test::runProgram("tdl-cli", {"--port", sim.port(), "info", "--json"})).object();
    EXPECT_EQ(keysOf(info), (QStringList{"batteryVoltage", "firmwareNumber", "firmwareVersion",
                                         "serialNumber", "unitsByte"}));
    EXPECT_EQ(info["serialNumber"].toString(), "ABC123");
    EXPECT_EQ(info["firmwareVersion"].toString(), "1.420");
    // Qt's test for a JSON number, whole ones included; a version written as text would fail here.
    EXPECT_TRUE(info["firmwareNumber"].isDouble());
    EXPECT_EQ(info["firmwareNumber"].toInt(), 1420);
    EXPECT_DOUBLE_EQ(info["batteryVoltage"].toDouble(), 4.1);
    // The default of -1 is no possible byte, so a failure message tells a missing member from a 0
    // that was sent.
    EXPECT_EQ(info["unitsByte"].toInt(-1), 63);

    // Runs without a port. Which instruments are listed depends on the machine, so only the shape
    // is checked.
    const QJsonObject devices = parsed(test::runProgram("tdl-cli", {"devices", "--json"})).object();
    EXPECT_EQ(keysOf(devices), QStringList{"instruments"});
    EXPECT_TRUE(devices["instruments"].isArray());

    struct Case {
        QStringList simulator;
        const char* outcome;
        std::map<QString, QString> fields;
    };
    // The first case takes the simulator's own pilot data, the second an instrument without any.
    // The member set has to be the same in both, and pilotData tells them apart.
    const Case cases[] = {
        {{},
         "complete",
         {{"pilot", "Test Pilot"},
          {"frSerial", "001"},
          {"gliderType", "Demo Wing 2"},
          {"gliderId", "D-1234"},
          {"competitionClass", "Sport"},
          {"competitionId", "42"},
          {"site", "Home Hill"},
          {"info", "Simulated instrument"}}},
        {{"--no-pilot-data"},
         "none",
         {{"pilot", ""},
          {"frSerial", ""},
          {"gliderType", ""},
          {"gliderId", ""},
          {"competitionClass", ""},
          {"competitionId", ""},
          {"site", ""},
          {"info", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        const test::SimProcess pilotSim(c.simulator);
        const QJsonObject pilot =
            parsed(test::runProgram("tdl-cli", {"--port", pilotSim.port(), "pilot", "--json"}))
                .object();
        // The eight fields and pilotData itself.
        EXPECT_EQ(pilot.size(), 9);
        EXPECT_EQ(pilot["pilotData"].toString(), c.outcome);
        for (const auto& [key, value] : c.fields) {
            // toString() gives an empty text for a missing member too, so this check is what shows
            // that the member is there and is text.
            EXPECT_TRUE(pilot[key].isString()) << key.toStdString();
            EXPECT_EQ(pilot[key].toString(), value) << key.toStdString();
        }
    }
}

// "46.24.5160": degrees, then minutes with four decimals, as the CSV has it.
double degreesOf(const QString& text) {
    // Only the first point splits the text; the second is the decimal point of the minutes.
    // "46.24.5160" gives 46 and 24.5160, and 46 + 24.5160 / 60 = 46.4086.
    const qsizetype point = text.indexOf('.');
    return text.left(point).toDouble() + text.mid(point + 1).toDouble() / 60;
}

// The JSON against the logbook's CSV, column by column: the dates with the
// year written out, the figures as numbers.
TEST(CliJson, FlightsAndLogbookAgreeWithTheCsv) {
    // Starting at 98, the three flights are 98, 99 and 100, so the numbers pass from two digits to
    // three.
    const test::SimProcess sim(
        {"--flights", "3", "--flight-minutes", "4", "--first-flight", "98", "--fault-erased", "1"});
    const test::ProgramResult csv = test::runProgram("tdl-cli", {"--port", sim.port(), "logbook"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // The output ends with a line break, which would otherwise leave an empty row at the end; the
    // column titles go next.
    QStringList rows = QString::fromStdString(csv.out).split('\n', Qt::SkipEmptyParts);
    rows.removeFirst();
    const QJsonArray flights =
        parsed(test::runProgram("tdl-cli", {"--port", sim.port(), "flights", "--json"})).array();
    const QJsonArray logbook =
        parsed(test::runProgram("tdl-cli", {"--port", sim.port(), "logbook", "--json"})).array();
    ASSERT_EQ(flights.size(), rows.size());
    ASSERT_EQ(logbook.size(), rows.size());
    // Equal sizes alone would also hold for three empty lists, and the loop below would then check
    // nothing.
    ASSERT_EQ(rows.size(), 3);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].toStdString());
        const QStringList column = rows[i].split(',');
        const QStringList date = column[1].split('/'); // day/month/2-digit year here
        const QStringList time = column[2].split(':');
        const QStringList duration = column[3].split(':');
        // The CSV may write day and month with one digit, so both are padded: 2/7/25 with 10:05
        // gives 2025-07-02T10:05:00.
        const QString start = QString("20%1-%2-%3T%4:%5:00")
                                  .arg(date[2], date[1].rightJustified(2, '0'),
                                       date[0].rightJustified(2, '0'), time[0], time[1]);
        const QJsonObject flight = flights[i].toObject();
        EXPECT_EQ(keysOf(flight), (QStringList{"durationSeconds", "number", "start"}));
        EXPECT_EQ(flight["number"].toInt(), column[0].toInt());
        EXPECT_EQ(flight["number"].toInt(), 98 + i);
        EXPECT_EQ(flight["start"].toString().toStdString(), start.toStdString());
        // The column holds minutes and seconds: 4:05 would be 4 * 60 + 5 = 245.
        EXPECT_EQ(flight["durationSeconds"].toInt(),
                  duration[0].toInt() * 60 + duration[1].toInt());

        const QJsonObject entry = logbook[i].toObject();
        // Three members shared with the flights output, eleven figures and two places. The checks
        // below cover all 16, so a new member needs a check of its own as well as a new count.
        EXPECT_EQ(entry.size(), 16);
        for (const char* key : {"number", "start", "durationSeconds"}) {
            EXPECT_EQ(entry[key], flight[key]) << key;
        }
        // The numbers are CSV columns counted from 0.
        const std::pair<const char*, int> figures[] = {
            {"startAltitude", 4},   {"endAltitude", 5},     {"maxAltitude", 6},
            {"maxDistance", 7},     {"maxLift", 8},         {"averageLift", 9},
            {"maxSink", 10},        {"maxTemperature", 11}, {"minTemperature", 12},
            {"maxGroundSpeed", 13}, {"maxWindSpeed", 14},
        };
        for (const auto& [key, index] : figures) {
            EXPECT_TRUE(entry[key].isDouble()) << key;
            // Rounding to one decimal moves a value by at most 0.05; the tolerance lies just above
            // that.
            EXPECT_NEAR(entry[key].toDouble(), column[index].toDouble(), 0.051) << key;
        }
        // The column given is the latitude; the longitude stands in the next one, so launch takes
        // 15 and 16, landing 17 and 18.
        const std::pair<const char*, int> places[] = {{"launch", 15}, {"landing", 17}};
        for (const auto& [key, index] : places) {
            const QJsonObject place = entry[key].toObject();
            // The last digit of the CSV is 0.0001 minutes, about 1.7e-6 degrees. Rounding shifts a
            // value by half of that at most, which stays within 1e-6.
            EXPECT_NEAR(place["unsignedLatitude"].toDouble(), degreesOf(column[index]), 1e-6)
                << key;
            EXPECT_NEAR(place["unsignedLongitude"].toDouble(), degreesOf(column[index + 1]), 1e-6)
                << key;
        }
    }
}

// The manifest read from a file address; the document's members by product.
TEST(CliJson, CheckUpdates) {
    QTemporaryDir folder;
    struct Case {
        const char* softwareUrl;
        QStringList versions;
        bool softwareNewer;
        bool offered;
        // Empty where no firmware version is passed: with nothing to compare against, "newer" has
        // to be absent and not false.
        std::optional<bool> firmwareNewer;
    };
    // In the first case the given firmware 1.301 is older than the published 1.400. In the second
    // the given software 0.3 is ahead of the published 0.2.0, so it is neither newer nor offered.
    const Case cases[] = {
        {"https://maker.example/app", {"--firmware", "1.301"}, true, true, true},
        {"ftp://maker.example/app", {"--software", "0.3"}, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.softwareUrl);
        const QString path = folder.filePath("versions.xml");
        QFile manifest(path);
        ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
        // The product r5tcMac has to come back as "software" and r5fw as "firmware".
        manifest.write(QString("<tovrin><products><product id=\"r5tcMac\" version=\"0.2.0\" "
                               "url=\"%1\"/><product id=\"r5fw\" version=\"1.400\" "
                               "url=\"https://maker.example/fw.s19\"/></products></tovrin>")
                           .arg(c.softwareUrl)
                           .toUtf8());
        // Closing writes out what is still buffered; the program started next has to find the
        // whole manifest.
        manifest.close();
        const QString url = QUrl::fromLocalFile(path).toString();
        const QJsonObject document =
            parsed(test::runProgram("tdl-cli",
                                    QStringList{"check-updates", "--json", "--manifest-url", url} +
                                        c.versions))
                .object();
        EXPECT_EQ(keysOf(document), (QStringList{"firmware", "manifest", "software"}));
        EXPECT_EQ(document["manifest"].toString(), url);
        const QJsonObject software = document["software"].toObject();
        EXPECT_EQ(keysOf(software), (QStringList{"address", "newer", "offered", "published"}));
        EXPECT_EQ(software["published"].toString(), "0.2.0");
        // The address is reported as the manifest has it, also for a product that is not offered.
        EXPECT_EQ(software["address"].toString(), c.softwareUrl);
        // The default is the opposite of what is expected, so a member that is missing or no
        // boolean fails instead of passing for false.
        EXPECT_EQ(software["newer"].toBool(!c.softwareNewer), c.softwareNewer);
        EXPECT_EQ(software["offered"].toBool(!c.offered), c.offered);
        const QJsonObject firmware = document["firmware"].toObject();
        EXPECT_EQ(firmware["published"].toString(), "1.400");
        EXPECT_EQ(firmware["address"].toString(), "https://maker.example/fw.s19");
        EXPECT_EQ(firmware.contains("newer"), c.firmwareNewer.has_value());
        if (c.firmwareNewer) {
            EXPECT_EQ(firmware["newer"].toBool(!*c.firmwareNewer), *c.firmwareNewer);
        }
    }
}

} // namespace
} // namespace tdl

// GoogleTest takes its own flags, such as --gtest_filter, out of the arguments before the tests
// start. The value returned is nonzero when a test has failed.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
