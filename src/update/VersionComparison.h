// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace tdl {

// Orders version texts the way people read them: a string comparison in
// which runs of decimal digits compare by their numeric value, so 1.9 comes
// before 1.10 and 1.301 after 1.41.
//
// The texts are walked from the left. Where both hold a run of the digits 0
// to 9, the runs compare by value, however long they are (no number is ever
// formed, so no run overflows). Any other bytes compare by their code as
// unsigned values (for UTF-8 text that is the order of the code points), case
// counting. The first difference decides; when one text is a prefix of the
// other, the shorter comes first.
//
// Leading zeros do not count: runs of equal value tie whatever their zeros
// ("1.05" and "1.5" compare equal, and so do "01.2" and "1.2"), so a published
// version that differs from ours only in its zeros is never an update.
class VersionComparison {
public:
    // Negative when `a` orders before `b`, zero when they tie, positive when
    // `a` orders after `b`.
    static int compare(std::string_view a, std::string_view b);

    // True when `current` orders strictly before `published`: the published
    // version is newer.
    static bool ordersBefore(std::string_view current, std::string_view published) {
        return compare(current, published) < 0;
    }
};

} // namespace tdl
