// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <chrono>

class QWidget;

namespace tdl {

// Keeps the window painted while long work (exchanges) runs on the main
// thread under a sheet, and lets the pilot use the sheet's own controls
// (its Cancel) and nothing else: for as long as it lives, user input to any
// other window is dropped and closing the main window is refused.
//
// Events are processed at most once per interval. Hot-plug notices stay
// held meanwhile: the notification pump hands them over only when the main
// loop is about to sleep at its top level, which processing pending events
// never does.
class SheetEventPump final : public QObject {
public:
    static constexpr std::chrono::milliseconds kInterval{100};

    SheetEventPump(QWidget* sheet, QWidget* window);
    ~SheetEventPump() override;
    SheetEventPump(const SheetEventPump&) = delete;
    SheetEventPump& operator=(const SheetEventPump&) = delete;

    // Processes the pending events when an interval has passed since the
    // last time.
    void pump();
    // Processes them now.
    void pumpNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool belongsToSheet(QObject* object) const;

    QPointer<QWidget> sheet_;
    QPointer<QWidget> window_;
    QElapsedTimer sinceLast_;
};

} // namespace tdl
