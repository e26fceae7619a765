// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace Ui {
class TrackDownloadSheet;
}

namespace tdl {

// The sheet of a long track download: how far it has come (the share of the
// flight, the bytes received, the time left), Cancel, and the question a
// close request asks while it runs. It only shows and reports; the download
// controller decides. Neither Escape nor its close button hides it: they
// answer the question with "Continue Download" when it is asked, else they
// cancel.
class TrackDownloadSheet final : public QDialog {
    Q_OBJECT

public:
    explicit TrackDownloadSheet(QWidget* parent);
    ~TrackDownloadSheet() override;

    // Back to the opening state, for the download of `flightNumber`.
    void begin(std::int64_t flightNumber);
    // `percent`: none while unknown (the bar runs busy); `timeLeft`: empty
    // while unknown.
    void showProgress(std::optional<int> percent, std::size_t bytes, const QString& timeLeft);
    // After Cancel, or Quit: the download ends after the sector under way.
    void showStopping();
    void askToQuit();
    [[nodiscard]] bool isAskingToQuit() const;

    QLabel* titleLabel() const;
    QProgressBar* progressBar() const;
    QLabel* bytesLabel() const;
    QLabel* timeLeftLabel() const;
    QPushButton* cancelButton() const;
    QPushButton* quitButton() const;
    QPushButton* continueButton() const;

    void reject() override;

signals:
    void cancelRequested();
    void quitConfirmed();
    void continueChosen();
    // The Quit key pressed on the sheet itself.
    void quitRequested();

private:
    void answerContinue();

    std::unique_ptr<Ui::TrackDownloadSheet> ui_;
};

} // namespace tdl
