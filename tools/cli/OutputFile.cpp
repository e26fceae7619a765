#include "OutputFile.h"

#include "CliSession.h"
#include "support/qt/TextFileSaver.h"

namespace tdl::cli {

bool OutputFile::save(const QString& path, const std::string& text) {
    QString error;
    if (!TextFileSaver::save(path, text, &error)) {
        CliSession::fail(QString("cannot save %1: %2").arg(path, error));
        return false;
    }
    return true;
}

} // namespace tdl::cli
