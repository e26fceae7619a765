// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/VisibleText.h"

#include <gtest/gtest.h>

namespace tdl {
namespace {

TEST(VisibleText, WritesSteeringCharactersOutVisibly) {
    // The NUL row gives its length, since a plain literal would end at the NUL. The C1 CSI literal
    // is split so that the digits 31 are not read as part of the hex escape. C0 9B would decode to
    // ESC if overlong forms were accepted, so both bytes are shown singly.
    const struct {
        const char* name;
        std::string_view text;
        std::string_view shown;
    } cases[] = {
        {"plain", "1.400 https://maker.example/fw.s19", "1.400 https://maker.example/fw.s19"},
        {"other scripts stay", "Vol libre \xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\xAA\x82",
         "Vol libre \xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\xAA\x82"},
        {"escape and line ends", "a\x1B[2Jb\r\nc\t", "a\\u001B[2Jb\\u000D\\u000Ac\\u0009"},
        {"NUL", std::string_view("a\0b", 3), "a\\u0000b"},
        {"DEL", "a\x7F", "a\\u007F"},
        {"C1 CSI",
         "1.\xC2\x9B"
         "31m4",
         "1.\\u009B31m4"},
        {"C1 ends", "\xC2\x80\xC2\x9F\xC2\xA0", "\\u0080\\u009F\xC2\xA0"},
        {"right-to-left override", "fw\xE2\x80\xAEgpj.s19", "fw\\u202Egpj.s19"},
        {"embeddings and pop", "\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD",
         "\\u202A\\u202B\\u202C\\u202D"},
        {"isolates", "\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9",
         "\\u2066\\u2067\\u2068\\u2069"},
        {"neighbours of the bidi ranges stay", "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA",
         "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"},
        {"broken UTF-8", "a\xC3(\xFF\xE2\x80", "a\\xC3(\\xFF\\xE2\\x80"},
        {"overlong ESC", "\xC0\x9B", "\\xC0\\x9B"},
        {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VisibleText::escaped(c.text), c.shown) << c.name;
    }
}

} // namespace
} // namespace tdl
