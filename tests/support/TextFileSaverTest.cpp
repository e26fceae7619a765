// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt/TextFileSaver.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace tdl {
namespace {

std::string fileText(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const QString& path, const std::string& text) {
    std::ofstream(path.toStdString(), std::ios::binary) << text;
}

std::string exportText(std::size_t size) {
    std::string text;
    while (text.size() < size) {
        text += "B1101355206343N00006198WA0058700558\r\n";
    }
    text.resize(size);
    return text;
}

// A copy of the memory device `minor` (3: /dev/null, 7: /dev/full) in
// `folder`. A saver that replaced what it writes to must never get at the
// system's own nodes: as root it could, so root tests a copy; other users
// cannot replace anything in /dev and may use the system's node.
std::optional<QString> deviceNode(const QTemporaryDir& folder, const char* name, unsigned minor) {
    const QString copy = folder.filePath(name);
    if (::mknod(copy.toLocal8Bit().constData(), S_IFCHR | 0600, ::makedev(1, minor)) == 0) {
        return copy;
    }
    if (::geteuid() == 0) {
        return std::nullopt;
    }
    return QString("/dev/") + name;
}

bool isCharacterDevice(const QString& path) {
    struct stat status {};
    return ::stat(path.toLocal8Bit().constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

// `text` written to its sink in pieces of `size` bytes.
TextSource inPieces(const std::string& text, std::size_t size) {
    return [text, size](const TextSink& sink) {
        for (std::size_t at = 0; at < text.size(); at += size) {
            if (!sink(std::string_view(text).substr(at, size))) {
                return false;
            }
        }
        return text.empty() ? sink({}) : true;
    };
}

// A text written piece by piece is saved as the whole text is, to the byte,
// and refused as it is: for a character outside 7-bit text in any piece, the
// last one included, nothing is written and the old file stays.
TEST(TextFileSaver, SavesATextInPiecesAsTheWholeText) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string old = "Flight,Date\n1,2013-05-04\n";
    const std::string eightBitLast = exportText(100000) + "HOSITSITE:Z\xC3\xBCrich\r\n";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"short", "AXTR1A2\r\n"},
        {"long", exportText(300000)},
        {"eight-bit first", "\x80" + exportText(5000)},
        {"eight-bit last", eightBitLast},
    };
    for (const auto& c : cases) {
        for (const std::size_t size : {std::size_t{1}, std::size_t{37}, std::size_t{65536}}) {
            SCOPED_TRACE(std::string(c.name) + " in pieces of " + std::to_string(size));
            const QString whole = folder.filePath("whole.igc");
            const QString pieces = folder.filePath("pieces.igc");
            writeFile(whole, old);
            writeFile(pieces, old);
            QString wholeReason = "unset";
            QString piecesReason = "unset";
            const bool wholeSaved = TextFileSaver::save(whole, c.text, &wholeReason);
            const bool piecesSaved =
                TextFileSaver::save(pieces, inPieces(c.text, size), &piecesReason);
            EXPECT_EQ(piecesSaved, wholeSaved);
            EXPECT_EQ(piecesReason, wholeReason);
            EXPECT_EQ(fileText(pieces), fileText(whole));
            EXPECT_EQ(fileText(pieces), wholeSaved ? c.text : old);
        }
    }
    // Nothing but the two files: no temporary one left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A file system of 64 KiB, nearly full, mounted for the test alone (in a
// mount namespace of its own, so nothing outside sees it or keeps it).
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        if (::geteuid() != 0) {
            GTEST_SKIP() << "mounting a small tmpfs needs root (CI runs the tests as root)";
        }
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            GTEST_SKIP() << "no mount namespace here: " << std::strerror(errno);
        }
        if (::mount("tdl-test", folder_.path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k") !=
            0) {
            GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
        }
        mounted_ = true;
        writeFile(path("old.csv"), "Flight,Date\n1,2013-05-04\n");
        // What is left is less than the exports below need.
        writeFile(path("filler"), std::string(40 * 1024, 'x'));
    }
    void TearDown() override {
        if (mounted_) {
            ::umount2(folder_.path().toLocal8Bit().constData(), MNT_DETACH);
        }
    }
    QString path(const char* name) const { return folder_.filePath(name); }
    QStringList entries() const {
        return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir folder_;
    bool mounted_ = false;
};

TEST_F(FullDisk, FailsWithTheSystemsReasonAndKeepsEveryFileAsItWas) {
    const QStringList before = entries();
    const std::string old = fileText(path("old.csv"));
    for (const char* name : {"old.csv", "new.igc"}) {
        SCOPED_TRACE(name);
        QString reason;
        EXPECT_FALSE(TextFileSaver::save(path(name), exportText(48 * 1024), &reason));
        EXPECT_EQ(reason, "No space left on device");
        EXPECT_EQ(fileText(path("old.csv")), old);
        // No partial file, no temporary one left behind.
        EXPECT_EQ(entries(), before);
        reason.clear();
        EXPECT_FALSE(
            TextFileSaver::save(path(name), inPieces(exportText(48 * 1024), 4096), &reason));
        EXPECT_EQ(reason, "No space left on device");
        EXPECT_EQ(fileText(path("old.csv")), old);
        EXPECT_EQ(entries(), before);
    }
}

// Nodes that are no regular files: a character device or a FIFO takes the
// text as it stands and stays what it was; a folder or a path that cannot
// be created keeps its error.
TEST(TextFileSaver, WritesToSpecialFilesWithoutReplacingThem) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string text = exportText(20000);

    const QString fifo = folder.filePath("fifo");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // Held open for reading and writing here, the FIFO takes the whole text
    // (less than a pipe holds) without a reader thread, and a saver that
    // replaced it could not block the test.
    const int held = ::open(fifo.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(held, 0);
    QString reason;
    EXPECT_TRUE(TextFileSaver::save(fifo, text, &reason)) << reason.toStdString();
    std::string received(text.size() + 1, '\0');
    const ssize_t got = ::read(held, received.data(), received.size());
    received.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    ::close(held);
    EXPECT_EQ(received, text);
    struct stat status {};
    ASSERT_EQ(::stat(fifo.toLocal8Bit().constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));

    EXPECT_FALSE(TextFileSaver::save(folder.path(), text, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(TextFileSaver::save(folder.filePath("missing/flight.igc"), text, &reason));
    EXPECT_FALSE(reason.isEmpty());

    // A device that takes everything, and one that is always full.
    const std::optional<QString> null = deviceNode(folder, "null", 3);
    const std::optional<QString> full = deviceNode(folder, "full", 7);
    if (!null || !full) {
        GTEST_SKIP() << "no copies of /dev/null and /dev/full can be made here";
    }
    EXPECT_TRUE(TextFileSaver::save(*null, text, &reason)) << reason.toStdString();
    EXPECT_TRUE(isCharacterDevice(*null));
    EXPECT_FALSE(TextFileSaver::save(*full, text, &reason));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_TRUE(isCharacterDevice(*full));
}

} // namespace
} // namespace tdl
