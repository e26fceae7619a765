// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QString>

namespace tdl {

// A one-line label that, given less room than its text needs, ends the text
// in "…" rather than cutting a letter in half, and shows the whole text as
// its tooltip then. It asks the layout for no more than a few letters of
// width, so a long text never pushes the controls beside it. text() is the
// whole text.
class ElidingLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The text as it fits the label's width now.
    QString shownText() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

} // namespace tdl
