// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tdl {

// Header texts of IGC files from other loggers come in UTF-8 or in Latin-1;
// the library keeps UTF-8 only.
class Utf8Text {
public:
    [[nodiscard]] static bool isValid(std::string_view text);
    // The text itself when it is valid UTF-8, else its bytes read as Latin-1;
    // spaces at either end removed.
    [[nodiscard]] static std::string from(std::string_view text);
};

} // namespace tdl
