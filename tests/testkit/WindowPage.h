// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QString>

class QAction;
class QComboBox;
class QDockWidget;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace tdl {
class BackgroundView;
class FlightPreviewPane;
class FlightView;
class FlightsPane;
class FlightsProgressSheet;
class PilotDataWindowController;
class PreferencesWindowController;
class TrackDownloadSheet;
} // namespace tdl

namespace tdl::test {

// The main window as a test, a benchmark or a screenshot tool sees it: its
// controls, menu commands, panes and sheets found by their object names, as
// the pilot finds them by their labels, rather than through the
// application controller. A control that is missing ends the program with
// its name; a sheet not made yet is null.
class WindowPage {
public:
    explicit WindowPage(QMainWindow* window) : window_(window) {}

    // The child of the window with this name and type.
    template <class T> T* find(const QString& name) const {
        return checked(window_->findChild<T*>(name), name);
    }
    // The menu command with this name.
    QAction* action(const QString& name) const;

    QLabel* serialLabel() const;
    QLabel* pilotNameLabel() const;
    QLabel* activityLabel() const;
    QLabel* firmwareHintLabel() const;
    QWidget* logTypeMatrix() const;
    QComboBox* logEntriesCombo() const;
    QPushButton* downloadTracklogButton() const;
    QPushButton* downloadLogbookButton() const;
    QPushButton* editPilotDataButton() const;
    QProgressBar* batteryVoltageIndicator() const;
    BackgroundView* backgroundView() const;

    FlightsPane* flightsPane() const;
    // The window's main area: the flight's figures and its view.
    FlightPreviewPane* previewPane() const;
    FlightView* flightView() const;

    // The sheets, null until first made (the flights progress sheet: while
    // Save New Flights runs).
    TrackDownloadSheet* trackDownloadSheet() const;
    FlightsProgressSheet* flightsProgressSheet() const;
    PilotDataWindowController* pilotDataSheet() const;
    PreferencesWindowController* preferencesSheet() const;

private:
    template <class T> static T* checked(T* found, const QString& name) {
        if (found == nullptr) {
            missing(name);
        }
        return found;
    }
    [[noreturn]] static void missing(const QString& name);

    QMainWindow* window_;
};

} // namespace tdl::test
