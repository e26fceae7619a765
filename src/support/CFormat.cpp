// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CFormat.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace tdl {
namespace {

// Formats printf-style text while the calling thread is switched to the "C" locale. The public
// functions all go through vappend, which tries a stack buffer first and formats straight into the
// string when the text is longer. The locale object is made on first use and shared by all later
// calls.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

// Switches the calling thread to the "C" locale for the life of the object.
class CLocaleScope {
public:
    CLocaleScope() : previous_(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

[[gnu::format(printf, 2, 0)]] void vappend(std::string& out, const char* format, va_list args) {
    const CLocaleScope scope;
    char small[256];
    va_list copy;
    // Formatting uses up a va_list, so the first pass reads a copy and leaves `args` for a second
    // one.
    va_copy(copy, args);
    const int length = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (length < 0) {
        return;
    }
    // The length excludes the terminating zero: 255 characters still fit, 256 need the second
    // pass.
    if (static_cast<std::size_t>(length) < sizeof small) {
        out.append(small, static_cast<std::size_t>(length));
        return;
    }
    const std::size_t start = out.size();
    // The extra character is room for the terminating zero, which the last resize cuts off again.
    out.resize(start + static_cast<std::size_t>(length) + 1);
    std::vsnprintf(out.data() + start, static_cast<std::size_t>(length) + 1, format, args);
    out.resize(start + static_cast<std::size_t>(length));
}

} // namespace

void cformatAppendV(std::string& out, const char* format, va_list args) {
    vappend(out, format, args);
}

std::string cformat(const char* format, ...) {
    std::string out;
    va_list args;
    va_start(args, format);
    vappend(out, format, args);
    va_end(args);
    return out;
}

void cformatAppend(std::string& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    vappend(out, format, args);
    va_end(args);
}

} // namespace tdl
