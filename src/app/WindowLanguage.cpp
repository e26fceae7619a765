// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowLanguage.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace tdl {
namespace {

// The catalogue NAME_LANG.qm from `folder`; none when it has none for
// `language`.
std::unique_ptr<QTranslator> catalogue(const QLocale& language, const QString& name,
                                       const QString& folder) {
    auto loaded = std::make_unique<QTranslator>();
    if (!loaded->load(language, name, "_", folder)) {
        return nullptr;
    }
    return loaded;
}

// Hands `loaded` to the application, which owns it from then on.
void installCatalogue(QCoreApplication& application, std::unique_ptr<QTranslator> loaded) {
    loaded->setParent(&application);
    QCoreApplication::installTranslator(loaded.release());
}

} // namespace

QString WindowLanguage::install(QCoreApplication& application, const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        const QLocale language(name);
        // A user who puts English before another language reads the
        // texts as written.
        if (language.language() == QLocale::English) {
            return {};
        }
        std::unique_ptr<QTranslator> own = catalogue(language, "tdl", kCatalogueFolder);
        if (!own) {
            continue;
        }
        // Qt's file dialogs and standard buttons; without its catalogue
        // they stay English and the rest is still translated. The catalogue
        // installed last is asked first: the program's own.
        if (std::unique_ptr<QTranslator> qt =
                catalogue(language, "qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            installCatalogue(application, std::move(qt));
        }
        installCatalogue(application, std::move(own));
        return QLocale::languageToCode(language.language());
    }
    return {};
}

} // namespace tdl
