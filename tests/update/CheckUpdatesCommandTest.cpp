/*
 * Runs the real tdl-cli against a manifest served on loopback by this same process, then compares
 * its exit status and streams. Each test sets up a LoopbackHttpServer first and hands its URL to
 * runCli, which keeps the event loop turning while the child works. The server must therefore
 * outlive the runs that use it.
 */
#include "LoopbackHttpServer.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtCore/qtestsupport_core.h>
#include <gtest/gtest.h>

namespace tdl {
namespace {

using test::LoopbackHttpServer;

const QByteArray kManifest =
    "<tovrin><products>"
    "<product id=\"r5tcMac\" version=\"0.2.0\" url=\"https://maker.example/app\"/>"
    "<product id=\"r5fw\" version=\"1.400\" url=\"https://maker.example/fw.s19\"/>"
    "</products></tovrin>";

struct CliRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs tdl-cli while this process's event loop serves the manifest.
CliRun runCli(const QStringList& arguments, const QString& environmentUrl = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A value inherited from the surrounding shell must not reach the child, or the result would
    // depend on who runs the test.
    environment.remove("TDL_MANIFEST_URL");
    if (!environmentUrl.isEmpty()) {
        environment.insert("TDL_MANIFEST_URL", environmentUrl);
    }
    process.setProcessEnvironment(environment);
    process.start(TDL_CLI_PATH, arguments);
    // qWaitFor processes events while it polls; a blocking waitForFinished() would keep the server
    // from answering the child's request.
    const bool ended =
        QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000);
    EXPECT_TRUE(ended);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(CheckUpdatesCommand, PrintsWhatTheManifestPublishes) {
    LoopbackHttpServer server;
    server.serve("/versions.xml", 200, kManifest);
    const QString url = server.url("/versions.xml").toString();

    const CliRun run = runCli({"check-updates", "--manifest-url", url, "--firmware", "1.301"});
    EXPECT_EQ(run.status, 0) << run.err.constData();
    EXPECT_EQ(run.out, "Manifest: " + url.toUtf8() +
                           "\n"
                           "Software: published version 0.2.0 (newer than " TDL_VERSION_TEXT ")\n"
                           "Software: address https://maker.example/app\n"
                           "Firmware: published version 1.400 (newer than 1.301)\n"
                           "Firmware: address https://maker.example/fw.s19\n");

    // The URL is given through the environment alone this time. Without --firmware the firmware
    // line carries no comparison.
    const CliRun fromEnvironment = runCli({"check-updates", "--software", "0.3"}, url);
    EXPECT_EQ(fromEnvironment.status, 0);
    EXPECT_TRUE(fromEnvironment.out.contains("published version 0.2.0 (not newer than 0.3)\n"));
    EXPECT_TRUE(fromEnvironment.out.contains("Firmware: published version 1.400\n"));
}

TEST(CheckUpdatesCommand, FailsWithTheReason) {
    LoopbackHttpServer server;
    server.serve("/versions.xml", 200, "Service Unavailable");
    // Both root tags are renamed, so this document still parses and fails on its root element,
    // whereas the body at /versions.xml is not XML at all despite its status 200.
    server.serve("/other-root.xml", 200, QByteArray(kManifest).replace("tovrin", "maker"));
    const struct {
        QString url;
        const char* reason;
    } cases[] = {
        {server.url("/versions.xml").toString(), "Non XML response?"},
        {server.url("/other-root.xml").toString(), "Mac Software product XML entry not found"},
        {LoopbackHttpServer::refusingUrl("/versions.xml").toString(), "Connection Error?"},
    };
    for (const auto& c : cases) {
        // The option stands before the command here and after it in the test above; both orders
        // have to work.
        const CliRun run = runCli({"--manifest-url", c.url, "check-updates"});
        EXPECT_EQ(run.status, 1) << c.reason;
        EXPECT_TRUE(
            run.err.contains(QByteArray("tdl-cli: Unable to check for an update. ") + c.reason))
            << run.err.constData();
    }
}

} // namespace
} // namespace tdl
