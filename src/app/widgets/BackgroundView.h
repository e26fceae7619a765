// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace tdl {

// The main window's backdrop: one image repeated as a pattern. The images
// come in two resolutions; the sharper one is used on high-density screens.
class BackgroundView : public QWidget {
    Q_OBJECT

public:
    explicit BackgroundView(QWidget* parent = nullptr);

    // A resource name such as "CloudsBackground.png".
    void setImageName(const QString& name);
    const QString& imageName() const { return imageName_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& tileFor(qreal devicePixelRatio);

    QString imageName_;
    QPixmap tile_;
    qreal tileRatio_ = 0;
};

} // namespace tdl
