// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flights/FlightsPane.h"

#include "app/flights/FlightsTableModel.h"
#include "ui_FlightsPane.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

namespace tdl {

// Builds the dock and puts a sorting proxy between the flight model and the table view. Row
// numbers that enter or leave this class are model rows: selectRow() maps them to the proxy on the
// way in, while selectedRow() and rowChosen() map them back on the way out. The selecting_ flag
// tells a selection made by selectRow() from one made by the pilot.
FlightsPane::FlightsPane(QWidget* parent)
    : QDockWidget(tr("Flights"), parent), ui_(std::make_unique<Ui::FlightsPane>()),
      model_(new FlightsTableModel(this)), sorted_(new QSortFilterProxyModel(this)) {
    setObjectName("flightsPane");
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    auto* contents = new QWidget(this);
    ui_->setupUi(contents);
    setWidget(contents);

    sorted_->setSourceModel(model_);
    sorted_->setSortRole(FlightsTableModel::kSortRole);
    QTableView* view = ui_->flightsTable;
    view->setModel(sorted_);
    view->horizontalHeader()->setStretchLastSection(true);
    // Tab goes on to the next control; the arrow keys move in the table.
    view->setTabKeyNavigation(false);
    view->sortByColumn(FlightsTableModel::kNumber, Qt::DescendingOrder);
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Silent while selectRow() moves the selection, so its caller gets no echo, and
                // when the table has no current row.
                if (selecting_ || !current.isValid()) {
                    return;
                }
                emit rowChosen(sorted_->mapToSource(current).row());
            });
    // Connected after setSourceModel(), so the proxy has already handled the reset when the
    // columns are measured.
    connect(model_, &QAbstractItemModel::modelReset, this, &FlightsPane::fitColumns);
}

FlightsPane::~FlightsPane() = default;

void FlightsPane::closeEvent(QCloseEvent* event) {
    // hide() sends no close event, so hiding the pane that way does not emit closedByPilot().
    QDockWidget::closeEvent(event);
    emit closedByPilot();
}

QTableView* FlightsPane::table() const {
    return ui_->flightsTable;
}
QLabel* FlightsPane::folderLabel() const {
    return ui_->folderLabel;
}
QPushButton* FlightsPane::saveNewFlightsButton() const {
    return ui_->saveNewFlightsButton;
}

std::optional<int> FlightsPane::selectedRow() const {
    const QModelIndexList rows = ui_->flightsTable->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    return sorted_->mapToSource(rows.front()).row();
}

void FlightsPane::selectRow(int row) {
    const QModelIndex shown =
        sorted_->mapFromSource(model_->index(row, FlightsTableModel::kNumber));
    // A row outside the model has no index, and the selection then stays as it was.
    if (!shown.isValid()) {
        return;
    }
    // setCurrentIndex() emits currentRowChanged before it returns, so the flag has to be set
    // around the call.
    selecting_ = true;
    ui_->flightsTable->selectionModel()->setCurrentIndex(
        shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ui_->flightsTable->scrollTo(shown);
    selecting_ = false;
}

void FlightsPane::fitColumns() {
    // Sized from the title and the widest of a few rows: measuring every
    // row of a long logbook costs more than filling the table.
    QHeaderView* header = ui_->flightsTable->horizontalHeader();
    header->setResizeContentsPrecision(20);
    ui_->flightsTable->resizeColumnsToContents();
}

} // namespace tdl
