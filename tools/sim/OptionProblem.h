// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace tdl::simtool {

// Why tdl-sim cannot serve what its options ask for: the message it prints
// and its exit status.
struct OptionProblem {
    QString message;
    int exitStatus = 2; // 2: an option's value is wrong; 1: a file cannot be used
};

// A whole number in `text` (base 0: decimal, or hexadecimal after 0x); none
// when it is not one.
std::optional<unsigned long> number(const QString& text, int base = 0);

} // namespace tdl::simtool
