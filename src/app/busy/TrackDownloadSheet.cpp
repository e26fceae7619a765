// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/busy/TrackDownloadSheet.h"

#include "ui_TrackDownloadSheet.h"

#include <QKeySequence>
#include <QShortcut>
#include <algorithm>
#include <climits>

namespace tdl {

// Keeps its state in its widgets: the question is open while questionFrame is not hidden, and the
// download is stopping while cancelButton is disabled. The buttons and keys turn into signals, and
// the controller answers by calling begin(), showProgress(), showStopping() or askToQuit().
TrackDownloadSheet::TrackDownloadSheet(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TrackDownloadSheet>()) {
    ui_->setupUi(this);
    ui_->questionFrame->hide();
    connect(ui_->cancelButton, &QPushButton::clicked, this, &TrackDownloadSheet::cancelRequested);
    connect(ui_->quitButton, &QPushButton::clicked, this, &TrackDownloadSheet::quitConfirmed);
    connect(ui_->continueButton, &QPushButton::clicked, this, &TrackDownloadSheet::answerContinue);
    // The main window's Quit key does not reach it while the sheet has the
    // focus.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &TrackDownloadSheet::quitRequested);
}

TrackDownloadSheet::~TrackDownloadSheet() = default;

// The sheet is used for several downloads, so this undoes what showStopping() and an open question
// left behind.
void TrackDownloadSheet::begin(std::int64_t flightNumber) {
    ui_->titleLabel->setText(tr("Downloading the track of flight %1…").arg(flightNumber));
    ui_->questionFrame->hide();
    ui_->cancelButton->setEnabled(true);
    ui_->cancelButton->setFocus();
    showProgress(std::nullopt, 0, QString());
}

void TrackDownloadSheet::showProgress(std::optional<int> percent, std::size_t bytes,
                                      const QString& timeLeft) {
    if (percent) {
        ui_->progressBar->setRange(0, 100);
        ui_->progressBar->setValue(*percent);
    } else {
        // An empty range makes the bar run busy; the known case sets 0 to 100 again each time.
        ui_->progressBar->setRange(0, 0);
    }
    // The plural form takes an int, so the count is capped: 3,000,000,000 bytes would show as
    // 2,147,483,647.
    ui_->bytesLabel->setText(
        tr("%Ln bytes received", nullptr, static_cast<int>(std::min<std::size_t>(bytes, INT_MAX))));
    ui_->timeLeftLabel->setText(timeLeft);
}

void TrackDownloadSheet::showStopping() {
    ui_->questionFrame->hide();
    // Also the mark that askToQuit() and reject() read, so neither asks nor cancels again.
    ui_->cancelButton->setEnabled(false);
    ui_->timeLeftLabel->setText(tr("Stopping: the instrument sends the rest of the flight…"));
}

void TrackDownloadSheet::askToQuit() {
    if (!ui_->cancelButton->isEnabled()) {
        return; // already stopping
    }
    ui_->questionFrame->show();
    ui_->continueButton->setFocus();
    // Only grows: with a hint of 240, a height of 180 becomes 240 and one of 300 stays.
    resize(width(), std::max(height(), sizeHint().height()));
}

bool TrackDownloadSheet::isAskingToQuit() const {
    // isHidden() tells of the frame's own state; isVisible() would also be false whenever the
    // sheet itself is not shown.
    return !ui_->questionFrame->isHidden();
}

// QDialog calls this for Escape and for its close button. The base version is not called, since it
// would hide the sheet. While stopping, nothing happens.
void TrackDownloadSheet::reject() {
    if (isAskingToQuit()) {
        answerContinue();
        return;
    }
    if (ui_->cancelButton->isEnabled()) {
        emit cancelRequested();
    }
}

void TrackDownloadSheet::answerContinue() {
    // Closed before the signal goes out, so receivers already find isAskingToQuit() false.
    ui_->questionFrame->hide();
    ui_->cancelButton->setFocus();
    emit continueChosen();
}

// The widgets belong to the dialog, so the pointers handed out here and below last no longer than
// the sheet.
QLabel* TrackDownloadSheet::titleLabel() const {
    return ui_->titleLabel;
}
QProgressBar* TrackDownloadSheet::progressBar() const {
    return ui_->progressBar;
}
QLabel* TrackDownloadSheet::bytesLabel() const {
    return ui_->bytesLabel;
}
QLabel* TrackDownloadSheet::timeLeftLabel() const {
    return ui_->timeLeftLabel;
}
QPushButton* TrackDownloadSheet::cancelButton() const {
    return ui_->cancelButton;
}
QPushButton* TrackDownloadSheet::quitButton() const {
    return ui_->quitButton;
}
QPushButton* TrackDownloadSheet::continueButton() const {
    return ui_->continueButton;
}

} // namespace tdl
