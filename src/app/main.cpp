// tdl: the application window.
#include "app/AppDelegate.h"
#include "support/Log.h"
#include "update/qt/UpdateWindowController.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("TDL");
    QApplication::setApplicationVersion(TDL_VERSION_TEXT);
    QApplication::setQuitOnLastWindowClosed(
        tdl::AppDelegate::applicationShouldTerminateAfterLastWindowClosed());

    QCommandLineParser parser;
    parser.setApplicationDescription("Desktop companion of the Tovrin flight instrument.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption port("port", "Open the instrument's serial device at PATH.", "PATH");
    const QCommandLineOption simulate("simulate", "Connect to a built-in simulated instrument.");
    const QCommandLineOption manifest(
        "manifest-url", "Address of the version manifest (or TDL_MANIFEST_URL).", "URL");
    const QCommandLineOption verbose("verbose", "Mirror the diagnostic log to standard error.");
    parser.addOptions({port, simulate, manifest, verbose});
    parser.process(application);

    if (parser.isSet(verbose)) {
        tdl::Log::setMirrorToStandardError(true);
    }
    tdl::AppDelegate delegate;
    delegate.updateWC().setManifestUrl(
        tdl::UpdateWindowController::manifestUrlSetting(parser.value(manifest)));
    delegate.setLaunchOptions({parser.value(port), parser.isSet(simulate)});
    delegate.window()->show();
    QTimer::singleShot(0, &delegate, [&delegate] { delegate.applicationDidFinishLaunching(); });
    return QApplication::exec();
}
