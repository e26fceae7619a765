// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/FlightGenerator.h"

#include "support/UtcTime.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace tdl::sim {
namespace {

// Moves a glider second by second through a steady wind and samples it into track points. generate
// first draws the wind, cloud base and course, then for each second records a point if one is due,
// settles the phase and adds that phase's speeds to the position. All chance comes from one seeded
// Random, so adding, removing or reordering a draw changes everything after it for the same seed.
constexpr double kMetresPerDegree = 111320.0;
constexpr double kTwoPi = 2 * std::numbers::pi;
// Metres per second of the glide down to the landing field.
constexpr double kFinalSink = 2.0;

// One draw per call from a generator whose sequence the standard fixes, so
// that a seed gives the same flight with every library.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    double uniform(double low, double high) {
        // The 32-bit draw is divided by 2^32, giving a fraction from 0 to just under 1: between 20
        // and 28, a draw of 2147483648 gives 24.
        return low + (high - low) * (static_cast<double>(engine_()) / 4294967296.0);
    }

private:
    std::mt19937 engine_;
};

// The wind is in metres per second towards east and north, the way the air moves, and stays the
// same for the whole flight.
struct Air {
    double windEast;
    double windNorth;
    double cloudBase; // metres
};

// The glider's state, in metres east and north of launch.
struct Glider {
    double east = 0;
    double north = 0;
    double altitude = 0;
    double heading = 0; // radians, 0 north, clockwise
};

enum class Phase { Glide, Thermal, FinalGlide, Landed };

std::int16_t metres(double value) {
    // Rounded and clamped before narrowing, since a value beyond 16 bits would otherwise come out
    // as another altitude.
    return static_cast<std::int16_t>(std::clamp(std::lround(value), -32768l, 32767l));
}

} // namespace

const FlightGenerator::LaunchSite& FlightGenerator::launchSite(bool south, bool west) {
    static const LaunchSite kSites[4] = {
        {"Fiesch, Kuehboden (CH)", 46.4086, 8.1244, 2220, 1150},
        {"Chelan Butte (US)", 47.8136, -120.0717, 1180, 800},
        {"Mystic, Bright (AU)", -36.7428, 146.9781, 830, 500},
        {"Alto Hospicio, Iquique (CL)", -20.2561, -70.1097, 600, 590},
    };
    // South adds 2 and west adds 1, so the table's order matters: south without west is index 2,
    // the third site.
    return kSites[(south ? 2 : 0) + (west ? 1 : 0)];
}

std::vector<SimTrackPoint> FlightGenerator::generate(const Settings& settings) {
    const LaunchSite& site = launchSite(settings.south, settings.west);
    Random random(settings.seed);
    // At least 1, because the loop takes the remainder by it.
    const int sampleSeconds = std::max(1, settings.sampleSeconds);
    const std::int64_t duration = std::max<std::int64_t>(60, settings.minutes * 60ll);

    std::int64_t launch = settings.launchTime;
    if (launch == 0) {
        // Around noon local sun time on a summer day of the hemisphere.
        const std::int64_t day = *UtcTime::fromComponents(settings.south ? 2026 : 2025,
                                                          settings.south ? 1 : 7, 1, 12, 0, 0) +
                                 static_cast<std::int64_t>(settings.seed % 28) * 86400;
        // The sun crosses 15 degrees an hour, so longitude -120.0717 puts local noon about 8 hours
        // after noon UTC. The draw then shifts the launch by 90 minutes earlier to an hour later.
        // It is made only without a given launchTime, so giving one changes the rest of the flight
        // too.
        launch = day - static_cast<std::int64_t>(site.longitude / 15.0 * 3600.0) +
                 static_cast<std::int64_t>(random.uniform(-5400, 3600));
    }

    const double windDirection = random.uniform(0, kTwoPi);
    const double windSpeed = random.uniform(1.5, 5.0);
    const Air air{windSpeed * std::sin(windDirection), windSpeed * std::cos(windDirection),
                  site.altitude + random.uniform(900, 1800)};
    const double landing = site.altitude - site.valleyDrop;
    const double course = random.uniform(0, kTwoPi);
    const double gpsOffset = random.uniform(-15, 25);

    Glider g;
    g.altitude = site.altitude;
    g.heading = course;
    Phase phase = Phase::Glide;
    std::int64_t phaseLeft = static_cast<std::int64_t>(random.uniform(40, 90));
    double climb = 0;
    double turn = 0;
    // Thirty minutes give 180 s of final glide and 30 s on the ground. The final glide starts
    // sooner from high up: 1000 m above the field needs 500 s at kFinalSink.
    const std::int64_t finalGlide = std::max<std::int64_t>(60, duration / 10);
    const std::int64_t onGround = std::min<std::int64_t>(30, duration / 20);

    std::vector<SimTrackPoint> points;
    points.reserve(static_cast<std::size_t>(duration / sampleSeconds + 1));
    for (std::int64_t t = 0; t <= duration; ++t) {
        // Sampled before the move, so the first point is the launch itself. The altitude noise
        // uses draws, so another sampleSeconds also gives another flight.
        if (t % sampleSeconds == 0) {
            const double latitude = site.latitude + g.north / kMetresPerDegree;
            const double longitude =
                site.longitude +
                g.east / (kMetresPerDegree * std::cos(site.latitude * std::numbers::pi / 180));
            const double baro = g.altitude + random.uniform(-0.4, 0.4);
            points.push_back(
                SimTrackPoint::fromDegrees(launch + t, latitude, longitude, metres(baro),
                                           metres(baro + gpsOffset + random.uniform(-3, 3))));
        }
        const std::int64_t left = duration - t;
        if (phase != Phase::Landed && left <= onGround) {
            phase = Phase::Landed;
            // Set outright, so the points on the ground share one height whatever the glide left
            // over.
            g.altitude = landing;
        } else if (phase != Phase::FinalGlide && phase != Phase::Landed &&
                   static_cast<double>(left - onGround) <=
                       std::max(static_cast<double>(finalGlide),
                                (g.altitude - landing) / kFinalSink)) {
            // Time enough to sink to the landing field at an ordinary rate.
            phase = Phase::FinalGlide;
        }

        double airspeed = 0;
        double vertical = 0;
        switch (phase) {
        case Phase::Glide:
            airspeed = random.uniform(9.0, 11.0);
            vertical = -random.uniform(1.0, 1.6);
            g.heading += random.uniform(-0.03, 0.03);
            // Low height ends a glide early. The new phase starts with the next second; this one
            // still moves with the glide's speeds.
            if (--phaseLeft <= 0 || g.altitude < landing + 250) {
                phase = Phase::Thermal;
                climb = random.uniform(1.2, 3.8);
                // Radians per second, left or right with equal chance: one full circle takes 20 to
                // 28 s.
                turn = (random.uniform(0, 1) < 0.5 ? -1 : 1) * kTwoPi / random.uniform(20, 28);
                phaseLeft = static_cast<std::int64_t>(random.uniform(180, 600));
            }
            break;
        case Phase::Thermal:
            airspeed = random.uniform(8.0, 9.0);
            vertical = climb + random.uniform(-1.2, 1.2);
            g.heading += turn;
            if (--phaseLeft <= 0 || g.altitude > air.cloudBase) {
                phase = Phase::Glide;
                // Turned back to within 0.6 radians of the course, since circling leaves the
                // heading anywhere.
                g.heading = course + random.uniform(-0.6, 0.6);
                phaseLeft = static_cast<std::int64_t>(random.uniform(60, 240));
            }
            break;
        case Phase::FinalGlide:
            airspeed = random.uniform(9.0, 10.0);
            // The height left is spread over the time left anew each second: 300 m with 150 s to
            // go sinks 2 m/s. A glider already below the field flies level, and the divisor is
            // never below 1.
            vertical = -std::max(0.0, g.altitude - landing) /
                       static_cast<double>(std::max<std::int64_t>(1, left - onGround));
            break;
        case Phase::Landed:
            break;
        }
        if (phase != Phase::Landed) {
            // Each step is one second, so speeds add as metres. The wind moves the position and
            // not the heading, which makes the circles drift.
            g.east += airspeed * std::sin(g.heading) + air.windEast;
            g.north += airspeed * std::cos(g.heading) + air.windNorth;
            g.altitude += vertical;
        }
    }
    return points;
}

} // namespace tdl::sim
