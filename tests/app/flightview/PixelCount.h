// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdlib>

namespace tdl::test {

// The pixels of `image` inside `pixels` (device pixels; the part outside the
// image counts nothing) whose colour is within `tolerance` of `colour` in
// each channel.
inline int pixelsOfColour(const QImage& image, const QRect& pixels, const QColor& colour,
                          int tolerance = 40) {
    const QRect inside = pixels.intersected(image.rect());
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= tolerance &&
                std::abs(pixel.green() - colour.green()) <= tolerance &&
                std::abs(pixel.blue() - colour.blue()) <= tolerance) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace tdl::test
