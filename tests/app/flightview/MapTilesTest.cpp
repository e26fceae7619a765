// SPDX-License-Identifier: GPL-3.0-or-later
// The map's tiles: URL templates, a loopback tile server (what is asked
// for, the User-Agent, the disk cache on a second view, two requests at
// most while the server stalls) and an MBTiles file made here.
#include "app/flightview/MapTiles.h"

#include "FlightFixtures.h"
#include "LoopbackHttpServer.h"
#include "app/flightview/FlightCursor.h"
#include "app/flightview/FlightView.h"
#include "app/flightview/MapView.h"
#include "app/flightview/MbTilesReader.h"
#include "app/flightview/TileFetcher.h"
#include "app/flightview/TileSource.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sqlite3.h>

namespace tdl::test {
namespace {

// PNG loses nothing, so a tile decoded later has exactly this colour and a test can compare pixels
// with it. The buffer writes straight into the array that is returned.
QByteArray png(const QColor& colour) {
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// This must spell the path just as the template in the fixture's view does. If the two differ, the
// server has no answer for what the map asks.
QByteArray tilePath(TileKey key) {
    return QString("/tiles/%1/%2/%3.png").arg(key.zoom).arg(key.x).arg(key.y).toUtf8();
}

// A template gives the address by replacing its placeholders with the tile's zoom, column and row.
// With {-y} the row is turned over: at zoom 3 there are 8 rows, so row 1 becomes 8 − 1 − 1 = 6.
TEST(TileSource, FillsItsTemplate) {
    const struct {
        const char* urlTemplate;
        TileKey key;
        const char* url;
    } cases[] = {
        {TileSource::kOpenStreetMapTemplate,
         {12, 2138, 1447},
         "https://tile.openstreetmap.org/12/2138/1447.png"},
        {"http://127.0.0.1:8080/{z}/{x}/{y}.png", {0, 0, 0}, "http://127.0.0.1:8080/0/0/0.png"},
        // Rows counted from the south.
        {"https://example.org/tms/{z}/{x}/{-y}.jpg",
         {3, 5, 1},
         "https://example.org/tms/3/5/6.jpg"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TileSource::server(c.urlTemplate).urlOf(c.key).toString(), c.url);
    }
    EXPECT_EQ(TileSource::openStreetMap().attribution, "© OpenStreetMap contributors");
    EXPECT_TRUE(TileSource::openTopoMap().attribution.contains("OpenTopoMap"));
    EXPECT_TRUE(TileSource::openTopoMap().attribution.contains("© OpenStreetMap contributors"));

    // Among these are a relative path, a scheme other than HTTP, and an address without a row,
    // which would give the same picture for a whole column.
    for (const char* unusable :
         {"", "tiles/{z}/{x}/{y}.png", "ftp://h/{z}/{x}/{y}", "https://h/{z}/{x}.png"}) {
        EXPECT_FALSE(TileSource::usableTemplate(unusable)) << unusable;
    }
    // A usable template in the environment takes precedence over the source passed in; one that
    // can't be used is ignored and the passed source stays.
    qputenv(TileSource::kEnvironmentVariable, "http://127.0.0.1:9/{z}/{x}/{y}.png");
    EXPECT_EQ(TileSource::fromEnvironment(TileSource::openStreetMap()).urlTemplate,
              "http://127.0.0.1:9/{z}/{x}/{y}.png");
    qputenv(TileSource::kEnvironmentVariable, "not a template");
    EXPECT_EQ(TileSource::fromEnvironment(TileSource::openStreetMap()).urlTemplate,
              TileSource::kOpenStreetMapTemplate);
    // The environment belongs to the whole process, so the variable is removed before other tests
    // run.
    qunsetenv(TileSource::kEnvironmentVariable);
}

// The server and the cache folder belong to the fixture and outlive the views made in a test. Two
// views made in turn can therefore share one cache.
class TileServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.listening()); }

    // A flight view on the loopback server, its map laid out.
    std::unique_ptr<FlightView> viewOnTheServer() {
        auto view = std::make_unique<FlightView>();
        view->resize(640, 640);
        view->showFlight(climbThenSink(), "flight.igc");
        // The server's address is known only at run time, so the template is put together here
        // from its base.
        const QString base = server.url("/tiles/").toString();
        view->setTileSource(TileSource::server(base + "{z}/{x}/{y}.png", "Loopback tiles"),
                            cache.path());
        view->show();
        // This function returns a value, and the ASSERT macros work only in functions returning
        // void, so a failure is recorded and the view is still returned.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return view;
    }

    void serveTiles(const std::vector<TileKey>& keys, const QColor& colour) {
        // One encoded picture serves for all the keys. The max-age of 86400 seconds lets a cache
        // reuse the answer for a day, and the length tells the client where the body ends.
        const QByteArray body = png(colour);
        for (const TileKey& key : keys) {
            server.serve(tilePath(key),
                         {LoopbackHttpServer::response(
                             200, body,
                             {"Content-Type: image/png", "Cache-Control: max-age=86400",
                              "Content-Length: " + QByteArray::number(body.size())})});
        }
    }

    LoopbackHttpServer server;
    QTemporaryDir cache;
};

TEST_F(TileServerTest, FetchesTheTilesShownOnceWithItsNameAndKeepsThemForTheNextView) {
    auto view = viewOnTheServer();
    const std::vector<TileKey> shown = view->map()->shownTiles();
    ASSERT_FALSE(shown.empty());
    serveTiles(shown, QColor(200, 40, 40));
    // Repainting at once makes the map ask for its tiles now, after the server has been given its
    // answers.
    view->map()->repaint();
    TileFetcher* fetcher = view->tiles()->fetcher();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return fetcher->fromNetwork() == static_cast<int>(shown.size()); }, 5000));
    // A superfluous request might arrive only after the last expected tile, so a little time
    // passes before the requests are counted.
    QTest::qWait(50);
    // Only the tiles shown, each once, with TDL's name and version.
    EXPECT_EQ(server.requests(), static_cast<int>(shown.size()));
    std::set<QByteArray> asked;
    for (const QByteArray& head : server.requestHeads()) {
        // The head begins with the request line, such as GET /tiles/1/1/0.png HTTP/1.1, so the
        // second word is the path.
        asked.insert(head.split(' ').value(1));
        EXPECT_TRUE(head.contains("User-Agent: TDL/" TDL_VERSION_TEXT)) << head.toStdString();
    }
    // The number of requests equals the number of tiles and the two sets are equal. Together that
    // means that no tile was asked for twice and none was left out.
    std::set<QByteArray> expected;
    for (const TileKey& key : shown) {
        expected.insert(tilePath(key));
    }
    EXPECT_EQ(asked, expected);
    // The map under the track, away from the track and its marks.
    const QImage picture = view->map()->grab().toImage();
    const QColor under = picture.pixelColor(picture.width() / 6, picture.height() / 2);
    // The tiles were served with red 200 and green 40. The limits leave room for some blending,
    // yet a plain white background would fail the one for green.
    EXPECT_GT(under.red(), 150);
    EXPECT_LT(under.green(), 80);

    // A second view of the same flight: every tile from the disk cache.
    view.reset();
    const int before = server.requests();
    // The second view has the same size and flight, so it shows the same tiles, and it uses the
    // same cache folder. Waiting for the cache count first gives a stray network request the
    // chance to show.
    auto again = viewOnTheServer();
    again->map()->repaint();
    TileFetcher* second = again->tiles()->fetcher();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return second->fromCache() == static_cast<int>(shown.size()); }, 5000));
    EXPECT_EQ(second->fromNetwork(), 0);
    EXPECT_EQ(server.requests(), before);
}

TEST_F(TileServerTest, AsksTwoAtATimeAndTheWindowGoesOnWhileTheServerStalls) {
    auto view = viewOnTheServer();
    const std::vector<TileKey> shown = view->map()->shownTiles();
    // More than two tiles are needed, or nothing would be left waiting in the queue.
    ASSERT_GT(shown.size(), 2u);
    for (const TileKey& key : shown) {
        // The server takes these requests but never answers them, so the requests under way keep
        // their places.
        server.serve(tilePath(key), LoopbackHttpServer::Route{.wire = {}, .answer = false});
    }
    QElapsedTimer clock;
    clock.start();
    // Painting only hands the requests over. If it waited for an answer, this call would hang and
    // the time limit would show it.
    view->map()->repaint();
    EXPECT_LT(clock.elapsed(), 1000);
    QTest::qWait(300);
    EXPECT_EQ(server.requests(), TileFetcher::kMostRequests);
    // What is not under way must be in the queue: with nine tiles shown and two requests out,
    // seven wait.
    EXPECT_EQ(view->tiles()->fetcher()->queued(),
              static_cast<int>(shown.size()) - TileFetcher::kMostRequests);

    // The view answers the pilot meanwhile: the cursor moves, the map pans.
    view->setFocus();
    QTest::keyClick(view.get(), Qt::Key_Right);
    // The first press puts the cursor on fix 0, the second moves it to fix 1.
    QTest::keyClick(view.get(), Qt::Key_Right);
    EXPECT_EQ(view->cursor()->index(), 1u);
    // Panned far away: nothing is asked for the tiles no longer shown.
    view->map()->panBy(QPointF(40 * view->map()->width(), 0));
    view->map()->repaint();
    QTest::qWait(100);
    const std::vector<TileKey> now = view->map()->shownTiles();
    // The first requests were sent before the map was moved and are left out. Whatever came later
    // must be for a tile in view now; with the stalled requests still holding their places there
    // may be none at all.
    for (const QByteArray& head :
         std::vector(server.requestHeads().begin() + TileFetcher::kMostRequests,
                     server.requestHeads().end())) {
        const QByteArray path = head.split(' ').value(1);
        EXPECT_TRUE(std::any_of(now.begin(), now.end(), [&](TileKey key) {
            return tilePath(key) == path;
        })) << path.toStdString();
    }
    EXPECT_LE(view->tiles()->fetcher()->requestsInFlight(), TileFetcher::kMostRequests);
}

// An MBTiles file with two tiles of zoom 1 in column 1: rows 1 (the
// northern, XYZ y 0) and 0 (the southern, XYZ y 1).
void writeMbTiles(const QString& path, const QByteArray& north, const QByteArray& south) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &database), SQLITE_OK);
    // The owner closes the database on every way out, including the early returns of the ASSERT
    // macros below.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(database, sqlite3_close);
    ASSERT_EQ(sqlite3_exec(database,
                           "CREATE TABLE metadata (name TEXT, value TEXT);"
                           "CREATE TABLE tiles (zoom_level INTEGER, tile_column INTEGER, "
                           "tile_row INTEGER, tile_data BLOB);"
                           "INSERT INTO metadata VALUES ('attribution', '© Test Survey');"
                           "INSERT INTO metadata VALUES ('maxzoom', '13');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The row in the file counts from the south and both tiles are in column 1, so only the row
    // and the picture vary.
    for (const auto& [row, data] : {std::pair{1, north}, std::pair{0, south}}) {
        sqlite3_stmt* insert = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(database, "INSERT INTO tiles VALUES (1, 1, ?1, ?2)", -1,
                                     &insert, nullptr),
                  SQLITE_OK);
        sqlite3_bind_int(insert, 1, row);
        // SQLITE_TRANSIENT has SQLite make its own copy of the bytes, so the statement doesn't
        // depend on how long the array lives.
        sqlite3_bind_blob(insert, 2, data.constData(), static_cast<int>(data.size()),
                          SQLITE_TRANSIENT);
        // A failure here doesn't leave the function, so the statement is still finalized.
        // sqlite3_close refuses to close a database that has an unfinished statement.
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_finalize(insert);
    }
}

// The reader is asked in the map's own keys, with rows from the north, and turns them over itself:
// at zoom 1, y 0 is row 1 of the file. A column or zoom the file doesn't have gives no tile.
TEST(MbTiles, ReadsTilesRowsFromTheSouth) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("map.mbtiles");
    const QByteArray north = png(Qt::blue);
    const QByteArray south = png(Qt::green);
    writeMbTiles(path, north, south);

    QString reason;
    const std::optional<MbTilesReader> reader = MbTilesReader::open(path, &reason);
    ASSERT_TRUE(reader) << reason.toStdString();
    EXPECT_EQ(reader->tile({1, 1, 0}), north);
    EXPECT_EQ(reader->tile({1, 1, 1}), south);
    EXPECT_FALSE(reader->tile({1, 0, 0}));
    EXPECT_FALSE(reader->tile({2, 1, 0}));
    EXPECT_EQ(reader->metadata("attribution"), "© Test Survey");
    EXPECT_EQ(reader->metadata("nothing"), "");

    MapTiles tiles;
    ASSERT_TRUE(tiles.setSource(TileSource::mbtiles(path)));
    EXPECT_EQ(tiles.attribution(), "© Test Survey");
    // The greatest zoom comes from the file's metadata, not from its tiles, which are all of zoom
    // 1.
    EXPECT_EQ(tiles.maxZoom(), 13);
    // The tile can be read straight after it is wanted, without running the event loop, unlike one
    // from a server. The key that isn't in the file stays without a picture.
    tiles.want({{1, 1, 0}, {1, 0, 0}});
    ASSERT_TRUE(tiles.tile({1, 1, 0}));
    EXPECT_EQ(tiles.tile({1, 1, 0})->pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_FALSE(tiles.tile({1, 0, 0}));
}

TEST(MbTiles, RefusesAFileThatIsNoMap) {
    const QTemporaryDir folder;
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"text.mbtiles", "not a database at all, just some text\n"},
                 {"missing.mbtiles", {}}};
    for (const auto& c : cases) {
        const QString path = folder.filePath(c.name);
        // The case without bytes gets no file at all, so it tests a path that doesn't exist.
        if (!c.bytes.isEmpty()) {
            // The file is closed at the end of this block, which puts its contents on disk before
            // the reader opens it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        QString reason;
        EXPECT_FALSE(MbTilesReader::open(path, &reason)) << c.name;
        EXPECT_FALSE(reason.isEmpty()) << c.name;
        FlightView view;
        // The view must pass the refusal on and be left without a source, not with one that can't
        // deliver tiles.
        EXPECT_FALSE(view.setTileSource(TileSource::mbtiles(path), {}, &reason)) << c.name;
        EXPECT_FALSE(view.tiles()->hasSource());
    }
}

TEST(MapView, WithoutTilesTheTrackIsDrawnAlone) {
    FlightView view;
    view.resize(600, 600);
    view.showFlight(climbThenSink(), "flight.igc");
    const QImage picture = view.map()->grab().toImage();
    const QColor base = view.palette().color(QPalette::Base);
    // This is the same relative spot at which the server test finds the tile's colour. Without a
    // source it must be exactly the palette's background.
    EXPECT_EQ(picture.pixelColor(picture.width() / 6, picture.height() / 2), base);
    const IgcFlight::Point& middle = view.track()->fix(60);
    const QPointF at = *view.map()->pixelOf(middle.latitude, middle.longitude);
    // The map gives positions in logical pixels while the picture is in device pixels, so they are
    // scaled; at a ratio of 2, (100, 50) is read at (200, 100).
    const QColor onTrack =
        picture.pixelColor(static_cast<int>(at.x() * picture.devicePixelRatio()),
                           static_cast<int>(at.y() * picture.devicePixelRatio()));
    EXPECT_NE(onTrack, base);
    EXPECT_TRUE(view.map()->shownTiles().empty());
}

} // namespace
} // namespace tdl::test
