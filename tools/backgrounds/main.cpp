// SPDX-License-Identifier: GPL-3.0-or-later
// tdl-paint-backgrounds: paints the main window's two sky tiles (colour
// and greyscale, each at 1x and 2x) into a folder. Run once; the PNGs are
// kept with the application's resources.
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int kTile = 320; // logical size; the pattern repeats seamlessly

// Centre and radii in logical units; drawPuff() stretches a unit circle by rx and ry.
struct Puff {
    double x;
    double y;
    double rx;
    double ry;
};

// Clouds as clusters of soft puffs, always the same (fixed seed).
std::vector<Puff> cloudPuffs() {
    // Each draw moves the sequence on, so adding, removing or reordering one changes the clouds
    // that follow, and with them the finished tiles.
    std::mt19937 random(20130504);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Puff> puffs;
    constexpr int kClouds = 6;
    for (int cloud = 0; cloud < kClouds; ++cloud) {
        const double cx = unit(random) * kTile;
        // Each cloud gets its own band of 320 / 6, about 53 units, and is centred in the upper 30
        // per cent of it: cloud 2 lies between 106.7 and 122.7.
        const double cy = (cloud + 0.3 * unit(random)) * kTile / kClouds;
        const double width = 50 + 60 * unit(random);
        const int count = 7 + static_cast<int>(unit(random) * 6);
        for (int i = 0; i < count; ++i) {
            const double along = (unit(random) - 0.5) * width;
            // Puffs shrink towards the ends of the cloud. along is at most half the width, so the
            // factor runs from 1 down to 0.5 and the size stays between 10 and 24.
            const double size = 10 + 14 * unit(random) * (1.0 - std::abs(along) / width);
            puffs.push_back({cx + along, cy - size * 0.35 * unit(random), size * 1.5, size});
        }
    }
    return puffs;
}

void drawPuff(QPainter& painter, const Puff& puff, const QColor& centre, double dx, double dy) {
    const QPointF middle(puff.x + dx, puff.y + dy);
    QRadialGradient gradient(QPointF(0, 0), 1.0);
    // The same colour at zero alpha, so that the fade changes only the opacity and brings no other
    // tint into the rim.
    QColor edge = centre;
    edge.setAlpha(0);
    gradient.setColorAt(0.0, centre);
    gradient.setColorAt(
        0.55, QColor(centre.red(), centre.green(), centre.blue(), centre.alpha() * 3 / 4));
    gradient.setColorAt(1.0, edge);
    painter.save();
    painter.translate(middle);
    painter.scale(puff.rx, puff.ry);
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    painter.restore();
}

QImage paintSky(int scale) {
    QImage image(kTile * scale, kTile * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is drawn in logical units, so both scales show the same picture, at 320 or
    // 640 pixels.
    painter.scale(scale, scale);

    // The blue varies periodically from top to bottom so that tiles meet
    // without a seam.
    QLinearGradient sky(0, 0, 0, kTile);
    sky.setColorAt(0.0, QColor(74, 138, 204));
    sky.setColorAt(0.5, QColor(128, 180, 232));
    sky.setColorAt(1.0, QColor(74, 138, 204));
    painter.fillRect(QRectF(0, 0, kTile, kTile), sky);

    const std::vector<Puff> puffs = cloudPuffs();
    // The shadows of all puffs come first and the white goes on top. In a single pass a later
    // puff's shadow would darken an earlier puff.
    for (const int pass : {0, 1}) {
        for (const Puff& puff : puffs) {
            // Nine copies, one tile apart: what sticks out over one edge comes in at the opposite
            // one.
            for (const double dx : {-kTile, 0, kTile}) {
                for (const double dy : {-kTile, 0, kTile}) {
                    if (pass == 0) {
                        drawPuff(painter, puff, QColor(150, 170, 196, 150), dx + 2, dy + 5);
                    } else {
                        drawPuff(painter, puff, QColor(255, 255, 255, 225), dx, dy);
                    }
                }
            }
        }
    }
    return image;
}

// The same sky without colour, a little flatter: the window at rest.
QImage greyscale(const QImage& colour) {
    QImage grey = colour.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        uchar* line = grey.scanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            // Squeezes 0 to 255 into 70 to 220; a middle grey of 128 becomes 70 + 75 = 145.
            line[x] = static_cast<uchar>(70 + line[x] * 150 / 255);
        }
    }
    return grey;
}

bool save(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG", 9)) {
        std::fprintf(stderr, "tdl-paint-backgrounds: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: tdl-paint-backgrounds FOLDER\n");
        return 2;
    }
    // The folder has to exist already: nothing here creates it, and a failed write ends in exit
    // code 1.
    const QDir folder(arguments.at(1));
    bool ok = true;
    for (const int scale : {1, 2}) {
        const QString suffix = scale == 1 ? ".png" : "@2x.png";
        const QImage sky = paintSky(scale);
        // save() stands before the && so that it runs even after an earlier failure, and ok still
        // stays false.
        ok = save(sky, folder.filePath("CloudsBackground" + suffix)) && ok;
        ok = save(greyscale(sky), folder.filePath("CloudsBackgroundGrayscale" + suffix)) && ok;
    }
    return ok ? 0 : 1;
}
