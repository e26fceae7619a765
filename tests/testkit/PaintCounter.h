// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

namespace tdl::test {

// Counts the paints of one widget; `firstPaint` runs at the first.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* widget, std::function<void()> firstPaint = {})
        : firstPaint_(std::move(firstPaint)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (paints++ == 0 && firstPaint_) {
                firstPaint_();
            }
        }
        return false;
    }
    int paints = 0;

private:
    std::function<void()> firstPaint_;
};

} // namespace tdl::test
