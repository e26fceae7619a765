// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flights/FlightListDelegate.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <algorithm>

namespace tdl {

namespace {

// Pads flight titles with leading spaces so that their first colons line up in the pop-up. For
// each row drawn, displayText() measures the longest part before a colon among the combo's titles,
// then alignedTitle() fills up the difference: beside a "12:" title, a "9:" title gets one space.
// A title without a colon counts as length 0.
qsizetype numberPartLength(const QString& title) {
    const qsizetype colon = title.indexOf(':');
    return colon < 0 ? 0 : colon;
}

} // namespace

void FlightListDelegate::install(QComboBox* combo) {
    combo->setItemDelegate(new FlightListDelegate(combo));
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A font sized in pixels reports a point size of -1, which setPointSizeF() does not accept.
    if (combo->font().pointSizeF() > 0) {
        font.setPointSizeF(combo->font().pointSizeF());
    }
    combo->view()->setFont(font);
}

FlightListDelegate::FlightListDelegate(QComboBox* combo)
    : QStyledItemDelegate(combo), combo_(combo) {}

QString FlightListDelegate::alignedTitle(const QString& title, qsizetype width) {
    const qsizetype padding = width - numberPartLength(title);
    return padding > 0 ? QString(padding, ' ') + title : title;
}

// Measured afresh at each call, so added or removed titles need no notification.
qsizetype FlightListDelegate::numberWidth() const {
    qsizetype widest = 0;
    for (int i = 0; i < combo_->count(); ++i) {
        widest = std::max(widest, numberPartLength(combo_->itemText(i)));
    }
    return widest;
}

QString FlightListDelegate::displayText(const QVariant& value, const QLocale& locale) const {
    return alignedTitle(QStyledItemDelegate::displayText(value, locale), numberWidth());
}

} // namespace tdl
