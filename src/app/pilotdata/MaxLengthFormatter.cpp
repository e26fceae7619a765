// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pilotdata/MaxLengthFormatter.h"

#include "support/SevenBitText.h"

#include <QLineEdit>
#include <algorithm>

namespace tdl {

MaxLengthFormatter::MaxLengthFormatter(QObject* parent) : QValidator(parent) {}

MaxLengthFormatter::MaxLengthFormatter(std::uint32_t maxLength, QObject* parent)
    : QValidator(parent), maxLength_(static_cast<std::int32_t>(maxLength)) {}

MaxLengthFormatter* MaxLengthFormatter::formatterWithLength(std::uint32_t length,
                                                            QLineEdit* field) {
    auto* formatter = new MaxLengthFormatter(length, field);
    // The field tells of a change only once it has taken it, so this is the
    // text an edit starts from.
    formatter->fieldText_ = field->text();
    connect(field, &QLineEdit::textChanged, formatter,
            [formatter](const QString& text) { formatter->fieldText_ = text; });
    return formatter;
}

MaxLengthFormatter* MaxLengthFormatter::installedOn(const QLineEdit* field) {
    const auto owned = field->findChildren<MaxLengthFormatter*>(Qt::FindDirectChildrenOnly);
    const auto found = std::find_if(owned.begin(), owned.end(), [field](MaxLengthFormatter* f) {
        return f == field->validator();
    });
    return found == owned.end() ? nullptr : *found;
}

void MaxLengthFormatter::setFieldText(QLineEdit* field, const QString& text) {
    if (MaxLengthFormatter* formatter = installedOn(field)) {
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
    const QByteArray bytes = proposed.toLatin1();
    return SevenBitText::isPlainText(std::string_view(bytes.constData(), bytes.size()));
}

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
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == proposed[proposed.size() - 1 - suffix]) {
        ++suffix;
    }
    return isPartialStringValid(proposed.mid(prefix, proposed.size() - prefix - suffix));
}

QValidator::State MaxLengthFormatter::validate(QString& input, int& /*pos*/) const {
    if (hasProgramText_ && input == programText_) {
        return Acceptable;
    }
    if (isPartialStringValid(input)) {
        return Acceptable;
    }
    return insertsOnlyValidText(input) ? Acceptable : Invalid;
}

} // namespace tdl
