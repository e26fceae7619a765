// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionProblem.h"

namespace tdl::simtool {

// Empty or malformed text gives nullopt, so callers can tell it from a real zero.
std::optional<unsigned long> number(const QString& text, int base) {
    bool ok = false;
    const unsigned long value = text.toULong(&ok, base);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace tdl::simtool
