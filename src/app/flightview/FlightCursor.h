// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/flightview/FlightTrack.h"

#include <QObject>
#include <cstddef>
#include <memory>
#include <optional>

namespace tdl {

// The one cursor of the flight view, shared by the charts and the map: the
// fix it stands on, and the span of fixes shown (the whole flight until a
// part is chosen).
class FlightCursor : public QObject {
    Q_OBJECT

public:
    explicit FlightCursor(QObject* parent = nullptr);

    void setTrack(std::shared_ptr<const FlightTrack> track);
    [[nodiscard]] const std::shared_ptr<const FlightTrack>& track() const { return track_; }

    [[nodiscard]] std::optional<std::size_t> index() const { return index_; }
    void setIndex(std::size_t index);
    // Moves by `fixes` (negative: back), staying on the flight; on the
    // first fix shown when there was no cursor.
    void step(long fixes);
    void setIndexAtTime(double time);

    // The fixes shown, first and last included.
    [[nodiscard]] std::size_t first() const { return first_; }
    [[nodiscard]] std::size_t last() const { return last_; }
    [[nodiscard]] bool wholeFlight() const;
    void showSpan(std::size_t first, std::size_t last);
    void showWholeFlight();

signals:
    void moved();
    void spanChanged();
    void trackChanged();

private:
    std::shared_ptr<const FlightTrack> track_;
    std::optional<std::size_t> index_;
    std::size_t first_ = 0;
    std::size_t last_ = 0;
};

} // namespace tdl
