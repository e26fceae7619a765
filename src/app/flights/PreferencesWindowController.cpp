// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flights/PreferencesWindowController.h"

#include "app/flights/Preferences.h"
#include "ui_PreferencesWindowController.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

namespace tdl {
namespace {

std::optional<QString> runFolderDialog(QWidget* parent, const QString& start) {
    const QString chosen = QFileDialog::getExistingDirectory(parent, "Flights Folder", start);
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen;
}

// A typed folder as an absolute path, "~/" standing for the home folder;
// an emptied field means the default folder again (an empty setting).
QString folderFromText(const QString& text) {
    QString typed = QDir::fromNativeSeparators(text.trimmed());
    if (typed.isEmpty()) {
        return {};
    }
    if (typed == "~" || typed.startsWith("~/")) {
        typed = QDir::homePath() + typed.mid(1);
    }
    return QDir::cleanPath(QDir(typed).absolutePath());
}

} // namespace

PreferencesWindowController::PreferencesWindowController(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::PreferencesWindowController>()),
      chooser_(runFolderDialog) {
    ui_->setupUi(this);
    connect(ui_->chooseFolderButton, &QPushButton::clicked, this,
            &PreferencesWindowController::chooseFolder);
    connect(ui_->okPushButton, &QPushButton::clicked, this, &PreferencesWindowController::okButton);
    connect(ui_->cancelPushButton, &QPushButton::clicked, this,
            &PreferencesWindowController::cancelButton);
}

PreferencesWindowController::~PreferencesWindowController() = default;

void PreferencesWindowController::beginSheetModalForWindow(QWidget* parent,
                                                           std::function<void(int)> endHandler) {
    if (parent != nullptr && parentWidget() != parent) {
        setParent(parent, windowFlags());
    }
    ui_->flightsFolderEdit->setText(QDir::toNativeSeparators(Preferences::flightsFolder()));
    if (endHandler) {
        connect(this, &QDialog::finished, this, std::move(endHandler), Qt::SingleShotConnection);
    }
    setWindowModality(Qt::WindowModal);
    open();
}

void PreferencesWindowController::chooseFolder() {
    const std::optional<QString> chosen = chooser_(this, ui_->flightsFolderEdit->text());
    if (chosen) {
        ui_->flightsFolderEdit->setText(QDir::toNativeSeparators(*chosen));
    }
}

void PreferencesWindowController::okButton() {
    Preferences::setFlightsFolder(folderFromText(ui_->flightsFolderEdit->text()));
    done(kOkReturnCode);
}

void PreferencesWindowController::cancelButton() {
    done(kCancelReturnCode);
}

QLineEdit* PreferencesWindowController::flightsFolderEdit() const {
    return ui_->flightsFolderEdit;
}
QPushButton* PreferencesWindowController::chooseFolderButton() const {
    return ui_->chooseFolderButton;
}
QPushButton* PreferencesWindowController::okPushButton() const {
    return ui_->okPushButton;
}
QPushButton* PreferencesWindowController::cancelPushButton() const {
    return ui_->cancelPushButton;
}

} // namespace tdl
