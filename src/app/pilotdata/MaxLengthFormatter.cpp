// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pilotdata/MaxLengthFormatter.h"

#include "support/SevenBitText.h"

#include <QLineEdit>
#include <QPoint>
#include <QToolTip>
#include <algorithm>
#include <iterator>

namespace tdl {
namespace {

// Letters whose spelling is more than their base letter.
struct Spelling {
    char16_t letter;
    const char* ascii;
};
constexpr Spelling kSpellings[] = {
    {u'ä', "ae"}, {u'ö', "oe"}, {u'ü', "ue"}, {u'Ä', "Ae"}, {u'Ö', "Oe"},  {u'Ü', "Ue"},
    {u'ß', "ss"}, {u'æ', "ae"}, {u'Æ', "AE"}, {u'œ', "oe"}, {u'Œ', "OE"},  {u'ø', "o"},
    {u'Ø', "O"},  {u'ł', "l"},  {u'Ł', "L"},  {u'đ', "d"},  {u'Đ', "D"},   {u'ð', "d"},
    {u'Ð', "D"},  {u'þ', "th"}, {u'Þ', "Th"}, {u'ı', "i"},  {u'‘', "'"},   {u'’', "'"},
    {u'“', "\""}, {u'”', "\""}, {u'–', "-"},  {u'—', "-"},  {u'…', "..."}, {u'\u00a0', " "},
};

} // namespace

// Works one UTF-16 unit at a time and gives up on the whole text at the first unit without a
// spelling. Units up to 127 pass unchanged, control characters included, so the result still has
// to go through isPartialStringValid().
std::optional<QString> MaxLengthFormatter::asciiSpelling(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c.unicode() <= 0x7F) {
            out += c;
            continue;
        }
        // The table goes before the decomposition below, which would turn "ü" into plain "u"
        // instead of "ue". It also serves letters such as "ø" and "ł" that have no decomposition.
        const auto spelled =
            std::find_if(std::begin(kSpellings), std::end(kSpellings),
                         [c](const Spelling& s) { return s.letter == c.unicode(); });
        if (spelled != std::end(kSpellings)) {
            out += QLatin1String(spelled->ascii);
            continue;
        }
        // A letter with accents: its base letter, the marks dropped.
        const QString parts = QString(c).normalized(QString::NormalizationForm_D);
        // "é" splits into "e" and a combining accent and passes; "€" stays as it is and is
        // refused. So is a combining mark that arrives as a character of its own.
        if (parts.isEmpty() || parts[0].unicode() > 0x7F) {
            return std::nullopt;
        }
        for (const QChar part : parts.mid(1)) {
            if (part.category() != QChar::Mark_NonSpacing) {
                return std::nullopt;
            }
        }
        out += parts[0];
    }
    return out;
}

MaxLengthFormatter::MaxLengthFormatter(QObject* parent) : QValidator(parent) {}

MaxLengthFormatter::MaxLengthFormatter(std::uint32_t maxLength, QObject* parent)
    : QValidator(parent), maxLength_(static_cast<std::int32_t>(maxLength)) {}

// Creates and connects the formatter but does not install it: the caller passes the result to
// setValidator(). As a child of the field it is deleted with the field.
MaxLengthFormatter* MaxLengthFormatter::formatterWithLength(std::uint32_t length,
                                                            QLineEdit* field) {
    auto* formatter = new MaxLengthFormatter(length, field);
    // The field tells of a change only once it has taken it, so this is the
    // text an edit starts from.
    formatter->fieldText_ = field->text();
    connect(field, &QLineEdit::textChanged, formatter,
            [formatter](const QString& text) { formatter->fieldText_ = text; });
    connect(formatter, &MaxLengthFormatter::characterRefused, field,
            [field](const QString& message) {
                QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), message, field);
            });
    return formatter;
}

// A replaced formatter stays a child of the field until it is deleted, so being a child is not
// enough: only the one the field uses as its validator counts.
MaxLengthFormatter* MaxLengthFormatter::installedOn(const QLineEdit* field) {
    const auto owned = field->findChildren<MaxLengthFormatter*>(Qt::FindDirectChildrenOnly);
    const auto found = std::find_if(owned.begin(), owned.end(), [field](MaxLengthFormatter* f) {
        return f == field->validator();
    });
    return found == owned.end() ? nullptr : *found;
}

void MaxLengthFormatter::setFieldText(QLineEdit* field, const QString& text) {
    if (MaxLengthFormatter* formatter = installedOn(field)) {
        // Noted before setText(), so that a validate() made during that call already recognises
        // the text and lets it stand.
        formatter->programText_ = text;
        formatter->hasProgramText_ = true;
    }
    field->setText(text);
}

bool MaxLengthFormatter::getObjectValue(QString* value, const QString& string) {
    if (value != nullptr) {
        *value = string;
    }
    return true;
}

bool MaxLengthFormatter::isPartialStringValid(const QString& proposed) const {
    // Characters are UTF-16 units here; any unit above 127 is refused, so
    // only 7-bit text is ever counted, where characters and bytes agree.
    // Control characters (a pasted line break above all) are refused too.
    if (proposed.size() > static_cast<qsizetype>(maxLength_)) {
        return false;
    }
    if (std::any_of(proposed.cbegin(), proposed.cend(),
                    [](QChar c) { return c.unicode() > 0x7F; })) {
        return false;
    }
    // Nothing above 127 is left here, so the conversion gives one byte per character and replaces
    // none.
    const QByteArray bytes = proposed.toLatin1();
    return SevenBitText::isPlainText(std::string_view(bytes.constData(), bytes.size()));
}

// The length limit applies to the whole text, the character test only to the inserted run. With
// "Zoé" in the field, "Zoéx" has the common prefix "Zoé", so only "x" is tested and the old "é"
// may stay.
bool MaxLengthFormatter::insertsOnlyValidText(const QString& proposed) const {
    if (proposed.size() > static_cast<qsizetype>(maxLength_)) {
        return false;
    }
    const QString& before = fieldText_;
    const qsizetype shorter = std::min(before.size(), proposed.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == proposed[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    // The suffix may not reach into the prefix. For "aa" becoming "aaa" the prefix takes both old
    // letters, the suffix stays 0 and the inserted run is one "a".
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == proposed[proposed.size() - 1 - suffix]) {
        ++suffix;
    }
    return isPartialStringValid(proposed.mid(prefix, proposed.size() - prefix - suffix));
}

// Answers Acceptable or Invalid, never Intermediate, and may rewrite the input. It relies on
// fieldText_ still holding the text from before the edit.
QValidator::State MaxLengthFormatter::validate(QString& input, int& pos) const {
    // The flag is needed because an unset programText_ would equal an empty input.
    if (hasProgramText_ && input == programText_) {
        return Acceptable;
    }
    if (isPartialStringValid(input) || insertsOnlyValidText(input)) {
        return Acceptable;
    }
    // Letters the instrument cannot store come in spelled in 7-bit text
    // ("Zoé Müller" as "Zoe Mueller"), never dropped; what has no such
    // spelling is refused whole.
    const QString& before = fieldText_;
    const qsizetype shorter = std::min(before.size(), input.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == input[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == input[input.size() - 1 - suffix]) {
        ++suffix;
    }
    // Only the inserted run is spelled, so characters already in the field keep their form. With
    // "Mller" in the field and "Müller" as input, the prefix is 1 and the suffix 4, which leaves
    // "ü".
    const QString inserted = input.mid(prefix, input.size() - prefix - suffix);
    const std::optional<QString> spelled = asciiSpelling(inserted);
    if (!spelled) {
        // Refused, but never silently.
        const auto unstored = std::find_if(inserted.cbegin(), inserted.cend(), [](QChar c) {
            return c.unicode() > 0x7F && !asciiSpelling(QString(c));
        });
        if (unstored != inserted.cend()) {
            emit characterRefused(
                tr("“%1” cannot be stored: the instrument keeps letters without accents, "
                   "digits and common signs only")
                    .arg(*unstored));
        }
        return Invalid;
    }
    // In that example the candidate is "M" + "ue" + "ller". Spelling can lengthen the text:
    // "Müller" fits a limit of 6, "Mueller" does not, hence the second test.
    const QString candidate = input.left(prefix) + *spelled + input.right(suffix);
    // Edits that are too long or bring in control characters also end here, since asciiSpelling()
    // passes 7-bit characters on unchanged.
    if (!isPartialStringValid(candidate) && !insertsOnlyValidText(candidate)) {
        return Invalid;
    }
    // QLineEdit takes over the changed input and position. The cursor lands behind the spelled
    // run, at 1 + 2 = 3 in "Mueller".
    input = candidate;
    pos = static_cast<int>(prefix + spelled->size());
    return Acceptable;
}

} // namespace tdl
