// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tdl {

// What a screen reader is told the views that paint themselves are: the
// charts a chart, the map a picture. Their names and descriptions (the
// figures in words) are the views' own.
class PaintedViewAccessible {
public:
    // Once for the application; the views call it as they are made.
    static void install();
};

} // namespace tdl
