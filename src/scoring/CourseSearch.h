// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scoring/FixTree.h"
#include "scoring/ScoringRules.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace tdl::scoring {

// The best course of one league's rules found among a track's fixes.
struct FoundCourse {
    const CourseRule* rule = nullptr;
    double score = 0;
    double distanceKm = 0; // the scored distance: route, rounded, less any penalty
    // Free distance: start, the three turnpoints, finish. Triangle: the
    // three turnpoints; out-and-return: the two. Indices into the fixes.
    std::vector<std::size_t> turnpoints;
    // The start and the finish that close a triangle or an out-and-return.
    std::optional<std::pair<std::size_t, std::size_t>> closing;
    double closingKm = 0;
    std::vector<double> legsKm; // rounded to 0.01 km, as scored
};

// Branch and bound over the fixes of one track. Every bound is an upper bound
// of the score of every course it stands for, including the rounding of legs
// and scores, so a search that runs out of candidates has found the best
// course; a search stopped by the deadline or by `stop` keeps the best so
// far and says so in `optimal`.
class CourseSearch {
public:
    using StopCheck = std::function<bool()>;

    CourseSearch(const FixTree& tree, const ScoringRules& rules,
                 std::optional<std::chrono::steady_clock::time_point> deadline, StopCheck stop);

    // The best free-distance course scoring more than `toBeat`: an exact
    // dynamic programme over the fixes, leg by leg, each step a bounded
    // search over the earlier fixes.
    [[nodiscard]] std::optional<FoundCourse> bestFreeDistance(double toBeat = 0);
    // The best triangle or out-and-return scoring more than `toBeat`.
    [[nodiscard]] std::optional<FoundCourse> bestClosedCourse(CourseKind kind, double toBeat);

    [[nodiscard]] bool optimal() const { return !stopped_; }

private:
    struct Closing {
        double distance;
        std::size_t in;
        std::size_t out;
    };
    struct Candidate {
        double bound;
        Node nodes[3];
    };

    // The largest value under each node of the tree. The values are given
    // one per stretch of 2^base fixes (base 0: one per fix) and held by
    // reference; the levels above are worked out. A node below the base
    // reads its stretch's value.
    struct Maxima {
        struct Level {
            const double* values;
            int shift; // from a node's index to its value's
        };
        std::vector<std::vector<double>> above; // levels base + 1 and up
        std::vector<Level> levels;
        [[nodiscard]] double at(Node node) const {
            const Level& level = levels[node.level];
            return level.values[node.index >> level.shift];
        }
    };
    // rows[r][k]: at least the longest r legs can reach from any fix of
    // stretch k on, the stretches being of 2^level fixes; no rows: nothing
    // is known, 0.
    struct Reach {
        int level = 0;
        std::vector<std::vector<double>> rows;
        [[nodiscard]] double at(int legs, std::size_t fix) const {
            return rows.empty() ? 0.0 : rows[legs][fix >> level];
        }
    };

    // Whether the search is to stop: the time and the stop looked at every
    // so many calls.
    [[nodiscard]] bool shouldStop();
    // The same, looked at now.
    [[nodiscard]] bool stopsNow();
    // `at` is fix j's box.
    void searchEarlier(std::size_t j, const Box& at, Node node, double bound, const Maxima& maxima,
                       const std::vector<double>& previous, double& best, std::size_t& from) const;
    // At least the most that one more leg from any fix of `origin` (whose
    // box is `at`) on, and then the values under `maxima`, can add; over it
    // by at most a tolerance.
    void searchLater(Node origin, const Box& at, Node node, double bound, const Maxima& maxima,
                     double tolerance, double& found) const;
    // Rows up to `legs`, bounded for stretches of 2^level fixes at once.
    [[nodiscard]] Reach reachAhead(int legs, int level, double tolerance);
    [[nodiscard]] Maxima maximaOf(std::span<const double> values, int base) const;
    // The nearest start at or before fix `x` and finish at or after fix `y`,
    // when it is within `cutoff`.
    [[nodiscard]] std::optional<Closing> nearestClosing(std::size_t x, std::size_t y,
                                                        double cutoff);
    void searchClosing(Node in, Node out, std::size_t x, std::size_t y, Closing& best) const;
    [[nodiscard]] double candidateBound(CourseKind kind, const Candidate& candidate, double toBeat);
    [[nodiscard]] std::optional<FoundCourse> evaluate(CourseKind kind, std::size_t a, std::size_t b,
                                                      std::size_t c, double toBeat);
    void resolveMiddle(std::size_t a, Node middle, std::size_t c,
                       const std::function<double()>& threshold, double& best,
                       std::optional<FoundCourse>& found);
    struct Scored {
        const CourseRule* rule;
        double score;
        double distanceKm;
    };
    [[nodiscard]] std::optional<Scored> scoreCourse(CourseKind kind, std::span<const double> legs,
                                                    double closingKm) const;
    [[nodiscard]] static FoundCourse foundCourse(const Scored& scored, std::span<const double> legs,
                                                 double closingKm);

    const FixTree& tree_;
    const ScoringRules& rules_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    StopCheck stop_;
    bool stopped_ = false;
    unsigned checks_ = 0;
    // Whether any triangle of the rules bounds the share of its sides.
    bool hasSideShares_ = false;
    // Nearest closings by (x, y): the distance found, or the cutoff beyond
    // which none lies.
    struct CachedClosing {
        std::optional<Closing> found;
        double searchedTo;
    };
    std::unordered_map<std::uint64_t, CachedClosing> closings_;
};

} // namespace tdl::scoring
