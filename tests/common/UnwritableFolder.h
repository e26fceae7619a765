// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tdl::test {

// A folder that takes no file while this lives. Root writes past
// permissions, so for root a read-only file system is mounted over it (in a
// mount namespace of the test's own); anyone else loses write permission.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& dir) : path_(dir.toLocal8Bit()) {
        if (::geteuid() != 0) {
            if (::chmod(path_.constData(), 0500) != 0) {
                unavailable_ = std::string("chmod: ") + std::strerror(errno);
                ADD_FAILURE() << unavailable_;
            }
            return;
        }
        mounted_ = ::unshare(CLONE_NEWNS) == 0 &&
                   ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   ::mount("tdl-test", path_.constData(), "tmpfs", MS_RDONLY, nullptr) == 0;
        if (!mounted_) {
            unavailable_ = std::string("no read-only mount here: ") + std::strerror(errno);
        }
    }
    ~UnwritableFolder() {
        if (mounted_) {
            ::umount2(path_.constData(), MNT_DETACH);
        }
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    // Empty when the folder takes no file; otherwise why it could not be
    // made so here.
    [[nodiscard]] const std::string& unavailable() const { return unavailable_; }

private:
    QByteArray path_;
    bool mounted_ = false;
    std::string unavailable_;
};

} // namespace tdl::test
