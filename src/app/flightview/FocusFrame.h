// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;
class QWidget;

namespace tdl {

// The keyboard focus on a view that paints itself (the map, the charts):
// a frame in the highlight colour, wide enough to see on a map, drawn when
// the view has the focus or the pane holding it has (the flight view, whose
// keys move the cursor on both).
class FocusFrame {
public:
    [[nodiscard]] static bool shown(const QWidget& view);
    static void draw(QPainter& painter, const QWidget& view);
};

} // namespace tdl
