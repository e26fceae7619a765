// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/BackgroundView.h"

#include <QPaintEvent>
#include <QPainter>

namespace tdl {

// Fills the widget with one repeated resource image, loaded on the first paint that needs it and
// kept until the name or the wanted resolution changes. Without an image the window colour is
// painted instead.
BackgroundView::BackgroundView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BackgroundView::setImageName(const QString& name) {
    if (name == imageName_) {
        return;
    }
    imageName_ = name;
    tile_ = QPixmap();
    tileRatio_ = 0;
    update();
}

const QPixmap& BackgroundView::tileFor(qreal devicePixelRatio) {
    // A ratio of 1.25 takes the plain file, 2 or 3 the "@2x" one.
    const qreal wanted = devicePixelRatio > 1.5 ? 2.0 : 1.0;
    if (!tile_.isNull() && tileRatio_ == wanted) {
        return tile_;
    }
    QString path = ":/images/" + imageName_;
    if (wanted > 1.0) {
        path.replace(".png", "@2x.png");
    }
    tile_ = QPixmap(path);
    tile_.setDevicePixelRatio(wanted);
    tileRatio_ = wanted;
    return tile_;
}

void BackgroundView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Clearing the name also reset tile_, so an empty name leads to the plain fill below.
    const QPixmap& tile = imageName_.isEmpty() ? tile_ : tileFor(devicePixelRatioF());
    if (tile.isNull()) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    painter.drawTiledPixmap(rect(), tile);
}

} // namespace tdl
