#include "support/qt/TextFileSaver.h"

#include "support/SevenBitText.h"

#include <QSaveFile>

namespace tdl {

bool TextFileSaver::save(const QString& path, const std::string& text, QString* error) {
    const auto fail = [&](const QString& reason) {
        if (error) {
            *error = reason;
        }
        return false;
    };
    if (!SevenBitText::isSevenBit(text)) {
        return fail(QStringLiteral("the text holds characters outside 7-bit ASCII"));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return fail(file.errorString());
    }
    const qint64 written = file.write(text.data(), static_cast<qint64>(text.size()));
    if (written != static_cast<qint64>(text.size())) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit()) {
        return fail(file.errorString());
    }
    return true;
}

} // namespace tdl
