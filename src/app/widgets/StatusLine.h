// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/widgets/ElidingLabel.h"

#include <QString>

namespace tdl {

// The window's status line: a one-line eliding label that a screen reader
// knows as a status bar. Each new message is announced as the name of that
// status bar changing, which is what screen readers speak of a status bar
// without moving the focus.
class StatusLine : public ElidingLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Shows `text` at once (a long operation may keep the event loop busy
    // next) and announces it; an empty text clears the line in silence.
    void showMessage(const QString& text);
};

} // namespace tdl
