// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/busy/TrackDownloadController.h"

#include "app/busy/BusyWindowGuard.h"
#include "app/busy/TrackDownloadSheet.h"
#include "protocol/TovrinDevice.h"
#include "support/Log.h"

#include <QEventLoop>

namespace tdl {
// Runs one download as a blocking call and steers it from callbacks within that call. run() sets
// up the state and the guard; the guard reports sectors to afterSector(), which shows the sheet
// late and fills it. The sheet's signals arrive while the guard processes events: they set
// cancelled_ or quit_ and ask the guard to stop. Once the download returns, run() turns these
// flags and the flight into a result.
TrackDownloadController::TrackDownloadController(QWidget* window, QObject* parent)
    : QObject(parent), window_(window) {}

TrackDownloadController::~TrackDownloadController() = default;

TrackDownloadSheet* TrackDownloadController::sheet() const {
    return sheet_;
}

TrackDownloadController::Result TrackDownloadController::run(TovrinDevice& device,
                                                             std::int64_t flightNumber,
                                                             double durationSeconds,
                                                             PilotDataRead pilotData) {
    // From here isRunning() is true, until device_ is cleared below.
    device_ = &device;
    flightNumber_ = flightNumber;
    cancelled_ = false;
    quit_ = false;
    sinceStart_.start();
    progress_.emplace(durationSeconds);
    BusyWindowGuard guard(window_, BusyWindowGuard::OnClose::Ask);
    for (QObject* object : allowed_) {
        guard.allow(object);
    }
    // Null before the first sheet exists; showSheet() hands it over then. A sheet of an earlier
    // download is used again.
    guard.setSheet(sheet_);
    guard.setCloseQuestion([this] { requestQuit(); });
    guard.setProgress([this](const OperationProgress& progress) { afterSector(progress); });
    guard_ = &guard;
    std::optional<DownloadedFlight> flight =
        DownloadedFlight::download(device, flightNumber, std::move(pilotData), guard);
    progress_.reset();
    // The last sector may arrive while the question is still open. The guard still lives here, so
    // only the sheet and the allowed objects take input during the wait.
    if (!cancelled_ && !quit_ && sheet_ && sheet_->isAskingToQuit()) {
        awaitAnswer();
    }
    guard_ = nullptr;
    if (sheet_) {
        sheet_->hide();
    }
    device_ = nullptr;

    // The flags come before the flight: a track received whole is still dropped when the pilot
    // answers with Quit.
    if (quit_) {
        Log::writef("Save Track of flight %lld given up for quitting",
                    static_cast<long long>(flightNumber));
        return {Outcome::Quit, std::nullopt};
    }
    if (cancelled_) {
        Log::writef("Save Track of flight %lld cancelled", static_cast<long long>(flightNumber));
        return {Outcome::Cancelled, std::nullopt};
    }
    if (!flight) {
        return {Outcome::Failed, std::nullopt};
    }
    return {Outcome::Downloaded, std::move(flight)};
}

void TrackDownloadController::afterSector(const OperationProgress& sector) {
    progress_->advance(sector.data);
    emit bytesReceived(static_cast<qulonglong>(sector.done));
    const TrackDownloadProgress& progress = *progress_;
    if (!sheet_ || !sheet_->isVisible()) {
        // Checked only when a report comes through, so the sheet appears with the first one at 500
        // ms or later and is filled in the same pass.
        if (sinceStart_.elapsed() >= kSheetDelay.count()) {
            showSheet();
        }
    }
    if (sheet_ && sheet_->isVisible()) {
        const std::optional<int> percent = progress.percentDone();
        QString left;
        if (percent) {
            const std::optional<std::int64_t> seconds = TrackDownloadProgress::secondsLeft(
                *percent, std::chrono::milliseconds(sinceStart_.elapsed()));
            if (seconds) {
                left = tr("%1 left").arg(
                    QString::fromStdString(TrackDownloadProgress::clockText(*seconds)));
            }
        }
        // After a stop, reports may still come in; showing them would overwrite the sheet's text
        // about stopping.
        if (!cancelled_ && !quit_) {
            sheet_->showProgress(percent, progress.bytes(), left);
        }
    }
}

void TrackDownloadController::showSheet() {
    // Created and connected once, then kept, so a second download does not connect the signals
    // twice.
    if (!sheet_) {
        sheet_ = new TrackDownloadSheet(window_);
        if (guard_ != nullptr) {
            guard_->setSheet(sheet_);
        }
        connect(sheet_, &TrackDownloadSheet::cancelRequested, this, [this] {
            cancelled_ = true;
            stop();
        });
        connect(sheet_, &TrackDownloadSheet::quitConfirmed, this, [this] {
            quit_ = true;
            stop();
        });
        connect(sheet_, &TrackDownloadSheet::quitRequested, this,
                &TrackDownloadController::requestQuit);
    }
    // begin() on a visible sheet would hide an open question and reset the progress shown.
    if (sheet_->isVisible()) {
        return;
    }
    sheet_->begin(flightNumber_);
    sheet_->show();
    sheet_->activateWindow();
}

void TrackDownloadController::requestQuit() {
    if (!isRunning()) {
        return;
    }
    // Brings the sheet up even before kSheetDelay has passed, since the question needs it.
    showSheet();
    sheet_->askToQuit();
}

void TrackDownloadController::stop() {
    // The guard only notes the wish; the download returns by itself later.
    if (guard_ != nullptr) {
        guard_->cancel();
    }
    if (sheet_) {
        sheet_->showStopping();
    }
}

void TrackDownloadController::awaitAnswer() {
    QEventLoop answered;
    for (const auto signal :
         {&TrackDownloadSheet::cancelRequested, &TrackDownloadSheet::quitConfirmed,
          &TrackDownloadSheet::continueChosen}) {
        // Continue leaves both flags false, so run() hands back the flight. The other two answers
        // also reach the slots from showSheet() that set the flags.
        connect(sheet_, signal, &answered, &QEventLoop::quit);
    }
    // Without this, a sheet destroyed during the wait would leave the loop with no answer to end
    // it.
    connect(sheet_, &QObject::destroyed, &answered, &QEventLoop::quit);
    answered.exec();
}

} // namespace tdl
