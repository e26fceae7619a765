// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt/TextFileSaver.h"

#include "support/SevenBitText.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

bool writeToStream(const QString& path, const TextSource& source, QString& reason) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = systemReason(errno);
        return false;
    }
    if (!source([&](std::string_view piece) { return writeAll(fd, piece, reason); })) {
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        reason = systemReason(errno);
        return false;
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

} // namespace

bool TextFileSaver::save(const QString& path, const std::string& text, QString* error) {
    return save(
        path, [&text](const TextSink& sink) { return sink(text); }, error);
}

bool TextFileSaver::save(const QString& path, const TextSource& source, QString* error) {
    QString reason;
    bool saved = false;
    if (!source([](std::string_view piece) { return SevenBitText::isSevenBit(piece); })) {
        reason = QStringLiteral("the text holds characters outside 7-bit ASCII");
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

} // namespace tdl
