// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BoundedFile.h"

#include "support/CFormat.h"
#include "support/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace tdl {
namespace {

using Kind = BoundedFile::Refusal::Kind;

bool refuse(BoundedFile::Refusal* refusal, Kind kind, std::string reason) {
    if (refusal) {
        *refusal = {kind, std::move(reason)};
    }
    return false;
}

std::string tooLarge(std::size_t size, std::size_t maxBytes) {
    return cformat("it holds %zu bytes, more than the %zu a file of its kind may hold", size,
                   maxBytes);
}

// Blocks handed over one at a time from a buffer of their own.
class BlockSink {
public:
    BlockSink(const BoundedFile::Block& each, const BoundedFile::Judged& judged)
        : each_(each), judged_(judged) {}

    void judged(std::size_t bytes) const {
        if (judged_) {
            judged_(bytes);
        }
    }
    // Room for the next `bytes`; the first call asks for the most.
    char* room(std::size_t bytes) {
        if (bytes > capacity_) {
            // Not cleared: only what a read wrote is handed over.
            buffer_ = std::make_unique_for_overwrite<char[]>(bytes);
            capacity_ = bytes;
        }
        return buffer_.get();
    }
    void filled(std::size_t bytes) const { each_(std::string_view(buffer_.get(), bytes)); }

private:
    const BoundedFile::Block& each_;
    const BoundedFile::Judged& judged_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
};

// The bytes kept whole, in one string.
class StringSink {
public:
    static void judged(std::size_t /*bytes*/) {}
    char* room(std::size_t bytes) {
        if (bytes_.size() < done_ + bytes) {
            bytes_.resize(done_ + bytes);
        }
        return bytes_.data() + done_;
    }
    void filled(std::size_t bytes) { done_ += bytes; }
    [[nodiscard]] std::string take() {
        bytes_.resize(done_);
        return std::move(bytes_);
    }

private:
    std::string bytes_;
    std::size_t done_ = 0;
};

// The bytes of a regular file at `path` read into `sink`, or false with the
// refusal. A file that grows while it is read is cut at its size when it
// was judged, or read on to the bound as `reading` says.
template <typename Sink>
bool readInto(const std::string& path, const BoundedFile::Reading& reading, Sink& sink,
              BoundedFile::Refusal* refusal) {
    // O_NONBLOCK: opening a FIFO with no writer, or a device that waits
    // for a carrier, returns at once.
    int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const bool refuseLinks = reading.links == BoundedFile::Links::Refuse;
    if (refuseLinks) {
        flags |= O_NOFOLLOW;
    }
    const FileDescriptor fd(::open(path.c_str(), flags));
    if (fd.get() < 0) {
        const int error = errno;
        if (error == ELOOP && refuseLinks) {
            return refuse(refusal, Kind::SymbolicLink,
                          "it is a symbolic link, which is not followed");
        }
        return refuse(refusal, Kind::Open, std::strerror(error));
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        return refuse(refusal, Kind::Status, std::strerror(errno));
    }
    if (S_ISDIR(status.st_mode)) {
        return refuse(refusal, Kind::Folder, "it is a folder");
    }
    if (!S_ISREG(status.st_mode)) {
        return refuse(refusal, Kind::NotRegular, "it is not a regular file");
    }
    const std::size_t maxBytes = reading.maxBytes;
    const bool head = reading.above == BoundedFile::Above::ReadHead;
    const auto size = static_cast<std::size_t>(status.st_size);
    if (!head && size > maxBytes) {
        return refuse(refusal, Kind::TooLarge, tooLarge(size, maxBytes));
    }
    // A regular file never blocks; the flag is cleared so that a read
    // returns what the file holds.
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    const std::size_t judged = std::min(size, maxBytes);
    sink.judged(judged);
    const bool cut = reading.growth == BoundedFile::Growth::Cut;
    const std::size_t block = std::max<std::size_t>(reading.blockBytes, 1);
    // Read on, a block is no larger than the bound and the one byte that
    // tells that the file has passed it.
    const std::size_t followBlock = maxBytes < block ? maxBytes + 1 : block;
    std::size_t done = 0;
    while (!cut || done < judged) {
        const std::size_t wanted = cut ? std::min(block, judged - done) : followBlock;
        const ssize_t got = ::read(fd.get(), sink.room(wanted), wanted);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return refuse(refusal, Kind::Read, std::strerror(errno));
        }
        if (got == 0) {
            break;
        }
        const auto bytes = static_cast<std::size_t>(got);
        if (done + bytes > maxBytes) {
            // Grown past the bound while it was read.
            if (!head) {
                return refuse(refusal, Kind::TooLarge, tooLarge(done + bytes, maxBytes));
            }
            sink.filled(maxBytes - done);
            break;
        }
        sink.filled(bytes);
        done += bytes;
    }
    return true;
}

std::optional<std::string> readWhole(const std::string& path, std::size_t maxBytes,
                                     BoundedFile::Links links, BoundedFile::Above above,
                                     std::string* reason) {
    // One block: a whole file is read at once into the string it is kept in.
    const BoundedFile::Reading reading{maxBytes, links, above, BoundedFile::Growth::Cut,
                                       std::numeric_limits<std::size_t>::max()};
    StringSink sink;
    BoundedFile::Refusal refusal;
    if (!readInto(path, reading, sink, &refusal)) {
        if (reason) {
            *reason = std::move(refusal.reason);
        }
        return std::nullopt;
    }
    return sink.take();
}

} // namespace

std::optional<std::string> BoundedFile::read(const std::string& path, std::size_t maxBytes,
                                             Links links, std::string* reason) {
    return readWhole(path, maxBytes, links, Above::Refuse, reason);
}

std::optional<std::string> BoundedFile::readHead(const std::string& path, std::size_t maxBytes,
                                                 Links links, std::string* reason) {
    return readWhole(path, maxBytes, links, Above::ReadHead, reason);
}

bool BoundedFile::readInBlocks(const std::string& path, const Reading& reading, const Block& each,
                               Refusal* refusal, const Judged& judged) {
    BlockSink sink(each, judged);
    return readInto(path, reading, sink, refusal);
}

} // namespace tdl
