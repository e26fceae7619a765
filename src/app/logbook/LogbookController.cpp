// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/logbook/LogbookController.h"

#include "app/flights/Preferences.h"
#include "app/logbook/LogbookModel.h"
#include "app/logbook/LogbookPane.h"
#include "library/LibraryCsv.h"
#include "support/Log.h"
#include "support/qt/BackgroundTask.h"
#include "support/qt/TextFileSaver.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace tdl {
namespace {

// Ties the logbook pane and its menu actions to the library file and has the flights scored in the
// background. Additions and edits pass through ensureOpen(), then the library, then reload(),
// which fills the pane again and calls startScoring(). That takes over the scores already kept and
// queues the other flights in toScore_, which scoreNext() works off one by one. Each reload or
// change of league cancels the running work and builds the queue anew, so the queue always belongs
// to scoringRules_.
QMenu* menuTitled(QMenuBar* bar, const QString& title) {
    for (QAction* action : bar->actions()) {
        if (action->menu() && action->text() == title) {
            return action->menu();
        }
    }
    return bar->addMenu(title);
}

// Cancelling gives none, while a field left empty gives an empty string, so edit() can tell
// clearing a text from leaving it alone.
std::optional<QString> askForText(const QString& title, const QString& label, const QString& text) {
    bool ok = false;
    const QString answer = QInputDialog::getText(QApplication::activeWindow(), title, label,
                                                 QLineEdit::Normal, text, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return answer;
}

// Encoded as the system's file functions expect names, the same way ensureOpen() encodes the
// library's path.
std::vector<std::string> localPaths(const QStringList& paths) {
    std::vector<std::string> out;
    for (const QString& path : paths) {
        out.push_back(QFile::encodeName(path).toStdString());
    }
    return out;
}

// The scorer used by default, with a time limit for each file. contentHash and error are filled
// for scoreNext(), which stores the score under the one and logs the other.
std::optional<LibraryScore> scoreFile(const std::string& path, const scoring::ScoringRules& rules,
                                      const LongOperation& operation, std::string& contentHash,
                                      std::string& error) {
    scoring::ScoreOptions options;
    options.timeLimit = LogbookController::kScoreTimeLimit;
    return LibraryScore::ofFile(path, rules, options, operation, contentHash, error);
}

} // namespace

// Builds the pane and connects it without opening the library. The pane is made from
// needs_.window, so needs_ must be declared before pane_ in the class.
LogbookController::LogbookController(Needs needs, Prompt& prompt, QObject* parent)
    : QObject(parent), needs_(std::move(needs)), prompt_(prompt),
      pane_(new LogbookPane(needs_.window)), addAction_(new QAction(tr("&Add to Logbook…"), this)),
      exportAction_(new QAction(tr("&Export Logbook for Spreadsheets…"), this)),
      textInput_(askForText), fileScorer_(scoreFile),
      scoreTask_(std::make_unique<BackgroundTask>()) {
    QMenuBar* bar = needs_.window->menuBar();
    // Translated in the main menus' context, because menuTitled() finds a menu by its visible
    // text; another wording would add a second File menu.
    QMenu* file = menuTitled(bar, QCoreApplication::translate("tdl::MainMenus", "&File"));
    file->addAction(addAction_);
    file->addAction(exportAction_);
    connect(exportAction_, &QAction::triggered, this, &LogbookController::exportShown);
    connect(pane_, &LogbookPane::editRequested, this, &LogbookController::edit);
    connect(addAction_, &QAction::triggered, this, &LogbookController::chooseAndAddFiles);
    connect(pane_->addButton(), &QPushButton::clicked, this, &LogbookController::chooseAndAddFiles);
    needs_.window->addDockWidget(Qt::RightDockWidgetArea, pane_);
    QAction* toggle = pane_->toggleViewAction();
    toggle->setText(tr("&Logbook"));
    toggle->setObjectName("logbookPaneAction");
    menuTitled(bar, QCoreApplication::translate("tdl::MainMenus", "&View"))->addAction(toggle);
    connect(pane_, &LogbookPane::flightOpened, this,
            [this](const QString& path) { needs_.open(path); });
    connect(pane_, &LogbookPane::filesDropped, this, &LogbookController::addFiles);
    connect(pane_, &LogbookPane::leagueChosen, this, &LogbookController::chooseLeague);
    pane_->showLeague(Preferences::scoringRules());
    // The library file is opened once the pane is first shown, or a flight
    // is added: a window that never shows its logbook never makes one.
    connect(toggle, &QAction::triggered, this,
            [](bool shown) { Preferences::setLogbookPaneShown(shown); });
    connect(pane_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // The signal comes again whenever the pane returns to view, such as from behind a tab; the
        // flag keeps each return from reading the library again.
        if (visible && !shownOnce_) {
            shownOnce_ = true;
            reload();
            // Room for the columns from the first fill on; the pilot's
            // own width afterwards.
            if (!pane_->isFloating() && !sized_) {
                // Kept apart from shownOnce_, which preferencesChanged() clears: a later first
                // fill must not undo the width the pilot has set.
                sized_ = true;
                needs_.window->resizeDocks({pane_}, {kFirstWidth}, Qt::Horizontal);
            }
        }
    });
    if (!Preferences::logbookPaneShown()) {
        pane_->hide();
    }
}

// The league and the library file may both have changed, and reload() takes up both. For a hidden
// pane, clearing shownOnce_ puts the reload off until it is next shown.
void LogbookController::preferencesChanged() {
    pane_->showLeague(Preferences::scoringRules());
    if (pane_->isVisible()) {
        reload();
    } else {
        shownOnce_ = false;
    }
}

// Defined here, where BackgroundTask is a complete type, as the unique_ptr needs to delete it.
LogbookController::~LogbookController() = default;

// On true, library_ is open on the file the preferences name; on false it is null. The path is
// compared at each call, so a changed preference takes effect at the next use.
bool LogbookController::ensureOpen(bool tellOnce) {
    const QString path = Preferences::libraryFile();
    if (library_ && path == openedPath_) {
        return true;
    }
    library_.reset();
    std::string error;
    library_ = Library::open(QFile::encodeName(path).toStdString(), error);
    // Noted even on failure; library_ is null then, so the next call tries the same file again.
    openedPath_ = path;
    if (!library_) {
        Log::writef("Logbook not opened: %s", error.c_str());
        // The flights a run saves one by one ask once, not for each file.
        if (!tellOnce || toldUnavailable_ != path) {
            prompt_.ask(tr(kUnavailableTitle), {tr("Ok")},
                        tr("%1. Choose another library file in Preferences.")
                            .arg(QString::fromStdString(error)));
        }
        // Remembered by path: another file that fails is told anew, and a successful opening
        // clears this, so a later failure is told again.
        toldUnavailable_ = path;
        return false;
    }
    toldUnavailable_.clear();
    return true;
}

// A library that cannot be opened empties the pane and stops the scoring. If it opens but its
// flights cannot be read, the pilot is told and the list stays as it was.
void LogbookController::reload() {
    if (!ensureOpen()) {
        scoreTask_->cancel();
        toScore_.clear();
        pane_->setFlights({});
        return;
    }
    std::string error;
    std::optional<std::vector<LibraryFlight>> flights = library_->flights(error);
    if (!flights) {
        prompt_.ask(tr(kUnavailableTitle), {tr("Ok")}, QString::fromStdString(error));
        return;
    }
    // Filled first, since startScoring() reads the flights back from the pane's model.
    pane_->setFlights(std::move(*flights));
    startScoring();
}

// The queue is already empty while the last flight is being scored, so the task is asked too.
bool LogbookController::scoring() const {
    return !toScore_.empty() || scoreTask_->busy();
}

void LogbookController::chooseLeague(const QString& name) {
    // Choosing the league already in use must not cancel scoring under way or send the signal.
    if (name == Preferences::scoringRules()) {
        return;
    }
    Preferences::setScoringRules(name);
    pane_->showLeague(Preferences::scoringRules());
    // With no library open there is nothing to score yet; the next reload() takes up the new
    // league.
    if (library_) {
        startScoring();
    }
    emit scoringRulesChanged();
}

// Starts over from the model's flights and the preferred league, so it has to run after a change
// of either.
void LogbookController::startScoring() {
    scoreTask_->cancel();
    toScore_.clear();
    LogbookModel* model = pane_->model();
    scoringRules_ = scoring::ScoringRules::named(Preferences::scoringRules().toStdString());
    // A league name without rules gives null. The model is told in that case too, and scoring ends
    // just below.
    model->setScoringRules(scoringRules_);
    if (scoringRules_ == nullptr || !library_) {
        return;
    }
    std::string error;
    std::optional<std::map<std::string, LibraryScore>> kept =
        library_->scores(scoringRules_->name, error);
    if (!kept) {
        // Scored again from the files, and kept again where that works.
        Log::writef("Logbook scores not read: %s", error.c_str());
        kept.emplace();
    }
    // Matched by content, not by path. Of ten flights with seven scores kept, three are queued.
    for (const LibraryFlight& flight : model->allFlights()) {
        if (kept->count(flight.contentHash) == 0) {
            toScore_.push_back(flight);
        }
    }
    // Moved away only now, as the loop above still looked flights up in it.
    model->setScores(std::move(*kept));
    scoreNext();
}

// Takes one flight off the queue and starts its scoring. The function handed back to the task
// records the result and calls this method again, which keeps a single flight in work until the
// queue is empty. A failed flight is marked and not queued again, so it does not hold up the rest.
void LogbookController::scoreNext() {
    if (toScore_.empty() || scoringRules_ == nullptr) {
        return;
    }
    const LibraryFlight flight = std::move(toScore_.front());
    toScore_.pop_front();
    // The work runs on its own copies of the flight, the rules pointer and the scorer, as the
    // members may change meanwhile. The model and the library are touched only in the function it
    // returns.
    scoreTask_->start([this, flight, rules = scoringRules_, scorer = fileScorer_](
                          const LongOperation& operation) -> BackgroundTask::Done {
        std::string contentHash;
        std::string error;
        std::optional<LibraryScore> score =
            scorer(flight.path, *rules, operation, contentHash, error);
        return [this, flight, rules, score = std::move(score), contentHash = std::move(contentHash),
                error = std::move(error)] {
            LogbookModel* model = pane_->model();
            if (!score) {
                Log::writef("Not scored: %s: %s", flight.path.c_str(), error.c_str());
                model->setScoreProblem(flight.contentHash, QString::fromStdString(error));
            } else {
                // Shown under the hash the list knows, even where the file read now has another.
                model->setScore(flight.contentHash, *score);
                std::string reason;
                // Kept by what was read: a file changed since it was added
                // is not taken for the flight the library knows, and is
                // scored again at each launch.
                if (library_ && !library_->storeScore(contentHash, rules->name, *score, reason)) {
                    Log::writef("Score not kept: %s", reason.c_str());
                }
            }
            scoreNext();
        };
    });
}

void LogbookController::chooseAndAddFiles() {
    const QStringList paths = needs_.chooseFiles();
    // An empty choice ends here, before the library is opened.
    if (!paths.isEmpty()) {
        addFiles(paths);
    }
}

// Serves the file chooser and dropped files alike. A failure of add() as a whole ends with a
// message, while files refused singly are listed at the end and do not hold back the others.
void LogbookController::addFiles(const QStringList& paths) {
    if (!ensureOpen()) {
        return;
    }
    Library::AddReport report;
    std::string error;
    if (!library_->add(localPaths(paths), report, error)) {
        prompt_.ask(tr(kNotAddedTitle), {tr("Ok")}, QString::fromStdString(error));
        return;
    }
    // Comes before the messages, so the new flights are listed by the time refused files are told.
    reload();
    // Known and moved files are counted together: 3 added, 2 known and 1 moved reads as 3 added, 3
    // already there.
    needs_.activity(tr("Logbook: %1 added, %2 already there")
                        .arg(report.added)
                        .arg(report.known + report.moved));
    if (report.refused.empty()) {
        return;
    }
    QStringList lines;
    for (const auto& [file, reason] : report.refused) {
        lines.append(
            QString("%1: %2").arg(QString::fromStdString(file), QString::fromStdString(reason)));
    }
    // The number goes in as %n, which lets a translation choose its plural form.
    prompt_.ask(tr("%n of the files could not be read as IGC", nullptr,
                   static_cast<int>(report.refused.size())),
                {tr("Ok")}, tr("The others were added."), lines.join('\n'));
}

// Adds one file with no activity message. An unavailable library is told once for each path, but a
// failed add is told every time.
void LogbookController::addSavedFile(const QString& path) {
    if (!ensureOpen(true)) {
        return;
    }
    Library::AddReport report;
    std::string error;
    if (!library_->add(localPaths({path}), report, error)) {
        Log::writef("Not added to the logbook: %s", error.c_str());
        prompt_.ask(tr(kNotAddedTitle), {tr("Ok")}, QString::fromStdString(error));
        return;
    }
    reload();
}

void LogbookController::exportShown() {
    const std::optional<QString> path = needs_.chooseCsvFile("Logbook");
    if (!path) {
        return;
    }
    // The rows come from the pane's model, so the library is neither opened nor read for an
    // export.
    QString reason;
    if (!TextFileSaver::saveUtf8(*path, LibraryCsv::text(pane_->model()->shownFlights()),
                                 &reason)) {
        prompt_.ask(tr("The file could not be saved"), {tr("Ok")},
                    tr("%1 could not be written: %2. Nothing was saved.").arg(*path, reason));
        return;
    }
    needs_.activity(tr("Saved %1").arg(QDir::toNativeSeparators(*path)));
}

// Makes one change to the library and then reads the list again. A cancelled question leaves done
// true, so the reload follows with nothing changed.
void LogbookController::edit(LogbookPane::Edit edit, const LibraryFlight& flight) {
    if (!ensureOpen()) {
        return;
    }
    std::string error;
    bool done = true;
    const auto ask = [&](const QString& title, const QString& label, const std::string& now) {
        return textInput_(title, label, QString::fromStdString(now));
    };
    switch (edit) {
    case LogbookPane::Edit::star:
        // Turned over from the state in the flight handed in, not from a fresh look at the
        // library.
        done = library_->setStar(flight.id, !flight.star, error);
        break;
    case LogbookPane::Edit::comment:
        if (const std::optional<QString> text =
                ask(tr("Comment"), tr("Comment:"), flight.comment)) {
            done = library_->setComment(flight.id, text->toStdString(), error);
        }
        break;
    case LogbookPane::Edit::glider:
        if (const std::optional<QString> text = ask(tr("Glider"), tr("Glider:"), flight.glider)) {
            done = library_->setGlider(flight.id, text->toStdString(), error);
        }
        break;
    case LogbookPane::Edit::siteName:
        // A flight without a site has nothing to name, and the id is dereferenced below.
        if (!flight.siteId) {
            return;
        }
        if (const std::optional<QString> text =
                ask(tr("Name the Site"), tr("Name of the site (every flight from it takes it):"),
                    flight.siteLabel())) {
            done = library_->nameSite(*flight.siteId, text->toStdString(), error);
        }
        break;
    }
    if (!done) {
        prompt_.ask(tr("The logbook could not be changed"), {tr("Ok")},
                    QString::fromStdString(error));
        return;
    }
    // The whole list is read again, because naming a site can change other flights besides this
    // one.
    reload();
}

} // namespace tdl
