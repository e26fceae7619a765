// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryTotals.h"

#include <QDockWidget>
#include <QStringList>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;

namespace Ui {
class LogbookPane;
}

namespace tdl {

class LogbookModel;

// The pilot's logbook in a pane of the main window: every flight of the
// library, newest first, filtered by year, glider, site and a text, with
// the totals of what is shown below the table and the totals per year,
// glider or site beside it, and each flight's contest score under the league
// chosen below. IGC files dropped on it are added.
class LogbookPane : public QDockWidget {
    Q_OBJECT

public:
    explicit LogbookPane(QWidget* parent = nullptr);
    ~LogbookPane() override;

    [[nodiscard]] LogbookModel* model() const { return model_; }
    [[nodiscard]] QTableView* table() const;
    [[nodiscard]] QComboBox* yearCombo() const;
    [[nodiscard]] QComboBox* gliderCombo() const;
    [[nodiscard]] QComboBox* siteCombo() const;
    [[nodiscard]] QLineEdit* searchEdit() const;
    [[nodiscard]] QLabel* totalsLabel() const;
    [[nodiscard]] QComboBox* groupCombo() const;
    [[nodiscard]] QTableWidget* groupTable() const;
    [[nodiscard]] QPushButton* addButton() const;
    // The league of the score column (its command-line name as item data).
    [[nodiscard]] QComboBox* leagueCombo() const { return leagueCombo_; }
    // Chooses the league by its command-line name, without a signal.
    void showLeague(const QString& name);

    // The flights to show; the filters keep what they can.
    void setFlights(std::vector<LibraryFlight> flights);

    // What the pilot may change of a flight from the table's context menu.
    enum class Edit { star, comment, glider, siteName };

signals:
    // The pilot opened the flight of `path` (double click or Enter).
    void flightOpened(const QString& path);
    void editRequested(tdl::LogbookPane::Edit edit, const tdl::LibraryFlight& flight);
    void filesDropped(const QStringList& paths);
    // The pilot chose the league of `name` (its command-line name).
    void leagueChosen(const QString& name);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void showContextMenu(const QPoint& at);
    void fillChoices();
    void applyFilter();
    void showGroupTotals();
    void showTotals();

    std::unique_ptr<Ui::LogbookPane> ui_;
    LogbookModel* model_;
    QComboBox* leagueCombo_;
    bool filling_ = false;
};

} // namespace tdl
