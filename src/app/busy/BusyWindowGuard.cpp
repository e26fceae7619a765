// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/busy/BusyWindowGuard.h"

#include "app/busy/UserInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tdl {

// An event filter on the application object sees the events of the main thread's objects before
// they are delivered, so dropping input and holding back a close need no help from the window. The
// long work drives the rest: it calls progressed() or wait(), events are processed inside those
// calls, and the filter judges them there. sinceEvents_ is the shared clock that spaces the turns.
BusyWindowGuard::BusyWindowGuard(QWidget* window, OnClose onClose)
    : window_(window), onClose_(onClose) {
    // The first turn of the events comes an interval into the work.
    sinceEvents_.start();
    QCoreApplication::instance()->installEventFilter(this);
}

BusyWindowGuard::~BusyWindowGuard() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool BusyWindowGuard::due() const {
    return sinceEvents_.elapsed() >= static_cast<qint64>(kInterval.count());
}

void BusyWindowGuard::pump() {
    if (due()) {
        pumpNow();
    }
}

void BusyWindowGuard::pumpNow() {
    // AllEvents includes user input; eventFilter() decides what of it gets through.
    QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(kEventTime.count()));
    sinceEvents_.start();
}

// The callback runs before the events, so what it changes can be painted in the same turn. Reports
// at 40, 80 and 120 ms lead to one showing, at 120.
void BusyWindowGuard::progressed(const OperationProgress& progress) {
    if (!due()) {
        return;
    }
    if (progress_) {
        progress_(progress);
    }
    pumpNow();
}

void BusyWindowGuard::wait(std::chrono::milliseconds duration) {
    QEventLoop waiting;
    QTimer::singleShot(duration, &waiting, &QEventLoop::quit);
    // A full event loop sleeps between events. cancel() only sets a flag and does not shorten the
    // wait.
    waiting.exec();
    sinceEvents_.start();
}

bool BusyWindowGuard::isWindow(QObject* watched) const {
    return window_ && (watched == window_ || watched == window_->windowHandle());
}

bool BusyWindowGuard::mayTakeInput(QObject* watched) const {
    if (std::find(allowed_.begin(), allowed_.end(), watched) != allowed_.end()) {
        return true;
    }
    if (!sheet_) {
        return false;
    }
    // Input reaches the native window first and its widgets afterwards, so both must pass.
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

bool BusyWindowGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && isWindow(watched)) {
        event->ignore();
        if (onClose_ == OnClose::Ask && closeQuestion_) {
            closeQuestion_();
        }
        // True ends delivery here: the window's own close handling does not run.
        return true;
    }
    if (isUserInput(event->type()) && !mayTakeInput(watched)) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tdl
