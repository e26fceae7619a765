// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BoundedFile.h"

#include "support/CFormat.h"
#include "support/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tdl {
namespace {

std::optional<std::string> refuse(std::string* reason, std::string text) {
    if (reason) {
        *reason = std::move(text);
    }
    return std::nullopt;
}

std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes,
                                    BoundedFile::Links links, bool whole, std::string* reason) {
    // O_NONBLOCK: opening a FIFO with no writer, or a device that waits
    // for a carrier, returns at once.
    int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (links == BoundedFile::Links::Refuse) {
        flags |= O_NOFOLLOW;
    }
    const FileDescriptor fd(::open(path.c_str(), flags));
    if (fd.get() < 0) {
        if (errno == ELOOP && links == BoundedFile::Links::Refuse) {
            return refuse(reason, "it is a symbolic link, which is not followed");
        }
        return refuse(reason, std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        return refuse(reason, std::strerror(errno));
    }
    if (S_ISDIR(status.st_mode)) {
        return refuse(reason, "it is a folder");
    }
    if (!S_ISREG(status.st_mode)) {
        return refuse(reason, "it is not a regular file");
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    if (whole && size > maxBytes) {
        return refuse(reason, cformat("it holds %zu bytes, more than the %zu a file of its kind "
                                      "may hold",
                                      size, maxBytes));
    }
    // A regular file never blocks; the flag is cleared so that a read
    // returns what the file holds.
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    const std::size_t wanted = std::min(size, maxBytes);
    std::string bytes(wanted, '\0');
    std::size_t done = 0;
    // A file that grows while it is read is read up to its size at the
    // check, or the bound.
    while (done < wanted) {
        const ssize_t got = ::read(fd.get(), bytes.data() + done, wanted - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return refuse(reason, std::strerror(errno));
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

} // namespace

std::optional<std::string> BoundedFile::read(const std::string& path, std::size_t maxBytes,
                                             Links links, std::string* reason) {
    return readFile(path, maxBytes, links, true, reason);
}

std::optional<std::string> BoundedFile::readHead(const std::string& path, std::size_t maxBytes,
                                                 Links links, std::string* reason) {
    return readFile(path, maxBytes, links, false, reason);
}

} // namespace tdl
