// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/VersionComparison.h"

#include <cstddef>

namespace tdl {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

// The length of the digit run that starts at `from`.
std::size_t digitRunLength(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    return end - from;
}

std::string_view withoutLeadingZeros(std::string_view run) {
    const std::size_t first = run.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : run.substr(first);
}

// Two runs of digits by value: without their leading zeros, the longer one is
// greater, and runs of one length order like their text.
int compareDigitRuns(std::string_view a, std::string_view b) {
    const std::string_view significantA = withoutLeadingZeros(a);
    const std::string_view significantB = withoutLeadingZeros(b);
    if (significantA.size() != significantB.size()) {
        return significantA.size() < significantB.size() ? -1 : 1;
    }
    return sign(significantA.compare(significantB));
}

} // namespace

int VersionComparison::compare(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            const std::size_t runA = digitRunLength(a, i);
            const std::size_t runB = digitRunLength(b, j);
            const int order = compareDigitRuns(a.substr(i, runA), b.substr(j, runB));
            if (order != 0) {
                return order;
            }
            i += runA;
            j += runB;
            continue;
        }
        const auto byteA = static_cast<unsigned char>(a[i]);
        const auto byteB = static_cast<unsigned char>(b[j]);
        if (byteA != byteB) {
            return byteA < byteB ? -1 : 1;
        }
        ++i;
        ++j;
    }
    const bool aLeft = i < a.size();
    const bool bLeft = j < b.size();
    return static_cast<int>(aLeft) - static_cast<int>(bLeft);
}

} // namespace tdl
