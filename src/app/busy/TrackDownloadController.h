// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/DownloadedFlight.h"
#include "protocol/PilotDataExchange.h"
#include "protocol/TrackDownloadProgress.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace tdl {

class BusyWindowGuard;
class TovrinDevice;
struct OperationProgress;
class TrackDownloadSheet;

// Runs a track download for the window without freezing it. The exchange
// stays on the main thread and blocks it, but between sectors the window's
// busy guard processes the pending events at its rate: the window paints,
// and the sheet (shown once the download has taken kSheetDelay) takes its
// input. All other input to the window is dropped while the download runs,
// so that no second command starts in the middle of it; only the Quit
// command goes through. A close request of the window (its close button,
// Quit) is held and asked about on the sheet: "Quit" stops the download,
// which then ends as Quit.
//
// The sheet is not modal in Qt's sense: Qt drops a window manager's close
// request to a window that a modal one blocks, and that request is to be
// asked about. It stays above the window as its dialog.
//
// Processing events does not deliver hot-plug notices (they wait for the
// main loop's top level, which a nested processing never reaches); the
// caller holds anything else that must not run in between (isRunning()).
// The guard is the download's operation: a wait the download asks for keeps
// the window painting meanwhile. Main thread only.
class TrackDownloadController final : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kSheetDelay{500};

    enum class Outcome { Downloaded, Failed, Cancelled, Quit };
    struct Result {
        Outcome outcome = Outcome::Failed;
        std::optional<DownloadedFlight> flight; // when Downloaded
    };

    // The sheet goes on `window`, whose close requests it answers.
    TrackDownloadController(QWidget* window, QObject* parent);
    ~TrackDownloadController() override;

    // An object of the window whose input goes through during a download
    // (the Quit command).
    void allowDuringDownload(QObject* object) { allowed_.push_back(object); }

    // Downloads the track of `flightNumber`. `durationSeconds` is the
    // logbook's duration of the flight (0 when unknown: the share is not
    // shown).
    Result run(TovrinDevice& device, std::int64_t flightNumber, double durationSeconds,
               PilotDataRead pilotData);

    [[nodiscard]] bool isRunning() const { return device_ != nullptr; }
    // Null before the first long download.
    TrackDownloadSheet* sheet() const;

signals:
    // While the download runs, at the guard's rate: the bytes received.
    void bytesReceived(qulonglong bytesSoFar);

private:
    void afterSector(const OperationProgress& progress);
    void showSheet();
    void requestQuit();
    void stop();
    // The download ended under the question: its answer decides.
    void awaitAnswer();

    QWidget* window_;
    QPointer<TrackDownloadSheet> sheet_;
    std::vector<QObject*> allowed_;
    TovrinDevice* device_ = nullptr;
    std::int64_t flightNumber_ = 0;
    std::optional<TrackDownloadProgress> progress_;
    QElapsedTimer sinceStart_;
    // The guard of the download running; null otherwise.
    BusyWindowGuard* guard_ = nullptr;
    bool cancelled_ = false;
    bool quit_ = false;
};

} // namespace tdl
