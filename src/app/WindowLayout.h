// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QDockWidget;
class QMainWindow;
class QSplitter;
class QWidget;

namespace tdl {

// The main window's arrangement: the flight in the main area, the
// instrument panel (compact, its sky behind it) at the left with the
// flights table below it, in splits the pilot sizes and the window
// remembers. The window opens within the screen and never resizes itself
// afterwards.
class WindowLayout {
public:
    // Takes `panel` (the window's central widget so far) into a dock of
    // its own at the left, without a title bar; `flights` goes below it.
    static QDockWidget* arrange(QMainWindow* window, QWidget* panel, QDockWidget* flights);
    // The size and place of the last run, the splits included, within the
    // screen; the first time, most of the screen.
    static void restore(QMainWindow* window, QSplitter* viewSplitter);
    static void save(const QMainWindow* window, const QSplitter* viewSplitter);
    // Once shown, its frame known: the window with its frame within the
    // screen (the window manager's frame is not known before).
    static void fitFrameWithinScreen(QMainWindow* window);
    // Most of `available`, in its middle.
    [[nodiscard]] static QRect firstGeometry(const QRect& available);
    // `wanted` moved and cut to lie within `available`.
    [[nodiscard]] static QRect withinScreen(const QRect& wanted, const QRect& available);
};

} // namespace tdl
