// tdl-screenshots: renders the main window, disconnected and connected to
// the built-in simulated instrument, into PNG files (offscreen), and the
// pilot data editor and the firmware sheets on it, and the window with its
// flights table. The scale comes from QT_SCALE_FACTOR; --dark uses a dark
// palette. The window's settings live in a temporary file, never the user's.
#include "app/AppDelegate.h"
#include "app/FlightsPane.h"
#include "app/FlightsProgressSheet.h"
#include "app/FlightsTableModel.h"
#include "app/PilotDataWindowController.h"
#include "app/Preferences.h"
#include "app/PreferencesWindowController.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>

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

// An address on which nothing listens, so the manifest checks fail at once.
QUrl refusingManifestUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QString("http://127.0.0.1:%1/versions.xml").arg(port));
}

void settle() {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

bool render(const QDir& folder, const QString& name, bool simulate) {
    tdl::AppDelegate delegate;
    delegate.updateWC().setManifestUrl(refusingManifestUrl());
    delegate.setLaunchOptions({QString(), simulate});
    delegate.window()->show();
    settle();
    delegate.applicationDidFinishLaunching();
    settle();
    const QPixmap picture = delegate.window()->grab();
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

// A sheet drawn over its window, centred below the menu bar, with the
// window dimmed behind it.
QPixmap sheetOverWindow(QMainWindow* window, QWidget* sheet) {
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
    delegate.updateWC().setManifestUrl(refusingManifestUrl());
    delegate.setLaunchOptions({QString(), true});
    delegate.window()->show();
    settle();
    delegate.applicationDidFinishLaunching();
    settle();

    delegate.editPilotData();
    tdl::PilotDataWindowController* editor = delegate.pilotDataWC();
    editor->pilotInfoEdit()->setFocus();
    settle();
    bool ok = savePicture(editor->grab(), folder, "pilot-data-editor" + end) &&
              savePicture(sheetOverWindow(delegate.window(), editor), folder,
                          "pilot-data-editor-sheet" + end);
    editor->cancelButton();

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
         savePicture(sheets.sheetWindow()->grab(), folder, "firmware-installation-sheet" + end);
    sheets.hideFirmwareInstallationSheet();
    return ok;
}

// Alerts are answered at once, unseen.
class SilentPrompt final : public tdl::Prompt {
public:
    int ask(const QString&, const QStringList& buttons, const QString&) override {
        return static_cast<int>(buttons.size()) - 1;
    }
};

// The window connected to the built-in instrument, its flights saved into
// a folder but for one, so that the table shows both kinds of row.
bool renderFlightsTable(const QDir& folder, const QString& end) {
    // A fixed path, so that the pictures show the same folder every time.
    QDir flights(QDir::tempPath() + "/tdl-screenshots/Flights");
    flights.removeRecursively();
    tdl::Preferences::setFlightsFolder(flights.path());
    tdl::AppDelegate delegate;
    delegate.setPrompt(std::make_unique<SilentPrompt>());
    delegate.updateWC().setManifestUrl(refusingManifestUrl());
    delegate.setLaunchOptions({QString(), true});
    delegate.window()->show();
    settle();
    delegate.applicationDidFinishLaunching();
    settle();
    delegate.saveNewFlights();
    tdl::FlightsTableModel* model = delegate.flightsPane()->model();
    if (model->rowCount() == 0) {
        std::fprintf(stderr, "tdl-screenshots: the built-in instrument lists no flights\n");
        return false;
    }
    const std::int32_t newest = model->flights().back().flightNumber;
    const QString newestFile = model->index(model->rowCount() - 1, tdl::FlightsTableModel::kSaved)
                                   .data(Qt::ToolTipRole)
                                   .toString()
                                   .remove(0, QString("Saved as ").size());
    QFile::remove(flights.filePath(newestFile));
    delegate.refreshSavedMarks();
    delegate.logEntriesCombo()->setCurrentIndex(model->rowCount() > 1 ? 1 : 0);
    settle();
    const bool unmarked = !model->isSaved(newest);
    bool ok = unmarked && savePicture(delegate.window()->grab(), folder, "flights-table" + end);

    delegate.editPreferences();
    settle();
    ok = ok && savePicture(delegate.preferencesWC()->grab(), folder, "preferences" + end);
    delegate.preferencesWC()->cancelButton();

    tdl::FlightsProgressSheet progress(delegate.window());
    progress.showFlight(2, 3, model->flights()[1].flightNumber);
    progress.setPercent(52);
    progress.begin();
    settle();
    ok = ok && savePicture(progress.grab(), folder, "save-new-flights-sheet" + end);
    progress.hide();
    flights.removeRecursively();
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QTemporaryDir settings;
    tdl::Preferences::useFile(settings.filePath("tdl.conf"));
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
                    renderSheets(folder, end) && renderFlightsTable(folder, end);
    return ok ? 0 : 1;
}
