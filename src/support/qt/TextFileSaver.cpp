// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt/TextFileSaver.h"

#include "support/FileDescriptor.h"
#include "support/SevenBitText.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace tdl {
namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// A terminal, /dev/null or a pipe's named end takes the text as a stream: it
// cannot be replaced by a file, and must not be.
bool isStreamNode(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return false;
    }
    return S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode);
}

bool writeAll(int fd, std::string_view text, QString& reason) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            reason = put < 0 ? systemReason(errno) : QStringLiteral("nothing could be written");
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

bool writeAll(int fd, const TextSource& source, QString& reason) {
    return source([&](std::string_view piece) { return writeAll(fd, piece, reason); });
}

bool writeToStream(const QString& path, const TextSource& source, QString& reason) {
    FileDescriptor fd(::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        reason = systemReason(errno);
        return false;
    }
    if (!writeAll(fd.get(), source, reason)) {
        return false;
    }
    if (!fd.close()) {
        reason = systemReason(errno);
        return false;
    }
    return true;
}

// Why what stands at `name` in the folder may not be written over; empty
// when nothing stands there, or a regular file that `replace` allows.
QString obstacle(int folder, const std::string& name, bool replace, mode_t& mode) {
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? QString() : systemReason(errno);
    }
    if (S_ISLNK(status.st_mode)) {
        return QStringLiteral("a symbolic link stands there, and it is not followed");
    }
    if (S_ISDIR(status.st_mode)) {
        return QStringLiteral("a folder stands there");
    }
    if (!S_ISREG(status.st_mode)) {
        return QStringLiteral("something other than a regular file stands there");
    }
    if (!replace) {
        return systemReason(EEXIST);
    }
    mode = status.st_mode & 07777;
    return {};
}

// A fresh file beside the final one, created where no link can lead.
int createTemporary(int folder, const std::string& name, std::string& temporary) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = "." + name + "." + std::to_string(random() % 1000000000u) + ".tmp";
        const int fd = ::openat(folder, temporary.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Moves the finished file to its name: over a regular file when `replace`,
// otherwise only while the name is still free.
bool moveIntoPlace(int folder, const std::string& from, const std::string& to, bool replace) {
    if (replace) {
        return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0;
    }
    if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without the flag: a hard link never replaces anything.
    if (::linkat(folder, from.c_str(), folder, to.c_str(), 0) != 0) {
        return false;
    }
    ::unlinkat(folder, from.c_str(), 0);
    return true;
}

// The folder is opened once and every step names the file in it, so that
// no link at the name is ever followed and no step acts on another entry.
bool saveUnderOwnName(const QString& path, const TextSource& source, bool replace,
                      QString& reason) {
    const std::filesystem::path native(QFile::encodeName(path).toStdString());
    const std::string name = native.filename().string();
    if (name.empty() || name == "." || name == "..") {
        reason = QStringLiteral("the path names no file");
        return false;
    }
    const std::filesystem::path parent = native.parent_path();
    FileDescriptor folder(
        ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) {
        reason = systemReason(errno);
        return false;
    }
    mode_t mode = 0;
    reason = obstacle(folder.get(), name, replace, mode);
    if (!reason.isEmpty()) {
        return false;
    }
    std::string temporary;
    FileDescriptor file(createTemporary(folder.get(), name, temporary));
    if (file.get() < 0) {
        reason = systemReason(errno);
        return false;
    }
    const auto fail = [&](int error) {
        reason = systemReason(error);
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        return false;
    };
    if (mode != 0 && ::fchmod(file.get(), mode) != 0) {
        return fail(errno);
    }
    if (!writeAll(file.get(), source, reason)) {
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        return false;
    }
    if (::fdatasync(file.get()) != 0 || !file.close()) {
        return fail(errno);
    }
    if (!moveIntoPlace(folder.get(), temporary, name, replace)) {
        return fail(errno);
    }
    return true;
}

bool replaceAtomically(const QString& path, const TextSource& source, QString& reason) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    // commit() may report success although the flush of its last buffer
    // failed (a full disk): flush first, and judge the device's error. Qt
    // reports a write cut short by a full disk as an unknown error; the
    // system's reason is still in errno then.
    errno = 0;
    const bool written = source([&file](std::string_view piece) {
        return file.write(piece.data(), static_cast<qint64>(piece.size())) ==
               static_cast<qint64>(piece.size());
    });
    if (!written || !file.flush() || file.error() != QFileDevice::NoError) {
        reason = errno != 0 ? systemReason(errno) : file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

// The text in place, whatever its characters.
bool saveAnyText(const QString& path, const TextSource& source, QString* error,
                 TextFileSaver::Target target) {
    using Target = TextFileSaver::Target;
    QString reason;
    bool saved = false;
    if (target != Target::ChosenPath) {
        saved = saveUnderOwnName(path, source, target == Target::ReplacedName, reason);
    } else if (isStreamNode(path)) {
        saved = writeToStream(path, source, reason);
    } else {
        saved = replaceAtomically(path, source, reason);
    }
    if (!saved && error) {
        *error = reason;
    }
    return saved;
}

} // namespace

bool TextFileSaver::save(const QString& path, const std::string& text, QString* error,
                         Target target) {
    return save(
        path, [&text](const TextSink& sink) { return sink(text); }, error, target);
}

bool TextFileSaver::save(const QString& path, const TextSource& source, QString* error,
                         Target target) {
    if (!source([](std::string_view piece) { return SevenBitText::isSevenBit(piece); })) {
        if (error) {
            *error = QStringLiteral("the text holds characters outside 7-bit ASCII");
        }
        return false;
    }
    return saveAnyText(path, source, error, target);
}

bool TextFileSaver::saveUtf8(const QString& path, const std::string& text, QString* error) {
    return saveAnyText(
        path, [&text](const TextSink& sink) { return sink(text); }, error, Target::ChosenPath);
}

} // namespace tdl
