// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>

class QAction;
class QMainWindow;
class QMenuBar;

namespace tdl {

struct DownloadedFlight;
struct IgcFlight;

class FlightPreviewPane;

// Shows flights in the main area of the window: IGC files through File ▸
// Open IGC… (Ctrl+O), dropped anywhere on the window or named on the
// command line, and flights just downloaded. A file that cannot be read gets an alert with the
// reader's reason.
class FlightPreviewController : public QObject {
    Q_OBJECT

public:
    // The title and informative text of an alert with one button.
    using Alert = std::function<void(const QString& title, const QString& informativeText)>;
    // The file the pilot picks; none when cancelled.
    using FileChooser = std::function<std::optional<QString>()>;

    static constexpr const char* kUnreadableTitle = QT_TR_NOOP("The IGC file could not be read");

    FlightPreviewController(QMainWindow* window, Alert alert, FileChooser chooseFile,
                            QObject* parent = nullptr);

    FlightPreviewPane* pane() const;
    QAction* openAction() const { return openAction_; }

    // Shows IGC text that did not come from a file (a flight just
    // downloaded); false with an alert when it does not parse.
    bool previewIgcText(std::string_view text, const QString& name);
    // Shows a flight already read (a flight just downloaded).
    void previewFlight(const IgcFlight& flight, const QString& name);
    // Shows a flight just downloaded, unless it has more fixes than any
    // flight has.
    void previewDownloadedFlight(const DownloadedFlight& flight);

public slots:
    // Reads the file and shows it; false with an alert when it cannot be
    // read.
    bool openIgcFile(const QString& path);
    void chooseAndOpenIgcFile();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void installOpenAction(QMenuBar* menuBar);
    void reportUnreadable(const QString& name, const std::string& reason);

    QPointer<QMainWindow> window_;
    // Compared by address only: events come while the window is destroyed.
    const QObject* windowObject_;
    Alert alert_;
    FileChooser chooseFile_;
    QPointer<FlightPreviewPane> pane_;
    QAction* openAction_ = nullptr;
};

} // namespace tdl
