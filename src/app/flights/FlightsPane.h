// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDockWidget>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace Ui {
class FlightsPane;
}

namespace tdl {

class FlightsTableModel;

// The flights pane of the main window: the logbook in a sortable table,
// newest first, the flights folder, and Save New Flights. The table's rows
// are the model's through a proxy that sorts by the model's numeric sort
// role.
class FlightsPane : public QDockWidget {
    Q_OBJECT

public:
    explicit FlightsPane(QWidget* parent = nullptr);
    ~FlightsPane() override;

    [[nodiscard]] FlightsTableModel* model() const { return model_; }
    [[nodiscard]] QSortFilterProxyModel* sortedModel() const { return sorted_; }
    [[nodiscard]] QTableView* table() const;
    [[nodiscard]] QLabel* folderLabel() const;
    [[nodiscard]] QPushButton* saveNewFlightsButton() const;

    // The model row shown selected; none without a selection.
    [[nodiscard]] std::optional<int> selectedRow() const;
    // Selects and shows the model row `row`.
    void selectRow(int row);
    // Widths fitted to the contents.
    void fitColumns();

signals:
    // The pilot chose model row `row` (by click or keys).
    void rowChosen(int row);
    // The pilot closed the pane with its own button.
    void closedByPilot();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::FlightsPane> ui_;
    FlightsTableModel* model_;
    QSortFilterProxyModel* sorted_;
    bool selecting_ = false;
};

} // namespace tdl
