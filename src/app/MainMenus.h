// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class QPushButton;
class QWidget;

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
    // Once every room has added its commands: Quit goes back to the end of
    // the File menu, after a separator.
    void keepQuitLast();
    // A command of `menu` before `before` (at the end without) that takes
    // the keyboard to a part of the window.
    static QAction* addFocusCommand(QMenu* menu, QAction* before, const QString& text,
                                    const QString& name, QWidget* target);
    // Puts the keyboard in `area` on its first control that takes it by
    // Tab; on `area` itself when it has none that is enabled.
    static void focusFirstIn(QWidget* area);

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
