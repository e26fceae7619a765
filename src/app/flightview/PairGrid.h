// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QGridLayout;
class QLabel;

namespace tdl {

// Names and values side by side, as many pairs a row as the width allows
// (all, four, two or one), so that no text is ever cut. Each value keeps
// the width of its widest text, so a change of value never moves the
// others.
class PairGrid : public QWidget {
    Q_OBJECT

public:
    explicit PairGrid(QWidget* parent = nullptr);

    // A pair, its value as wide as `widestValue` at the least.
    QLabel* addPair(const QString& name, const QString& widestValue, bool boldValue = false);
    [[nodiscard]] QLabel* value(std::size_t index) const { return values_[index]; }
    [[nodiscard]] int pairsARow() const { return pairsARow_; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut(int pairsARow);
    [[nodiscard]] int pairWidth() const;

    QGridLayout* grid_;
    std::vector<QLabel*> names_;
    std::vector<QLabel*> values_;
    int pairsARow_ = 0;
};

} // namespace tdl
