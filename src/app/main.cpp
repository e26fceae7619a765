// SPDX-License-Identifier: GPL-3.0-or-later
// tdl: the application window.
#include "app/AppDelegate.h"
#include "app/WindowLanguage.h"
#include "support/Log.h"
#include "support/ProductInfo.h"
#include "support/qt/ProgramCommandLine.h"
#include "update/qt/ManifestCheck.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const QCommandLineOption port("port", "Open the instrument's serial device at PATH.", "PATH");
const QCommandLineOption simulate("simulate", "Connect to a built-in simulated instrument.");
const QCommandLineOption manifest("manifest-url",
                                  "Address of the version manifest (or TDL_MANIFEST_URL).", "URL");
const QCommandLineOption verbose("verbose", "Mirror the diagnostic log to standard error.");
const QCommandLineOption version = tdl::ProgramCommandLine::versionOption();

void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription("Desktop companion of the Tovrin flight instrument.");
    parser.addHelpOption();
    parser.addOption(version);
    parser.addOptions({port, simulate, manifest, verbose});
    parser.addPositionalArgument("files", "IGC files to open; the last one is shown.",
                                 "[FILE.igc...]");
}

// Help and version need no window system: answer them before one is
// looked for, so that they work on a console without a display.
bool asksForInformationOnly(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        for (const char* word : {"-h", "--help", "--help-all", "-V", "--version"}) {
            if (std::strcmp(argv[i], word) == 0) {
                return true;
            }
        }
    }
    return false;
}

// QApplication aborts when it finds no window system. A platform named on
// purpose (QT_QPA_PLATFORM=offscreen, -platform) is left to Qt.
bool hasWindowSystem(int argc, char** argv) {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

QString applicationId() {
    return QString::fromUtf8(tdl::ProductInfo::kApplicationId.data(),
                             static_cast<qsizetype>(tdl::ProductInfo::kApplicationId.size()));
}

// The icon theme's copy when the package installed one, else the sizes built
// into the program.
QIcon applicationIcon() {
    QIcon builtIn;
    // Named by their size in pixels (16.png, 24.png, ...). Smallest first:
    // the X11 window icon property takes sizes in order until it is full.
    QFileInfoList files = QDir(":/window-icon").entryInfoList(QDir::Files);
    const auto pixels = [](const QFileInfo& file) { return file.baseName().toInt(); };
    std::ranges::sort(files, {}, pixels);
    for (const QFileInfo& file : files) {
        builtIn.addFile(file.filePath(), QSize(pixels(file), pixels(file)));
    }
    return QIcon::fromTheme(applicationId(), builtIn);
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
    if (!hasWindowSystem(argc, argv)) {
        std::fputs("tdl: no display is set (DISPLAY or WAYLAND_DISPLAY); tdl-cli works without "
                   "one\n",
                   stderr);
        return 1;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName("TDL");
    QApplication::setApplicationVersion(TDL_VERSION_TEXT);
    QGuiApplication::setDesktopFileName(applicationId());
    QApplication::setWindowIcon(applicationIcon());
    QApplication::setQuitOnLastWindowClosed(
        tdl::AppDelegate::applicationShouldTerminateAfterLastWindowClosed());

    QCommandLineParser parser;
    describeOptions(parser);
    if (const std::optional<int> status =
            tdl::ProgramCommandLine::process(parser, QCoreApplication::arguments(), "tdl")) {
        return *status;
    }

    // After the command line, whose messages stay English like every
    // program's output.
    tdl::WindowLanguage::install(application, QLocale::system().uiLanguages());
    if (parser.isSet(verbose)) {
        tdl::Log::setMirrorToStandardError(true);
    }
    tdl::AppDelegate delegate;
    delegate.updateWC().setManifestUrl(
        tdl::ManifestCheck::manifestUrlSetting(parser.value(manifest)));
    delegate.setLaunchOptions({parser.value(port), parser.isSet(simulate)});
    delegate.window()->show();
    const QStringList files = parser.positionalArguments();
    QTimer::singleShot(0, &delegate, [&delegate, files] {
        delegate.applicationDidFinishLaunching();
        for (const QString& file : files) {
            delegate.openIgcFile(file);
        }
    });
    return QApplication::exec();
}
