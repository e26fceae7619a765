// SPDX-License-Identifier: GPL-3.0-or-later
// tdl-preview-screenshots: renders the flight preview pane with a two-hour
// thermalling flight, read back from the IGC text this program writes for
// it, with its contest score and course, into FOLDER/preview-light<suffix>.png (or -dark with
// --dark). The scale comes from QT_SCALE_FACTOR.
#include "app/WindowLanguage.h"
#include "app/flightview/FlightCursor.h"
#include "app/flightview/FlightView.h"
#include "app/preview/FlightPreviewPane.h"
#include "flightdata/IgcFileReader.h"
#include "flightdata/IgcFileWriter.h"
#include "flightdata/TrackFileName.h"
#include "scoring/ScoringRules.h"
#include "sim/FlightGenerator.h"
#include "support/UtcTime.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QPalette>
#include <QPixmap>
#include <QStyleFactory>
#include <cstdio>

namespace {

QPalette nightPalette() {
    const QColor panel(45, 48, 53);
    const QColor field(30, 32, 36);
    const QColor ink(228, 230, 233);
    // The constructor derives a full palette from the panel colour; the calls below replace single
    // roles.
    QPalette palette(panel);
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase}) {
        palette.setColor(role, panel);
    }
    palette.setColor(QPalette::Base, field);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group, setColor writes the role for all groups, so the Disabled grey has to
        // come after it or it would be overwritten.
        palette.setColor(role, ink);
        palette.setColor(QPalette::Disabled, role, QColor(128, 131, 136));
    }
    palette.setColor(QPalette::Highlight, QColor(70, 135, 210));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

// The flight as this project saves it.
std::string exampleIgcText(tdl::HRecord& h) {
    // The caller's h is filled on the way, and main later names the flight from it.
    tdl::sim::FlightGenerator::Settings settings;
    settings.minutes = 125;
    settings.seed = 7;
    std::vector<tdl::LocationSample> samples;
    for (const tdl::sim::SimTrackPoint& point : tdl::sim::FlightGenerator::generate(settings)) {
        tdl::LocationSample sample;
        sample.sampleDate = point.time;
        // Each coordinate is stored twice, as an integer and fraction pair and as one number, both
        // taken from the same point so that they agree.
        sample.deviceLatitudeInt = point.latitudeInt;
        sample.deviceLatitudeFract = point.latitudeFract;
        sample.latitude = point.latitude();
        sample.deviceLongitudeInt = point.longitudeInt;
        sample.deviceLongitudeFract = point.longitudeFract;
        sample.longitude = point.longitude();
        sample.barometerElevation = point.barometerElevation;
        sample.gpsElevation = point.gpsElevation;
        samples.push_back(sample);
    }
    tdl::PilotData pilot;
    pilot.setFieldText(tdl::PilotData::kPilot, "Jane Doe");
    pilot.setFieldText(tdl::PilotData::kGliderType, "Alpha 5");
    h.bytes()[0] = tdl::HRecord::kRecordType;
    h.setFieldText(tdl::HRecord::kLoggerIdText, "XTR1A2");
    // front() needs at least one sample, and the first one may lack a date; in either case the
    // day, month and year bytes stay as they were.
    if (!samples.empty() && samples.front().sampleDate) {
        const tdl::UtcTime::Components day = tdl::UtcTime::components(*samples.front().sampleDate);
        h.bytes()[tdl::HRecord::kFlightDayOffset] = static_cast<std::uint8_t>(day.day);
        h.bytes()[tdl::HRecord::kFlightMonthOffset] = static_cast<std::uint8_t>(day.month);
        // The year has to fit one byte, so it is counted from 2000: 2021 is stored as 21.
        h.bytes()[tdl::HRecord::kFlightYearOffset] = static_cast<std::uint8_t>(day.year - 2000);
    }
    // The download time is a constant 0 instead of the clock, so that it does not vary the text
    // from run to run. The G record is a default one.
    return tdl::IgcFileWriter::generateIgcFileForSamples(samples, pilot, h, tdl::GRecord{},
                                                         {TDL_VERSION_TEXT, 0});
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // In the language a launch would take (LANGUAGE=de, LC_ALL=fr_FR.UTF-8).
    tdl::WindowLanguage::install(application, QLocale::system().uiLanguages());
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption dark("dark", "Use a dark palette.");
    const QCommandLineOption suffix("suffix", "Appended to the file name (e.g. @2x).", "text");
    parser.addOptions({dark, suffix});
    parser.addPositionalArgument("folder", "Where the PNG file goes.");
    // Exits by itself on --help or an unknown option, so the code below sees only options that
    // parsed.
    parser.process(application);
    if (parser.positionalArguments().size() != 1) {
        // showHelp ends the process with code 2; past this point there is exactly one folder,
        // which constFirst() below relies on.
        parser.showHelp(2);
    }
    // Fusion takes its colours from the palette, so the dark one shows whatever the desktop's
    // style is. Style and palette are both set before the pane is built.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    if (parser.isSet(dark)) {
        QApplication::setPalette(nightPalette());
    }
    std::string error;
    tdl::HRecord h;
    // h is filled while the argument is built, so it is ready for proposedName below.
    const std::optional<tdl::IgcFlight> flight =
        tdl::IgcFileReader::parse(exampleIgcText(h), error);
    if (!flight) {
        std::fprintf(stderr, "tdl-preview-screenshots: %s\n", error.c_str());
        return 1;
    }
    tdl::FlightPreviewPane pane;
    pane.resize(900, 640);
    // Chosen before showFlight, so that the rules are in place when the flight arrives.
    pane.flightView()->setScoringRules(tdl::scoring::ScoringRules::named("xcontest"));
    pane.showFlight(*flight,
                    QString::fromStdString(tdl::TrackFileName::proposedName(h, 3)) + ".igc");
    pane.show();
    QElapsedTimer waited;
    waited.start();
    // Events must keep running for the pane to take in the score, so this polls instead of
    // sleeping. After 60 seconds it gives up and the picture is taken with scoring unfinished.
    while (pane.flightView()->scoring() && waited.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QCoreApplication::processEvents();
    // The cursor a third of the way, its readout filled in.
    tdl::FlightCursor* cursor = pane.flightView()->cursor();
    // Whole-number division: 7600 points put the cursor at index 2533.
    cursor->setIndex(flight->points.size() / 3);
    // Lets what the cursor move has queued run before the pane is grabbed.
    QCoreApplication::processEvents();
    const QString name = QString("preview-%1%2.png")
                             .arg(parser.isSet(dark) ? "dark" : "light", parser.value(suffix));
    const QString path = QDir(parser.positionalArguments().constFirst()).filePath(name);
    // save() takes the format from the .png ending and does not create folders, so a missing
    // folder ends up here.
    if (!pane.grab().save(path)) {
        std::fprintf(stderr, "tdl-preview-screenshots: cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(path));
    return 0;
}
