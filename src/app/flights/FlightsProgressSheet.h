// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace Ui {
class FlightsProgressSheet;
}

namespace tdl {

// The progress sheet of Save New Flights: which flight of how many, the
// share of the whole run done, and Cancel, which asks the run to stop once
// the current flight is saved (the sheet stays until then).
class FlightsProgressSheet : public QDialog {
    Q_OBJECT

public:
    explicit FlightsProgressSheet(QWidget* parent = nullptr);
    ~FlightsProgressSheet() override;

    // Shows the sheet window-modal on its parent and returns at once.
    void begin();
    // "Flight 2 of 5 (number 14)".
    void showFlight(int index, int count, int flightNumber);
    void setPercent(int percent);
    [[nodiscard]] bool cancelRequested() const { return cancelRequested_; }

    QLabel* flightLabel() const;
    QProgressBar* progressBar() const;
    QPushButton* cancelButton() const;

public slots:
    void cancel();
    // Escape and the window's close button ask to cancel too.
    void reject() override;

private:
    std::unique_ptr<Ui::FlightsProgressSheet> ui_;
    bool cancelRequested_ = false;
};

} // namespace tdl
