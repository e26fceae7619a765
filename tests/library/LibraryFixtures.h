// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small IGC files in the styles of other loggers, written into a folder.

#include <filesystem>
#include <fstream>
#include <string>

namespace tdl::test {

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The plain style: a short date record, a glider and a site; three fixes
// one minute of latitude apart (3706.5 m in all), 1 h 30.
inline const std::string kPlainFlight = "AXXXABC\r\n"
                                        "HFDTE170819\r\n"
                                        "HFPLTPILOTINCHARGE:Ann Example\r\n"
                                        "HFGTYGLIDERTYPE:Alpha 5\r\n"
                                        "HFSITSITE:Col\r\n"
                                        "B1200004554000N00612000EA0100001100\r\n"
                                        "B1230004555000N00612000EA0150001600\r\n"
                                        "B1330004556000N00612000EA0120001300\r\n";

// The long date record, I-record extensions after the fix, a launch 55 m
// from the plain flight's, 1 h.
inline const std::string kExtendedFlight = "AYYY001\n"
                                           "HFDTEDATE:020725,01\n"
                                           "HFGTYGLIDERTYPE:Bravo 2\n"
                                           "I023638FXA3940SIU\n"
                                           "B1000004554030N00612000EA010000110001205\n"
                                           "B1100004554030N00612000EA010500115001205\n";

// No date record, far from the others, 20 minutes.
inline const std::string kUndatedFlight = "AZZZ\n"
                                          "HFGTYGLIDERTYPE:Alpha 5\n"
                                          "B0900004630000N00800000EA0200002100\n"
                                          "B0920004630000N00800000EA0210002200\n";

// No glider, at the plain flight's launch, 45 minutes.
inline const std::string kGliderlessFlight = "AXXXABC\n"
                                             "HFDTE030725\n"
                                             "B1400004554000N00612000EA0100001100\n"
                                             "B1445004554000N00612000EA0100001100\n";

// Past midnight: 23:50 to 00:20, 30 minutes; its site is named in Latin-1.
inline const std::string kMidnightFlight = "AXXXABC\n"
                                           "HFDTE311224\n"
                                           "HFGTYGLIDERTYPE:Bravo 2\n"
                                           "HFSITSITE:S\xFC"
                                           "d\n"
                                           "B2350004400000S00500000WA0050000600\n"
                                           "B0020004400000S00500000WA0050000600\n";

// The table's folder: every style, a copy under another name deeper down, a
// file that is not IGC and a file the search passes over.
inline void writeStyles(const std::filesystem::path& folder) {
    writeFile(folder / "plain.igc", kPlainFlight);
    writeFile(folder / "2025" / "extended.IGC", kExtendedFlight);
    writeFile(folder / "undated.igc", kUndatedFlight);
    writeFile(folder / "2025" / "july" / "gliderless.igc", kGliderlessFlight);
    writeFile(folder / "midnight.igc", kMidnightFlight);
    writeFile(folder / "twice" / "plain copy.igc", kPlainFlight);
    writeFile(folder / "broken.igc", "hello\n");
    writeFile(folder / "notes.txt", kPlainFlight + "\n");
}

} // namespace tdl::test
