// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class QPushButton;

namespace tdl {

// The File and Help menus of the main window: the export commands, which
// follow the buttons they stand for, Quit, and the two Help commands.
class MainMenus final : public QObject {
    Q_OBJECT

public:
    // The export commands press `saveTrack` and `saveLogbook`, and are
    // enabled with them.
    MainMenus(QMainWindow* window, QPushButton* saveTrack, QPushButton* saveLogbook,
              QObject* parent);

    // The File menu, for the commands of other rooms.
    QMenu* fileMenu() const { return fileMenu_; }
    // The Help menu goes last in the bar, once the other menus are in.
    void installHelpMenu();

    QAction* quitAction() const { return quitAction_; }
    QAction* aboutAction() const { return aboutAction_; }
    QAction* checkForUpdatesAction() const { return checkForUpdatesAction_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The commands of the File menu follow the buttons they stand for.
    void followButton(QAction* action, QPushButton* button);

    QMainWindow* window_;
    QPushButton* saveTrackButton_;
    QPushButton* saveLogbookButton_;
    QMenu* fileMenu_ = nullptr;
    QAction* saveTrackAction_ = nullptr;
    QAction* saveLogbookAction_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* checkForUpdatesAction_ = nullptr;
};

} // namespace tdl
