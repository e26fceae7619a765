// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/logbook/LogbookController.h"

#include "app/flights/Preferences.h"
#include "app/logbook/LogbookPane.h"
#include "support/Log.h"

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace tdl {
namespace {

QMenu* menuTitled(QMenuBar* bar, const QString& title) {
    for (QAction* action : bar->actions()) {
        if (action->menu() && action->text() == title) {
            return action->menu();
        }
    }
    return bar->addMenu(title);
}

std::vector<std::string> localPaths(const QStringList& paths) {
    std::vector<std::string> out;
    for (const QString& path : paths) {
        out.push_back(QFile::encodeName(path).toStdString());
    }
    return out;
}

} // namespace

LogbookController::LogbookController(Needs needs, Prompt& prompt, QObject* parent)
    : QObject(parent), needs_(std::move(needs)), prompt_(prompt),
      pane_(new LogbookPane(needs_.window)), addAction_(new QAction("Add to Logbook…", this)) {
    QMenuBar* bar = needs_.window->menuBar();
    menuTitled(bar, "&File")->addAction(addAction_);
    connect(addAction_, &QAction::triggered, this, &LogbookController::chooseAndAddFiles);
    connect(pane_->addButton(), &QPushButton::clicked, this, &LogbookController::chooseAndAddFiles);
    needs_.window->addDockWidget(Qt::RightDockWidgetArea, pane_);
    QAction* toggle = pane_->toggleViewAction();
    toggle->setText("Logbook");
    menuTitled(bar, "&View")->addAction(toggle);
    connect(pane_, &LogbookPane::flightOpened, this,
            [this](const QString& path) { needs_.open(path); });
    connect(pane_, &LogbookPane::filesDropped, this, &LogbookController::addFiles);
    // The library file is opened once the pane is first shown, or a flight
    // is added: a window that never shows its logbook never makes one.
    connect(toggle, &QAction::triggered, this,
            [](bool shown) { Preferences::setLogbookPaneShown(shown); });
    connect(pane_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && !shownOnce_) {
            shownOnce_ = true;
            reload();
        }
    });
    if (!Preferences::logbookPaneShown()) {
        pane_->hide();
    }
}

void LogbookController::preferencesChanged() {
    if (pane_->isVisible()) {
        reload();
    } else {
        shownOnce_ = false;
    }
}

LogbookController::~LogbookController() = default;

bool LogbookController::ensureOpen() {
    const QString path = Preferences::libraryFile();
    if (library_ && path == openedPath_) {
        return true;
    }
    library_.reset();
    std::string error;
    library_ = Library::open(QFile::encodeName(path).toStdString(), error);
    openedPath_ = path;
    if (!library_) {
        Log::writef("Logbook not opened: %s", error.c_str());
        prompt_.ask(kUnavailableTitle, {"Ok"},
                    QString("%1. Choose another library file in Preferences.")
                        .arg(QString::fromStdString(error)));
        return false;
    }
    return true;
}

void LogbookController::reload() {
    if (!ensureOpen()) {
        pane_->setFlights({});
        return;
    }
    std::string error;
    std::optional<std::vector<LibraryFlight>> flights = library_->flights(error);
    if (!flights) {
        prompt_.ask(kUnavailableTitle, {"Ok"}, QString::fromStdString(error));
        return;
    }
    pane_->setFlights(std::move(*flights));
}

void LogbookController::chooseAndAddFiles() {
    const QStringList paths = needs_.chooseFiles();
    if (!paths.isEmpty()) {
        addFiles(paths);
    }
}

void LogbookController::addFiles(const QStringList& paths) {
    if (!ensureOpen()) {
        return;
    }
    Library::AddReport report;
    std::string error;
    if (!library_->add(localPaths(paths), report, error)) {
        prompt_.ask(kNotAddedTitle, {"Ok"}, QString::fromStdString(error));
        return;
    }
    reload();
    needs_.activity(QString("Logbook: %1 added, %2 already there")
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
    prompt_.ask(QString("%1 of the files could not be read as IGC").arg(report.refused.size()),
                {"Ok"}, "The others were added.", lines.join('\n'));
}

void LogbookController::addSavedFile(const QString& path) {
    if (!ensureOpen()) {
        return;
    }
    Library::AddReport report;
    std::string error;
    if (!library_->add(localPaths({path}), report, error)) {
        Log::writef("Not added to the logbook: %s", error.c_str());
        prompt_.ask(kNotAddedTitle, {"Ok"}, QString::fromStdString(error));
        return;
    }
    reload();
}

} // namespace tdl
