// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/DownloadedFlight.h"
#include "protocol/PilotDataExchange.h"
#include "protocol/TrackDownloadProgress.h"
#include "support/LongOperation.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace tdl {

class TovrinDevice;
class TrackDownloadSheet;

// Runs a track download for the window without freezing it. The exchange
// stays on the main thread and blocks it, but between sectors, at most
// every kEventInterval, the pending events are processed: the window
// paints, and the sheet (shown once the download has taken kSheetDelay)
// takes its input. All other input to the window is dropped while the
// download runs, so that no second command starts in the middle of it; only
// the Quit command goes through. A close request of the window (its close
// button, Quit) is held and asked about on the sheet: "Quit" stops the
// download, which then ends as Quit.
//
// The sheet is not modal in Qt's sense: Qt drops a window manager's close
// request to a window that a modal one blocks, and that request is to be
// asked about. It stays above the window as its dialog.
//
// Processing events does not deliver hot-plug notices (they wait for the
// main loop's top level, which a nested processing never reaches); the
// caller holds anything else that must not run in between (isRunning()).
// A wait the download asks for runs the event loop meanwhile. Main thread
// only.
class TrackDownloadController final : public QObject, private LongOperation {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kSheetDelay{500};
    static constexpr std::chrono::milliseconds kEventInterval{100};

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
    // After each sector of the download under way.
    void bytesReceived(qulonglong bytesSoFar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void progressed(const OperationProgress& progress) override;
    [[nodiscard]] bool cancelled() const override { return cancelled_ || quit_; }
    void wait(std::chrono::milliseconds duration) override;

    void afterSector(const TrackDownloadProgress& progress);
    void showSheet();
    void requestQuit();
    void stop();
    [[nodiscard]] bool mayTakeInput(QObject* watched) const;
    // The download ended under the question: its answer decides.
    void awaitAnswer();

    QWidget* window_;
    QPointer<TrackDownloadSheet> sheet_;
    std::vector<QObject*> allowed_;
    TovrinDevice* device_ = nullptr;
    std::int64_t flightNumber_ = 0;
    std::optional<TrackDownloadProgress> progress_;
    QElapsedTimer sinceStart_;
    QElapsedTimer sinceEvents_;
    bool cancelled_ = false;
    bool quit_ = false;
};

} // namespace tdl
