// tdl-sheetshots: renders the pilot data editor (opened on the built-in
// simulated instrument) and the firmware download and installation sheets
// into PNG files (offscreen). The scale comes from QT_SCALE_FACTOR.
#include "app/AppDelegate.h"
#include "app/PilotDataWindowController.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QHostAddress>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QTcpServer>

#include <cstdio>

namespace {

// An address on which nothing listens, so the manifest checks fail at once.
QUrl closedPortUrl() {
    QTcpServer probe;
    // Port 0 lets the system pick a free port, whose number is then read back while the server
    // still listens.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    // The port has to be closed again before the URL is used, so that a connection to it is
    // refused rather than left waiting for an answer.
    probe.close();
    return QUrl(QString("http://127.0.0.1:%1/versions.xml").arg(port));
}

// Makes up to 20 passes of at most 20 ms each, so about 400 ms at the longest. A pass ends early
// once no events are pending, and events posted during one pass are handled in the next.
void letEventsRun() {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// The sheet drawn over its window, centred below the menu bar, with the
// window dimmed behind it.
QPixmap overWindow(QMainWindow* window, QWidget* sheet) {
    QPixmap picture = window->grab();
    const QPixmap sheetPicture = sheet->grab();
    QPainter painter(&picture);
    // The size is taken in logical units because the painter works in them; with a scale factor of
    // 2 the pixmap itself has twice as many pixels each way.
    const QSizeF size = sheetPicture.deviceIndependentSize();
    const double top = window->centralWidget()->y();
    // A window 800 wide and a sheet 500 wide give x = 150.
    const double x = (window->width() - size.width()) / 2.0;
    painter.fillRect(QRectF(0, top, window->width(), window->height() - top), QColor(0, 0, 0, 60));
    painter.drawPixmap(QPointF(x, top), sheetPicture);
    painter.setPen(QColor(0, 0, 0, 90));
    // The outline of a rectangle is drawn one unit past its width and height, hence the width less
    // 1 to keep the right edge on the sheet.
    painter.drawRect(QRectF(x, top - 1, size.width() - 1, size.height()));
    return picture;
}

bool save(const QPixmap& picture, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "tdl-sheetshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s (%dx%d)\n", qPrintable(path), picture.width(), picture.height());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption suffix("suffix", "Text appended to each file name.", "TEXT");
    parser.addOption(suffix);
    parser.addPositionalArgument("folder", "Where the PNG files go.");
    parser.process(application);
    if (parser.positionalArguments().size() != 1) {
        // showHelp ends the process with status 2, so the code below can rely on exactly one
        // folder argument.
        parser.showHelp(2);
    }
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    const QDir folder(parser.positionalArguments().constFirst());
    const QString end = parser.value(suffix) + ".png";

    tdl::AppDelegate delegate;
    // The URL is replaced before applicationDidFinishLaunching runs, so that nothing started from
    // there uses the normal one.
    delegate.updateWC().setManifestUrl(closedPortUrl());
    delegate.setLaunchOptions({QString(), true});
    delegate.window()->show();
    letEventsRun();
    delegate.applicationDidFinishLaunching();
    letEventsRun();

    delegate.editPilotData();
    tdl::PilotDataWindowController* editor = delegate.pilotDataWC();
    editor->pilotInfoEdit()->setFocus();
    letEventsRun();
    // The && chain stops at the first picture that cannot be written, and ok then keeps the later
    // ones from being saved too.
    bool ok = save(editor->grab(), folder, "pilot-data-editor" + end) &&
              save(overWindow(delegate.window(), editor), folder, "pilot-data-editor-sheet" + end);
    editor->cancelButton();

    tdl::UpdateWindowController& sheets = delegate.updateWC();
    // The value is set before the sheet is shown and events run, so the picture has the bar at 37.
    sheets.setFirmwareDownloadProgressValue(37);
    sheets.displayFirmwareDownloadSheetModallyForWindow(delegate.window());
    letEventsRun();
    ok = ok && save(sheets.sheetWindow()->grab(), folder, "firmware-download-sheet" + end) &&
         save(overWindow(delegate.window(), sheets.sheetWindow()), folder,
              "firmware-download-sheet-on-window" + end);
    // Both firmware sheets are grabbed through sheetWindow(), so the first is hidden before the
    // second is shown.
    sheets.hideFirmwareDownloadSheet();

    sheets.setFirmwareInstallationProgressValue(64);
    sheets.displayFirmwareInstallationSheetModallyForWindow(delegate.window());
    letEventsRun();
    ok = ok && save(sheets.sheetWindow()->grab(), folder, "firmware-installation-sheet" + end);
    sheets.hideFirmwareInstallationSheet();
    return ok ? 0 : 1;
}
