// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialogs/ActivitySink.h"
#include "app/dialogs/Prompt.h"
#include "support/TextPieces.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QAbstractButton;
class QComboBox;
class QWidget;

namespace tdl {

class TovrinDevice;
class TrackDownloadController;
struct DownloadedFlight;

// The main window's export commands: Save Track (the chosen flight's track,
// downloaded under its sheet, as IGC or KML) and Save Logbook (the logbook
// as CSV), each saved where the pilot says. Main thread only.
class ExportController final : public QObject {
    Q_OBJECT

public:
    // What the controller is given from the window.
    struct Needs {
        QWidget* window = nullptr;
        // The pop-up of flights, whose choice Save Track downloads.
        QComboBox* flightsCombo = nullptr;
        // Checked when IGC is the chosen format.
        QAbstractButton* igcButton = nullptr;
        std::function<TovrinDevice*()> device;
        // UTC seconds since 1970, for the IGC download time.
        std::function<std::int64_t()> clock;
        // Where to save a file: a title, the proposed name, the extension;
        // none when cancelled.
        std::function<std::optional<QString>(const QString& title, const QString& proposedName,
                                             const QString& extension)>
            chooseFile;
        ActivitySink activity;
        // A track has been downloaded, and then offered for saving.
        std::function<void(const DownloadedFlight& flight)> downloaded;
        std::function<void(const DownloadedFlight& flight)> offered;
        // The pilot chose to quit during a download.
        std::function<void()> quit;
        // A track has been saved as an IGC file at this path.
        std::function<void(const QString& path)> savedIgc;
    };

    ExportController(Needs needs, Prompt& prompt, QObject* parent);

    TrackDownloadController* trackDownload() const { return trackDownload_; }

    // The part of a flight title before its first colon (the whole title
    // without one); none for an absent or empty title.
    static std::optional<QString>
    getPartOfComboBoxTitleThatContainsFlightNumber(const std::optional<QString>& title);
    // The decimal number at the start of a title, 0 when there is none.
    static std::int64_t flightNumberFromTitle(const QString& title);

public slots:
    void downloadTracklog();
    void downloadLogbook();

private:
    // `text` is written once to be checked and once more to be saved; the
    // path it was saved to, none when it was not.
    [[nodiscard]] std::optional<QString> saveExport(const QString& title,
                                                    const QString& proposedName,
                                                    const QString& extension,
                                                    const TextSource& text);

    Needs needs_;
    Prompt& prompt_;
    TrackDownloadController* trackDownload_;
};

} // namespace tdl
