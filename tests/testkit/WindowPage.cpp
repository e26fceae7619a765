// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPage.h"

#include "app/busy/TrackDownloadSheet.h"
#include "app/flights/FlightsPane.h"
#include "app/flights/FlightsProgressSheet.h"
#include "app/flights/PreferencesWindowController.h"
#include "app/flightview/FlightView.h"
#include "app/pilotdata/PilotDataWindowController.h"
#include "app/preview/FlightPreviewPane.h"
#include "app/widgets/BackgroundView.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

namespace tdl::test {
namespace {

// Looks up the main window's controls, menu commands and sheets for its callers. Controls and menu
// commands pass a check that ends the program when the lookup gives null, so the caller may use
// the pointer directly; sheets are searched by type alone and can be null. Menu commands come from
// a depth-first walk that compares an action before entering its submenu, and the first match
// wins.
QAction* actionIn(const QList<QAction*>& actions, const QString& name) {
    for (QAction* action : actions) {
        if (action->objectName() == name) {
            return action;
        }
        if (action->menu() != nullptr) {
            if (QAction* found = actionIn(action->menu()->actions(), name)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

// Aborts instead of returning, as the check in the header relies on: it would otherwise hand the
// null pointer on to the caller.
void WindowPage::missing(const QString& name) {
    std::fprintf(stderr, "The window has no %s\n", qPrintable(name));
    std::abort();
}

QAction* WindowPage::action(const QString& name) const {
    // QMainWindow makes an empty menu bar when it has none, so a window without menus ends here as
    // a missing command, not as a null menu bar.
    return checked(actionIn(window_->menuBar()->actions(), name), name);
}

QLabel* WindowPage::serialLabel() const {
    return find<QLabel>("serialLabel");
}
QLabel* WindowPage::pilotNameLabel() const {
    return find<QLabel>("pilotNameLabel");
}
QLabel* WindowPage::activityLabel() const {
    return find<QLabel>("activityLabel");
}
QLabel* WindowPage::firmwareHintLabel() const {
    return find<QLabel>("firmwareHintLabel");
}
QWidget* WindowPage::logTypeMatrix() const {
    return find<QWidget>("logTypeMatrix");
}
QComboBox* WindowPage::logEntriesCombo() const {
    return find<QComboBox>("logEntriesCombo");
}
QPushButton* WindowPage::downloadTracklogButton() const {
    return find<QPushButton>("downloadTracklogButton");
}
QPushButton* WindowPage::downloadLogbookButton() const {
    return find<QPushButton>("downloadLogbookButton");
}
QPushButton* WindowPage::editPilotDataButton() const {
    return find<QPushButton>("editPilotDataButton");
}
QProgressBar* WindowPage::batteryVoltageIndicator() const {
    return find<QProgressBar>("batteryVoltageIndicator");
}
BackgroundView* WindowPage::backgroundView() const {
    return find<BackgroundView>("backgroundView");
}

FlightsPane* WindowPage::flightsPane() const {
    return find<FlightsPane>("flightsPane");
}
FlightPreviewPane* WindowPage::previewPane() const {
    return find<FlightPreviewPane>("flightPreviewPane");
}
FlightView* WindowPage::flightView() const {
    // The pane is looked up first, so a missing pane ends the program under the pane's name; the
    // pointer the pane returns is not checked here.
    return previewPane()->flightView();
}

TrackDownloadSheet* WindowPage::trackDownloadSheet() const {
    // Visibility plays no part here, so a sheet that exists but is hidden is returned as well.
    return window_->findChild<TrackDownloadSheet*>();
}
FlightsProgressSheet* WindowPage::flightsProgressSheet() const {
    // A sheet of a run that has ended waits for its deletion hidden.
    for (FlightsProgressSheet* sheet : window_->findChildren<FlightsProgressSheet*>()) {
        if (sheet->isVisible()) {
            return sheet;
        }
    }
    return nullptr;
}
PilotDataWindowController* WindowPage::pilotDataSheet() const {
    return window_->findChild<PilotDataWindowController*>();
}
PreferencesWindowController* WindowPage::preferencesSheet() const {
    return window_->findChild<PreferencesWindowController*>();
}

} // namespace tdl::test
