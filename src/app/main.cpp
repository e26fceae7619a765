// tdl: the application window.
#include "app/AppDelegate.h"
#include "support/Log.h"
#include "support/qt/ProgramCommandLine.h"
#include "update/qt/UpdateWindowController.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstring>

namespace {

const QCommandLineOption port("port", "Open the instrument's serial device at PATH.", "PATH");
const QCommandLineOption simulate("simulate", "Connect to a built-in simulated instrument.");
const QCommandLineOption manifest("manifest-url",
                                  "Address of the version manifest (or TDL_MANIFEST_URL).", "URL");
const QCommandLineOption verbose("verbose", "Mirror the diagnostic log to standard error.");

void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription("Desktop companion of the Tovrin flight instrument.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({port, simulate, manifest, verbose});
}

// Help and version need no window system: answer them before one is
// looked for, so that they work on a console without a display.
bool asksForInformationOnly(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        for (const char* word : {"-h", "--help", "--help-all", "-v", "-V", "--version"}) {
            if (std::strcmp(argv[i], word) == 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (asksForInformationOnly(argc, argv)) {
        QCoreApplication console(argc, argv);
        QCoreApplication::setApplicationName("tdl");
        QCoreApplication::setApplicationVersion(TDL_VERSION_TEXT);
        QCommandLineParser parser;
        describeOptions(parser);
        return tdl::ProgramCommandLine::process(parser, QCoreApplication::arguments(), "tdl")
            .value_or(0);
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName("TDL");
    QApplication::setApplicationVersion(TDL_VERSION_TEXT);
    QApplication::setQuitOnLastWindowClosed(
        tdl::AppDelegate::applicationShouldTerminateAfterLastWindowClosed());

    QCommandLineParser parser;
    describeOptions(parser);
    if (const std::optional<int> status =
            tdl::ProgramCommandLine::process(parser, QCoreApplication::arguments(), "tdl")) {
        return *status;
    }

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
