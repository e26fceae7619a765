// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/ExportRefusal.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tdl {

namespace {

struct HeaderField {
    std::string_view linePrefix; // the IGC header line that carries the field
    const char* caption;         // as the pilot data editor labels it
};

constexpr std::array<HeaderField, 6> kPilotDataLines{{
    {"HFPLTPILOTINCHARGE:", "Pilot"},
    {"HFGTYGLIDERTYPE:", "Glider type"},
    {"HFGIDGLIDERID:", "Glider ID"},
    {"HOCIDCOMPETITIONID:", "Competition ID"},
    {"HOCCLCOMPETITIONCLASS:", "Competition class"},
    {"HOSITSITE:", "Site"},
}};

bool isEightBit(char c) {
    return static_cast<unsigned char>(c) > 0x7F;
}

// The line of `text` around `position`.
std::string_view lineAround(std::string_view text, std::size_t position) {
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
        if (line.substr(0, field.linePrefix.size()) == field.linePrefix) {
            return QString::fromLatin1(field.caption);
        }
    }
    return {};
}

QString ExportRefusal::describeUnwritable(const std::string& reason) {
    QString text = QString::fromStdString(reason);
    text[0] = text[0].toUpper();
    const bool pilotData = reason.starts_with("the pilot data");
    return text + (pilotData ? ". Change it with Pilot Data… and save again." : ".") +
           " Nothing was saved.";
}

QString ExportRefusal::describe(const std::string& text) {
    const QString field = fieldHoldingEightBitText(text);
    if (field.isEmpty()) {
        return "The file would hold characters outside 7-bit text, which it cannot carry. "
               "Nothing was saved.";
    }
    return QString("The pilot data field \"%1\" holds characters outside 7-bit text, which a "
                   "flight file cannot carry. Change it with Pilot Data… and save again. Nothing "
                   "was saved.")
        .arg(field);
}

} // namespace tdl
