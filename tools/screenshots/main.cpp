// SPDX-License-Identifier: GPL-3.0-or-later
// tdl-screenshots: renders the main window, disconnected and connected to
// the built-in simulated instrument, into PNG files, and the pilot data
// editor, the firmware sheets, an alert and the flights table on it. On an X display with a
// window manager (Xvfb and openbox, say) the pictures are taken from the
// screen, frames and all; offscreen, the sheets are drawn over the window.
// The scale comes from QT_SCALE_FACTOR; --dark uses a dark palette.
#include "RefusingUrl.h"
#include "ScriptedPrompt.h"
#include "WindowPage.h"
#include "app/AppDelegate.h"
#include "app/WindowLanguage.h"
#include "app/WindowLayout.h"
#include "app/busy/TrackDownloadSheet.h"
#include "app/flights/FlightsPane.h"
#include "app/flights/FlightsProgressSheet.h"
#include "app/flights/FlightsTableModel.h"
#include "app/flights/Preferences.h"
#include "app/flights/PreferencesWindowController.h"
#include "app/flightview/FlightCursor.h"
#include "app/flightview/FlightView.h"
#include "app/logbook/LogbookController.h"
#include "app/logbook/LogbookModel.h"
#include "app/logbook/LogbookPane.h"
#include "app/pilotdata/PilotDataWindowController.h"
#include "app/preview/FlightPreviewPane.h"
#include "sim/SimulatedInstrument.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

QPalette darkPalette() {
    QPalette palette;
    const QColor window(45, 48, 53);
    const QColor base(32, 34, 38);
    const QColor text(230, 232, 235);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, QColor(64, 128, 200));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(130, 133, 138));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(130, 133, 138));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(130, 133, 138));
    return palette;
}

// The window of a 1366 x 768 screen, less the desktop's panel and the
// window's frame.
constexpr QSize kWindowSize(1280, 700);

// Three hours of thermals and glides north-east of a launch in the Alps.
tdl::IgcFlight demoFlight() {
    tdl::IgcFlight flight;
    flight.header.date = 1626220800; // 2021-07-14
    flight.header.pilot = "Zoe Mueller";
    flight.header.gliderType = "Alpine 4";
    double latitude = 46.55;
    double longitude = 7.95;
    double altitude = 1850;
    for (int i = 0; i < 3 * 3600; ++i) {
        const int phase = i % 900;
        const bool climbing = phase < 420;
        if (climbing) {
            const double turn = phase / 22.0;
            latitude += 0.00012 * std::cos(turn) * 0.3;
            longitude += 0.00017 * std::sin(turn) * 0.3;
            altitude += 2.1 + std::sin(i / 37.0);
        } else {
            latitude += 0.000055;
            longitude += 0.00009;
            altitude -= 2.0 + 0.5 * std::sin(i / 53.0);
        }
        const int metres = static_cast<int>(altitude);
        flight.points.push_back({1626256800 + i, latitude, longitude, metres, metres + 12, true});
    }
    return flight;
}

void settle() {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// Until the contest scores have come, so that the pictures show them.
void settleScores(tdl::AppDelegate& delegate) {
    const tdl::test::WindowPage page(delegate.window());
    const auto* logbook = delegate.findChild<tdl::LogbookController*>();
    QElapsedTimer waited;
    waited.start();
    while ((page.flightView()->scoring() || (logbook != nullptr && logbook->scoring())) &&
           waited.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    settle();
}

// Shows the window and runs its launch, with the built-in instrument when
// `simulate`; the update check finds no server.
void launch(tdl::AppDelegate& delegate, bool simulate) {
    delegate.updateWC().setManifestUrl(tdl::test::refusingUrl());
    delegate.setLaunchOptions({QString(), simulate});
    // The pictures show the window as it first opens on a 1366 x 768
    // screen, whatever an earlier picture left in the settings.
    tdl::Preferences::setWindowState({});
    tdl::Preferences::setFlightViewSplit({});
    tdl::Preferences::setWindowGeometry(QRect(QPoint(40, 40), kWindowSize));
    tdl::WindowLayout::restore(delegate.window(),
                               tdl::test::WindowPage(delegate.window()).flightView()->splitter());
    delegate.window()->show();
    settle();
    delegate.applicationDidFinishLaunching();
    settle();
}

// True on a real display, where a window manager draws the frames.
bool onScreen() {
    return QGuiApplication::platformName() == "xcb";
}

// The windows as the screen shows them, frames included.
QPixmap grabFromScreen(const std::vector<const QWidget*>& windows) {
    // The window manager maps and decorates in its own time.
    for (int i = 0; i < 10; ++i) {
        settle();
    }
    QRect area;
    for (const QWidget* window : windows) {
        area = area.united(window->frameGeometry());
    }
    QScreen* screen = windows.front()->screen();
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

bool render(const QDir& folder, const QString& name, bool simulate) {
    tdl::AppDelegate delegate;
    launch(delegate, simulate);
    if (simulate) {
        const tdl::test::WindowPage page(delegate.window());
        page.previewPane()->showFlight(demoFlight(), "2021-07-14-XTR-1B2C3-01.igc");
        tdl::FlightView* view = page.flightView();
        view->cursor()->setIndex(5000);
        settleScores(delegate);
    }
    const QPixmap picture =
        onScreen() ? grabFromScreen({delegate.window()}) : delegate.window()->grab();
    const QString path = folder.filePath(name);
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "tdl-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s (%dx%d)\n", qPrintable(path), picture.width(), picture.height());
    return true;
}

bool savePicture(const QPixmap& picture, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "tdl-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s (%dx%d)\n", qPrintable(path), picture.width(), picture.height());
    return true;
}

// A sheet over its window: from the screen where there is one, else drawn
// centred below the menu bar with the window dimmed behind it.
QPixmap sheetOverWindow(QMainWindow* window, QWidget* sheet) {
    if (onScreen()) {
        return grabFromScreen({window, sheet});
    }
    QPixmap picture = window->grab();
    const QPixmap sheetPicture = sheet->grab();
    QPainter painter(&picture);
    const QSizeF size = sheetPicture.deviceIndependentSize();
    const double top = window->centralWidget()->y();
    const double x = (window->width() - size.width()) / 2.0;
    painter.fillRect(QRectF(0, top, window->width(), window->height() - top), QColor(0, 0, 0, 60));
    painter.drawPixmap(QPointF(x, top), sheetPicture);
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawRect(QRectF(x, top - 1, size.width() - 1, size.height()));
    return picture;
}

// The pilot data editor opened on the built-in instrument, and the
// firmware download and installation sheets part of the way.
bool renderSheets(const QDir& folder, const QString& end) {
    tdl::AppDelegate delegate;
    launch(delegate, true);

    delegate.editPilotData();
    tdl::PilotDataWindowController* editor =
        tdl::test::WindowPage(delegate.window()).pilotDataSheet();
    editor->pilotInfoEdit()->setFocus();
    settle();
    bool ok = savePicture(editor->grab(), folder, "pilot-data-editor" + end) &&
              savePicture(sheetOverWindow(delegate.window(), editor), folder,
                          "pilot-data-editor-sheet" + end);
    editor->cancelButton();

    // An offered update is downloaded and installed with the window in its
    // disconnected look.
    delegate.device()->tovrinDeviceTerminatedAtBsdPath(delegate.device()->deviceBsdPath());
    settle();
    tdl::UpdateWindowController& sheets = delegate.updateWC();
    sheets.setFirmwareDownloadProgressValue(37);
    sheets.displayFirmwareDownloadSheetModallyForWindow(delegate.window());
    settle();
    ok = ok && savePicture(sheets.sheetWindow()->grab(), folder, "firmware-download-sheet" + end) &&
         savePicture(sheetOverWindow(delegate.window(), sheets.sheetWindow()), folder,
                     "firmware-download-sheet-on-window" + end);
    sheets.hideFirmwareDownloadSheet();

    sheets.setFirmwareInstallationProgressValue(64);
    sheets.displayFirmwareInstallationSheetModallyForWindow(delegate.window());
    settle();
    ok = ok &&
         savePicture(sheets.sheetWindow()->grab(), folder, "firmware-installation-sheet" + end) &&
         savePicture(sheetOverWindow(delegate.window(), sheets.sheetWindow()), folder,
                     "firmware-installation-sheet-on-window" + end);
    sheets.hideFirmwareInstallationSheet();
    return ok;
}

// The window connected to the built-in instrument, its flights saved into
// a folder but for one, so that the table shows both kinds of row.
bool renderFlightsTable(const QDir& folder, const QString& end) {
    // A fixed path, so that the pictures show the same folder every time.
    QDir flights(QDir::tempPath() + "/tdl-screenshots/Flights");
    flights.removeRecursively();
    tdl::Preferences::setFlightsFolder(flights.path());
    const QString library = QDir::tempPath() + "/tdl-screenshots/logbook.sqlite";
    for (const char* suffix : {"", "-wal", "-shm"}) {
        QFile::remove(library + suffix);
    }
    tdl::Preferences::setLibraryFile(library);
    tdl::AppDelegate delegate;
    // Alerts are answered at once, unseen.
    delegate.setPrompt(std::make_unique<tdl::test::ScriptedPrompt>());
    const tdl::test::WindowPage page(delegate.window());
    launch(delegate, true);
    delegate.saveNewFlights();
    tdl::FlightsTableModel* model = page.flightsPane()->model();
    if (model->rowCount() == 0) {
        std::fprintf(stderr, "tdl-screenshots: the built-in instrument lists no flights\n");
        return false;
    }
    const std::int32_t newest = model->flights().back().flightNumber;
    const QString newestFile = model->savedFile(newest).value_or(QString());
    QFile::remove(flights.filePath(newestFile));
    delegate.refreshSavedMarks();
    page.logEntriesCombo()->setCurrentIndex(model->rowCount() > 1 ? 1 : 0);
    settle();
    const bool unmarked = !model->isSaved(newest);
    bool ok = unmarked && savePicture(delegate.window()->grab(), folder, "flights-table" + end);

    delegate.editPreferences();
    settle();
    ok = ok && savePicture(page.preferencesSheet()->grab(), folder, "preferences" + end);
    page.preferencesSheet()->cancelButton();

    tdl::FlightsProgressSheet progress(delegate.window());
    progress.showFlight(2, 3, model->flights()[1].flightNumber);
    progress.setPercent(52);
    progress.begin();
    settle();
    ok = ok && savePicture(progress.grab(), folder, "save-new-flights-sheet" + end);
    progress.hide();

    tdl::TrackDownloadSheet download(delegate.window());
    download.begin(model->flights()[1].flightNumber);
    download.showProgress(
        37, 201450,
        QCoreApplication::translate("tdl::TrackDownloadController", "%1 left").arg("0:31"));
    download.setWindowModality(Qt::WindowModal);
    download.show();
    settle();
    ok = ok && savePicture(onScreen() ? grabFromScreen({delegate.window(), &download})
                                      : sheetOverWindow(delegate.window(), &download),
                           folder, "track-download-sheet" + end);
    download.askToQuit();
    settle();
    ok = ok && savePicture(download.grab(), folder, "track-download-quit-question" + end);
    download.hide();

    // The saved flights are in the logbook; the pane beside the window's
    // controls, one flight starred and commented.
    tdl::LogbookPane* logbook = delegate.findChild<tdl::LogbookController*>()->pane();
    logbook->toggleViewAction()->trigger();
    delegate.window()->resize(delegate.window()->width() + 560, delegate.window()->height());
    if (tdl::Library* opened = delegate.findChild<tdl::LogbookController*>()->library();
        opened != nullptr && logbook->model()->rowCount() > 1) {
        std::string error;
        const tdl::LibraryFlight& first = logbook->model()->shownFlight(1);
        ok = ok && opened->setStar(first.id, true, error) &&
             opened->setComment(first.id, "Cloudbase at 2400 m", error);
        if (first.siteId) {
            ok = ok && opened->nameSite(*first.siteId, "Simulated Hill", error);
        }
        delegate.findChild<tdl::LogbookController*>()->reload();
    }
    settleScores(delegate);
    ok = ok && logbook->model()->rowCount() > 0 &&
         savePicture(delegate.window()->grab(), folder, "logbook" + end);
    flights.removeRecursively();
    return ok;
}

// The alert that `show` opens, over the window, taken while it waits for its
// answer; then its last button is pressed.
QPixmap pictureOfAlert(tdl::AppDelegate& delegate, const std::function<void()>& show) {
    QPixmap picture;
    QTimer::singleShot(200, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        settle();
        picture = sheetOverWindow(delegate.window(), box);
        box->buttons().last()->click();
    });
    show();
    return picture;
}

// The firmware offer as the alert shows it, over the window.
bool renderOffer(const QDir& folder, const QString& end) {
    tdl::AppDelegate delegate;
    launch(delegate, false);
    tdl::MessageBoxPrompt prompt(delegate.window());
    // The window's own texts, in the language it shows.
    const auto text = [](const char* source) {
        return QCoreApplication::translate("tdl::AppDelegate", source);
    };
    const QPixmap picture = pictureOfAlert(delegate, [&] {
        prompt.ask(text("A firmware update is available"), {text("Update"), text("Cancel")},
                   text("It is strongly recommended to use the latest firmware. Please click "
                        "\"Update\" to start downloading the new firmware. After the downloading "
                        "has completed, it will be installed on the device automatically. Make "
                        "sure you do not disconnect the device during the update process (current "
                        "version is %1, new version is %2)")
                       .arg("1.301", "1.400"));
    });
    return !picture.isNull() && savePicture(picture, folder, "firmware-offer-alert" + end);
}

// Help > About TDL with the built-in instrument connected.
bool renderAbout(const QDir& folder, const QString& end) {
    tdl::AppDelegate delegate;
    launch(delegate, true);
    const QPixmap picture = pictureOfAlert(delegate, [&] { delegate.showAbout(); });
    return !picture.isNull() && savePicture(picture, folder, "about-box" + end);
}

// An instrument whose firmware is below the minimum.
bool renderTooOld(const QDir& folder, const QString& end) {
    tdl::sim::SimulatedInstrument instrument;
    instrument.deviceInfo().setFirmwareVersion(1300);
    instrument.start();
    tdl::AppDelegate delegate;
    delegate.updateWC().setManifestUrl(tdl::test::refusingUrl());
    delegate.window()->show();
    settle();
    delegate.applicationDidFinishLaunching();
    delegate.device()->tovrinDeviceMatchedAtBsdPath(instrument.slavePath(), {});
    settle();
    const QPixmap picture =
        onScreen() ? grabFromScreen({delegate.window()}) : delegate.window()->grab();
    return savePicture(picture, folder, "main-window-firmware-too-old" + end);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("TDL");
    // In the language a launch would take (LANGUAGE=de, LC_ALL=fr_FR.UTF-8).
    tdl::WindowLanguage::install(application, QLocale::system().uiLanguages());
    const QTemporaryDir settings;
    tdl::Preferences::useFile(settings.filePath("tdl.conf"));
    // No tile server is asked for the pictures: the map is drawn as it is
    // offline, unless TDL_TILE_URL names a server.
    tdl::Preferences::setMapSource("none");
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption dark("dark", "Use a dark palette.");
    const QCommandLineOption suffix("suffix", "Text appended to each file name.", "TEXT");
    parser.addOptions({dark, suffix});
    parser.addPositionalArgument("folder", "Where the PNG files go.");
    parser.process(application);
    if (parser.positionalArguments().size() != 1) {
        parser.showHelp(2);
    }
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    if (parser.isSet(dark)) {
        QApplication::setPalette(darkPalette());
    }
    const QDir folder(parser.positionalArguments().constFirst());
    const QString end = parser.value(suffix) + ".png";
    const bool ok = render(folder, "main-window-disconnected" + end, false) &&
                    render(folder, "main-window-connected" + end, true) &&
                    renderSheets(folder, end) && renderOffer(folder, end) &&
                    renderTooOld(folder, end) && renderAbout(folder, end) &&
                    renderFlightsTable(folder, end);
    return ok ? 0 : 1;
}
