// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChildProcess.h"

#include <optional>
#include <string>

namespace tdl::test {

// German and French C locales (de_DE.UTF-8, fr_FR.UTF-8: a decimal comma,
// other month names) compiled from the system's definitions into a folder
// of their own, for LOCPATH: the tests need no locale installed on the
// machine. None where localedef or the definitions are missing.
class CompiledLocales {
public:
    static constexpr const char* kNames[] = {"de_DE", "fr_FR"};

    // The folder, compiled on the first call and kept for the process.
    static const std::optional<std::string>& folder() {
        static const CompiledLocales locales;
        return locales.folder_;
    }

private:
    CompiledLocales() {
        const std::optional<std::filesystem::path> localedef = findProgram("localedef");
        if (!localedef || !directory_.valid()) {
            return;
        }
        for (const char* name : kNames) {
            const std::string target =
                (directory_.path() / (std::string(name) + ".UTF-8")).string();
            if (runProgram(*localedef, {"-i", name, "-f", "UTF-8", target}).exitCode != 0) {
                return;
            }
        }
        folder_ = directory_.path().string();
    }

    TemporaryDirectory directory_;
    std::optional<std::string> folder_;
};

} // namespace tdl::test
