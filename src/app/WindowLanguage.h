// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace tdl {

// The window's texts in the user's language: the program's own catalogue
// (built in, :/i18n/tdl_LANG.qm) and Qt's for its dialogs and buttons
// (qtbase_LANG.qm where Qt keeps its translations). The texts are written in
// English, which needs no catalogue; what the window writes to files, the
// log and the command line never passes through them.
class WindowLanguage {
public:
    // Installs the catalogues of the first of the user's languages, in the
    // user's order (QLocale::system().uiLanguages(): LANGUAGE before
    // LC_ALL, LC_MESSAGES and LANG), that is English or has a catalogue of
    // the program's own. The answer is the catalogue's language ("de"),
    // empty when the texts stay English.
    static QString install(QCoreApplication& application, const QStringList& uiLanguages);

    // The folder of the built-in catalogues.
    static constexpr const char* kCatalogueFolder = ":/i18n";
};

} // namespace tdl
