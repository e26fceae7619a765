// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flights/PreferencesWindowController.h"

#include "app/flights/Preferences.h"
#include "scoring/ScoringRules.h"
#include "ui_PreferencesWindowController.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <iterator>

namespace tdl {
namespace {

// Runs a window-modal sheet that edits the stored preferences. beginSheetModalForWindow() copies
// the values from Preferences into the widgets at each opening, the pop-ups and the folder button
// change only the widgets, and okButton() writes them back before it ends the sheet, so cancelling
// has nothing to undo. The constructor adds the league pop-up to the form by hand. The folder
// dialog is reached through chooser_, which starts out as runFolderDialog() and yields no value
// when cancelled.
std::optional<QString> runFolderDialog(QWidget* parent, const QString& start) {
    const QString chosen = QFileDialog::getExistingDirectory(
        parent, PreferencesWindowController::tr("Flights Folder"), start);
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
        // QDir takes an empty path for the working folder, so an empty field has to leave before
        // it gets there.
        return {};
    }
    if (typed == "~" || typed.startsWith("~/")) {
        // Only the tilde is cut off: "~/igc" becomes the home path plus "/igc". A name such as
        // "~igc" fails the test above and is taken as a relative folder.
        typed = QDir::homePath() + typed.mid(1);
    }
    return QDir::cleanPath(QDir(typed).absolutePath());
}

// The map choices in the order of the sheet's pop-up, as Preferences
// stores them.
const QString kMapSources[] = {"openstreetmap", "opentopomap", "template", "mbtiles", "none"};

} // namespace

PreferencesWindowController::PreferencesWindowController(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::PreferencesWindowController>()),
      chooser_(runFolderDialog), scoringRulesCombo_(new QComboBox) {
    ui_->setupUi(this);
    // The league of the contest scores, below the format of the new flights.
    scoringRulesCombo_->setObjectName("scoringRulesCombo");
    for (const scoring::ScoringRules& rules : scoring::ScoringRules::all()) {
        // The item data must be a QString: beginSheetModalForWindow() looks the stored name up
        // with findData(), and okButton() reads it back with toString().
        scoringRulesCombo_->addItem(rules.title, QString(rules.name));
    }
    auto* scoringLabel = new QLabel(tr("Contest &scores for:"));
    scoringLabel->setBuddy(scoringRulesCombo_);
    auto* scoringLayout = new QHBoxLayout;
    scoringLayout->addWidget(scoringLabel);
    scoringLayout->addWidget(scoringRulesCombo_);
    scoringLayout->addStretch(1);
    // Inserting the row hands its widgets, made without a parent, to the widget that holds the
    // form's layout, which then deletes them.
    ui_->preferencesLayout->insertLayout(
        ui_->preferencesLayout->indexOf(ui_->newFlightsFormatLayout) + 1, scoringLayout);
    // Taller by the row: the wrapped captions keep their lines.
    resize(width(), height() + scoringLayout->sizeHint().height() +
                        std::max(0, ui_->preferencesLayout->spacing()));
    connect(ui_->chooseFolderButton, &QPushButton::clicked, this,
            &PreferencesWindowController::chooseFolder);
    connect(ui_->okPushButton, &QPushButton::clicked, this, &PreferencesWindowController::okButton);
    connect(ui_->cancelPushButton, &QPushButton::clicked, this,
            &PreferencesWindowController::cancelButton);
    // activated fires on the user's choice alone, not on setCurrentIndex(), which is why
    // showMapPreference() calls showMapLocation() itself.
    connect(ui_->mapSourceCombo, &QComboBox::activated, this,
            &PreferencesWindowController::showMapLocation);
}

PreferencesWindowController::~PreferencesWindowController() = default;

void PreferencesWindowController::beginSheetModalForWindow(QWidget* parent,
                                                           std::function<void(int)> endHandler) {
    if (parent != nullptr && parentWidget() != parent) {
        // setParent() without flags would reset them, and the dialog would become a plain child
        // widget inside the parent instead of a window.
        setParent(parent, windowFlags());
    }
    ui_->flightsFolderEdit->setText(QDir::toNativeSeparators(Preferences::flightsFolder()));
    ui_->newFlightsFormatCombo->setCurrentIndex(
        Preferences::newFlightsFormat() == TrackFormat::Kml ? 1 : 0);
    showMapPreference();
    scoringRulesCombo_->setCurrentIndex(
        std::max(0, scoringRulesCombo_->findData(Preferences::scoringRules())));
    ui_->libraryFileEdit->setText(QDir::toNativeSeparators(Preferences::libraryFile()));
    // The connection goes after one firing, since the same dialog can be opened again and an
    // earlier caller's handler must not run then. An empty function is not connected, as calling
    // it would throw.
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

// Stores first and calls done() last: done() emits finished, and the handler connected to it may
// read the new settings at once.
void PreferencesWindowController::okButton() {
    Preferences::setFlightsFolder(folderFromText(ui_->flightsFolderEdit->text()));
    Preferences::setNewFlightsFormat(
        ui_->newFlightsFormatCombo->currentIndex() == 1 ? TrackFormat::Kml : TrackFormat::Igc);
    Preferences::setScoringRules(scoringRulesCombo_->currentData().toString());
    const QString source = kMapSources[std::max(0, ui_->mapSourceCombo->currentIndex())];
    Preferences::setMapSource(source);
    const QString location = ui_->mapLocationEdit->text().trimmed();
    // Only the location of the chosen source is written. Saving with "none" or one of the named
    // maps leaves the stored template and file for a later return to them.
    if (source == QLatin1String("template")) {
        Preferences::setMapTemplate(location);
    } else if (source == QLatin1String("mbtiles")) {
        Preferences::setMapFile(location);
    }
    // The same rules as the folder: absolute, "~/" for home, empty for the
    // default file.
    Preferences::setLibraryFile(folderFromText(ui_->libraryFileEdit->text()));
    done(kOkReturnCode);
}

void PreferencesWindowController::showMapPreference() {
    const QString source = Preferences::mapSource();
    // The position in kMapSources is the pop-up's index, "mbtiles" giving 3; a name that isn't
    // there selects the first entry.
    const auto found = std::find(std::begin(kMapSources), std::end(kMapSources), source);
    ui_->mapSourceCombo->setCurrentIndex(
        found == std::end(kMapSources) ? 0 : static_cast<int>(found - std::begin(kMapSources)));
    showMapLocation();
}

// One field serves both the template and the file, so it is refilled from the stored preference of
// the chosen kind, and emptied and disabled for the sources that need no location.
void PreferencesWindowController::showMapLocation() {
    const QString source = kMapSources[std::max(0, ui_->mapSourceCombo->currentIndex())];
    const bool template_ = source == QLatin1String("template");
    const bool file = source == QLatin1String("mbtiles");
    ui_->mapLocationEdit->setEnabled(template_ || file);
    ui_->mapLocationEdit->setText(template_ ? Preferences::mapTemplate()
                                  : file    ? Preferences::mapFile()
                                            : QString());
    ui_->mapLocationEdit->setPlaceholderText(template_ ? "https://tiles.example.org/{z}/{x}/{y}.png"
                                             : file    ? "/path/to/map.mbtiles"
                                                       : QString());
}

// kCancelReturnCode equals QDialog::Rejected, so closing with Escape ends the sheet with the same
// code as this button.
void PreferencesWindowController::cancelButton() {
    done(kCancelReturnCode);
}

QLineEdit* PreferencesWindowController::flightsFolderEdit() const {
    return ui_->flightsFolderEdit;
}
QLineEdit* PreferencesWindowController::libraryFileEdit() const {
    return ui_->libraryFileEdit;
}
QPushButton* PreferencesWindowController::chooseFolderButton() const {
    return ui_->chooseFolderButton;
}
QComboBox* PreferencesWindowController::newFlightsFormatCombo() const {
    return ui_->newFlightsFormatCombo;
}

QComboBox* PreferencesWindowController::mapSourceCombo() const {
    return ui_->mapSourceCombo;
}
QLineEdit* PreferencesWindowController::mapLocationEdit() const {
    return ui_->mapLocationEdit;
}
QPushButton* PreferencesWindowController::okPushButton() const {
    return ui_->okPushButton;
}
QPushButton* PreferencesWindowController::cancelPushButton() const {
    return ui_->cancelPushButton;
}

} // namespace tdl
