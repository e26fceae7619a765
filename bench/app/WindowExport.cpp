// SPDX-License-Identifier: GPL-3.0-or-later
// bench-window-export: the window's track export as a user runs it, for
// comparison with `tdl-cli track`. The window connects to the instrument on
// --port (a tdl-sim process, so that its memory is not counted here), the
// flight is chosen in the list, and Save Track… is pressed with a save dialog
// that answers --output at once. Prints the seconds from the press to the
// saved file. The window draws offscreen unless a display is set. With
// --listening-log the log's lines go to a socket of this process that a
// thread reads and drops, as a system log daemon would take them. With
// --until-scored the window stays until the logbook has scored the saved
// flight (its contest score, worked out in the background), and the seconds
// that took follow on a second line.
#include "ScriptedDialogs.h"
#include "ScriptedPrompt.h"
#include "WindowPage.h"
#include "app/AppDelegate.h"
#include "app/dialogs/SaveDialog.h"
#include "app/logbook/LogbookController.h"
#include "support/Log.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QRadioButton>
#include <QTcpServer>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

QUrl refusingManifestUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QString("http://127.0.0.1:%1/versions.xml").arg(port));
}

// A datagram socket the log writes to, read and dropped by a thread.
class ListeningLog {
public:
    ListeningLog() : path_("/tmp/bench-window-export-" + std::to_string(getpid()) + ".sock") {
        fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path_.copy(address.sun_path, sizeof address.sun_path - 1);
        if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            std::perror("bind");
        }
        reader_ = std::thread([this] { drain(); });
        tdl::Log::setSystemLogPath(path_);
    }
    ~ListeningLog() {
        stop_ = true;
        reader_.join();
        ::close(fd_);
        ::unlink(path_.c_str());
        std::fprintf(stderr, "system log: %zu datagrams, %zu bytes\n", datagrams_, bytes_);
    }
    ListeningLog(const ListeningLog&) = delete;
    ListeningLog& operator=(const ListeningLog&) = delete;

private:
    void drain() {
        std::vector<char> buffer(256 * 1024);
        while (!stop_) {
            pollfd watch{fd_, POLLIN, 0};
            if (::poll(&watch, 1, 20) <= 0) {
                continue;
            }
            const ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), 0);
            if (n > 0) {
                ++datagrams_;
                bytes_ += static_cast<std::size_t>(n);
            }
        }
    }

    std::string path_;
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::size_t datagrams_ = 0;
    std::size_t bytes_ = 0;
    std::thread reader_;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"port", "Serial device of the instrument.", "PATH"});
    parser.addOption({"flight", "Position of the flight in the list, from 1.", "N", "1"});
    parser.addOption({"format", "igc or kml.", "FORMAT", "igc"});
    parser.addOption({{"o", "output"}, "The file to save, without extension.", "FILE"});
    parser.addOption({"listening-log", "Log to a socket that this process reads."});
    parser.addOption({"until-scored", "Stay until the logbook has scored the saved flight."});
    parser.process(application);
    if (!parser.isSet("port") || !parser.isSet("output")) {
        std::fprintf(stderr, "usage: bench-window-export --port PATH -o FILE [--flight N] "
                             "[--format igc|kml] [--listening-log] [--until-scored]\n");
        return 2;
    }

    std::optional<ListeningLog> systemLog;
    if (parser.isSet("listening-log")) {
        systemLog.emplace();
    }
    tdl::AppDelegate delegate;
    const tdl::test::WindowPage page(delegate.window());
    auto prompt = std::make_unique<tdl::test::ScriptedPrompt>();
    prompt->echo = true;
    tdl::test::ScriptedPrompt* alerts = prompt.get();
    delegate.setPrompt(std::move(prompt));
    auto dialog = std::make_unique<tdl::test::ScriptedSaveDialog>();
    dialog->path = parser.value("output");
    delegate.setSaveDialog(std::move(dialog));
    delegate.updateWC().setManifestUrl(refusingManifestUrl());
    delegate.window()->show();
    delegate.applicationDidFinishLaunching();
    delegate.device()->tovrinDeviceMatchedAtBsdPath(parser.value("port").toStdString(), {});
    const int index = parser.value("flight").toInt() - 1;
    if (index < 0 || index >= page.logEntriesCombo()->count()) {
        std::fprintf(stderr, "the instrument lists %d flights\n", page.logEntriesCombo()->count());
        return 1;
    }
    page.logEntriesCombo()->setCurrentIndex(index);
    const char* radio = parser.value("format") == "kml" ? "kmlRadioButton" : "igcRadioButton";
    if (auto* button = delegate.window()->findChild<QRadioButton*>(radio)) {
        button->setChecked(true);
    }

    const auto start = std::chrono::steady_clock::now();
    delegate.downloadTracklog();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (!alerts->questions.empty()) {
        return 1;
    }
    std::printf("%.6f\n", elapsed.count());
    if (parser.isSet("until-scored")) {
        const auto* logbook = delegate.findChild<tdl::LogbookController*>();
        QElapsedTimer scoring;
        scoring.start();
        // The score starts from the event loop once the library has the file.
        while (logbook != nullptr && (scoring.elapsed() < 500 || logbook->scoring())) {
            QEventLoop pause;
            QTimer::singleShot(50, &pause, &QEventLoop::quit);
            pause.exec();
            if (scoring.elapsed() > 600'000) {
                std::fprintf(stderr, "the logbook was still scoring after 10 minutes\n");
                return 1;
            }
        }
        std::printf("%.6f\n", static_cast<double>(scoring.elapsed()) / 1000.0);
    }
    return 0;
}
