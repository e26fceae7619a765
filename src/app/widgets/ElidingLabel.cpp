// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/ElidingLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace tdl {

namespace {

// Shortens the text only when it is painted and leaves text() whole, so that one measurement,
// shownText(), decides both what is drawn and whether a tooltip is needed.
constexpr int kMinimumLetters = 6;

} // namespace

QString ElidingLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize ElidingLabel::minimumSizeHint() const {
    const QSize full = QLabel::minimumSizeHint();
    const int narrow = fontMetrics().averageCharWidth() * kMinimumLetters;
    // A text narrower than six average letters asks only for its own width.
    return {std::min(full.width(), narrow), full.height()};
}

void ElidingLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

bool ElidingLabel::event(QEvent* event) {
    // A tooltip set on the label takes precedence and is left to QLabel, as is a text that fits.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && shownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

} // namespace tdl
