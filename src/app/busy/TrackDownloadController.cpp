// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/busy/TrackDownloadController.h"

#include "app/busy/TrackDownloadSheet.h"
#include "app/busy/UserInput.h"
#include "protocol/TovrinDevice.h"
#include "support/Log.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace tdl {
namespace {

// The longest one processing of events runs before the next sector is
// asked for; the instrument waits meanwhile.
constexpr int kEventTimeMs = 10;

} // namespace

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
    device_ = &device;
    flightNumber_ = flightNumber;
    cancelled_ = false;
    quit_ = false;
    sinceStart_.start();
    sinceEvents_.start();
    progress_.emplace(durationSeconds);
    qApp->installEventFilter(this);
    std::optional<DownloadedFlight> flight =
        DownloadedFlight::download(device, flightNumber, std::move(pilotData), *this);
    progress_.reset();
    if (!cancelled_ && !quit_ && sheet_ && sheet_->isAskingToQuit()) {
        awaitAnswer();
    }
    qApp->removeEventFilter(this);
    if (sheet_) {
        sheet_->hide();
    }
    device_ = nullptr;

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

void TrackDownloadController::progressed(const OperationProgress& progress) {
    progress_->advance(progress.data);
    emit bytesReceived(static_cast<qulonglong>(progress.done));
    afterSector(*progress_);
}

void TrackDownloadController::wait(std::chrono::milliseconds duration) {
    QEventLoop waited;
    QTimer::singleShot(duration, &waited, &QEventLoop::quit);
    waited.exec();
}

void TrackDownloadController::afterSector(const TrackDownloadProgress& progress) {
    if (sinceEvents_.elapsed() < kEventInterval.count()) {
        return;
    }
    if (!sheet_ || !sheet_->isVisible()) {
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
                left = QString::fromStdString(TrackDownloadProgress::timeLeftText(*seconds));
            }
        }
        if (!cancelled_ && !quit_) {
            sheet_->showProgress(percent, progress.bytes(), left);
        }
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, kEventTimeMs);
    sinceEvents_.start();
}

void TrackDownloadController::showSheet() {
    if (!sheet_) {
        sheet_ = new TrackDownloadSheet(window_);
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
    showSheet();
    sheet_->askToQuit();
}

void TrackDownloadController::stop() {
    if (sheet_) {
        sheet_->showStopping();
    }
}

void TrackDownloadController::awaitAnswer() {
    QEventLoop answered;
    for (const auto signal :
         {&TrackDownloadSheet::cancelRequested, &TrackDownloadSheet::quitConfirmed,
          &TrackDownloadSheet::continueChosen}) {
        connect(sheet_, signal, &answered, &QEventLoop::quit);
    }
    connect(sheet_, &QObject::destroyed, &answered, &QEventLoop::quit);
    answered.exec();
}

bool TrackDownloadController::mayTakeInput(QObject* watched) const {
    if (std::find(allowed_.begin(), allowed_.end(), watched) != allowed_.end()) {
        return true;
    }
    if (!sheet_) {
        return false;
    }
    if (const auto* window = qobject_cast<QWindow*>(watched)) {
        return window == sheet_->windowHandle();
    }
    for (const QObject* object = watched; object != nullptr; object = object->parent()) {
        if (object == sheet_) {
            return true;
        }
    }
    return false;
}

bool TrackDownloadController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && watched == window_) {
        event->ignore();
        requestQuit();
        return true;
    }
    if (isUserInput(event->type()) && !mayTakeInput(watched)) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tdl
