// tdl-screenshots: renders the main window, disconnected and connected to
// the built-in simulated instrument, into PNG files (offscreen). The scale
// comes from QT_SCALE_FACTOR; --dark uses a dark palette.
#include "app/AppDelegate.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QHostAddress>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QTcpServer>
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

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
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
                    render(folder, "main-window-connected" + end, true);
    return ok ? 0 : 1;
}
