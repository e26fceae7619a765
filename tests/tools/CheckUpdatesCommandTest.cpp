// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoopbackHttpServer.h"
#include "RefusingUrl.h"
#include "common/ChildProcess.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tdl {
namespace {

using test::LoopbackHttpServer;

// Runs the command line program's check-updates command as a child process against manifests
// served from this process, and compares its exit status and output. A test registers a body with
// the loopback server, passes its address by option or environment variable, and reads back what
// the child printed. The manifest below is the good case; the other tests alter it or supply their
// own bodies. The server and the child have to make progress together, so the helper keeps the
// event loop turning while it waits.
const QByteArray kManifest =
    "<tovrin><products>"
    "<product id=\"r5tcMac\" version=\"0.2.0\" url=\"https://maker.example/app\"/>"
    "<product id=\"r5fw\" version=\"1.400\" url=\"https://maker.example/fw.s19\"/>"
    "</products></tovrin>";

// What one run left behind. A status of -1 means the program did not start or did not end in time,
// so it cannot pass for the 0 or 1 that the tests expect.
struct CliRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs tdl-cli while this process's event loop serves the manifest.
CliRun runCli(const QStringList& arguments, const QString& environmentUrl = {}) {
    test::ProcessOptions options;
    // With an address the entry is NAME=value; without one it is the bare variable name.
    options.environment = {environmentUrl.isEmpty()
                               ? std::string("TDL_MANIFEST_URL")
                               : "TDL_MANIFEST_URL=" + environmentUrl.toStdString()};
    std::vector<std::string> words;
    for (const QString& argument : arguments) {
        words.push_back(argument.toStdString());
    }
    test::ChildProcess process(TDL_CLI_PATH, words, options);
    // The callback turns the event loop for up to 10 ms at a time. Without it the server in this
    // process could not answer, and the child would wait for its manifest until the 20 seconds ran
    // out. If the child did not start, the wait is skipped.
    const bool ended = process.started() && process.wait(std::chrono::seconds(20), [] {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    });
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has to
    // return a result.
    EXPECT_TRUE(ended);
    return {ended ? process.exitCode() : -1, QByteArray::fromStdString(process.out()),
            QByteArray::fromStdString(process.err())};
}

TEST(CheckUpdatesCommand, PrintsWhatTheManifestPublishes) {
    LoopbackHttpServer server;
    server.serve("/versions.xml", 200, kManifest);
    const QString url = server.url("/versions.xml").toString();

    // No --software is given, so the published 0.2.0 is compared with the version built in. The
    // expected text therefore holds only while TDL_VERSION_TEXT is older than 0.2.0.
    const CliRun run = runCli({"check-updates", "--manifest-url", url, "--firmware", "1.301"});
    EXPECT_EQ(run.status, 0) << run.err.constData();
    EXPECT_EQ(run.out, "Manifest: " + url.toUtf8() +
                           "\n"
                           "Software: published version 0.2.0 (newer than " TDL_VERSION_TEXT ")\n"
                           "Software: address https://maker.example/app\n"
                           "Firmware: published version 1.400 (newer than 1.301)\n"
                           "Firmware: address https://maker.example/fw.s19\n");

    // The address now comes from the environment alone, and 0.3 counts as newer than 0.2.0
    // although it has fewer parts.
    const CliRun fromEnvironment = runCli({"check-updates", "--software", "0.3"}, url);
    EXPECT_EQ(fromEnvironment.status, 0);
    EXPECT_TRUE(fromEnvironment.out.contains("published version 0.2.0 (not newer than 0.3)\n"));
    // The line end directly after 1.400 shows that without --firmware no comparison is printed.
    EXPECT_TRUE(fromEnvironment.out.contains("Firmware: published version 1.400\n"));
}

TEST(CheckUpdatesCommand, FailsWithTheReason) {
    LoopbackHttpServer server;
    // The status is 200, so the failure has to come from the body, which is no XML, and not from
    // the HTTP status.
    server.serve("/versions.xml", 200, "Service Unavailable");
    // The copy is needed since replace changes the array in place. Both the opening and the
    // closing tag are renamed, so the document stays well formed and fails only for its root
    // element.
    server.serve("/other-root.xml", 200, QByteArray(kManifest).replace("tovrin", "maker"));
    QTemporaryDir folder;
    const QString fifo = folder.filePath("versions.xml");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const struct {
        QString url;
        const char* reason;
    } cases[] = {
        {server.url("/versions.xml").toString(), "Non XML response?"},
        {server.url("/other-root.xml").toString(), "Mac Software product XML entry not found"},
        {test::refusingUrl("/versions.xml").toString(), "Connection Error?"},
        // A local manifest that is a FIFO nobody writes to, or a device
        // without end, is refused at once.
        {QUrl::fromLocalFile(fifo).toString(), "Connection Error?"},
        {"file:///dev/zero", "Connection Error?"},
    };
    for (const auto& c : cases) {
        // The option stands before the command here and after it in the first test, so both orders
        // are covered.
        const CliRun run = runCli({"--manifest-url", c.url, "check-updates"});
        // A child stuck on the FIFO or on the endless device would give -1 after the time limit,
        // not 1.
        EXPECT_EQ(run.status, 1) << c.reason;
        EXPECT_TRUE(
            run.err.contains(QByteArray("tdl-cli: Unable to check for an update. ") + c.reason))
            << run.err.constData();
    }
}

// Bodies that are not one well-formed XML 1.0 document, and documents that
// declare entities (an expansion bomb among them), are no manifest.
TEST(CheckUpdatesCommand, MalformedXmlIsNoManifest) {
    const QByteArray product = "<product id=\"r5tcMac\" version=\"9.0\" url=\"https://a/\"/>";
    const QByteArray document = "<tovrin><products>" + product + "</products></tovrin>";
    // Each level repeats the one before ten times: a is 10 characters, b 100, c 1000 and d 10000,
    // so the version attribute would expand to 30000.
    const QByteArray bomb = "<!DOCTYPE tovrin [<!ENTITY a \"aaaaaaaaaa\">"
                            "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                            "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                            "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
                            "<tovrin><products><product id=\"r5tcMac\" version=\"&d;&d;&d;\" "
                            "url=\"https://a/\"/></products></tovrin>";
    // In order: text before the root, text after it, a repeated attribute, a bare < in a value, a
    // broken UTF-8 sequence (C3 must not be followed by 28), an undeclared entity, a declared one,
    // and the nested entities above.
    const QByteArray bodies[] = {
        "junk" + document,
        document + "junk",
        "<tovrin><products><product id=\"r5tcMac\" version=\"9.0\" version=\"9.1\" "
        "url=\"https://a/\"/></products></tovrin>",
        "<tovrin><products><product id=\"r5tcMac\" version=\"9<0\" url=\"https://a/\"/>"
        "</products></tovrin>",
        "<tovrin><products><product id=\"r5tcMac\" version=\"9.0\xC3\x28\" url=\"https://a/\"/>"
        "</products></tovrin>",
        "<tovrin><products><product id=\"r5tcMac\" version=\"9.0&foo;\" url=\"https://a/\"/>"
        "</products></tovrin>",
        "<!DOCTYPE tovrin [<!ENTITY v \"9.0\">]><tovrin><products><product id=\"r5tcMac\" "
        "version=\"&v;\" url=\"https://a/\"/></products></tovrin>",
        bomb,
    };
    LoopbackHttpServer server;
    for (const QByteArray& body : bodies) {
        server.serve("/versions.xml", 200, body);
        const CliRun run =
            runCli({"--manifest-url", server.url("/versions.xml").toString(), "check-updates"});
        EXPECT_EQ(run.status, 1) << body.constData();
        EXPECT_TRUE(run.err.contains("tdl-cli: Unable to check for an update. Non XML response?"))
            << body.constData() << "\n"
            << run.err.constData();
        // The products must not be printed before the whole document has been accepted, since some
        // bodies break only after a complete product.
        EXPECT_FALSE(run.out.contains("published version")) << body.constData();
    }
}

// The manifest's texts reach the terminal as text: controls (a C1 CSI
// among them) and bidi overrides are written out; addresses that are not
// offered say so.
TEST(CheckUpdatesCommand, ShowsTheManifestsTextsAsText) {
    // The literal is split after 9B so that 31 is not taken into the hex escape. Tab and line feed
    // are written as character references because an XML parser turns raw ones in an attribute
    // into spaces, and they would never reach the output as controls.
    const QByteArray body = "<tovrin><products>"
                            "<product id=\"r5tcMac\" version=\"0.2.0\xC2\x9B"
                            "31m\" "
                            "url=\"https://user@maker.example/app\"/>"
                            "<product id=\"r5fw\" version=\"1.400&#x7F;]0;x&#9;&#xA;\" "
                            "url=\"file:///etc/passwd\xE2\x80\xAEgpj.s19\"/>"
                            "</products></tovrin>";
    LoopbackHttpServer server;
    server.serve("/versions.xml", 200, body);
    const CliRun run = runCli({"--manifest-url", server.url("/versions.xml").toString(),
                               "check-updates", "--firmware", "1.301"});
    // An address that is not offered is no failure: the versions are still reported and the status
    // stays 0.
    EXPECT_EQ(run.status, 0) << run.err.constData();
    // The doubled backslashes stand for a literal backslash in the output, so the escapes arrive
    // as visible characters. Each refused address is still printed, followed by a line with the
    // reason.
    EXPECT_EQ(run.out,
              "Manifest: " + server.url("/versions.xml").toString().toUtf8() +
                  "\n"
                  "Software: published version 0.2.0\\u009B31m (newer than " TDL_VERSION_TEXT ")\n"
                  "Software: address https://user@maker.example/app\n"
                  "Software: not offered: the address carries user information\n"
                  "Firmware: published version 1.400\\u007F]0;x\\u0009\\u000A (newer than 1.301)\n"
                  "Firmware: address file:///etc/passwd\\u202Egpj.s19\n"
                  "Firmware: not offered: the address is not an http or https URL\n");
}

} // namespace
} // namespace tdl
