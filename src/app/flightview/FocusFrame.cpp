// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flightview/FocusFrame.h"

#include <QApplication>
#include <QPainter>
#include <QPen>
#include <QWidget>

namespace tdl {

// False when no widget of the application has the focus.
bool FocusFrame::shown(const QWidget& view) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == &view || focus->isAncestorOf(&view));
}

void FocusFrame::draw(QPainter& painter, const QWidget& view) {
    if (!shown(view)) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    QPen pen(view.palette().color(QPalette::Highlight), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The pen is 2 wide and centred on its line, so the rectangle moves in by 1: in a view 100
    // wide the left stroke covers 0 to 2 and none is cut off.
    painter.drawRect(QRectF(view.rect()).adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace tdl
