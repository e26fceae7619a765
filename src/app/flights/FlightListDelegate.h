// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

class QComboBox;

namespace tdl {

// Draws the flight pop-up's rows in a fixed-width font with the flight
// numbers right-aligned, so that the dates and times stay in columns past
// flight 9. Only the drawing changes: the items keep their titles.
class FlightListDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // Gives `combo`'s pop-up this delegate and a fixed-width font.
    static void install(QComboBox* combo);

    explicit FlightListDelegate(QComboBox* combo);

    // `title` with spaces before its number part, so that the part fills
    // `width` characters.
    static QString alignedTitle(const QString& title, qsizetype width);

    QString displayText(const QVariant& value, const QLocale& locale) const override;

private:
    // The longest number part among the combo's titles.
    qsizetype numberWidth() const;

    QComboBox* combo_;
};

} // namespace tdl
