/*
 * Limits a line edit to a number of plain 7-bit characters, while still accepting a text the
 * program itself put there. A formatter belongs to its field as a child object and works once it
 * is set as the field's validator. setFieldText() notes the program's text in the formatter, and
 * validate() lets exactly that text through before applying the rules to everything else.
 */
#include "app/MaxLengthFormatter.h"

#include "support/SevenBitText.h"

#include <QLineEdit>
#include <algorithm>

namespace tdl {

MaxLengthFormatter::MaxLengthFormatter(QObject* parent) : QValidator(parent) {}

MaxLengthFormatter::MaxLengthFormatter(std::uint32_t maxLength, QObject* parent)
    : QValidator(parent), maxLength_(static_cast<std::int32_t>(maxLength)) {}

MaxLengthFormatter* MaxLengthFormatter::formatterWithLength(std::uint32_t length,
                                                            QLineEdit* field) {
    return new MaxLengthFormatter(length, field);
}

// Finds the formatter that is both a direct child of the field and its current validator;
// otherwise null.
MaxLengthFormatter* MaxLengthFormatter::installedOn(const QLineEdit* field) {
    const auto owned = field->findChildren<MaxLengthFormatter*>(Qt::FindDirectChildrenOnly);
    const auto found = std::find_if(owned.begin(), owned.end(), [field](MaxLengthFormatter* f) {
        return f == field->validator();
    });
    return found == owned.end() ? nullptr : *found;
}

void MaxLengthFormatter::setFieldText(QLineEdit* field, const QString& text) {
    if (MaxLengthFormatter* formatter = installedOn(field)) {
        // Noted before setText(), so a validation during that call already knows the text.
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
    // Must follow the 7-bit test: toLatin1() would replace characters it cannot hold.
    const QByteArray bytes = proposed.toLatin1();
    return SevenBitText::isPlainText(std::string_view(bytes.constData(), bytes.size()));
}

QValidator::State MaxLengthFormatter::validate(QString& input, int& /*pos*/) const {
    if (hasProgramText_ && input == programText_) {
        return Acceptable;
    }
    // Never Intermediate: with a limit of 5, "Pilot" passes and "Pilots" is refused.
    return isPartialStringValid(input) ? Acceptable : Invalid;
}

} // namespace tdl
