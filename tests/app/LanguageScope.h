// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CompiledLocales.h"
#include "app/WindowLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>

namespace tdl::test {

// The window's language for the scope of a test, as a launch in that
// locale sets it: the catalogues WindowLanguage installs, Qt's default
// locale for numbers and dates and, given `cLocale` ("de_DE.UTF-8"), the C
// library's locale (compiled for the test when the system has none). All
// of it is undone at the end.
class LanguageScope {
public:
    explicit LanguageScope(const QLocale& locale, const char* cLocale = nullptr)
        : LanguageScope(locale, locale.uiLanguages(), cLocale) {}
    // The user's languages in the order given (as LANGUAGE=nl:de gives
    // them), numbers and dates in `locale`.
    LanguageScope(const QLocale& locale, const QStringList& uiLanguages,
                  const char* cLocale = nullptr)
        : previousLocale_(QLocale()), previousCLocale_(std::setlocale(LC_ALL, nullptr)) {
        QLocale::setDefault(locale);
        language_ = WindowLanguage::install(*QCoreApplication::instance(), uiLanguages);
        if (cLocale != nullptr) {
            if (const std::optional<std::string>& folder = CompiledLocales::folder()) {
                setenv("LOCPATH", folder->c_str(), 1);
            }
            cLocaleSet_ = std::setlocale(LC_ALL, cLocale) != nullptr;
        }
    }
    ~LanguageScope() {
        for (QTranslator* catalogue : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(catalogue);
            const std::unique_ptr<QTranslator> gone(catalogue);
        }
        QLocale::setDefault(previousLocale_);
        std::setlocale(LC_ALL, previousCLocale_.c_str());
        unsetenv("LOCPATH");
    }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

    // The catalogue's language, empty for English.
    const QString& language() const { return language_; }
    // Whether the C library took `cLocale`.
    bool cLocaleSet() const { return cLocaleSet_; }

private:
    QLocale previousLocale_;
    std::string previousCLocale_;
    QString language_;
    bool cLocaleSet_ = false;
};

} // namespace tdl::test
