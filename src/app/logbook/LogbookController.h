// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialogs/Prompt.h"
#include "app/logbook/LogbookPane.h"
#include "library/Library.h"
#include "library/LibraryScore.h"
#include "scoring/ScoringRules.h"
#include "support/LongOperation.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QMainWindow;

namespace tdl {

class BackgroundTask;

// The pilot's logbook in the window: the library file of the Preferences,
// its pane, File ▸ Add to Logbook…, files dropped on the pane, and the
// flights the window saves. Each flight's contest score under the league
// of the Preferences comes from the library when it was worked out before,
// else from its file, scored one flight after another on a thread of its
// own and kept in the library. Main thread only.
class LogbookController final : public QObject {
    Q_OBJECT

public:
    struct Needs {
        QMainWindow* window = nullptr;
        // The IGC files or folders to add; empty when cancelled.
        std::function<QStringList()> chooseFiles;
        // Shows a flight's file in the flight view.
        std::function<void(const QString& path)> open;
        // A line in the window's activity text.
        std::function<void(const QString& text)> activity;
        // Where to save the CSV: the proposed name; none when cancelled.
        std::function<std::optional<QString>(const QString& proposedName)> chooseCsvFile;
    };

    // Asks for a text: the title, the label and the text to start from;
    // none when cancelled.
    using TextInput = std::function<std::optional<QString>(
        const QString& title, const QString& label, const QString& text)>;

    // Scores an IGC file under a league's rules, off the main thread, and
    // gives the content hash of the bytes it read; none with the reason.
    using FileScorer = std::function<std::optional<LibraryScore>(
        const std::string& path, const scoring::ScoringRules& rules, const LongOperation& operation,
        std::string& contentHash, std::string& error)>;
    // A flight's search for the best course stops after this.
    static constexpr std::chrono::seconds kScoreTimeLimit{20};

    static constexpr const char* kUnavailableTitle = QT_TR_NOOP("The logbook could not be opened");
    static constexpr const char* kNotAddedTitle =
        QT_TR_NOOP("The flights could not be added to the logbook");

    LogbookController(Needs needs, Prompt& prompt, QObject* parent);
    ~LogbookController() override;

    LogbookPane* pane() const { return pane_; }
    QAction* addAction() const { return addAction_; }
    QAction* exportAction() const { return exportAction_; }
    // Replaces the text input of the edits (tests answer it).
    void setTextInput(TextInput input) { textInput_ = std::move(input); }
    // Replaces the scoring of the files (tests).
    void setFileScorer(FileScorer scorer) { fileScorer_ = std::move(scorer); }
    // Whether flights are still being scored.
    [[nodiscard]] bool scoring() const;
    // The open library; none when its file could not be opened.
    Library* library() { return library_ ? &*library_ : nullptr; }

    // Adds files and folders; says what was added, or why nothing was.
    void addFiles(const QStringList& paths);
    // A flight the window has just saved as IGC: added without a word
    // unless the library refuses it.
    void addSavedFile(const QString& path);
    // Opens the library file of the Preferences (again, when it changed)
    // and shows its flights.
    void reload();

public slots:
    void chooseAndAddFiles();
    // Shows the library file the Preferences now name, when the pane is
    // shown.
    void preferencesChanged();
    // Writes the flights the pane shows as the spreadsheet CSV.
    void exportShown();
    // Changes what the file does not say: the star, the comment, the
    // glider of a file without one, the name of the flight's site.
    void edit(LogbookPane::Edit edit, const LibraryFlight& flight);
    // Shows the scores of the league of `name` (its command-line name) and
    // keeps the choice in the Preferences.
    void chooseLeague(const QString& name);

signals:
    // The league of the Preferences changed here.
    void scoringRulesChanged();

private:
    // With `tellOnce`, a file that could not be opened is told about only
    // the first time in a row.
    [[nodiscard]] bool ensureOpen(bool tellOnce = false);
    // Shows the scores the library keeps and scores the other flights.
    void startScoring();
    void scoreNext();

    Needs needs_;
    Prompt& prompt_;
    LogbookPane* pane_;
    QAction* addAction_;
    QAction* exportAction_;
    TextInput textInput_;
    std::optional<Library> library_;
    QString openedPath_;
    QString toldUnavailable_;
    bool shownOnce_ = false;
    bool sized_ = false;
    static constexpr int kFirstWidth = 760; // pixels
    FileScorer fileScorer_;
    // The flights still to score, the newest first.
    std::deque<LibraryFlight> toScore_;
    const scoring::ScoringRules* scoringRules_ = nullptr;
    // Last: destroyed first, so that no score comes for a controller being
    // taken apart.
    std::unique_ptr<BackgroundTask> scoreTask_;
};

} // namespace tdl
