#include "app/MaxLengthFormatter.h"

#include <QLineEdit>
#include <algorithm>

namespace tdl {

namespace {

bool isSevenBit(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0x7F; });
}

} // namespace

MaxLengthFormatter::MaxLengthFormatter(QObject* parent) : QValidator(parent) {}

MaxLengthFormatter::MaxLengthFormatter(std::uint32_t maxLength, QObject* parent)
    : QValidator(parent), maxLength_(static_cast<std::int32_t>(maxLength)) {}

MaxLengthFormatter* MaxLengthFormatter::formatterWithLength(std::uint32_t length,
                                                            QLineEdit* field) {
    return new MaxLengthFormatter(length, field);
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
    if (proposed.size() > static_cast<qsizetype>(maxLength_)) {
        return false;
    }
    return isSevenBit(proposed);
}

QValidator::State MaxLengthFormatter::validate(QString& input, int& /*pos*/) const {
    if (hasProgramText_ && input == programText_) {
        return Acceptable;
    }
    return isPartialStringValid(input) ? Acceptable : Invalid;
}

} // namespace tdl
