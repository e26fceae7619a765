// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainMenus.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace tdl {

// Each export action is created and stored before followButton() hooks its button, since
// eventFilter() reaches the action through these members.
MainMenus::MainMenus(QMainWindow* window, QPushButton* saveTrack, QPushButton* saveLogbook,
                     QObject* parent)
    : QObject(parent), window_(window), saveTrackButton_(saveTrack),
      saveLogbookButton_(saveLogbook) {
    fileMenu_ = window_->menuBar()->addMenu(tr("&File"));
    saveTrackAction_ = fileMenu_->addAction(tr("Save &Track…"));
    saveTrackAction_->setObjectName("saveTrackAction");
    saveTrackAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    followButton(saveTrackAction_, saveTrackButton_);
    saveLogbookAction_ = fileMenu_->addAction(tr("Save &Logbook…"));
    saveLogbookAction_->setObjectName("saveLogbookAction");
    followButton(saveLogbookAction_, saveLogbookButton_);
    fileMenu_->addSeparator();
    quitAction_ = fileMenu_->addAction(tr("&Quit"));
    quitAction_->setObjectName("quitAction");
    quitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quitAction_->setMenuRole(QAction::QuitRole);
    connect(quitAction_, &QAction::triggered, window_, &QWidget::close);
}

// The two actions are not connected here; they are handed out by their accessors, which return
// null until this has run.
void MainMenus::installHelpMenu() {
    QMenu* menu = window_->menuBar()->addMenu(tr("&Help"));
    checkForUpdatesAction_ = menu->addAction(tr("Check for &Updates…"));
    checkForUpdatesAction_->setObjectName("checkForUpdatesAction");
    aboutAction_ = menu->addAction(tr("&About TDL"));
    aboutAction_->setObjectName("aboutAction");
    aboutAction_->setMenuRole(QAction::AboutRole);
}

// Removing an action from the menu does not delete it, so `quitAction_` can be added again. Track,
// Logbook, separator, Quit, X becomes Track, Logbook, X, separator, Quit; a second call leaves
// that order as it is.
void MainMenus::keepQuitLast() {
    const QList<QAction*> items = fileMenu_->actions();
    const qsizetype at = items.indexOf(quitAction_);
    // The test covers both -1 (not found) and 0, where there is no entry before Quit to look at.
    if (at > 0 && items[at - 1]->isSeparator()) {
        fileMenu_->removeAction(items[at - 1]);
    }
    fileMenu_->removeAction(quitAction_);
    fileMenu_->addSeparator();
    fileMenu_->addAction(quitAction_);
}

QAction* MainMenus::addFocusCommand(QMenu* menu, QAction* before, const QString& text,
                                    const QString& name, QWidget* target) {
    auto* action = new QAction(text, menu);
    action->setObjectName(name);
    // With a null `before`, Qt appends the action.
    menu->insertAction(before, action);
    connect(action, &QAction::triggered, target, [target] { focusFirstIn(target); });
    return action;
}

void MainMenus::focusFirstIn(QWidget* area) {
    // The policy is a set of bits: StrongFocus contains TabFocus and passes, ClickFocus does not.
    if (area->focusPolicy() & Qt::TabFocus) {
        area->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    // The focus chain is a ring through the whole window, so the walk ends back at `area`, and
    // widgets outside it have to be skipped.
    for (QWidget* next = area->nextInFocusChain(); next != area; next = next->nextInFocusChain()) {
        if (area->isAncestorOf(next) && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
    area->setFocus(Qt::ShortcutFocusReason);
}

void MainMenus::followButton(QAction* action, QPushButton* button) {
    action->setEnabled(button->isEnabled());
    // The button's own enabling, by whichever state the window is in, is the
    // command's.
    button->installEventFilter(this);
    // Clicking the button runs its own handlers, so menu and button take the same path.
    connect(action, &QAction::triggered, button, [button] {
        if (button->isEnabled()) {
            button->click();
        }
    });
}

// Qt sends EnabledChange after the change, also when a parent widget caused it, so isEnabled()
// already gives the new state. The event is passed on and the button still handles it.
bool MainMenus::eventFilter(QObject* watched, QEvent* event) {
    // The File menu's export commands are enabled with their buttons.
    if (event->type() == QEvent::EnabledChange) {
        if (watched == saveTrackButton_) {
            saveTrackAction_->setEnabled(saveTrackButton_->isEnabled());
        } else if (watched == saveLogbookButton_) {
            saveLogbookAction_->setEnabled(saveLogbookButton_->isEnabled());
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tdl
