// SPDX-License-Identifier: GPL-3.0-or-later
// tdl-cli firmware FILE.s19: programs a firmware image.
#include "Commands.h"
#include "ProgressReport.h"
#include "ReportedOperation.h"
#include "update/FirmwareImage.h"
#include "update/FirmwareProgrammer.h"

#include <QFile>
#include <cstdio>

namespace tdl::cli {
namespace {

// Validates a firmware image in full before the connection is opened, then programs it line by
// line while showing the percentage. runFirmware parses, reads, prepares, connects and programs in
// that order, and each failed step returns at once, so an unreadable or refused image never
// reaches the instrument. Progress flows from the programmer through the callback into drawBar,
// which runFirmware also calls for the first and the closing picture.
constexpr int kBarWidth = 40;

// On a terminal the bar; otherwise a line for every tenth.
void drawBar(ProgressReport& report, int percent) {
    // The division rounds down, so 99 % fills 39 of the 40 cells and only 100 % fills the bar. The
    // percentage has to stay within 0 to 100, or the count of dashes below turns negative.
    const int filled = percent * kBarWidth / 100;
    if (report.style() == ProgressReport::Style::Terminal) {
        report.update(percent, QString("Programming [%1%2] %3 %")
                                   .arg(QString(filled, '#'), QString(kBarWidth - filled, '-'))
                                   .arg(percent, 3));
        return;
    }
    report.update(percent, QString("Programming: %1 %").arg(percent));
}

} // namespace

int runFirmware(CliSession& session, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Programs a firmware image (S-record text) into the instrument, line by line, and "
        "sends the closing record on which the instrument restarts. Exits with 0 only when "
        "every line was accepted.");
    parser.addPositionalArgument("file", "The firmware image.", "FILE.s19");
    int status = kSuccess;
    if (!parseCommandLine(parser, "firmware", arguments, session, status)) {
        return status;
    }
    if (parser.positionalArguments().size() != 1) {
        CliSession::fail("firmware takes one argument: the image file");
        return kUsage;
    }
    const QString path = parser.positionalArguments().first();
    std::string reason;
    // encodeName turns the Qt string into the file system's own encoding, which the plain file
    // functions expect.
    const std::optional<std::string> bytes =
        FirmwareImage::readFile(QFile::encodeName(path).toStdString(), &reason);
    if (!bytes) {
        CliSession::fail(QString("cannot read %1: %2; nothing was sent")
                             .arg(path, QString::fromStdString(reason)));
        return kFailure;
    }
    FirmwareImageRefusal refusal;
    // The view only points into bytes, so that string has to stay alive and unchanged while
    // prepare reads it.
    const std::optional<FirmwareImage> image = FirmwareImage::prepare(
        ByteView(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), &refusal);
    if (!image) {
        CliSession::fail(QString("%1 (%2): %3; nothing was sent")
                             .arg(QString::fromUtf8(FirmwareImage::kNotCorrectTitle.data(),
                                                    FirmwareImage::kNotCorrectTitle.size()),
                                  path, QString::fromStdString(refusal.description())));
        return kFailure;
    }
    if (!session.connect()) {
        return kFailure;
    }
    // The answer serves the warning alone: an instrument that does not answer this request is
    // still programmed.
    if (const std::optional<DeviceInfo> info = session.device().getDeviceInfo()) {
        CliSession::warnIfFirmwareIsTooOld(*info);
    }
    ProgressReport report(ProgressReport::styleFor(session.quiet()));
    report.begin();
    // Holds the percentage last drawn. The callback changes it by reference, so it has to outlive
    // the operation, and an image of 1000 lines still causes about a hundred redraws rather than a
    // thousand.
    int shown = 0;
    drawBar(report, shown);
    ReportedOperation programming(
        report, [&shown](const OperationProgress& progress, ProgressReport& bar) {
            const int percent = FirmwareProgrammer::progressPercent(progress.done, progress.total);
            if (percent != shown) {
                shown = percent;
                drawBar(bar, percent);
            }
        });
    const FirmwareProgrammingResult result =
        FirmwareProgrammer(session.device()).program(*image, programming);
    // The last step can fall short of the last line (99 % after 250 of 251).
    if (result.succeeded() && shown != 100) {
        drawBar(report, 100);
    }
    report.end();
    // The message below dereferences failedLine, so it relies on every unsuccessful result
    // carrying a line number.
    if (!result.succeeded()) {
        CliSession::fail(QString("firmware line number %1 (of %2 lines) was not accepted: %3")
                             .arg(*result.failedLine)
                             .arg(result.total)
                             .arg(session.device().instrumentIsGone()
                                      ? QString("the instrument was disconnected")
                                      : QString("status %1").arg(result.failedStatus)));
        return kFailure;
    }
    std::printf("Programmed %zu %s; the instrument restarts.\n", result.total,
                result.total == 1 ? "line" : "lines");
    // The instrument restarts on the closing record: this connection is over.
    session.device().tovrinDeviceTerminatedAtBsdPath(session.device().deviceBsdPath());
    return kSuccess;
}

} // namespace tdl::cli
