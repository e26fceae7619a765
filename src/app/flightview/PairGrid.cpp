// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flightview/PairGrid.h"

#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace tdl {

// Arranges pairs of labels in a grid whose pairs a row follow the width. addPair() and
// resizeEvent() each choose a number and leave the placing to layOut(), which moves the existing
// labels about. names_ and values_ run in parallel, one index for one pair, and pairsARow_ holds
// the present arrangement so that an unchanged one costs nothing.
PairGrid::PairGrid(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(6);
    grid_->setVerticalSpacing(2);
}

QLabel* PairGrid::addPair(const QString& name, const QString& widestValue, bool boldValue) {
    auto* label = new QLabel(name + ":", this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* value = new QLabel(this);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (boldValue) {
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
    }
    // Measured after the font is set, since bold text runs wider, and rounded up so that no
    // fraction of a pixel is lost.
    value->setMinimumWidth(
        static_cast<int>(std::ceil(QFontMetricsF(value->font()).horizontalAdvance(widestValue))) +
        2);
    names_.push_back(label);
    values_.push_back(value);
    // Zero matches no arrangement, so layOut() cannot return early and leave the new pair out of
    // the grid.
    pairsARow_ = 0;
    layOut(std::min<int>(4, static_cast<int>(names_.size())));
    return value;
}

int PairGrid::pairWidth() const {
    int widest = 0;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        // Two spacings: one between name and value, one towards the next pair.
        widest = std::max(widest, names_[i]->sizeHint().width() + values_[i]->minimumWidth() +
                                      2 * grid_->horizontalSpacing());
    }
    return widest;
}

QSize PairGrid::minimumSizeHint() const {
    // One pair a row at the narrowest; the height is that of the rows now.
    return {pairWidth(), grid_->minimumSize().height()};
}

void PairGrid::resizeEvent(QResizeEvent* event) {
    const int room = event->size().width();
    const int pair = std::max(1, pairWidth());
    const int count = static_cast<int>(names_.size());
    int pairs = 1;
    // The largest number that fits wins: six pairs of 100 pixels in a room of 450 fail at 6 × 100
    // and pass at 4 × 100, so four go in a row.
    for (const int candidate : {count, 4, 2}) {
        if (candidate <= count && room >= candidate * pair) {
            pairs = candidate;
            break;
        }
    }
    layOut(pairs);
    QWidget::resizeEvent(event);
}

void PairGrid::layOut(int pairsARow) {
    if (pairsARow == pairsARow_ || pairsARow <= 0) {
        return;
    }
    pairsARow_ = pairsARow;
    // Without this, columns that only the former arrangement used would still take their share of
    // the width.
    for (int column = 0; column < grid_->columnCount(); ++column) {
        grid_->setColumnStretch(column, 0);
    }
    for (std::size_t i = 0; i < names_.size(); ++i) {
        grid_->removeWidget(names_[i]);
        grid_->removeWidget(values_[i]);
    }
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const int row = static_cast<int>(i) / pairsARow;
        // Each pair takes two columns: at four a row, index 5 goes to row 1, columns 2 and 3.
        const int column = 2 * (static_cast<int>(i) % pairsARow);
        grid_->addWidget(names_[i], row, column);
        grid_->addWidget(values_[i], row, column + 1);
        grid_->setColumnStretch(column + 1, 1);
    }
    updateGeometry();
}

} // namespace tdl
