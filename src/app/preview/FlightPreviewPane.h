// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flightdata/FlightFigures.h"
#include "flightdata/IgcFlight.h"

#include <QString>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <string>

class QLabel;

namespace tdl {

class FlightView;

// A look at one flight: what the file says of it, its figures, and the
// flight view (the track on a map, the charts, the cursor).
class FlightPreviewPane : public QWidget {
    Q_OBJECT

public:
    // The figures the pane lists, in order.
    enum class Figure {
        duration,
        highest,
        lowest,
        bestClimb,
        worstSink,
        launchToLanding,
        furthest,
        trackLength
    };
    static constexpr std::size_t kFigures = static_cast<std::size_t>(Figure::trackLength) + 1;

    explicit FlightPreviewPane(QWidget* parent = nullptr);

    // `name` tells where the flight comes from (a file name).
    void showFlight(const IgcFlight& flight, const QString& name);
    void showFlight(IgcFlight&& flight, const QString& name);
    // No flight to show, and why.
    void showMessage(const QString& title, const QString& text);
    void clear();

    FlightView* flightView() const { return flightView_; }
    QString titleText() const;
    QString detailsText() const;
    QString figureText(Figure figure) const;

    static QString durationText(std::int64_t seconds);
    static QString distanceText(double metres);
    static QString altitudeText(std::int32_t metres);
    static QString rateText(double metresPerSecond);
    // A header text as UTF-8 when it is that, else as Latin-1.
    static QString headerText(const std::string& bytes);

private:
    QLabel* title_;
    QLabel* details_;
    QLabel* figures_[kFigures];
    FlightView* flightView_;
};

} // namespace tdl
