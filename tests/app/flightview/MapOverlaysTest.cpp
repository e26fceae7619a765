// SPDX-License-Identifier: GPL-3.0-or-later
// The map's key, north arrow, scale bar and attribution over a scored
// triangle: inside the focus frame and clear of each other from the map's
// least size to a wide one, in the usual font and one twice as large, and
// drawn where the layout says.
#include "PixelCount.h"
#include "ScoredTracks.h"
#include "app/flightview/FlightCursor.h"
#include "app/flightview/FlightView.h"
#include "app/flightview/MapTiles.h"
#include "app/flightview/MapView.h"
#include "scoring/ScoringRules.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tdl::test {
namespace {

// The focus frame's width at each edge.
constexpr double kFrame = 2;

// The pixels of `box` (logical pixels) near `colour`.
int pixelsIn(const QImage& image, const QRectF& box, const QColor& colour) {
    const double ratio = image.devicePixelRatio();
    return pixelsOfColour(image, QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect(),
                          colour);
}

std::string text(const QRectF& box) {
    return QString("%1,%2 %3x%4")
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height())
        .toStdString();
}

class MapOverlaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.resize(800, 700);
        view.setScoringRules(scoring::ScoringRules::named("xcontest"));
        view.showFlight(triangleFlight(), "flight.igc");
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view.scoring(); }, 20000));
        ASSERT_EQ(view.map()->route().closing.size(), 2u);
        // A map of its own, sized freely, on the flight view's cursor and
        // with its course; the attribution is the longest the window has,
        // from a server that is not there.
        map.setFlightCursor(view.cursor());
        map.setRoute(view.map()->route());
        ASSERT_TRUE(tiles.setSource(TileSource::server("http://127.0.0.1:9/{z}/{x}/{y}.png",
                                                       TileSource::kOpenTopoMapAttribution),
                                    cache.path()));
        map.setTiles(&tiles);
        map.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&map));
    }

    FlightView view;
    QTemporaryDir cache;
    MapTiles tiles;
    MapView map;
};

TEST_F(MapOverlaysTest, NoOverlayCoversAnotherOrLeavesTheFrameAtAnySize) {
    const QFont usual = map.font();
    QFont large = usual;
    large.setPointSizeF(usual.pointSizeF() * 2);
    const QSize least = map.minimumSizeHint();
    // Every few pixels of width, so that no width where the key just
    // reaches the arrow or the scale bar the attribution slips through.
    struct Case {
        QSize size;
        bool largeFont;
    };
    std::vector<Case> cases;
    for (const bool largeFont : {false, true}) {
        for (const int height : {least.height(), 160, 400}) {
            for (int width = least.width(); width <= 1400; width += 3) {
                cases.push_back({{width, height}, largeFont});
            }
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1x%2%3")
                         .arg(c.size.width())
                         .arg(c.size.height())
                         .arg(c.largeFont ? " large" : "")
                         .toStdString());
        map.setFont(c.largeFont ? large : usual);
        map.resize(c.size);
        ASSERT_EQ(map.size(), c.size);
        const MapOverlays::Layout layout = map.overlays();
        const QRectF inside = QRectF(map.rect()).adjusted(kFrame, kFrame, -kFrame, -kFrame);
        const std::vector<QRectF> shown = layout.shown();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            ASSERT_TRUE(inside.contains(shown[i])) << text(shown[i]);
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                // Not even touching.
                ASSERT_FALSE(shown[i].adjusted(-1, -1, 1, 1).intersects(shown[j]))
                    << text(shown[i]) << " and " << text(shown[j]);
            }
        }
        EXPECT_FALSE(layout.attribution.isEmpty());
        if (!layout.key.isEmpty()) {
            ASSERT_EQ(layout.keyEntries.size(), 4u);
            for (std::size_t i = 0; i < layout.keyEntries.size(); ++i) {
                EXPECT_TRUE(layout.key.contains(layout.keyEntries[i]));
                for (std::size_t j = i + 1; j < layout.keyEntries.size(); ++j) {
                    EXPECT_FALSE(layout.keyEntries[i].intersects(layout.keyEntries[j]));
                }
            }
        }
        // At a wide map all of it, the key in one row.
        if (c.size.width() >= 1200 && c.size.height() >= 400) {
            EXPECT_FALSE(layout.key.isEmpty());
            EXPECT_FALSE(layout.arrow.isEmpty());
            EXPECT_FALSE(layout.scaleBar.isEmpty());
            EXPECT_EQ(layout.keyEntries.front().top(), layout.keyEntries.back().top());
        }
    }
}

TEST_F(MapOverlaysTest, ANarrowMapWrapsTheKeyBesideTheArrowAndDrawsItWhereItIsLaidOut) {
    for (const int width : {300, 1200}) {
        SCOPED_TRACE(width);
        map.resize(width, 400);
        QCoreApplication::processEvents();
        const MapOverlays::Layout layout = map.overlays();
        ASSERT_FALSE(layout.key.isEmpty());
        ASSERT_FALSE(layout.arrow.isEmpty());
        ASSERT_EQ(layout.keyEntries.size(), 4u);
        const bool wrapped = layout.keyEntries.back().top() > layout.keyEntries.front().top();
        EXPECT_EQ(wrapped, width == 300);
        // Each entry's sample in its colour at the entry's left, the
        // closing's in the last; the arrow's ink in its box.
        const QImage picture = map.grab().toImage();
        const QColor samples[] = {map.launchColour(), map.landingColour(), map.routeColour(),
                                  map.closingColour()};
        for (std::size_t i = 0; i < 4; ++i) {
            const QRectF entry = layout.keyEntries[i];
            const QRectF sample(entry.left(), entry.top(), 16, entry.height());
            EXPECT_GT(pixelsIn(picture, sample, samples[i]), 8) << "entry " << i;
        }
        EXPECT_GT(pixelsIn(picture, layout.arrow, map.palette().color(QPalette::Text)), 20);
    }
}

} // namespace
} // namespace tdl::test
