// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QScrollArea>
#include <QSizeF>

namespace tdl {

// A frameless scroll area around one part of the window that asks the
// layout for its contents' whole minimum size as long as that takes at most
// `share` of the screen, and scrolls beyond: with large text on a small
// screen the part scrolls rather than squeezing its controls over each
// other, and elsewhere it is laid out as if there were no scroll area. It is
// no Tab stop; the controls inside are.
class ScreenBoundScrollArea : public QScrollArea {
    Q_OBJECT

public:
    ScreenBoundScrollArea(QWidget* contents, QSizeF share, QWidget* parent = nullptr);

    // Below this part in the window's column, `below` keeps at least its
    // least height on the screen, with the window's menu bar and frame:
    // on a small screen the part scrolls sooner rather than lie over it.
    void leaveRoomFor(QWidget* below);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QSize bound() const;
    // The contents fill the room and shrink to their minimum before they
    // scroll (a resizable scroll area would give words that wrap the height
    // they prefer instead).
    void fitContents();

    QSizeF share_;
    QPointer<QWidget> below_;
};

} // namespace tdl
