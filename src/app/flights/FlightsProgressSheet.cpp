// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flights/FlightsProgressSheet.h"

#include "ui_FlightsProgressSheet.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace tdl {

// Displays the run's progress and records the wish to stop, but stops nothing itself: the code
// running the downloads has to ask cancelRequested(). The flag is not reset here, so a sheet
// serves one run.
FlightsProgressSheet::FlightsProgressSheet(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::FlightsProgressSheet>()) {
    ui_->setupUi(this);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &FlightsProgressSheet::cancel);
}

FlightsProgressSheet::~FlightsProgressSheet() = default;

void FlightsProgressSheet::begin() {
    setWindowModality(Qt::WindowModal);
    open();
}

void FlightsProgressSheet::showFlight(int index, int count, int flightNumber) {
    ui_->flightLabel->setText(
        tr("Flight %1 of %2 (number %3)").arg(index).arg(count).arg(flightNumber));
}

void FlightsProgressSheet::setPercent(int percent) {
    // A share such as 101 or -1 is shown as 100 or 0.
    ui_->progressBar->setValue(std::clamp(percent, 0, 100));
}

void FlightsProgressSheet::cancel() {
    cancelRequested_ = true;
    ui_->cancelButton->setEnabled(false);
    ui_->cancelButton->setText(tr("Stopping after this flight…"));
}

void FlightsProgressSheet::reject() {
    // QDialog::reject() is not called because it would hide the sheet at once. close() also ends
    // up here, so code takes the sheet down with accept(), done() or hide().
    cancel();
}

QLabel* FlightsProgressSheet::flightLabel() const {
    return ui_->flightLabel;
}
QProgressBar* FlightsProgressSheet::progressBar() const {
    return ui_->progressBar;
}
QPushButton* FlightsProgressSheet::cancelButton() const {
    return ui_->cancelButton;
}

} // namespace tdl
