// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tdl {

// What the programs say about themselves. The application id names the
// desktop entry, the AppStream file and the icon; the licence lines close
// every program's --version. The packaging reads the id and the licence name
// from this file.
struct ProductInfo {
    static constexpr std::string_view kApplicationId = "example.tovrin_instruments.TDL";
    static constexpr std::string_view kLicence = "GPL-3.0-or-later";
    static constexpr std::string_view kCopyright = "Copyright (C) 2026 The TDL developers";
    static constexpr std::string_view kLicenceNotice =
        "Licence GPL-3.0-or-later: GNU GPL version 3 or later "
        "<https://www.gnu.org/licenses/gpl-3.0.html>.";
    static constexpr std::string_view kNoWarranty =
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.";

    // "PROGRAM VERSION", then the copyright and the licence; ends with a newline.
    static std::string versionText(std::string_view program) {
        std::string text(program);
        text.append(" " TDL_VERSION_TEXT "\n").append(kCopyright).append("\n");
        text.append(kLicenceNotice).append("\n").append(kNoWarranty).append("\n");
        return text;
    }
};

} // namespace tdl
