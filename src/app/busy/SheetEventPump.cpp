// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/busy/SheetEventPump.h"

#include "app/busy/UserInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tdl {

// While this object lives, its filter on the application drops user input outside the sheet and
// refuses to close the main window. The work calls pump() between its steps, and the filter sorts
// the events processed there.
SheetEventPump::SheetEventPump(QWidget* sheet, QWidget* window) : sheet_(sheet), window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

SheetEventPump::~SheetEventPump() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void SheetEventPump::pump() {
    // The timer is invalid until the first turn, so the first call processes events at once.
    if (sinceLast_.isValid() && sinceLast_.elapsed() < static_cast<qint64>(kInterval.count())) {
        return;
    }
    pumpNow();
}

void SheetEventPump::pumpNow() {
    // No time limit is given here.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    sinceLast_.start();
}

bool SheetEventPump::belongsToSheet(QObject* object) const {
    if (!sheet_) {
        return false;
    }
    if (auto* widget = qobject_cast<QWidget*>(object)) {
        // isAncestorOf() stops at window boundaries: a dialog opened from the sheet does not count
        // as part of it.
        return widget == sheet_ || sheet_->isAncestorOf(widget);
    }
    if (auto* window = qobject_cast<QWindow*>(object)) {
        return window == sheet_->windowHandle();
    }
    return false;
}

bool SheetEventPump::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && !belongsToSheet(watched)) {
        const bool mainWindow =
            watched == window_ || (window_ && watched == window_->windowHandle());
        // A close of any other window is no user input either and goes on to its receiver.
        if (mainWindow) {
            event->ignore();
            return true;
        }
    }
    if (isUserInput(event->type()) && !belongsToSheet(watched)) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tdl
