// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pilotdata/PilotDataWindowController.h"

#include "app/pilotdata/MaxLengthFormatter.h"
#include "support/SevenBitText.h"
#include "ui_PilotDataWindowController.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <string>

namespace tdl {

// Shows a pilot data record in a dialog of line edits and reads it back from them. loadWindow()
// builds the form on first need, and windowDidLoad() then gives each edit a formatter with its
// field's limit. Text passes through the form as Latin-1, one byte to one character, so bytes
// above 127 survive a round trip. Filling, reading and limits pair fields() with
// PilotData::kTextFields by index, so both must keep the same order. Closing the dialog only
// reports a return code; the edited record has to be fetched with getPilotDataFromForm().
const char* const PilotDataWindowController::kLatin1Notice = QT_TR_NOOP(
    "This text holds characters outside 7-bit text, shown here as Latin-1, and is stored back "
    "unchanged unless you edit it. You may delete those characters or type over them; what you "
    "type must be 7-bit text.");

PilotDataWindowController::PilotDataWindowController(QWidget* parent) : QDialog(parent) {}

// Defined where the generated header makes the Ui type complete, which deleting it requires.
PilotDataWindowController::~PilotDataWindowController() = default;

void PilotDataWindowController::loadWindow() {
    if (isWindowLoaded()) {
        return;
    }
    // ui_ must be set before awakeFromNib(), because the setup it starts reaches the edits through
    // ui_.
    ui_ = std::make_unique<Ui::PilotDataWindowController>();
    ui_->setupUi(this);
    connect(ui_->okPushButton, &QPushButton::clicked, this, &PilotDataWindowController::okButton);
    connect(ui_->cancelPushButton, &QPushButton::clicked, this,
            &PilotDataWindowController::cancelButton);
    awakeFromNib();
}

void PilotDataWindowController::awakeFromNib() {
    windowDidLoad();
}

void PilotDataWindowController::windowDidLoad() {
    if (!isWindowLoaded()) {
        return;
    }
    const auto edits = fields();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        QLineEdit* edit = edits[i];
        // Looked up before setValidator(), after which installedOn() would find the new formatter.
        // setValidator() does not delete the old one, so a repeated call has to.
        MaxLengthFormatter* previous = MaxLengthFormatter::installedOn(edit);
        const auto limit = static_cast<std::uint32_t>(PilotData::kTextFields[i].inputLimit);
        edit->setValidator(MaxLengthFormatter::formatterWithLength(limit, edit));
        if (previous != nullptr) {
            previous->deleteLater();
        }
    }
}

void PilotDataWindowController::updateFormWithPilotData(const PilotData& pilotData) {
    loadWindow();
    const auto edits = fields();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const std::string bytes = pilotData.fieldText(PilotData::kTextFields[i].field);
        const bool sevenBit = SevenBitText::isSevenBit(bytes);
        // setFieldText() lets a record stand even if it is over the limit or not 7-bit. The UTF-8
        // bytes C3 BC of "ü", for example, appear as the two characters "Ã¼" and are read back as
        // the same two bytes.
        MaxLengthFormatter::setFieldText(
            edits[i], QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
        // Set for each record, so that the notice of an earlier one is cleared when the form is
        // filled again.
        edits[i]->setToolTip(sevenBit ? QString() : tr(kLatin1Notice));
    }
}

PilotData PilotDataWindowController::getPilotDataFromForm() const {
    PilotData pilotData;
    // Without a form there are no edits to read, and the caller gets a default-constructed record.
    if (!isWindowLoaded()) {
        return pilotData;
    }
    const auto edits = fields();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // Edits bring in 7-bit text only, so a character above 127 can only
        // be one the record brought in and that is still there: Latin-1
        // gives back its byte.
        const QByteArray bytes = edits[i]->text().toLatin1();
        pilotData.setFieldText(PilotData::kTextFields[i].field,
                               std::string_view(bytes.constData(), bytes.size()));
    }
    return pilotData;
}

void PilotDataWindowController::beginSheetModalForWindow(QWidget* parent,
                                                         std::function<void(int)> endHandler) {
    loadWindow();
    if (parent != nullptr && parentWidget() != parent) {
        // The flags are passed on because setParent() with a parent alone would make the dialog an
        // embedded child instead of a window.
        setParent(parent, windowFlags());
    }
    if (endHandler) {
        // The dialog can be opened again; a lasting connection would call the handlers of earlier
        // openings too.
        connect(this, &QDialog::finished, this, std::move(endHandler), Qt::SingleShotConnection);
    }
    setWindowModality(Qt::WindowModal);
    // open() returns at once, so the result reaches the caller only through the handler.
    open();
}

void PilotDataWindowController::okButton() {
    // done() hides the dialog and emits finished() with the code. The edits keep their text, so
    // the handler can still read the form.
    done(kOkReturnCode);
}

void PilotDataWindowController::cancelButton() {
    done(kCancelReturnCode);
}

// Needs a loaded form, as ui_ is not tested here. A missing entry would compile and leave a null
// pointer at the end of the array.
std::array<QLineEdit*, PilotData::kTextFields.size()> PilotDataWindowController::fields() const {
    return {ui_->pilotEdit,    ui_->frSerialNoEdit,       ui_->gliderTypeEdit,
            ui_->gliderIdEdit, ui_->competitionClassEdit, ui_->competitionIdEdit,
            ui_->siteEdit,     ui_->pilotInfoEdit};
}

// This and the accessors below return null until loadWindow() has built the form.
QLineEdit* PilotDataWindowController::pilotEdit() const {
    return ui_ ? ui_->pilotEdit : nullptr;
}
QLineEdit* PilotDataWindowController::frSerialNoEdit() const {
    return ui_ ? ui_->frSerialNoEdit : nullptr;
}
QLineEdit* PilotDataWindowController::gliderTypeEdit() const {
    return ui_ ? ui_->gliderTypeEdit : nullptr;
}
QLineEdit* PilotDataWindowController::gliderIdEdit() const {
    return ui_ ? ui_->gliderIdEdit : nullptr;
}
QLineEdit* PilotDataWindowController::competitionClassEdit() const {
    return ui_ ? ui_->competitionClassEdit : nullptr;
}
QLineEdit* PilotDataWindowController::competitionIdEdit() const {
    return ui_ ? ui_->competitionIdEdit : nullptr;
}
QLineEdit* PilotDataWindowController::siteEdit() const {
    return ui_ ? ui_->siteEdit : nullptr;
}
QLineEdit* PilotDataWindowController::pilotInfoEdit() const {
    return ui_ ? ui_->pilotInfoEdit : nullptr;
}
QPushButton* PilotDataWindowController::okPushButton() const {
    return ui_ ? ui_->okPushButton : nullptr;
}
QPushButton* PilotDataWindowController::cancelPushButton() const {
    return ui_ ? ui_->cancelPushButton : nullptr;
}

} // namespace tdl
