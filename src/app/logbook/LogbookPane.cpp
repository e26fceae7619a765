// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/logbook/LogbookPane.h"

#include "app/logbook/LogbookModel.h"
#include "library/LibraryCsv.h"
#include "scoring/ScoringRules.h"
#include "ui_LogbookPane.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace tdl {
namespace {

// Builds the logbook's dock around a LogbookModel and turns what the user does into signals. A
// changed combo box or search text runs applyFilter, which hands the model a fresh filter and then
// redraws the totals line and the grouped table. New flights take the same path after the choices
// are refilled, with `filling_` holding back the signals the refilling causes. Scores that arrive
// later redraw the totals line alone. Opening, editing, dropping files and choosing a league are
// passed on as signals for others to carry out.
constexpr LibraryTotals::By kGroupings[] = {LibraryTotals::By::year, LibraryTotals::By::glider,
                                            LibraryTotals::By::site};

// The local files among dropped URLs.
QStringList localFiles(const QMimeData* data) {
    QStringList paths;
    // An empty list tells both drag handlers that there is nothing here to take.
    if (!data || !data->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            paths.append(url.toLocalFile());
        }
    }
    return paths;
}

// Fills a filter's choices: "All …" (no filter), the keys, and the choice
// for the flights without one; keeps the current choice where it still is.
void fillCombo(QComboBox* combo, const QString& all, const QString& none, const QStringList& keys) {
    // Read before clear(), which would lose it.
    const QVariant current = combo->currentData();
    combo->clear();
    // This entry carries no data, which choiceOf reads as no filter.
    combo->addItem(all);
    for (const QString& key : keys) {
        // A missing key shows as "No date" or the like but carries "", which keeps it apart from
        // the "All" entry.
        combo->addItem(key.isEmpty() ? none : key, key);
    }
    // With "2024" chosen and the keys "2025" and "2024", the choice is found again at index 2. If
    // 2024 is gone, findData gives -1 and the combo falls back to "All" at 0.
    const int again = current.isValid() ? combo->findData(current) : -1;
    combo->setCurrentIndex(again > 0 ? again : 0);
}

// Two kinds of empty must stay apart: none means any flight, "" means the flights without a key.
std::optional<QString> choiceOf(const QComboBox* combo) {
    const QVariant data = combo->currentData();
    if (!data.isValid()) {
        return std::nullopt;
    }
    return data.toString();
}

} // namespace

LogbookPane::LogbookPane(QWidget* parent)
    : QDockWidget(tr("Logbook"), parent), ui_(std::make_unique<Ui::LogbookPane>()),
      model_(new LogbookModel(this)), leagueCombo_(new QComboBox) {
    setObjectName("logbookPane");
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    auto* contents = new QWidget(this);
    ui_->setupUi(contents);
    setWidget(contents);
    // Without this Qt sends the dock no drag events, and dragEnterEvent and dropEvent would not
    // run.
    setAcceptDrops(true);

    QTableView* view = ui_->logbookTable;
    view->setModel(model_);
    view->horizontalHeader()->setStretchLastSection(true);
    // Rows of one height: a long logbook is laid out without measuring
    // every row.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    ui_->groupTable->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    connect(view, &QTableView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid()) {
            emit flightOpened(QString::fromStdString(model_->shownFlight(index.row()).path));
        }
    });
    // Makes the table send a signal for a context menu instead of handling the event itself.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QTableView::customContextMenuRequested, this, &LogbookPane::showContextMenu);
    // showGroupTotals fills these same four columns and puts the accessible title on the first,
    // whose visible title stays empty.
    ui_->groupTable->setColumnCount(4);
    ui_->groupTable->setHorizontalHeaderLabels({"", tr("Flights"), tr("Airtime"), tr("Distance")});
    // The search field's clear button says what it does.
    for (QAction* action : ui_->searchEdit->findChildren<QAction*>()) {
        // This is the name Qt gives the button internally; if it were another, the button would
        // merely go without its text.
        if (action->objectName() == QLatin1String("_q_qlineeditclearaction")) {
            action->setText(tr("Clear the search"));
        }
    }
    ui_->groupTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui_->logbookSplitter->setStretchFactor(0, 3);
    ui_->logbookSplitter->setStretchFactor(1, 1);
    ui_->groupTable->horizontalHeader()->setStretchLastSection(true);

    // This signal also comes when code changes the index, not just the user, which is why
    // fillChoices needs its flag.
    for (QComboBox* combo : {ui_->yearCombo, ui_->gliderCombo, ui_->siteCombo}) {
        connect(combo, &QComboBox::currentIndexChanged, this, &LogbookPane::applyFilter);
    }
    connect(ui_->searchEdit, &QLineEdit::textChanged, this, &LogbookPane::applyFilter);
    leagueCombo_->setObjectName("leagueCombo");
    leagueCombo_->setToolTip(tr("The league whose contest score the logbook and the flight "
                                "view show"));
    for (const scoring::ScoringRules& rules : scoring::ScoringRules::all()) {
        // The title is shown and the name is the data, by which showLeague finds an entry and
        // leagueChosen reports it.
        leagueCombo_->addItem(rules.title, QString(rules.name));
    }
    auto* leagueLabel = new QLabel(tr("Score for:"));
    leagueLabel->setBuddy(leagueCombo_);
    // After the totals, before the room that keeps the Add button right.
    ui_->totalsLayout->insertWidget(1, leagueLabel);
    ui_->totalsLayout->insertWidget(2, leagueCombo_);
    // Unlike currentIndexChanged, `activated` comes only from the user, so showLeague can set the
    // combo without the league being reported back as a new choice.
    connect(leagueCombo_, &QComboBox::activated, this,
            [this] { emit leagueChosen(leagueCombo_->currentData().toString()); });
    // The grouped table has no points, so it need not be redrawn for a score.
    connect(model_, &LogbookModel::scoresChanged, this, &LogbookPane::showTotals);
    connect(ui_->groupCombo, &QComboBox::currentIndexChanged, this, &LogbookPane::showGroupTotals);
    // Filling the choices runs no filter by itself, so the first totals come from the call after
    // it.
    fillChoices();
    applyFilter();
}

// Defined here, where ui_LogbookPane.h makes the type that `ui_` deletes complete.
LogbookPane::~LogbookPane() = default;

QTableView* LogbookPane::table() const {
    return ui_->logbookTable;
}
QComboBox* LogbookPane::yearCombo() const {
    return ui_->yearCombo;
}
QComboBox* LogbookPane::gliderCombo() const {
    return ui_->gliderCombo;
}
QComboBox* LogbookPane::siteCombo() const {
    return ui_->siteCombo;
}
QLineEdit* LogbookPane::searchEdit() const {
    return ui_->searchEdit;
}
QLabel* LogbookPane::totalsLabel() const {
    return ui_->totalsLabel;
}
QComboBox* LogbookPane::groupCombo() const {
    return ui_->groupCombo;
}
QTableWidget* LogbookPane::groupTable() const {
    return ui_->groupTable;
}
QPushButton* LogbookPane::addButton() const {
    return ui_->addButton;
}

// The filter must be applied again after the choices are refilled. If 2023 was chosen and its last
// flight is gone, the combo falls back to "All years", but the model would still filter by 2023
// and show nothing.
void LogbookPane::setFlights(std::vector<LibraryFlight> flights) {
    model_->setFlights(std::move(flights));
    fillChoices();
    applyFilter();
    // Sized from the titles and a few rows: measuring every row of a long
    // logbook costs more than filling it.
    QHeaderView* header = ui_->logbookTable->horizontalHeader();
    header->setResizeContentsPrecision(20);
    ui_->logbookTable->resizeColumnsToContents();
}

// Clearing and refilling each combo changes its index, and applyFilter would then run on
// half-filled choices. Callers apply the filter themselves afterwards.
void LogbookPane::fillChoices() {
    filling_ = true;
    fillCombo(ui_->yearCombo, tr("All years"), tr("No date"),
              model_->keys(LibraryTotals::By::year));
    fillCombo(ui_->gliderCombo, tr("All gliders"), tr("No glider"),
              model_->keys(LibraryTotals::By::glider));
    fillCombo(ui_->siteCombo, tr("All sites"), tr("No site"),
              model_->keys(LibraryTotals::By::site));
    filling_ = false;
}

void LogbookPane::applyFilter() {
    if (filling_) {
        return;
    }
    LogbookModel::Filter filter;
    filter.year = choiceOf(ui_->yearCombo);
    filter.glider = choiceOf(ui_->gliderCombo);
    filter.site = choiceOf(ui_->siteCombo);
    // A search of nothing but spaces becomes empty and hides no flight.
    filter.text = ui_->searchEdit->text().trimmed();
    model_->setFilter(std::move(filter));
    // setFilter does not emit scoresChanged, so both totals are redrawn from here.
    showTotals();
    showGroupTotals();
}

// Moves the combo alone and leaves the model's rules as they are; an unknown name changes nothing.
void LogbookPane::showLeague(const QString& name) {
    const int index = leagueCombo_->findData(name);
    if (index >= 0) {
        leagueCombo_->setCurrentIndex(index);
    }
}

void LogbookPane::showTotals() {
    const LibraryTotals::Total shown = model_->shownTotal();
    const auto all = static_cast<int>(model_->allFlights().size());
    // The counts decide, not the filter: 12 of 12 flights read "Total" even with a filter set, 5
    // of 12 read "Shown … (of 12)".
    QString text = shown.flights == all
                       ? tr("Total: %1").arg(LogbookModel::totalText(shown))
                       : tr("Shown: %1 (of %2)").arg(LogbookModel::totalText(shown)).arg(all);
    if (model_->scoringRules() != nullptr && shown.flights > 0) {
        const QString points = QLocale().toString(model_->shownPoints(), 'f', 1);
        const int unscored = model_->shownUnscored();
        text = unscored == 0
                   ? tr("%1, %2 points").arg(text, points)
                   : tr("%1, %2 points (%n still to score)", nullptr, unscored).arg(text, points);
    }
    ui_->totalsLabel->setText(text);
}

void LogbookPane::showGroupTotals() {
    // The index is -1 when nothing is chosen, and then the years are shown. The combo's entries
    // must keep the order of `kGroupings`, `kUnknown` and `kGroupTitles`, since one index picks
    // from all three.
    const int choice = std::max(0, ui_->groupCombo->currentIndex());
    const LibraryTotals::By by = kGroupings[choice];
    static const char* const kUnknown[] = {QT_TR_NOOP("No date"), QT_TR_NOOP("No glider"),
                                           QT_TR_NOOP("No site")};
    static const char* const kGroupTitles[] = {QT_TR_NOOP("Year"), QT_TR_NOOP("Glider"),
                                               QT_TR_NOOP("Site")};
    // Grouped from the shown flights, so these rows add up to the totals line, unlike the filter
    // choices, which come from all flights.
    const std::vector<LibraryTotals::Total> totals = LibraryTotals::by(model_->shownFlights(), by);
    QTableWidget* table = ui_->groupTable;
    // The first column's title is the grouping chosen beside it; a screen
    // reader is told it.
    if (QTableWidgetItem* title = table->horizontalHeaderItem(0)) {
        title->setData(Qt::AccessibleTextRole, tr(kGroupTitles[choice]));
    }
    table->setRowCount(static_cast<int>(totals.size()));
    for (int row = 0; row < static_cast<int>(totals.size()); ++row) {
        const LibraryTotals::Total& total = totals[static_cast<std::size_t>(row)];
        const QString cells[] = {
            total.key ? QString::fromStdString(*total.key) : tr(kUnknown[choice]),
            QLocale().toString(total.flights),
            QString::fromStdString(LibraryCsv::hoursMinutes(total.seconds)),
            QString("%1 km").arg(QLocale().toString(total.distance / 1000.0, 'f', 1))};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column > 0) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // needs no clearing first.
            table->setItem(row, column, item);
        }
    }
}

void LogbookPane::showContextMenu(const QPoint& at) {
    const QModelIndex index = ui_->logbookTable->indexAt(at);
    if (!index.isValid()) {
        return;
    }
    // A copy, because the open menu runs its own event loop, in which the model's flights may be
    // replaced. Each action keeps its own copy too.
    const LibraryFlight flight = model_->shownFlight(index.row());
    QMenu menu(this);
    const auto add = [&](const QString& title, Edit edit, bool enabled) {
        QAction* action = menu.addAction(title);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this,
                [this, edit, flight] { emit editRequested(edit, flight); });
    };
    add(flight.star ? tr("Remove the Star") : tr("Star"), Edit::star, true);
    add(tr("Comment…"), Edit::comment, true);
    // The file's own glider is the truth.
    add(tr("Glider…"), Edit::glider, flight.fileGlider.empty());
    // A name belongs to a site's id, so a flight without one has nothing to name.
    add(tr("Name the Site…"), Edit::siteName, flight.siteId.has_value());
    // The position is in the viewport's coordinates, as indexAt takes it. The call returns when
    // the menu closes, so the menu can live on the stack.
    menu.exec(ui_->logbookTable->viewport()->mapToGlobal(at));
}

// Qt sends the drop only if the drag was accepted on entering.
void LogbookPane::dragEnterEvent(QDragEnterEvent* event) {
    if (!localFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void LogbookPane::dropEvent(QDropEvent* event) {
    const QStringList paths = localFiles(event->mimeData());
    if (paths.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    emit filesDropped(paths);
}

} // namespace tdl
