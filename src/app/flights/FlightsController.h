// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialogs/Prompt.h"
#include "records/FlightRecord.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QAction;
class QComboBox;
class QFileSystemWatcher;
class QMainWindow;

namespace tdl {

class FlightsPane;
class FlightsProgressSheet;
class HRecord;
class PreferencesWindowController;
class TovrinDevice;
enum class TrackFormat;

// The flights folder and what follows from it: the flights pane with its
// marks of the flights saved there, the folder watch, Preferences… and Save
// New Flights. Main thread only.
class FlightsController final : public QObject {
    Q_OBJECT

public:
    // What the controller is given from the window.
    struct Needs {
        QMainWindow* window = nullptr;
        // The pop-up of flights, whose choice the table follows and leads.
        QComboBox* flightsCombo = nullptr;
        std::function<TovrinDevice*()> device;
        // UTC seconds since 1970, for the IGC download time.
        std::function<std::int64_t()> clock;
        // Shows an IGC file of the folder in the preview.
        std::function<void(const QString& path)> preview;
        // Says in the preview why the chosen flight is not shown.
        std::function<void(const QString& title, const QString& why)> previewNone;
        // The preferences have been stored (OK in their sheet).
        std::function<void()> preferencesStored;
        // Save New Flights has written an IGC file.
        std::function<void(const QString& path)> savedIgc;
    };

    static constexpr const char* kNotDownloaded =
        QT_TR_NOOP("not downloaded: Save Track, or Save New Flights");

    FlightsController(Needs needs, Prompt& prompt, QObject* parent);
    ~FlightsController() override;

    // The logbook of the instrument just set up, and its end.
    void showLogbook(std::vector<FlightRecord> flights, std::uint8_t unitsBitfield,
                     std::uint32_t serialNumber);
    void clearLogbook();
    // Remembers the logger identifier of the connected instrument, from
    // which the names of its flights' files follow.
    void learnLoggerId(const HRecord& hRecord);

    // Reads the flights folder again and marks the flights whose file it
    // holds, by the rule Save New Flights follows.
    void refreshSavedMarks();
    // The preview pane shows the chosen flight when its IGC file is in the
    // flights folder.
    void previewSavedFlight(int row);

public slots:
    void editPreferences();
    // Downloads every flight of the logbook that the flights folder does
    // not hold yet and saves it there under its proposed name, in the
    // chosen format, under a progress sheet; ends with a summary alert.
    void saveNewFlights();

private:
    void installFlightsPane();
    void watchFlightsFolder();
    [[nodiscard]] TrackFormat format() const;

    Needs needs_;
    Prompt& prompt_;
    FlightsPane* flightsPane_ = nullptr;
    QPointer<PreferencesWindowController> preferencesWC_;
    QPointer<FlightsProgressSheet> progressSheet_;
    QAction* preferencesAction_ = nullptr;
    QAction* saveNewFlightsAction_ = nullptr;
    QFileSystemWatcher* folderWatcher_ = nullptr;
    std::optional<std::uint32_t> serialNumber_;
};

} // namespace tdl
