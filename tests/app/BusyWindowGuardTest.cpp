// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/busy/BusyWindowGuard.h"

#include "PaintCounter.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace tdl {
namespace {

// Counts the key presses that reach it.
class KeyTarget final : public QPushButton {
public:
    using QPushButton::QPushButton;
    // Set back to 0 by the test before each case, since the same targets serve throughout.
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        ++presses;
        // An accepted key press stops here; an ignored one would be passed on to the parent
        // widget.
        event->accept();
    }
};

// sendEvent() delivers before it returns and needs neither focus nor an active window, so the
// count can be checked right after the call. Event filters still see the press.
void pressKey(QObject* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(target, &press);
}

TEST(BusyWindowGuard, OnlyTheSheetAndWhatIsAllowedTakeInput) {
    QMainWindow window;
    auto* button = new KeyTarget("Save", &window);
    // Qt::Dialog makes the sheet a top-level window of its own although it has a parent, so its
    // button is not simply another control inside the main window.
    auto* sheet = new QWidget(&window, Qt::Dialog);
    auto* sheetButton = new KeyTarget("Cancel", sheet);
    auto* quit = new KeyTarget("Quit", &window);
    window.show();
    sheet->show();
    struct Case {
        const char* name;
        KeyTarget* target;
        int pressesDuring;
    };
    // "Quit" sits in the blocked window just like "Save"; what sets the two apart is the allow()
    // call.
    const Case cases[] = {
        {"a control of the window", button, 0},
        {"a control of the sheet", sheetButton, 1},
        {"an object allowed", quit, 1},
    };
    for (const Case& c : cases) {
        c.target->presses = 0;
        {
            BusyWindowGuard guard(&window, BusyWindowGuard::OnClose::Refuse);
            guard.setSheet(sheet);
            guard.allow(quit);
            pressKey(c.target);
            EXPECT_EQ(c.target->presses, c.pressesDuring) << c.name;
        }
        // The guard has gone out of scope, so the press has to arrive whatever happened before:
        // "Save" goes from 0 to 1, "Cancel" and "Quit" from 1 to 2.
        pressKey(c.target);
        EXPECT_EQ(c.target->presses, c.pressesDuring + 1) << c.name << ", after the work";
    }
}

TEST(BusyWindowGuard, ACloseRequestIsRefusedOrAskedAbout) {
    struct Case {
        BusyWindowGuard::OnClose onClose;
        int questions;
    };
    for (const Case c :
         {Case{BusyWindowGuard::OnClose::Refuse, 0}, Case{BusyWindowGuard::OnClose::Ask, 1}}) {
        // A fresh window for each case, because the last step of a case really closes it.
        QMainWindow window;
        window.show();
        int asked = 0;
        {
            BusyWindowGuard guard(&window, c.onClose);
            guard.setCloseQuestion([&asked] { ++asked; });
            // Under either policy the close fails while the guard lives; Ask differs in calling
            // the question once, without waiting for an answer to close the window.
            EXPECT_FALSE(window.close());
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(asked, c.questions);
        }
        // With the guard gone the window closes without another question, so the count stays at 0
        // or 1.
        EXPECT_TRUE(window.close());
        EXPECT_EQ(asked, c.questions);
    }
}

TEST(BusyWindowGuard, ProgressPaintsTheWindowAtABoundedRate) {
    QMainWindow window;
    window.resize(200, 100);
    window.show();
    // Handles the events of the first showing before the counter is attached, so that those paints
    // are not counted.
    QApplication::processEvents();
    test::PaintCounter paints(&window);
    int shown = 0;
    QElapsedTimer running;
    {
        BusyWindowGuard guard(&window, BusyWindowGuard::OnClose::Refuse);
        guard.setProgress([&shown](const OperationProgress&) { ++shown; });
        running.start();
        // Progress far more often than the interval, as sectors come.
        while (running.elapsed() < 350) {
            // update() merely marks the window for repainting. No event loop runs here, so a paint
            // can come about only through the guard, which is why paints may not exceed the
            // progress calls.
            window.update();
            guard.progressed({});
        }
    }
    // Read after the guard's end, so time spent in its destructor counts too. The division rounds
    // down: with an interval of 100 ms, for instance, 350 ms would permit 3 progress calls.
    const qint64 intervals = running.elapsed() / BusyWindowGuard::kInterval.count();
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, intervals);
    EXPECT_GE(paints.paints, 1);
    EXPECT_LE(paints.paints, shown);
}

TEST(BusyWindowGuard, AWaitKeepsTheEventsGoingAndAStopIsSeen) {
    QMainWindow window;
    BusyWindowGuard guard(&window, BusyWindowGuard::OnClose::Refuse);
    bool fired = false;
    // A single-shot timer needs a running event loop. If wait() merely slept for its 60 ms, the
    // timer due after 10 ms would not have fired when it returned.
    QTimer::singleShot(10, [&fired] { fired = true; });
    guard.wait(std::chrono::milliseconds(60));
    EXPECT_TRUE(fired);
    // A wait that runs its full time does not count as cancelled; that takes a call of cancel().
    EXPECT_FALSE(guard.cancelled());
    guard.cancel();
    EXPECT_TRUE(guard.cancelled());
}

} // namespace
} // namespace tdl
