// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QValidator>
#include <cstdint>
#include <limits>
#include <optional>

class QLineEdit;

namespace tdl {

// The edit rule of a text field that holds 7-bit text of limited length:
// an edit (typed, pasted or deleted) whose resulting text is longer than
// the limit, holds a character outside 7-bit text or a control character
// (codes 0 to 31 and DEL) is refused whole, and the field keeps its text and
// selection. The field's value is its text.
//
// Text that the program puts into the field is not tested:
// QLineEdit::setText shows any text whole. Set it with setFieldText() so
// that, as long as the field still holds exactly that text, the field counts
// as valid and the next edit is judged on its own; otherwise a field that
// starts out too long would let any edit through until it became valid.
//
// A field may hold characters outside 7-bit text that came from the
// instrument. Those may be deleted or typed over: on a field it owns, the
// formatter lets an edit stand that keeps the length limit and brings in
// nothing but what the edit rule admits, whatever the text it leaves
// untouched holds.
class MaxLengthFormatter : public QValidator {
    Q_OBJECT

public:
    static constexpr std::int32_t kDefaultMaximumLength = std::numeric_limits<std::int32_t>::max();

    // The default limit: no practical limit, 7-bit text only.
    explicit MaxLengthFormatter(QObject* parent = nullptr);
    MaxLengthFormatter(std::uint32_t maxLength, QObject* parent);

    // A formatter with `length` as limit, owned by `field`.
    static MaxLengthFormatter* formatterWithLength(std::uint32_t length, QLineEdit* field);
    // Puts `text` into `field` without the edit test (see above).
    static void setFieldText(QLineEdit* field, const QString& text);
    // The formatter that `field` uses, when it owns one.
    static MaxLengthFormatter* installedOn(const QLineEdit* field);

    void setMaximumLength(std::int32_t length) { maxLength_ = length; }
    std::int32_t maximumLength() const { return maxLength_; }

    // The value of the field is its text, unchanged in both directions.
    static QString stringForObjectValue(const QString& value) { return value; }
    static bool getObjectValue(QString* value, const QString& string);
    // True when `proposed`, the whole text as the edit would leave it, may
    // stand.
    bool isPartialStringValid(const QString& proposed) const;
    // The field shows plain text: there is no styled form.
    static std::nullptr_t attributedStringForObjectValue(const QString&) { return nullptr; }

    // A character outside 7-bit text that comes in is spelled in it ("é" as
    // "e", "ü" as "ue"); an edit whose text has no such spelling is refused.
    State validate(QString& input, int& pos) const override;

    // `text` in 7-bit text, letters spelled as they are without accents;
    // none when a character has no such spelling (€, a Greek letter).
    [[nodiscard]] static std::optional<QString> asciiSpelling(const QString& text);

signals:
    // An edit was refused for a character the instrument cannot store and
    // that has no spelling in 7-bit text; `message` says which.
    void characterRefused(const QString& message) const;

private:
    // True when `proposed` differs from the field's present text only by a
    // run that is removed and a run, valid on its own, that is inserted.
    bool insertsOnlyValidText(const QString& proposed) const;

    std::int32_t maxLength_ = kDefaultMaximumLength;
    // The text the program last put into the field; it stands untested.
    QString programText_;
    bool hasProgramText_ = false;
    // The field's text as it stands before the edit being judged.
    QString fieldText_;
};

} // namespace tdl
