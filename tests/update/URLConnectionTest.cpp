// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/qt/URLConnection.h"

#include "LoopbackHttpServer.h"
#include "RefusingUrl.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QThread>
#include <QtCore/qtestsupport_core.h>
#include <gtest/gtest.h>
#include <vector>

namespace tdl {
namespace {

using test::LoopbackHttpServer;
using test::refusingUrl;

// Everything a connection reported, and where.
struct Recorder {
    int completions = 0;
    std::optional<QByteArray> body;
    std::optional<URLResponse> response;
    std::vector<QString> errors;
    std::vector<float> downloadFractions;
    std::vector<float> uploadFractions;
    bool offMainThread = false;
    // Read through the QPointer inside the ending callback, so it is true when the connection has
    // not been deleted yet at that moment. It stays false if the end comes before the pointer is
    // assigned.
    bool aliveDuringEnd = false;
    // Watches without owning. It turns null when the connection is deleted, which is how the tests
    // notice that one has let itself go.
    QPointer<URLConnection> connection;

    int ends() const { return completions + static_cast<int>(errors.size()); }

    void noteThread() {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
            offMainThread = true;
        }
    }
    // The block captures this, so the Recorder has to stay in place until the connection is gone.
    // Tests with a Recorder inside a loop wait for that before the pass ends.
    URLConnection::CompletionBlock completion() {
        return [this](const std::optional<QByteArray>& b, const std::optional<URLResponse>& r) {
            noteThread();
            ++completions;
            body = b;
            response = r;
            aliveDuringEnd = !connection.isNull();
        };
    }
    URLConnection::ErrorBlock error() {
        return [this](const QString& e) {
            noteThread();
            errors.push_back(e);
            aliveDuringEnd = !connection.isNull();
        };
    }
    URLConnection::ProgressBlock download() {
        return [this](float f) {
            noteThread();
            downloadFractions.push_back(f);
        };
    }
    URLConnection::ProgressBlock upload() {
        return [this](float f) {
            noteThread();
            uploadFractions.push_back(f);
        };
    }

    // Hands over all four blocks, upload before download; the two have the same type, so swapping
    // them would still compile. Only a weak pointer to the connection is kept.
    void start(QNetworkAccessManager& network, const QUrl& url) {
        connection = URLConnection::asyncConnectionWithRequest(
            network, QNetworkRequest(url), completion(), error(), upload(), download());
    }
};

class URLConnectionTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Lets the released transfers go (they leave through deleteLater).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs the event loop until the connection has ended and let itself go.
    static bool runUntilGone(const QPointer<URLConnection>& connection) {
        // Gives up after five seconds and returns false, so a connection that hangs or leaks fails
        // its test instead of blocking the run.
        return QTest::qWaitFor([&] { return connection.isNull(); }, 5000);
    }
    // A connection that ended has let itself go once control is back in the
    // event loop.
    static bool goneAfterTheEnd(const QPointer<URLConnection>& connection) {
        // An unfinished connection fails here at once. No waiting is done on its behalf, so
        // cancel() must have ended it before returning.
        if (connection && !connection->isEnded()) {
            return false;
        }
        // Delivers the pending deleteLater by hand, without a turn of the event loop that could
        // also bring network data.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return connection.isNull();
    }

    LoopbackHttpServer server;
    QNetworkAccessManager network;
    Recorder recorder;
};

TEST_F(URLConnectionTest, DeliversTheWholeBodyWithProgress) {
    // 36 bytes repeated 4000 times make a body of 144000 bytes, which leaves room for progress in
    // several steps.
    const QByteArray image = QByteArray("S00F000068656C6C6F202020202000003C\r\n").repeated(4000);
    server.serve("/fw.s19", 200, image);
    recorder.start(network, server.url("/fw.s19"));
    EXPECT_FALSE(recorder.connection.isNull()); // alive with nobody else holding it
    ASSERT_TRUE(runUntilGone(recorder.connection));

    EXPECT_EQ(recorder.completions, 1);
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_TRUE(recorder.aliveDuringEnd);
    EXPECT_FALSE(recorder.offMainThread);
    EXPECT_EQ(recorder.body, image);
    ASSERT_TRUE(recorder.response);
    EXPECT_EQ(recorder.response->statusCode, 200);
    EXPECT_EQ(recorder.response->expectedContentLength, image.size());
    EXPECT_TRUE(recorder.response->headers.contains(
        qMakePair(QByteArray("Content-Length"), QByteArray::number(image.size()))));
    ASSERT_FALSE(recorder.downloadFractions.empty());
    EXPECT_EQ(recorder.downloadFractions.back(), 1.0f);
    for (std::size_t i = 1; i < recorder.downloadFractions.size(); ++i) {
        EXPECT_LT(recorder.downloadFractions[i - 1], recorder.downloadFractions[i]);
    }
    EXPECT_TRUE(recorder.uploadFractions.empty()); // a GET sends no body
}

// The transfer itself worked, so an HTTP error status is no error here: whoever receives the
// completion has to look at statusCode before using the body.
TEST_F(URLConnectionTest, AnErrorPageArrivesThroughCompletion) {
    server.serve("/fw.s19", 404, "<html>Not Found</html>");
    recorder.start(network, server.url("/fw.s19"));
    ASSERT_TRUE(runUntilGone(recorder.connection));
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_EQ(recorder.body, QByteArray("<html>Not Found</html>"));
    ASSERT_TRUE(recorder.response);
    EXPECT_EQ(recorder.response->statusCode, 404);
}

TEST_F(URLConnectionTest, NoProgressWithoutAnAnnouncedLength) {
    const QByteArray body = QByteArray("S1130000").repeated(10000);
    // One chunk with its size in hexadecimal, then the zero-sized chunk that ends the body. For
    // 80000 bytes the size line reads 13880.
    const QByteArray chunked =
        QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n0\r\n\r\n";
    const struct {
        const char* name;
        QByteArray wire;
    } cases[] = {
        {"until closed", LoopbackHttpServer::response(200, body, {})},
        {"chunked", LoopbackHttpServer::response(200, chunked, {"Transfer-Encoding: chunked"})},
    };
    for (const auto& c : cases) {
        Recorder recorder;
        server.serve("/fw.s19", {c.wire});
        recorder.start(network, server.url("/fw.s19"));
        ASSERT_TRUE(runUntilGone(recorder.connection)) << c.name;
        EXPECT_EQ(recorder.completions, 1) << c.name;
        EXPECT_EQ(recorder.body, body) << c.name;
        ASSERT_TRUE(recorder.response) << c.name;
        // -1 stands for a length nobody announced. With no total to divide by, no fraction can be
        // formed, hence the empty list below.
        EXPECT_EQ(recorder.response->expectedContentLength, -1) << c.name;
        EXPECT_TRUE(recorder.downloadFractions.empty()) << c.name;
    }
}

// A length announced beside a chunked body that is longer: the fraction is
// reported as it is, past 1.0.
TEST_F(URLConnectionTest, AFractionPastOneWhenTheBodyIsLongerThanAnnounced) {
    // 2000 bytes go out against an announced 1000, so the last fraction is 2000 / 1000 = 2.0. The
    // chunked framing decides where the body ends, which is why all of it arrives.
    const QByteArray body = QByteArray("0123456789").repeated(200);
    const QByteArray chunked =
        QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n0\r\n\r\n";
    server.serve("/fw.s19",
                 {LoopbackHttpServer::response(
                     200, chunked, {"Transfer-Encoding: chunked", "Content-Length: 1000"})});
    recorder.start(network, server.url("/fw.s19"));
    ASSERT_TRUE(runUntilGone(recorder.connection));
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(recorder.body, body);
    ASSERT_FALSE(recorder.downloadFractions.empty());
    EXPECT_EQ(recorder.downloadFractions.back(), 2.0f);
}

// Four ways to fail without a usable answer: silence until the timeout, an end after 2 of 100
// announced bytes, a redirect to a file address, and an address from refusingUrl(). Each has to
// give one error and no completion.
TEST_F(URLConnectionTest, TransportFailuresArriveThroughTheErrorCallback) {
    server.serve("/silent", {{}, false});
    server.serve("/short", {LoopbackHttpServer::response(200, "S0", {"Content-Length: 100"})});
    server.serve("/to-file",
                 {LoopbackHttpServer::response(302, "", {"Location: file:///etc/hostname"})});
    QNetworkRequest silent(server.url("/silent"));
    // In milliseconds, and far below the five seconds of runUntilGone(), so the silent transfer
    // ends by its own timeout and not by the test's.
    silent.setTransferTimeout(200);
    const QNetworkRequest requests[] = {
        silent,
        QNetworkRequest(server.url("/short")),
        QNetworkRequest(server.url("/to-file")),
        QNetworkRequest(refusingUrl("/fw.s19")),
    };
    for (const QNetworkRequest& request : requests) {
        Recorder recorder;
        recorder.connection = URLConnection::asyncConnectionWithRequest(
            network, request, recorder.completion(), recorder.error(), {}, recorder.download());
        ASSERT_TRUE(runUntilGone(recorder.connection)) << qPrintable(request.url().toString());
        EXPECT_EQ(recorder.completions, 0) << qPrintable(request.url().toString());
        EXPECT_EQ(recorder.errors.size(), 1u) << qPrintable(request.url().toString());
        EXPECT_TRUE(recorder.aliveDuringEnd);
        EXPECT_FALSE(recorder.offMainThread);
    }
}

// A body past the limit fails the transfer as soon as it shows, whether its
// length is announced or not, and no more than the limit is held.
TEST_F(URLConnectionTest, ABodyPastTheLimitFailsTheTransfer) {
    constexpr qint64 kLimit = 100000;
    const QByteArray atLimit(kLimit, 'S');
    const QByteArray past(kLimit + 1, 'S');
    // The cases sit on both sides of the boundary: 100000 bytes pass and 100001 fail. The
    // announced case sends a single byte, so it has to be refused for the length in its header,
    // which the message checked below confirms.
    const struct {
        const char* name;
        LoopbackHttpServer::Route route;
        bool completes;
    } cases[] = {
        {"at the limit", {LoopbackHttpServer::response(200, atLimit)}, true},
        {"announced past it",
         {LoopbackHttpServer::response(200, "S", {"Content-Length: 100001"})},
         false},
        {"past it, unannounced", {LoopbackHttpServer::response(200, past, {})}, false},
        {"without end", {LoopbackHttpServer::response(200, "", {}), true, 1, {}, true}, false},
    };
    for (const auto& c : cases) {
        Recorder recorder;
        server.serve("/fw.s19", c.route);
        recorder.connection = URLConnection::asyncConnectionWithRequest(
            network, QNetworkRequest(server.url("/fw.s19")), recorder.completion(),
            recorder.error(), {}, {}, kLimit);
        QPointer<URLConnection> watched = recorder.connection;
        qint64 held = 0;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Sampled each time the wait checks its condition, so held is the largest buffer
                // seen between rounds of events. The null check comes first because the connection
                // deletes itself during the wait.
                if (watched) {
                    held = std::max(held, static_cast<qint64>(watched->data().size()));
                }
                return watched.isNull();
            },
            5000))
            << c.name;
        EXPECT_EQ(recorder.completions, c.completes ? 1 : 0) << c.name;
        EXPECT_EQ(recorder.errors.size(), c.completes ? 0u : 1u) << c.name;
        EXPECT_LE(held, kLimit) << c.name;
        if (c.completes) {
            EXPECT_EQ(recorder.body, atLimit) << c.name;
        } else {
            EXPECT_EQ(recorder.errors.front(), "The body is larger than 100000 bytes") << c.name;
        }
    }
}

TEST_F(URLConnectionTest, FollowsRedirectsToWebAddresses) {
    server.serve("/fw.s19", 200, "S9030000FC");
    const QByteArray location = "Location: " + server.url("/fw.s19").toEncoded();
    server.serve("/old.s19", {LoopbackHttpServer::response(301, "", {location})});
    recorder.start(network, server.url("/old.s19"));
    ASSERT_TRUE(runUntilGone(recorder.connection));
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(recorder.body, QByteArray("S9030000FC"));
    ASSERT_TRUE(recorder.response);
    EXPECT_EQ(recorder.response->statusCode, 200);
    // The response describes the last hop: its status is 200 and not 301, and its address is where
    // the redirect led.
    EXPECT_EQ(recorder.response->url, server.url("/fw.s19"));
}

TEST_F(URLConnectionTest, CancelBeforeAnyDataCompletesWithNothing) {
    server.serve("/silent", {{}, false});
    recorder.start(network, server.url("/silent"));
    // Waits until the request has reached the server, so that cancel() interrupts a transfer under
    // way and not one still being set up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requestHeads().empty(); }, 5000));
    ASSERT_FALSE(recorder.connection.isNull());
    recorder.connection->cancel();
    EXPECT_TRUE(goneAfterTheEnd(recorder.connection));
    // Cancelling counts as a completion without body or response, not as an error. Receivers have
    // to tell it from a real answer by the empty optionals.
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_FALSE(recorder.body);
    EXPECT_FALSE(recorder.response);
    EXPECT_TRUE(recorder.aliveDuringEnd);
    // Nothing follows the end.
    QTest::qWait(100);
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_TRUE(recorder.errors.empty());
}

TEST_F(URLConnectionTest, CancelFromAProgressCallbackEndsOnce) {
    server.serve("/fw.s19", 200, QByteArray(200000, 'S'));
    QPointer<URLConnection> connection;
    int progress = 0;
    // The block captures the pointer by reference because it is assigned only when this call
    // returns. By the time progress is reported from the event loop it is set, and cancel() then
    // runs inside the connection's own data handling.
    connection = URLConnection::asyncConnectionWithRequest(
        network, QNetworkRequest(server.url("/fw.s19")), recorder.completion(), recorder.error(),
        {}, [&](float) {
            ++progress;
            connection->cancel();
        });
    recorder.connection = connection;
    ASSERT_TRUE(runUntilGone(connection));
    QTest::qWait(50);
    // No second fraction may follow the cancel, and the bytes already received are dropped: the
    // completion carries no body.
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_FALSE(recorder.body);
    EXPECT_TRUE(recorder.errors.empty());
}

TEST_F(URLConnectionTest, CancelDoesNothingBeforeStartOrAfterTheEnd) {
    server.serve("/fw.s19", 200, "S9");
    URLConnection idle(network, QNetworkRequest(server.url("/fw.s19")), recorder.completion(),
                       recorder.error(), {}, {});
    idle.cancel();
    EXPECT_EQ(recorder.ends(), 0);

    // Held by the test, so that it is still there after its end.
    URLConnection held(network, QNetworkRequest(server.url("/fw.s19")), recorder.completion(),
                       recorder.error(), {}, {});
    recorder.connection = &held;
    held.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.isEnded(); }, 5000));
    // A second end would raise the count to 2 and replace the body with nothing; the two checks
    // below would show it.
    held.cancel();
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(recorder.body, QByteArray("S9"));
}

// All blocks are optional. The three transfers end by success, by failure and by cancelling, so
// each path is run with nothing to call.
TEST_F(URLConnectionTest, RunsWithAllCallbacksEmpty) {
    server.serve("/fw.s19", 200, QByteArray(50000, 'S'));
    server.serve("/silent", {{}, false});
    const QPointer<URLConnection> done = URLConnection::asyncConnectionWithRequest(
        network, QNetworkRequest(server.url("/fw.s19")), {}, {}, {}, {});
    ASSERT_TRUE(runUntilGone(done));
    const QPointer<URLConnection> failed = URLConnection::asyncConnectionWithRequest(
        network, QNetworkRequest(refusingUrl("/x")), {}, {}, {}, {});
    ASSERT_TRUE(runUntilGone(failed));
    const QPointer<URLConnection> cancelled = URLConnection::asyncConnectionWithRequest(
        network, QNetworkRequest(server.url("/silent")), {}, {}, {}, {});
    cancelled->cancel();
    EXPECT_TRUE(goneAfterTheEnd(cancelled));
}

TEST_F(URLConnectionTest, TheShortFormsFetchToo) {
    server.serve("/a", 200, "first");
    server.serve("/b", 200, "second");
    // Nobody keeps the returned pointers: the connections hold themselves until they end. Both
    // report to one recorder, so its body is that of whichever finished last and only the count is
    // checked.
    URLConnection::asyncConnectionWithURLString(network, server.url("/a").toString(),
                                                recorder.completion(), recorder.error());
    URLConnection::asyncConnectionWithRequest(network, QNetworkRequest(server.url("/b")),
                                              recorder.completion(), recorder.error());
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.ends() == 2; }, 5000));
    EXPECT_EQ(recorder.completions, 2);
}

// A connection that its owner destroys mid-transfer calls nothing.
TEST_F(URLConnectionTest, DestroyedMidTransferCallsNothing) {
    server.serve("/silent", {{}, false});
    {
        // Lives on the stack, so leaving the block runs its destructor while the server still owes
        // an answer.
        URLConnection owned(network, QNetworkRequest(server.url("/silent")), recorder.completion(),
                            recorder.error(), {}, {});
        owned.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requestHeads().empty(); }, 5000));
    }
    QTest::qWait(50);
    EXPECT_EQ(recorder.ends(), 0);
}

TEST_F(URLConnectionTest, ReportsTheFractionOfTheAnnouncedLength) {
    std::vector<float> fractions;
    // Never started: the test feeds the handlers directly. Upload and download fractions go to one
    // list, so their order is checked too.
    URLConnection connection(
        network, QNetworkRequest(), {}, {}, [&](float f) { fractions.push_back(f); },
        [&](float f) { fractions.push_back(f); });
    URLResponse response;
    response.expectedContentLength = 3;
    connection.connectionDidReceiveResponse(response);
    // With 3 bytes announced, 2 received give 2/3 and 4 received give 4/3. The upload call gives 5
    // of 20, or 0.25.
    connection.connectionDidReceiveData("ab");
    connection.connectionDidReceiveData("cd");
    connection.connectionDidSendBodyData(5, 5, 20);
    EXPECT_EQ(fractions, (std::vector<float>{2.0f / 3.0f, 4.0f / 3.0f, 0.25f}));
    // The surplus byte is kept, yet downloadSize() still gives the announced 3.
    EXPECT_EQ(connection.data(), QByteArray("abcd"));
    EXPECT_EQ(connection.downloadSize(), 3);
}

} // namespace
} // namespace tdl
