// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QObject>
#include <QProgressBar>
#include <vector>

namespace tdl::test {

// Records the values a progress bar takes and how often it paints.
class BarWatch final : public QObject {
public:
    explicit BarWatch(QProgressBar* bar) {
        bar->installEventFilter(this);
        connect(bar, &QProgressBar::valueChanged, this, [this](int v) { values.push_back(v); });
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }

    std::vector<int> values;
    int paints = 0;
};

} // namespace tdl::test
