// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/LongOperation.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <vector>

class QWidget;

namespace tdl {

// Keeps the window alive while long work (exchanges with the instrument)
// runs on the main thread under a sheet, for as long as it lives:
// - painting: pending events are processed at most once per interval, each
//   time for at most a few milliseconds, since the instrument waits
//   meanwhile;
// - input: user input to anything but the sheet (and the objects allowed
//   explicitly, such as the Quit command) is dropped, so that no second
//   command starts in the middle of the work;
// - closing: a close request of the window is refused, or held and handed
//   to a question (the sheet asks whether to quit).
// It is the window's side of the seam for long work: progress reported is
// shown (when an interval has passed) and followed by a turn of the events,
// a stop is asked for through cancel(), and a wait keeps painting.
//
// Hot-plug notices stay held meanwhile: the notification pump hands them
// over only when the main loop is about to sleep at its top level, which
// processing pending events never does.
class BusyWindowGuard final : public QObject, public LongOperation {
public:
    static constexpr std::chrono::milliseconds kInterval{100};
    // The longest one processing of events runs.
    static constexpr std::chrono::milliseconds kEventTime{10};

    enum class OnClose {
        Refuse, // a close request of the window is dropped
        Ask,    // it is dropped and the close question is asked
    };
    using Progress = std::function<void(const OperationProgress& progress)>;

    BusyWindowGuard(QWidget* window, OnClose onClose);
    ~BusyWindowGuard() override;
    BusyWindowGuard(const BusyWindowGuard&) = delete;
    BusyWindowGuard& operator=(const BusyWindowGuard&) = delete;

    // The sheet whose controls take input; may come once the work runs.
    void setSheet(QWidget* sheet) { sheet_ = sheet; }
    // An object outside the sheet whose input goes through.
    void allow(QObject* object) { allowed_.push_back(object); }
    // Asked on a close request of the window under OnClose::Ask.
    void setCloseQuestion(std::function<void()> ask) { closeQuestion_ = std::move(ask); }
    // Shows the progress reported, when an interval has passed.
    void setProgress(Progress progress) { progress_ = std::move(progress); }

    // True when an interval has passed since events were last processed.
    [[nodiscard]] bool due() const;
    // Processes the pending events when an interval has passed.
    void pump();
    // Processes them now.
    void pumpNow();
    // The work is to stop at its next step.
    void cancel() { cancelled_ = true; }

    void progressed(const OperationProgress& progress) override;
    [[nodiscard]] bool cancelled() const override { return cancelled_; }
    // Waits with the window painting and the sheet taking input.
    void wait(std::chrono::milliseconds duration) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool mayTakeInput(QObject* watched) const;
    [[nodiscard]] bool isWindow(QObject* watched) const;

    QPointer<QWidget> window_;
    OnClose onClose_;
    QPointer<QWidget> sheet_;
    std::vector<QObject*> allowed_;
    std::function<void()> closeQuestion_;
    Progress progress_;
    QElapsedTimer sinceEvents_;
    bool cancelled_ = false;
};

} // namespace tdl
