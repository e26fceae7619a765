// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class PreferencesWindowController;
}

namespace tdl {

// The Preferences sheet: the flights folder, typed in or chosen with a
// folder dialog, the map under the flight (a tile server of a URL template
// or an MBTiles file), the league of the contest scores and the logbook's
// library file. OK stores them
// (Preferences); Cancel leaves them as they were.
// Main thread only.
class PreferencesWindowController : public QDialog {
    Q_OBJECT

public:
    static constexpr int kCancelReturnCode = 0;
    static constexpr int kOkReturnCode = 1;

    // Asks for a folder, starting at the one given; none when cancelled.
    using FolderChooser = std::function<std::optional<QString>(QWidget* parent, const QString&)>;

    explicit PreferencesWindowController(QWidget* parent = nullptr);
    ~PreferencesWindowController() override;

    // Replaces the folder dialog (tests answer it).
    void setFolderChooser(FolderChooser chooser) { chooser_ = std::move(chooser); }

    // Shows the stored preferences window-modal on `parent` and returns at
    // once; `endHandler` gets the return code once the sheet has ended,
    // after OK has stored the folder.
    void beginSheetModalForWindow(QWidget* parent, std::function<void(int)> endHandler);

    QLineEdit* flightsFolderEdit() const;
    QLineEdit* libraryFileEdit() const;
    QPushButton* chooseFolderButton() const;
    QPushButton* okPushButton() const;
    QPushButton* cancelPushButton() const;

public slots:
    void chooseFolder();
    void okButton();
    void cancelButton();

    QComboBox* newFlightsFormatCombo() const;
    QComboBox* mapSourceCombo() const;
    QLineEdit* mapLocationEdit() const;
    // The league of the scores, its command-line name as item data.
    QComboBox* scoringRulesCombo() const { return scoringRulesCombo_; }

private:
    void showMapPreference();
    void showMapLocation();

    std::unique_ptr<Ui::PreferencesWindowController> ui_;
    FolderChooser chooser_;
    QComboBox* scoringRulesCombo_;
};

} // namespace tdl
