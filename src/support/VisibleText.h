// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tdl {

// Text from outside (a server's manifest) made safe to show as text, on a
// terminal or in an alert: characters that steer the display instead of
// being seen are written out visibly, as \u followed by four hex digits.
// These are the C0 controls, DEL and the C1 controls (a terminal takes
// U+009B for the start of an escape sequence, as it does ESC), and the bidi
// embeddings, overrides and isolates (U+202A to U+202E, U+2066 to U+2069),
// which make text read in another order than it is written. A byte that is
// not part of well-formed UTF-8 is written as \x and two hex digits.
class VisibleText {
public:
    static std::string escaped(std::string_view utf8);
    static bool isSteering(char32_t character);
};

} // namespace tdl
