// SPDX-License-Identifier: GPL-3.0-or-later
// The pilot data editor of the application controller.
#include "app/AppDelegate.h"
#include "app/pilotdata/PilotDataWindowController.h"
#include "protocol/PilotDataExchange.h"
#include "support/Log.h"
#include "ui_MainWindow.h"

#include <QLabel>

namespace tdl {

// Reads the record, fills the form and opens the sheet; storing is left to
// didEndEditPilotDataSheet(), which the sheet's callback calls with the return code.
void AppDelegate::editPilotData() {
    TovrinDevice* device = connection_->device();
    const PilotDataRead read = device ? exchange::readPilotData(*device) : PilotDataRead{};
    // A form built from a failed read is blank: OK would write empty fields
    // over the record the instrument holds.
    if (read.outcome == PilotDataReadOutcome::Failed) {
        alert(tr("The pilot data could not be read"), {tr("Ok")},
              tr("The instrument did not send its pilot data, so it cannot be edited now. Nothing "
                 "was changed in the instrument."));
        return;
    }
    // A reference into `read`, which lives until this method returns. The callback may run later,
    // so it captures `this` and not the record.
    const PilotData& pilotData = read.record;
    if (!pilotDataWC_) {
        // Made on first use and kept for later edits, so the form must be refilled each time or it
        // would show the previous contents.
        pilotDataWC_ = new PilotDataWindowController(window_.get());
    }
    pilotDataWC_->loadWindow();
    pilotDataWC_->updateFormWithPilotData(pilotData);
    pilotDataWC_->beginSheetModalForWindow(window_.get(), [this](int returnCode) {
        didEndEditPilotDataSheet(pilotDataWC_, returnCode, nullptr);
    });
}

// The instrument is written on the OK code alone; Cancel and other codes just hide the sheet.
void AppDelegate::didEndEditPilotDataSheet(QDialog* sheet, std::int64_t returnCode,
                                           void* /*contextInfo*/) {
    if (returnCode == PilotDataWindowController::kCancelReturnCode) {
        Log::write("Cancel button");
    } else if (returnCode == PilotDataWindowController::kOkReturnCode) {
        Log::write("Ok button");
        const PilotData edited = pilotDataWC_ ? pilotDataWC_->getPilotDataFromForm() : PilotData();
        TovrinDevice* device = connection_->device();
        // Without a device the upload is not attempted and `stored` is false.
        const bool stored = device && device->uploadPilotData(edited);
        // The label shows what the instrument holds, stored or not.
        const PilotData pilotData = device ? device->downloadPilotData() : PilotData();
        ui_->pilotNameLabel->setText(tr("Pilot: %1").arg(pilotNameText(pilotData)));
        if (!stored) {
            alert(tr("The pilot data could not be stored"), {tr("Ok")},
                  tr("The instrument did not accept the pilot data. The pilot name shown is what "
                     "it holds now."));
        }
    }
    // Hidden last, after the form has been read.
    if (sheet != nullptr) {
        sheet->hide();
    }
}

} // namespace tdl
