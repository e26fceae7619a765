// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/PilotData.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;

namespace Ui {
class PilotDataWindowController;
}

namespace tdl {

// The pilot data editor: a sheet on the main window with one length-limited
// 7-bit text field for each text field of the instrument's pilot data
// record. Its layout is loaded on first use; the same editor serves every
// opening. Main thread only.
//
// A record field holding bytes above 127 is shown as Latin-1 text (one
// character per byte) with a tooltip saying so; as long as the field is not
// changed, its bytes go back into the record exactly as they came.
class PilotDataWindowController : public QDialog {
    Q_OBJECT

public:
    // The return codes of the sheet.
    static constexpr int kCancelReturnCode = 0;
    static constexpr int kOkReturnCode = 1;

    // Nothing is loaded yet.
    explicit PilotDataWindowController(QWidget* parent = nullptr);
    ~PilotDataWindowController() override;

    // Loads the layout the first time and installs the formatters.
    void loadWindow();
    bool isWindowLoaded() const { return ui_ != nullptr; }
    // Gives every field a fresh formatter with its input limit.
    void windowDidLoad();

    void updateFormWithPilotData(const PilotData& pilotData);
    // The record built from the fields; all zero before the layout is
    // loaded. headerByte is 0.
    PilotData getPilotDataFromForm() const;

    // Shows the editor window-modal on `parent` and returns at once; the
    // end handler gets the return code once the sheet has ended.
    void beginSheetModalForWindow(QWidget* parent, std::function<void(int)> endHandler);

    QLineEdit* pilotEdit() const;
    QLineEdit* frSerialNoEdit() const;
    QLineEdit* gliderTypeEdit() const;
    QLineEdit* gliderIdEdit() const;
    QLineEdit* competitionClassEdit() const;
    QLineEdit* competitionIdEdit() const;
    QLineEdit* siteEdit() const;
    QLineEdit* pilotInfoEdit() const;
    QPushButton* okPushButton() const;
    QPushButton* cancelPushButton() const;

    // The tooltip of a field that holds bytes above 127.
    static const char* const kLatin1Notice;

public slots:
    // Take the sheet off the screen and end it with its return code.
    void okButton();
    void cancelButton();

private:
    void awakeFromNib();
    // The eight fields in record order (PilotData::kTextFields).
    std::array<QLineEdit*, PilotData::kTextFields.size()> fields() const;

    std::unique_ptr<Ui::PilotDataWindowController> ui_;
};

} // namespace tdl
