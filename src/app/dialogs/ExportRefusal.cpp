// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/ExportRefusal.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tdl {

namespace {

// Words the message for a refused export, naming the field at fault where it can. For eight-bit
// text, describe() relies on fieldHoldingEightBitText(), which finds the first such byte, takes
// the line around it and compares its start with a table of header prefixes; without a match the
// message stays general. For a control character, describeUnwritable() is handed the field and
// chooses the advice by where it came from.
struct HeaderField {
    std::string_view linePrefix; // the IGC header line that carries the field
    const char* caption;         // as the pilot data editor labels it
};

// The captions are only marked for translation here; tr() looks them up when a line matches, so
// the context must stay the class name.
constexpr std::array<HeaderField, 6> kPilotDataLines{{
    {"HFPLTPILOTINCHARGE:", QT_TRANSLATE_NOOP("ExportRefusal", "Pilot")},
    {"HFGTYGLIDERTYPE:", QT_TRANSLATE_NOOP("ExportRefusal", "Glider type")},
    {"HFGIDGLIDERID:", QT_TRANSLATE_NOOP("ExportRefusal", "Glider ID")},
    {"HOCIDCOMPETITIONID:", QT_TRANSLATE_NOOP("ExportRefusal", "Competition ID")},
    {"HOCCLCOMPETITIONCLASS:", QT_TRANSLATE_NOOP("ExportRefusal", "Competition class")},
    {"HOSITSITE:", QT_TRANSLATE_NOOP("ExportRefusal", "Site")},
}};

// Without the cast, a byte such as 0xC3 is -61 where char is signed and would not compare above
// 0x7F.
bool isEightBit(char c) {
    return static_cast<unsigned char>(c) > 0x7F;
}

// The line of `text` around `position`.
std::string_view lineAround(std::string_view text, std::size_t position) {
    // In "AB\nCDE" with position 4, the break before is at 2, so the line starts at 3 and, with no
    // break after it, runs to the end: "CDE".
    const std::size_t before = text.rfind('\n', position);
    const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
    const std::size_t end = text.find('\n', position);
    return text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
}

} // namespace

QString ExportRefusal::fieldHoldingEightBitText(const std::string& text) {
    const auto found = std::find_if(text.begin(), text.end(), isEightBit);
    if (found == text.end()) {
        return {};
    }
    const std::string_view line = lineAround(text, static_cast<std::size_t>(found - text.begin()));
    for (const HeaderField& field : kPilotDataLines) {
        // substr() shortens itself to the line, so a line shorter than the prefix simply fails to
        // match.
        if (line.substr(0, field.linePrefix.size()) == field.linePrefix) {
            return tr(field.caption);
        }
    }
    return {};
}

QString ExportRefusal::describeUnwritable(const IgcFileWriter::ControlCharacterField& field) {
    const QString caption = QCoreApplication::translate("IgcFileWriter", field.caption.c_str());
    // Only a pilot data field gets the advice to change it there.
    if (field.fromPilotData) {
        return tr("The pilot data field \"%1\" holds a control character (such as a line break), "
                  "which an IGC file cannot carry. Change it with Pilot Data… and save again. "
                  "Nothing was saved.")
            .arg(caption);
    }
    return tr("The flight header's \"%1\" holds a control character (such as a line break), "
              "which an IGC file cannot carry. Nothing was saved.")
        .arg(caption);
}

// Text without any eight-bit byte also gets the general message, so call this only once the text
// has been refused for that reason.
QString ExportRefusal::describe(const std::string& text) {
    const QString field = fieldHoldingEightBitText(text);
    if (field.isEmpty()) {
        return tr("The file would hold characters outside 7-bit text, which it cannot carry. "
                  "Nothing was saved.");
    }
    return tr("The pilot data field \"%1\" holds characters outside 7-bit text, which a "
              "flight file cannot carry. Change it with Pilot Data… and save again. Nothing "
              "was saved.")
        .arg(field);
}

} // namespace tdl
