// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BoundedFile.h"

#include "common/ChildProcess.h"

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tdl {
namespace {

using Above = BoundedFile::Above;
using Growth = BoundedFile::Growth;
using Kind = BoundedFile::Refusal::Kind;
using Links = BoundedFile::Links;

// Tests the bounded reading of files by writing real ones to a temporary folder and recording what
// each reading hands over. The tests go through readWithin, which runs the reading on a second
// thread and gathers blocks, told sizes and refusal in an Outcome. The patterned text made here
// lets the joined blocks be compared with the file's bytes. The cases cover sizes around the block
// and the bound, paths that must be refused, and a file that grows during the reading.
std::string textOf(std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += static_cast<char>('a' + i % 26);
    }
    return text;
}

// The temporary stream truncates an existing file and is closed at the end of the statement, so a
// path can be reused and the bytes are in place before a reading starts.
void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// What one reading handed over.
struct Outcome {
    bool read = false;
    BoundedFile::Refusal refusal;
    std::vector<std::string> blocks;
    // A list rather than one number, so that a size told twice, or not at all, shows.
    std::vector<std::size_t> judged;
    // The number of blocks handed over before the size was told.
    std::size_t blocksBeforeJudged = 0;

    std::string joined() const {
        std::string all;
        for (const std::string& block : blocks) {
            all += block;
        }
        return all;
    }
};

// The reading, given a few seconds: an open that waits on a FIFO is freed
// by a writer once they have passed, so that the fault fails the test
// rather than hanging it.
Outcome readWithin(const std::string& path, const BoundedFile::Reading& reading,
                   const BoundedFile::Block& alsoEach = {}) {
    Outcome outcome;
    // The lambda fills outcome by reference from the other thread; it may be looked at only after
    // get() below has returned.
    std::future<bool> reader = std::async(std::launch::async, [&] {
        return BoundedFile::readInBlocks(
            path, reading,
            [&](std::string_view block) {
                outcome.blocks.emplace_back(block);
                if (alsoEach) {
                    // Runs on the reading thread after the block has been recorded, so a test can
                    // change the file between two blocks.
                    alsoEach(block);
                }
            },
            &outcome.refusal,
            [&](std::size_t bytes) {
                outcome.judged.push_back(bytes);
                // Zero here proves that the size was told ahead of the first block.
                outcome.blocksBeforeJudged = outcome.blocks.size();
            });
    });
    if (reader.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << path << ": the reading waited";
        // O_NONBLOCK keeps this open from waiting in its turn: on a FIFO that nobody is opening
        // for reading it fails at once. If the reading is stuck in its open, the writer's arrival
        // releases it, and the close then gives it the end of the file.
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            ::close(writer);
        }
    }
    outcome.read = reader.get();
    return outcome;
}

TEST(BoundedFile, HandsOverBlocksThatJoinToTheFilesBytes) {
    test::TemporaryDirectory folder;
    ASSERT_TRUE(folder.valid());
    // With blocks of 7, 98 bytes are 14 full blocks, 99 leave one byte over and 100 leave two. The
    // bound itself is still accepted.
    constexpr std::size_t kBlock = 7;
    constexpr std::size_t kBound = 100;
    // Empty, shorter than a block, a multiple of it, not one, at the bound.
    for (const std::size_t size : {0, 5, 98, 99, 100}) {
        for (const Growth growth : {Growth::Cut, Growth::Follow}) {
            SCOPED_TRACE(testing::Message()
                         << size << " bytes, growth followed " << (growth == Growth::Follow));
            const std::string text = textOf(size);
            const auto path = folder.path() / "file";
            writeFile(path, text);
            const Outcome outcome =
                readWithin(path, {kBound, Links::Follow, Above::Refuse, growth, kBlock});
            ASSERT_TRUE(outcome.read) << outcome.refusal.reason;
            EXPECT_EQ(outcome.joined(), text);
            EXPECT_EQ(outcome.judged, std::vector<std::size_t>{size});
            EXPECT_EQ(outcome.blocksBeforeJudged, 0u);
            for (const std::string& block : outcome.blocks) {
                // For the empty file this means that no block is handed over at all.
                EXPECT_FALSE(block.empty());
                EXPECT_LE(block.size(), kBlock);
            }
        }
    }
}

// Each case must fail before a size is told or a block handed over, under either growth setting.
// The FIFO has no writer, so a plain blocking open would wait on it, and /dev/zero would never
// come to an end.
TEST(BoundedFile, RefusesAtOnceWhatIsNoRegularFileWithinTheBound) {
    test::TemporaryDirectory folder;
    ASSERT_TRUE(folder.valid());
    const auto fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto large = folder.path() / "large";
    // One byte more than the bound of 10 used below.
    writeFile(large, textOf(11));
    const auto link = folder.path() / "link";
    // The link leads to the large file, so its two cases tell the settings apart: refused as a
    // link when links are not followed, refused for its target's 11 bytes when they are.
    std::filesystem::create_symlink(large, link);

    const struct {
        std::string path;
        Links links;
        Kind kind;
        const char* reason;
    } cases[] = {
        {fifo.string(), Links::Follow, Kind::NotRegular, "it is not a regular file"},
        {"/dev/zero", Links::Follow, Kind::NotRegular, "it is not a regular file"},
        {folder.path().string(), Links::Follow, Kind::Folder, "it is a folder"},
        {(folder.path() / "missing").string(), Links::Follow, Kind::Open,
         "No such file or directory"},
        {link.string(), Links::Refuse, Kind::SymbolicLink,
         "it is a symbolic link, which is not followed"},
        {large.string(), Links::Follow, Kind::TooLarge,
         "it holds 11 bytes, more than the 10 a file of its kind may hold"},
        {link.string(), Links::Follow, Kind::TooLarge,
         "it holds 11 bytes, more than the 10 a file of its kind may hold"},
    };
    for (const auto& c : cases) {
        for (const Growth growth : {Growth::Cut, Growth::Follow}) {
            SCOPED_TRACE(c.path);
            const Outcome outcome = readWithin(c.path, {10, c.links, Above::Refuse, growth, 4});
            EXPECT_FALSE(outcome.read);
            EXPECT_EQ(outcome.refusal.kind, c.kind);
            EXPECT_EQ(outcome.refusal.reason, c.reason);
            EXPECT_TRUE(outcome.blocks.empty());
            EXPECT_TRUE(outcome.judged.empty());
        }
    }

    // A head of the same file is its first bytes up to the bound.
    const Outcome head = readWithin(large, {10, Links::Follow, Above::ReadHead, Growth::Cut, 4});
    ASSERT_TRUE(head.read) << head.refusal.reason;
    EXPECT_EQ(head.joined(), textOf(10));
    // The size told for a head is the bound, not the 11 bytes the file holds.
    EXPECT_EQ(head.judged, std::vector<std::size_t>{10});
}

// A file that a writer lengthens by `grows` bytes once its first block
// has been handed over.
TEST(BoundedFile, AFileGrowingWhileReadIsCutAtItsJudgedSizeOrFollowedToTheBound) {
    test::TemporaryDirectory folder;
    ASSERT_TRUE(folder.valid());
    constexpr std::size_t kBound = 30;
    const struct {
        const char* name;
        Above above;
        Growth growth;
        std::size_t grows;
        std::optional<std::size_t> handed; // none: refused as too large
    } cases[] = {
        {"cut at the size it was judged at", Above::Refuse, Growth::Cut, 5, 20},
        {"followed within the bound", Above::Refuse, Growth::Follow, 5, 25},
        {"followed to the bound", Above::Refuse, Growth::Follow, 10, kBound},
        {"refused once past the bound", Above::Refuse, Growth::Follow, 20, std::nullopt},
        {"a head cut at the bound", Above::ReadHead, Growth::Follow, 20, kBound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder.path() / "growing";
        writeFile(path, textOf(20));
        // The callback runs for each block, but the file must grow only once, or its final size
        // would depend on the number of blocks.
        bool grown = false;
        const auto grow = [&](std::string_view /*block*/) {
            if (!grown) {
                std::ofstream(path, std::ios::binary | std::ios::app) << textOf(c.grows);
                grown = true;
            }
        };
        const Outcome outcome =
            readWithin(path, {kBound, Links::Follow, c.above, c.growth, 8}, grow);
        // The size is told once, as it stood before the growth, even where the reading follows the
        // file further.
        EXPECT_EQ(outcome.judged, std::vector<std::size_t>{20});
        const std::string handed = outcome.joined();
        EXPECT_LE(handed.size(), kBound);
        if (!c.handed) {
            EXPECT_FALSE(outcome.read);
            // This refusal comes after at least one block has been handed over, since the growth
            // waits for the first block. Blocks alone therefore do not mean that a reading
            // succeeded.
            EXPECT_EQ(outcome.refusal.kind, Kind::TooLarge);
            continue;
        }
        ASSERT_TRUE(outcome.read) << outcome.refusal.reason;
        EXPECT_EQ(handed.size(), *c.handed);
        // The appended text begins again at 'a', so the whole is not one run of textOf; the bytes
        // are compared with the file as it now is.
        std::ifstream in(path, std::ios::binary);
        const std::string now{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(handed, now.substr(0, handed.size()));
    }
}

} // namespace
} // namespace tdl
