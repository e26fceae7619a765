// SPDX-License-Identifier: GPL-3.0-or-later
#include "flightdata/FlightFigures.h"

#include "flightdata/GlitchFixes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tdl {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// The first fix from `from` on that has an altitude from `source`; the
// number of fixes when none has.
std::size_t nextWithAltitude(const std::vector<IgcFlight::Point>& points, std::size_t from,
                             FlightFigures::AltitudeSource source) {
    // Starting at the number of fixes is allowed and returns it unchanged, so callers may pass the
    // index after the last fix.
    while (from < points.size() && !FlightFigures::altitudeOf(points[from], source)) {
        ++from;
    }
    return from;
}

// Calls `each` with every climb rate of climbRates() in its order, without
// holding them: a flight of a million fixes would hold 32 MB for two figures.
template <class Each>
void forEachClimbRate(const IgcFlight& flight, FlightFigures::AltitudeSource source, Each each) {
    const auto& points = flight.points;
    const std::size_t count = points.size();
    // Both ends only move forward: one pass, even when a file's times step
    // back.
    std::size_t end = 0;
    for (std::size_t start = nextWithAltitude(points, 0, source); start < count;
         start = nextWithAltitude(points, start + 1, source)) {
        // Keeps `end` past `start` when fixes lie far apart and `start` has caught up with it.
        end = std::max(end, nextWithAltitude(points, start + 1, source));
        // With a fix every second, start 0 stops at end 10 and start 1 goes on from there to 11,
        // without scanning the fixes between again.
        while (end < count && points[end].time - points[start].time < FlightFigures::kRateWindow) {
            end = nextWithAltitude(points, end + 1, source);
        }
        // `end` cannot go back, so no later start could find a partner either.
        if (end == count) {
            break;
        }
        const auto span = static_cast<double>(points[end].time - points[start].time);
        if (span <= 0) {
            continue;
        }
        const std::int32_t rise = *FlightFigures::altitudeOf(points[end], source) -
                                  *FlightFigures::altitudeOf(points[start], source);
        // From 500 m at second 100 to 520 m at second 110 the span is 10 and the rise 20: a climb
        // of 2 m/s placed at second 105.
        each(FlightFigures::Rate{static_cast<double>(points[start].time) + span / 2, rise / span});
    }
}

// Fixes without a position are skipped, so the track length bridges such a gap with one straight
// leg between the fixes around it.
void addDistances(const IgcFlight& flight, FlightFigures& figures) {
    const IgcFlight::Point* launch = nullptr;
    const IgcFlight::Point* previous = nullptr;
    for (const IgcFlight::Point& point : flight.points) {
        if (!point.hasPosition()) {
            continue;
        }
        if (launch == nullptr) {
            launch = &point;
        }
        if (previous != nullptr) {
            figures.trackLength += FlightFigures::distance(previous->latitude, previous->longitude,
                                                           point.latitude, point.longitude);
        }
        const double fromLaunch = FlightFigures::distance(launch->latitude, launch->longitude,
                                                          point.latitude, point.longitude);
        figures.greatestDistanceFromLaunch =
            std::max(figures.greatestDistanceFromLaunch, fromLaunch);
        // Overwritten at each fix with a position, so the value left at the end is that of the
        // last one, the landing.
        figures.launchToLanding = fromLaunch;
        previous = &point;
    }
}

} // namespace

// One source serves the whole flight, so that figures never mix the two altitudes. A single fix
// with a pressure altitude other than 0 is enough to choose pressure.
FlightFigures::AltitudeSource FlightFigures::altitudeSourceOf(const IgcFlight& flight) {
    const auto& points = flight.points;
    if (std::any_of(points.begin(), points.end(),
                    [](const IgcFlight::Point& p) { return p.pressureAltitude != 0; })) {
        return AltitudeSource::pressure;
    }
    if (std::any_of(points.begin(), points.end(),
                    [](const IgcFlight::Point& p) { return p.valid; })) {
        return AltitudeSource::gps;
    }
    return AltitudeSource::none;
}

std::optional<std::int32_t> FlightFigures::altitudeOf(const IgcFlight::Point& point,
                                                      AltitudeSource source) {
    switch (source) {
    case AltitudeSource::pressure:
        // Given even for a fix that is not valid, and a 0 counts as a real altitude here: validity
        // matters only to the GPS altitude.
        return point.pressureAltitude;
    case AltitudeSource::gps:
        return point.valid ? std::optional(point.gpsAltitude) : std::nullopt;
    case AltitudeSource::none:
        break;
    }
    return std::nullopt;
}

std::vector<FlightFigures::Rate> FlightFigures::climbRates(const IgcFlight& flight,
                                                           AltitudeSource source) {
    std::vector<Rate> rates;
    // Each fix starts at most one rate, so this room is enough.
    rates.reserve(flight.points.size());
    forEachClimbRate(flight, source, [&rates](const Rate& rate) { rates.push_back(rate); });
    return rates;
}

double FlightFigures::distance(double latitude1, double longitude1, double latitude2,
                               double longitude2) {
    // The haversine form keeps its precision for fixes a metre apart.
    const double phi1 = latitude1 * kRadiansPerDegree;
    const double phi2 = latitude2 * kRadiansPerDegree;
    const double sinHalfPhi = std::sin((phi2 - phi1) / 2);
    // Needs no special case at the antimeridian: from 179.5 to -179.5 degrees the half difference
    // is -179.5 degrees, whose squared sine equals that of half a degree.
    const double sinHalfLambda = std::sin((longitude2 - longitude1) * kRadiansPerDegree / 2);
    const double h =
        sinHalfPhi * sinHalfPhi + std::cos(phi1) * std::cos(phi2) * sinHalfLambda * sinHalfLambda;
    // Rounding can carry `h` just past 1 for opposite points of the globe, where asin would give
    // NaN; the clamp prevents it.
    return 2 * kEarthRadius * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

FlightFigures FlightFigures::of(const IgcFlight& flight) {
    const std::vector<bool> glitches = GlitchFixes::of(flight);
    // Without glitches the flight is measured as it stands, which spares a copy of its fixes.
    if (std::find(glitches.begin(), glitches.end(), true) == glitches.end()) {
        return ofFixes(flight);
    }
    IgcFlight kept;
    kept.header = flight.header;
    kept.points.reserve(flight.points.size());
    for (std::size_t i = 0; i < flight.points.size(); ++i) {
        if (!glitches[i]) {
            kept.points.push_back(flight.points[i]);
        }
    }
    // The fixes on either side of a dropped one become neighbours, so distances and climb rates
    // run straight across the gap.
    FlightFigures figures = ofFixes(kept);
    // Replaces the duration of the kept fixes, which is too short when the last fix is a glitch:
    // with fixes from second 0 to 3600 and the last dropped, it would give 3599. A glitch was
    // found, so there are fixes and front() and back() are valid.
    figures.duration =
        std::max<std::int64_t>(0, flight.points.back().time - flight.points.front().time);
    figures.glitchFixes =
        static_cast<std::size_t>(std::count(glitches.begin(), glitches.end(), true));
    return figures;
}

// A flight without fixes gives the defaults: zero duration and distances, no altitude source and
// empty altitudes and rates. `glitchFixes` stays 0 here; of() fills it in.
FlightFigures FlightFigures::ofFixes(const IgcFlight& flight) {
    FlightFigures figures;
    if (flight.points.empty()) {
        return figures;
    }
    // Times that step back could make the last fix earlier than the first; the duration is then 0,
    // not negative.
    figures.duration =
        std::max<std::int64_t>(0, flight.points.back().time - flight.points.front().time);
    // Judged on the fixes passed in, so after of() has dropped the glitches only the kept ones
    // decide.
    figures.altitudeSource = altitudeSourceOf(flight);
    for (const IgcFlight::Point& point : flight.points) {
        const auto altitude = altitudeOf(point, figures.altitudeSource);
        if (!altitude) {
            continue;
        }
        // The first altitude found seeds both figures. Starting from 0 instead would give a flight
        // wholly below sea level a highest altitude of 0.
        figures.highestAltitude = std::max(figures.highestAltitude.value_or(*altitude), *altitude);
        figures.lowestAltitude = std::min(figures.lowestAltitude.value_or(*altitude), *altitude);
    }
    // Both figures stay empty when no two fixes with an altitude lie kRateWindow apart. In a
    // flight that only sinks, the best climb is negative, the gentlest sink.
    forEachClimbRate(flight, figures.altitudeSource, [&figures](const Rate& rate) {
        figures.bestClimb = std::max(figures.bestClimb.value_or(rate.climb), rate.climb);
        figures.worstSink = std::min(figures.worstSink.value_or(rate.climb), rate.climb);
    });
    addDistances(flight, figures);
    return figures;
}

} // namespace tdl
