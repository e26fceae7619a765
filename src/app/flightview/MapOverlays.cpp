// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flightview/MapOverlays.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <optional>

namespace tdl {
namespace {

constexpr double kRowGap = 2;
// The arrow's least height, and the room beside the letter it takes with
// its paper.
constexpr double kArrowHeight = 22;
constexpr double kArrowWidth = 17;
// The attribution's font is made smaller down to this, a step at a time.
constexpr int kLeastAttributionPixels = 6;
constexpr double kAttributionStep = 0.85;

// The key's entries in rows as wide as `room` allows, at `topLeft`; none
// when an entry alone is wider, or the key would reach below `floor`.
std::optional<MapOverlays::Layout> keyIn(const std::vector<double>& widths, QPointF topLeft,
                                         double room, double floor, double entryHeight) {
    MapOverlays::Layout layout;
    const double inside = room - 2 * MapOverlays::kPadX;
    double x = 0;
    double y = 0;
    double widest = 0;
    for (const double width : widths) {
        if (width > inside) {
            return std::nullopt;
        }
        if (x > 0 && x + MapOverlays::kEntryGap + width > inside) {
            x = 0;
            y += entryHeight + kRowGap;
        } else if (x > 0) {
            x += MapOverlays::kEntryGap;
        }
        layout.keyEntries.emplace_back(topLeft.x() + MapOverlays::kPadX + x,
                                       topLeft.y() + MapOverlays::kPadY + y, width, entryHeight);
        x += width;
        widest = std::max(widest, x);
    }
    layout.key = QRectF(topLeft.x(), topLeft.y(), widest + 2 * MapOverlays::kPadX,
                        y + entryHeight + 2 * MapOverlays::kPadY);
    if (layout.key.bottom() > floor) {
        return std::nullopt;
    }
    return layout;
}

// The arrow's box with its letter.
QSizeF arrowSize(const QFontMetricsF& metrics) {
    return {metrics.horizontalAdvance("N") + kArrowWidth, std::max(kArrowHeight, metrics.height())};
}

// The attribution's box, its text wrapped to `room` wide.
QSizeF attributionSize(const QString& text, double room, const QFontMetricsF& metrics) {
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, std::max(1.0, room - 6), 1e6),
                                               Qt::TextWordWrap | Qt::AlignRight, text);
    return {bounds.width() + 6, bounds.height() + 2};
}

} // namespace

std::vector<QRectF> MapOverlays::Layout::shown() const {
    std::vector<QRectF> boxes;
    for (const QRectF& box : {key, arrow, scaleBar, attribution}) {
        if (!box.isEmpty()) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

MapOverlays::Layout MapOverlays::place(const Parts& parts, const QFont& font) {
    const QFontMetricsF metrics(font);
    const QRectF inner = QRectF(QPointF(), parts.view).adjusted(kInset, kInset, -kInset, -kInset);
    Layout layout;
    layout.attributionFont = font;
    double floor = inner.bottom();
    if (!parts.attribution.isEmpty()) {
        QSizeF size = attributionSize(parts.attribution, inner.width(), metrics);
        int pixels = QFontInfo(font).pixelSize();
        while ((size.height() > inner.height() / 2 || size.width() > inner.width()) &&
               pixels > kLeastAttributionPixels) {
            pixels = std::max(kLeastAttributionPixels,
                              static_cast<int>(std::floor(pixels * kAttributionStep)));
            layout.attributionFont.setPixelSize(pixels);
            size = attributionSize(parts.attribution, inner.width(),
                                   QFontMetricsF(layout.attributionFont));
        }
        layout.attribution =
            QRectF(QPointF(inner.right() - size.width(), inner.bottom() - size.height()), size);
        floor = layout.attribution.top() - kGap;
    }
    if (parts.scaleBarWidth > 0) {
        const QSizeF size(parts.scaleBarWidth + 2 * kPadX, metrics.height() + 2 * kPadY);
        // Beside the attribution where both fit, else above it.
        QRectF bar(QPointF(inner.left(), inner.bottom() - size.height()), size);
        if (!layout.attribution.isEmpty() && bar.right() + kGap > layout.attribution.left()) {
            bar.moveBottom(layout.attribution.top() - kGap);
        }
        if (bar.right() <= inner.right() && bar.top() >= inner.top()) {
            layout.scaleBar = bar;
        }
    }
    const QSizeF arrowBox = arrowSize(metrics);
    const QRectF arrow(QPointF(inner.right() - arrowBox.width(), inner.top()), arrowBox);
    const double entryHeight = metrics.height();
    // The key beside the arrow, else in the arrow's corner; with the scale
    // bar, else without it.
    const double belowAttribution = floor;
    for (const bool withBar : {true, false}) {
        if (!withBar && layout.scaleBar.isEmpty()) {
            break;
        }
        if (withBar && !layout.scaleBar.isEmpty()) {
            floor = std::min(belowAttribution, layout.scaleBar.top() - kGap);
        } else {
            floor = belowAttribution;
        }
        const bool arrowFits = arrow.left() >= inner.left() && arrow.bottom() <= floor;
        if (parts.keyEntryWidths.empty()) {
            break;
        }
        if (arrowFits) {
            if (const std::optional<Layout> key =
                    keyIn(parts.keyEntryWidths, inner.topLeft(), arrow.left() - kGap - inner.left(),
                          floor, entryHeight)) {
                layout.key = key->key;
                layout.keyEntries = key->keyEntries;
                layout.arrow = arrow;
                layout.scaleBar = withBar ? layout.scaleBar : QRectF();
                return layout;
            }
        }
        if (const std::optional<Layout> key =
                keyIn(parts.keyEntryWidths, inner.topLeft(), inner.width(), floor, entryHeight)) {
            layout.key = key->key;
            layout.keyEntries = key->keyEntries;
            layout.scaleBar = withBar ? layout.scaleBar : QRectF();
            return layout;
        }
    }
    // No room for the key: the scale bar and the arrow where they fit.
    floor = layout.scaleBar.isEmpty() ? belowAttribution
                                      : std::min(belowAttribution, layout.scaleBar.top() - kGap);
    if (arrow.left() >= inner.left() && arrow.bottom() <= floor) {
        layout.arrow = arrow;
    }
    return layout;
}

} // namespace tdl
