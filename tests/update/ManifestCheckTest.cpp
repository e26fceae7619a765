// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/qt/ManifestCheck.h"

#include "LogCapture.h"
#include "LoopbackHttpServer.h"
#include "NeverAcceptingListener.h"
#include "RefusingUrl.h"
#include "support/Log.h"
#include "update/VersionManifest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <gtest/gtest.h>
#include <string>

namespace tdl {
namespace {

using test::LoopbackHttpServer;
using test::refusingUrl;
using namespace std::chrono_literals;

constexpr const char* kConnectionError = "Unable to check for an update. Connection Error?";
constexpr const char* kNonXml = "Unable to check for an update. Non XML response?";
constexpr const char* kSoftwareNotFound =
    "Unable to check for an update. Mac Software product XML entry not found";
constexpr const char* kFirmwareNotFound =
    "Unable to check for an update. Firmware product XML entry not found";

QByteArray manifest(const QByteArray& softwareVersion, const QByteArray& softwareUrl,
                    const QByteArray& firmwareVersion, const QByteArray& firmwareUrl) {
    return "<?xml version=\"1.0\"?>\n<tovrin><products>\n"
           "<product id=\"r5tcMac\" version=\"" +
           softwareVersion + "\" url=\"" + softwareUrl +
           "\"/>\n"
           "<product id=\"r5fw\" version=\"" +
           firmwareVersion + "\" url=\"" + firmwareUrl + "\"/>\n</products></tovrin>\n";
}

const QByteArray kStandard =
    manifest("0.2.0", "https://maker.example/app", "1.400", "https://maker.example/fw/1.400.s19");

// The out-values a caller passes in; a check that offers nothing leaves them.
const QUrl kUntouchedUrl("untouched:url");
const QString kUntouchedVersion("untouched");

struct Offer {
    bool result = false;
    QUrl url = kUntouchedUrl;
    QString version = kUntouchedVersion;
    bool untouched() const { return url == kUntouchedUrl && version == kUntouchedVersion; }
};

class UpdateCheckTest : public ::testing::Test {
protected:
    void SetUp() override { controller.setDeadline(2s); }

    Offer check(ManifestProduct product, const QString& current) {
        Offer offer;
        offer.result =
            product == ManifestProduct::Software
                ? controller.areUpdatesAvailableForCurrentSwVer(current, &offer.url, &offer.version)
                : controller.areUpdatesAvailableForCurrentFwVer(current, &offer.url,
                                                                &offer.version);
        return offer;
    }

    Offer checkServed(LoopbackHttpServer::Route route, ManifestProduct product,
                      const QString& current) {
        server.serve("/versions.xml", std::move(route));
        controller.setManifestUrl(server.url("/versions.xml"));
        return check(product, current);
    }

    LoopbackHttpServer server;
    QNetworkAccessManager network;
    ManifestCheck controller{network};
    LogCapture log;
};

TEST_F(UpdateCheckTest, OffersANewerApplicationAndFirmware) {
    server.serve("/versions.xml", 200, kStandard);
    controller.setManifestUrl(server.url("/versions.xml"));

    const Offer software = check(ManifestProduct::Software, "0.1.0");
    EXPECT_TRUE(software.result);
    EXPECT_EQ(software.url, QUrl("https://maker.example/app"));
    EXPECT_EQ(software.version, "0.2.0");

    const Offer firmware = check(ManifestProduct::Firmware, "1.301");
    EXPECT_TRUE(firmware.result);
    EXPECT_EQ(firmware.url, QUrl("https://maker.example/fw/1.400.s19"));
    EXPECT_EQ(firmware.version, "1.400");
    EXPECT_TRUE(log.lines().empty());
    // Both checks fetch the manifest, each on its own.
    EXPECT_EQ(server.requestHeads().size(), 2u);
}

TEST_F(UpdateCheckTest, EitherOutValueMayBeNull) {
    server.serve("/versions.xml", 200, kStandard);
    controller.setManifestUrl(server.url("/versions.xml"));
    QString version;
    EXPECT_TRUE(controller.areUpdatesAvailableForCurrentFwVer("1.301", nullptr, &version));
    EXPECT_EQ(version, "1.400");
    QUrl url;
    EXPECT_TRUE(controller.areUpdatesAvailableForCurrentSwVer("0.1.0", &url, nullptr));
    EXPECT_EQ(url, QUrl("https://maker.example/app"));
    EXPECT_TRUE(controller.areUpdatesAvailableForCurrentSwVer("0.1.0", nullptr, nullptr));
}

// A published version that is not newer offers nothing, but the check ran.
TEST_F(UpdateCheckTest, NoOfferUnlessThePublishedVersionIsNewer) {
    const struct {
        const char* published;
        const char* current;
        bool offered;
    } cases[] = {
        {"1.41", "1.301", false}, // 41 is less than 301
        {"1.400", "1.301", true},   {"1.301", "1.301", false}, {"1.300", "1.301", false},
        {"1.0301", "1.301", false}, // equal values tie whatever their zeros
        {"1.302", "1.301", true},
    };
    for (const auto& c : cases) {
        const QByteArray body =
            manifest("0.1.0", "https://a.example/", c.published, "https://maker.example/fw.s19");
        const Offer offer = checkServed({LoopbackHttpServer::response(200, body)},
                                        ManifestProduct::Firmware, c.current);
        EXPECT_TRUE(offer.result) << c.published;
        EXPECT_EQ(!offer.untouched(), c.offered) << c.published;
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(UpdateCheckTest, FailuresLogTheirReasonAndOfferNothing) {
    using Route = LoopbackHttpServer::Route;
    const QByteArray noUrl = "<tovrin><products><product id=\"r5fw\" version=\"9.000\"/>"
                             "<product id=\"r5tcMac\" version=\"9.0\" url=\"https://a.example/\"/>"
                             "</products></tovrin>";
    const QByteArray otherRoot = QByteArray(kStandard).replace("tovrin", "maker");
    const QByteArray tooLarge =
        QByteArray(kStandard).replace("<tovrin>", "<tovrin>" + QByteArray(1024 * 1024, ' '));
    const struct {
        const char* name;
        Route route;
        ManifestProduct product;
        const char* line;
    } cases[] = {
        {"firmware without url",
         {LoopbackHttpServer::response(200, noUrl)},
         ManifestProduct::Firmware,
         kFirmwareNotFound},
        {"other root, firmware",
         {LoopbackHttpServer::response(200, otherRoot)},
         ManifestProduct::Firmware,
         kFirmwareNotFound},
        {"other root, software",
         {LoopbackHttpServer::response(200, otherRoot)},
         ManifestProduct::Software,
         kSoftwareNotFound},
        {"not XML",
         {LoopbackHttpServer::response(200, "<html><body>Maintenance")},
         ManifestProduct::Firmware,
         kNonXml},
        {"empty body", {LoopbackHttpServer::response(200, "")}, ManifestProduct::Software, kNonXml},
        {"404 page",
         {LoopbackHttpServer::response(404, "Not Found")},
         ManifestProduct::Software,
         kNonXml},
        {"larger than any manifest",
         {LoopbackHttpServer::response(200, tooLarge)},
         ManifestProduct::Firmware,
         kNonXml},
        {"cut short",
         {LoopbackHttpServer::response(200, kStandard, {"Content-Length: 900"})},
         ManifestProduct::Firmware,
         kConnectionError},
        {"redirect to a file",
         {LoopbackHttpServer::response(302, "", {"Location: file:///etc/hostname"})},
         ManifestProduct::Software,
         kConnectionError},
        {"redirect to ftp",
         {LoopbackHttpServer::response(301, "", {"Location: ftp://127.0.0.1/versions.xml"})},
         ManifestProduct::Software,
         kConnectionError},
    };
    for (const auto& c : cases) {
        log.clear();
        const Offer offer = checkServed(c.route, c.product, "0.0.1");
        EXPECT_FALSE(offer.result) << c.name;
        EXPECT_TRUE(offer.untouched()) << c.name;
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line}) << c.name;
    }
}

TEST_F(UpdateCheckTest, ANeverAnsweringServerTimesOut) {
    controller.setDeadline(200ms);
    const Offer offer = checkServed({{}, false}, ManifestProduct::Firmware, "1.301");
    EXPECT_FALSE(offer.result);
    EXPECT_TRUE(offer.untouched());
    EXPECT_EQ(log.lines(), std::vector<std::string>{kConnectionError});
}

TEST_F(UpdateCheckTest, ARefusedConnectionIsAConnectionError) {
    controller.setManifestUrl(refusingUrl("/versions.xml"));
    const Offer offer = check(ManifestProduct::Software, "0.1.0");
    EXPECT_FALSE(offer.result);
    EXPECT_TRUE(offer.untouched());
    EXPECT_EQ(log.lines(), std::vector<std::string>{kConnectionError});
}

// The status is not examined and the framing of the body does not matter:
// what counts is the document that arrives.
TEST_F(UpdateCheckTest, ReadsTheManifestHoweverItIsServed) {
    const QByteArray chunked = "a\r\n" + kStandard.left(10) + "\r\n" +
                               QByteArray::number(kStandard.size() - 10, 16) + "\r\n" +
                               kStandard.mid(10) + "\r\n0\r\n\r\n";
    const struct {
        const char* name;
        QByteArray wire;
    } cases[] = {
        {"as a 404 page", LoopbackHttpServer::response(404, kStandard)},
        {"without a length", LoopbackHttpServer::response(200, kStandard, {})},
        {"chunked", LoopbackHttpServer::response(200, chunked, {"Transfer-Encoding: chunked"})},
        {"longer than announced",
         LoopbackHttpServer::response(200, kStandard + "trailing bytes past the announced length",
                                      {"Content-Length: " + QByteArray::number(kStandard.size())})},
        {"with a type",
         LoopbackHttpServer::response(200, kStandard,
                                      {"Content-Type: text/html",
                                       "Content-Length: " + QByteArray::number(kStandard.size())})},
    };
    for (const auto& c : cases) {
        log.clear();
        const Offer offer = checkServed({c.wire}, ManifestProduct::Firmware, "1.301");
        EXPECT_TRUE(offer.result) << c.name;
        EXPECT_EQ(offer.version, "1.400") << c.name;
        EXPECT_TRUE(log.lines().empty()) << c.name;
    }
}

TEST_F(UpdateCheckTest, FollowsRedirectsToWebAddresses) {
    server.serve("/moved.xml", 200, kStandard);
    const QByteArray location = "Location: " + server.url("/moved.xml").toEncoded();
    const Offer offer = checkServed({LoopbackHttpServer::response(302, "", {location})},
                                    ManifestProduct::Software, "0.1.0");
    EXPECT_TRUE(offer.result);
    EXPECT_EQ(offer.version, "0.2.0");
    ASSERT_FALSE(server.requestHeads().empty());
    EXPECT_TRUE(server.requestHeads().back().startsWith("GET /moved.xml "));
}

TEST_F(UpdateCheckTest, AsksTheServerPastAnyCache) {
    server.serve("/versions.xml", 200, kStandard);
    controller.setManifestUrl(server.url("/versions.xml"));
    check(ManifestProduct::Software, "0.1.0");
    check(ManifestProduct::Software, "0.1.0");
    ASSERT_EQ(server.requestHeads().size(), 2u);
    for (const QByteArray& head : server.requestHeads()) {
        EXPECT_TRUE(head.toLower().contains("\r\ncache-control: no-cache")) << head.constData();
    }
}

// The application address is opened in the browser: the manifest must not
// make the desktop launch anything but a web page.
TEST_F(UpdateCheckTest, OffersOnlyWebAddressesForTheApplication) {
    for (const char* address : {"file:///usr/bin/xterm", "javascript:alert(1)",
                                "smb://maker.example/share", "relative/path", "https://"}) {
        log.clear();
        const QByteArray body = manifest("9.0", address, "1.0", "https://a.example/");
        const Offer offer = checkServed({LoopbackHttpServer::response(200, body)},
                                        ManifestProduct::Software, "0.1.0");
        EXPECT_TRUE(offer.result) << address;
        EXPECT_TRUE(offer.untouched()) << address;
        ASSERT_EQ(log.lines().size(), 1u) << address;
        EXPECT_TRUE(log.containsPrefix("Software update not offered: its address is not an http "
                                       "or https URL: "))
            << log.lines()[0];
    }
    const QByteArray body = manifest("9.0", "HTTP://maker.example/App", "1.0", "https://a/");
    const Offer offer =
        checkServed({LoopbackHttpServer::response(200, body)}, ManifestProduct::Software, "0.1.0");
    EXPECT_EQ(offer.url, QUrl("http://maker.example/App"));
}

// A firmware address that does not parse gives a null URL (so no offer) with
// the published version.
TEST_F(UpdateCheckTest, AFirmwareAddressThatDoesNotParseGivesANullUrl) {
    const QByteArray body = manifest("0.1.0", "https://a.example/", "2.000", "http://a b/%zz");
    const Offer offer =
        checkServed({LoopbackHttpServer::response(200, body)}, ManifestProduct::Firmware, "1.301");
    EXPECT_TRUE(offer.result);
    EXPECT_TRUE(offer.url.isEmpty());
    EXPECT_EQ(offer.version, "2.000");
}

// One deadline covers the whole fetch: redirects, connection, TLS and the
// body however slowly it comes. Qt's transfer time-out alone restarts with
// every byte and every redirect.
TEST_F(UpdateCheckTest, OneDeadlineCoversTheWholeFetch) {
    const test::NeverAcceptingListener neverAccepting;
    server.serve("/silent", {{}, false});
    server.serve("/redirect", {LoopbackHttpServer::response(
                                  302, "", {"Location: " + server.url("/silent").toEncoded()})});
    // 1 byte every 20 ms: about 6 s for the whole manifest.
    server.serve("/trickle", {LoopbackHttpServer::response(200, kStandard), true,
                              static_cast<int>(kStandard.size()), 20ms});
    const struct {
        const char* name;
        QUrl url;
    } cases[] = {
        {"stall after a redirect", server.url("/redirect")},
        {"TLS stall", server.url("/silent", "https")},
        {"never-accepting listener", neverAccepting.url("/versions.xml")},
        {"trickle", server.url("/trickle")},
    };
    controller.setDeadline(500ms);
    for (const auto& c : cases) {
        log.clear();
        controller.setManifestUrl(c.url);
        QElapsedTimer elapsed;
        elapsed.start();
        const Offer offer = check(ManifestProduct::Firmware, "1.301");
        EXPECT_FALSE(offer.result) << c.name;
        EXPECT_TRUE(offer.untouched()) << c.name;
        EXPECT_EQ(log.lines(), std::vector<std::string>{kConnectionError}) << c.name;
        // Far below what any of these would hold the check without the
        // deadline (seconds to minutes).
        EXPECT_LT(elapsed.elapsed(), 4000) << c.name;
    }
}

// A body without end is cut off past the size of any manifest.
TEST_F(UpdateCheckTest, ABodyWithoutEndIsNoManifest) {
    const Offer offer =
        checkServed({LoopbackHttpServer::response(200, "<tovrin>", {}), true, 1, {}, true},
                    ManifestProduct::Software, "0.1.0");
    EXPECT_FALSE(offer.result);
    EXPECT_EQ(log.lines(), std::vector<std::string>{kNonXml});
    // Cut off at the size: what was sent beyond it is what the kernel holds
    // for a client that reads no more.
    EXPECT_LE(server.fillerSent(), static_cast<qint64>(VersionManifest::kMaxBodySize) +
                                       LoopbackHttpServer::bufferedAtMost());
}

// The application's and the firmware's addresses follow one rule: http or
// https with a host, and no user information (which can make an address
// read as another host).
TEST_F(UpdateCheckTest, OffersOnlyWebAddressesWithoutUserInformation) {
    const struct {
        ManifestProduct product;
        const char* address;
        const char* line;
    } cases[] = {
        {ManifestProduct::Firmware, "file:///etc/passwd",
         "Firmware update not offered: its address is not an http or https URL: "
         "file:///etc/passwd"},
        {ManifestProduct::Firmware, "ftp://maker.example/fw.s19",
         "Firmware update not offered: its address is not an http or https URL: "
         "ftp://maker.example/fw.s19"},
        {ManifestProduct::Firmware, "http://maker.example@evil.example/fw.s19",
         "Firmware update not offered: its address carries user information: "
         "http://maker.example@evil.example/fw.s19"},
        {ManifestProduct::Software, "https://user:secret@maker.example/app",
         "Software update not offered: its address carries user information: "
         "https://user@maker.example/app"},
    };
    for (const auto& c : cases) {
        log.clear();
        const bool software = c.product == ManifestProduct::Software;
        const QByteArray body = software
                                    ? manifest("9.0", c.address, "1.0", "https://a.example/")
                                    : manifest("0.0.1", "https://a.example/", "9.000", c.address);
        const Offer offer = checkServed({LoopbackHttpServer::response(200, body)}, c.product,
                                        software ? "0.1.0" : "1.301");
        EXPECT_TRUE(offer.result) << c.address;
        EXPECT_TRUE(offer.untouched()) << c.address;
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line}) << c.address;
    }
}

TEST(ManifestUrlSetting, OptionThenEnvironmentThenDefault) {
    const QByteArray saved = qgetenv("TDL_MANIFEST_URL");
    qunsetenv("TDL_MANIFEST_URL");
    const QUrl builtIn = ManifestCheck::manifestUrlSetting();
    EXPECT_EQ(builtIn, ManifestCheck::defaultManifestUrl());
    EXPECT_EQ(builtIn.scheme(), "https");
    EXPECT_EQ(builtIn.path(), "/versions.xml");
    QNetworkAccessManager network;
    EXPECT_EQ(ManifestCheck(network).manifestUrl(), builtIn);

    qputenv("TDL_MANIFEST_URL", "http://127.0.0.1:9/env.xml");
    EXPECT_EQ(ManifestCheck::manifestUrlSetting(), QUrl("http://127.0.0.1:9/env.xml"));
    EXPECT_EQ(ManifestCheck::manifestUrlSetting("http://127.0.0.1:9/option.xml"),
              QUrl("http://127.0.0.1:9/option.xml"));
    qputenv("TDL_MANIFEST_URL", "");
    EXPECT_EQ(ManifestCheck::manifestUrlSetting(), builtIn);

    if (saved.isNull()) {
        qunsetenv("TDL_MANIFEST_URL");
    } else {
        qputenv("TDL_MANIFEST_URL", saved);
    }
}

} // namespace
} // namespace tdl
