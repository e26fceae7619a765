// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flightview/FlightCursor.h"

#include <algorithm>

namespace tdl {

FlightCursor::FlightCursor(QObject* parent) : QObject(parent) {}

// All members are set before the first signal, so a slot already sees the new track, no cursor and
// the whole span. With no track or an empty one, the span is 0 to 0, the same as for a single fix.
void FlightCursor::setTrack(std::shared_ptr<const FlightTrack> track) {
    track_ = std::move(track);
    index_.reset();
    first_ = 0;
    last_ = track_ && !track_->empty() ? track_->size() - 1 : 0;
    emit trackChanged();
    emit spanChanged();
    emit moved();
}

void FlightCursor::setIndex(std::size_t index) {
    if (!track_ || track_->empty()) {
        return;
    }
    index = std::min(index, track_->size() - 1);
    if (index_ == index) {
        return;
    }
    index_ = index;
    emit moved();
}

void FlightCursor::step(long fixes) {
    if (!track_ || track_->empty()) {
        return;
    }
    if (!index_) {
        setIndex(first_);
        return;
    }
    // Signed arithmetic keeps a step back from wrapping: from fix 2, a step of -5 gives -3,
    // clamped to 0. The limits are the whole flight, not the span shown.
    const long last = static_cast<long>(track_->size()) - 1;
    setIndex(static_cast<std::size_t>(std::clamp(static_cast<long>(*index_) + fixes, 0L, last)));
}

void FlightCursor::setIndexAtTime(double time) {
    if (track_) {
        setIndex(track_->indexAt(time));
    }
}

bool FlightCursor::wholeFlight() const {
    return !track_ || track_->empty() || (first_ == 0 && last_ == track_->size() - 1);
}

// Takes the ends in either order: with 100 fixes, 150 and 20 become 20 to 99. The cursor stays
// where it is, even outside the new span.
void FlightCursor::showSpan(std::size_t first, std::size_t last) {
    if (!track_ || track_->empty()) {
        return;
    }
    const std::size_t end = track_->size() - 1;
    first = std::min(first, end);
    last = std::min(last, end);
    if (first > last) {
        std::swap(first, last);
    }
    if (first == first_ && last == last_) {
        return;
    }
    first_ = first;
    last_ = last;
    emit spanChanged();
}

void FlightCursor::showWholeFlight() {
    if (track_ && !track_->empty()) {
        showSpan(0, track_->size() - 1);
    }
}

} // namespace tdl
