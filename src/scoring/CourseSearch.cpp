// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/CourseSearch.h"

#include "scoring/ScoreRounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <queue>
#include <span>

namespace tdl::scoring {
namespace {

// A leg or closing rounded to 0.01 km lies at most this far from its
// distance.
constexpr double kLegRounding = 0.005;
// The search asks for the deadline and the stop this often.
constexpr unsigned kCheckEvery = 1024;
// The first candidates pair the stretches of the level that has at most this
// many.
constexpr std::size_t kFirstStretches = 64;
// Candidates waiting at most; beyond, the search stops as if out of time.
constexpr std::size_t kMaxCandidates = 8'000'000;
// Negative infinity lies below each real bound and length, so the first real value replaces it.
// Taking a finite amount from it leaves it unchanged, so a `needed` of kNone never sets a fix
// aside.
constexpr double kNone = -std::numeric_limits<double>::infinity();
// The reach of a fix, the most the legs after it can add, is found to within
// this (km), and a route is set aside only this much below what it needs.
constexpr double kReachTolerance = 0.2;
constexpr double kReachSlack = 1e-6;
// The reach is bounded for stretches of 2^kReachLevel fixes at once.
constexpr int kReachLevel = 3;
// The first, coarse look: stretches of 128 fixes, to within 2 km a leg.
constexpr int kCoarseReachLevel = 7;
constexpr double kCoarseReachTolerance = 2.0;

// Legs, closing penalties and net distances all pass through this. Legs are rounded one by one
// before they are added, so a perimeter is a sum of hundredths and can differ from the rounded sum
// of the raw distances.
double round2(double value) {
    return roundToDecimals(value, 2);
}

// The slack that the rounding of the distance and of the score adds.
double distanceRounding(const CourseRule& rule) {
    return rule.roundsToTenths ? 0.05 : 0.0;
}
double scoreRounding(const CourseRule& rule) {
    return rule.roundsToTenths ? 0.05 : 0.005;
}

// The more generous of the two allowances holds. With a fixed 3 km and a relative 0.05, a
// perimeter of 40 km allows 3 km and one of 100 km allows 5 km.
double closingLimit(const CourseRule& rule, double perimeter) {
    return std::max(rule.closingFixedKm, rule.closingRelative * perimeter);
}

// Past the free allowance the whole closing distance is charged, not just the excess. With 0.8 km
// free, a closing of 0.8 costs nothing and one of 1.2 costs 1.2.
double closingPenalty(const CourseRule& rule, double closingKm) {
    return closingKm > rule.closingFreeKm ? closingKm : 0.0;
}

// The largest closing distance with which a course of `spare` kilometres
// more than it needs still counts.
double usefulClosing(const CourseRule& rule, double perimeter, double spare) {
    // A closing within the free allowance costs nothing, and a longer one costs its full length,
    // so beyond `spare` it eats up the whole gain. The rounding is added because limits are tested
    // on the rounded closing: 3.004 km becomes 3.00 and still meets a limit of 3.
    return std::min(closingLimit(rule, perimeter), std::max(rule.closingFreeKm, spare)) +
           kLegRounding;
}

// Whether legs between `shortest` and `longest` can make a triangle of
// perimeter `perimeter` whose sides keep the shares the rule asks. Each side
// must lie between its least share and its greatest share of the perimeter;
// the least sum of the sides' lowest values grows more slowly than the
// perimeter, so if a perimeter fails, every shorter one fails as well, and
// `perimeter`, the longest the upper bounds allow, is the one to check.
bool sharesFit(const CourseRule& rule, const double (&shortest)[3], const double (&longest)[3],
               double perimeter) {
    if (rule.minSideFraction <= 0 && rule.maxSideFraction <= 0) {
        return true;
    }
    const double least = rule.minSideFraction * perimeter;
    const double most = rule.maxSideFraction > 0 ? rule.maxSideFraction * perimeter : perimeter;
    // Each side takes at least its own shortest length and at least the least share. With a
    // perimeter of 100, a least share of 0.28 and shortest legs of 40, 10 and 40, the sum is 40 +
    // 28 + 40 = 108, so no such triangle fits.
    double lowest = 0;
    for (int i = 0; i < 3; ++i) {
        if (shortest[i] > most || longest[i] < least) {
            return false;
        }
        lowest += std::max(shortest[i], least);
    }
    return lowest <= perimeter;
}

// A node of level 0 stands for a single fix, and its index is used directly as the fix number
// throughout the searches.
bool isLeaf(Node node) {
    return node.level == 0;
}

// Puts the candidate with the highest bound on top of the priority queue. bestClosedCourse relies
// on this: once the top falls short of the threshold, so does everything below it.
struct ByBound {
    template <typename C> bool operator()(const C& a, const C& b) const {
        return a.bound < b.bound;
    }
};

} // namespace

// Whether a course bounds the shares of its sides is worked out once here, so that candidateBound
// can skip the lower bounds of the legs when no course needs them.
CourseSearch::CourseSearch(const FixTree& tree, const ScoringRules& rules,
                           std::optional<std::chrono::steady_clock::time_point> deadline,
                           StopCheck stop)
    : tree_(tree), rules_(rules), deadline_(deadline), stop_(std::move(stop)),
      hasSideShares_(std::ranges::any_of(rules.courses, [](const CourseRule& rule) {
          return rule.minSideFraction > 0 || rule.maxSideFraction > 0;
      })) {}

// The cheap test for inner loops: just one call in kCheckEvery goes on to look at the clock and
// the stop callback. Once stopped_ is set, it returns true at once and stays so.
bool CourseSearch::shouldStop() {
    if (stopped_) {
        return true;
    }
    if (++checks_ % kCheckEvery != 0) {
        return false;
    }
    return stopsNow();
}

// Looks at the clock and the callback at once, without counting calls. A missing deadline or an
// empty callback is passed over, and the callback isn't asked when the deadline has already
// passed. The result is kept in stopped_, which this never clears, so later searches on the same
// object stop too.
bool CourseSearch::stopsNow() {
    if (!stopped_ &&
        ((deadline_ && std::chrono::steady_clock::now() >= *deadline_) || (stop_ && stop_()))) {
        stopped_ = true;
    }
    return stopped_;
}

// Tries each rule of this kind on the finished legs and keeps the highest score; on a tie the
// earlier rule stays. The legs must already be rounded and must not be empty, since the shortest
// and longest are taken from them. No value means that no rule accepts the course.
std::optional<CourseSearch::Scored>
CourseSearch::scoreCourse(CourseKind kind, std::span<const double> legs, double closingKm) const {
    double perimeter = 0;
    for (const double leg : legs) {
        perimeter += leg;
    }
    const auto [shortest, longest] = std::ranges::minmax(legs);
    std::optional<Scored> best;
    for (const CourseRule& rule : rules_.courses) {
        if (rule.kind != kind) {
            continue;
        }
        if (rule.minSideFraction > 0 && shortest < rule.minSideFraction * perimeter) {
            continue;
        }
        if (rule.maxSideFraction > 0 && longest > rule.maxSideFraction * perimeter) {
            continue;
        }
        double penalty = 0;
        // Free distance has no closing, so neither the limit nor the penalty applies and the
        // closing passed in is ignored.
        if (kind != CourseKind::FreeDistance) {
            if (closingKm > closingLimit(rule, perimeter)) {
                continue;
            }
            penalty = round2(closingPenalty(rule, closingKm));
        }
        // For a rule in tenths, a perimeter of 90.04 becomes 90.0; a closing of 1.20 beyond the
        // free allowance leaves 88.80, and a multiplier of 1.5 gives a score of 133.2. The minimum
        // distance is tested after the penalty, not before.
        const double route = rule.roundsToTenths ? roundToDecimals(perimeter, 1) : perimeter;
        // Both are in hundredths; rounding drops the binary remainder of the
        // subtraction.
        const double distance = round2(route - penalty);
        if (distance < rule.minDistanceKm || distance <= 0) {
            continue;
        }
        const double score =
            roundToDecimals(distance * rule.multiplier, rule.roundsToTenths ? 1 : 2);
        if (!best || score > best->score) {
            // The result points at the rule inside rules_.courses and does not copy it, so that
            // list must stay in place while the result is in use.
            best = Scored{&rule, score, distance};
        }
    }
    return best;
}

// Fills in what all kinds of course share. The turnpoints and the closing pair start out empty,
// and the caller sets them.
FoundCourse CourseSearch::foundCourse(const Scored& scored, std::span<const double> legs,
                                      double closingKm) {
    return FoundCourse{scored.rule,
                       scored.score,
                       scored.distanceKm,
                       {},
                       std::nullopt,
                       closingKm,
                       std::vector<double>(legs.begin(), legs.end())};
}

// Free distance ---------------------------------------------------------

void CourseSearch::searchEarlier(std::size_t j, const Box& at, Node node, double bound,
                                 const Maxima& maxima, const std::vector<double>& previous,
                                 double& best, std::size_t& from) const {
    // Finds the fix i up to j that makes previous[i] plus the rounded leg from i to j longest.
    // `best` and `from` carry the answer through the recursion and change together, only on a
    // strict gain, so a caller's starting `best` acts as a floor. A branch whose bound can't
    // exceed it is dropped.
    if (bound <= best) {
        return;
    }
    if (isLeaf(node)) {
        const std::size_t i = node.index;
        const double value = previous[i] + round2(tree_.distance(i, j));
        if (value > best) {
            best = value;
            from = i;
        }
        return;
    }
    const Node left{static_cast<std::uint8_t>(node.level - 1), node.index * 2};
    const Node right{left.level, left.index + 1};
    // No route through this child can be longer: the best route ending in it, plus the greatest
    // distance from its box to fix j, plus what rounding the leg may add.
    const auto reach = [&](Node child) {
        const double far = isLeaf(child) ? tree_.upperBound(at, tree_.leafBox(child.index))
                                         : tree_.upperBound(at, tree_.innerBox(child));
        return maxima.at(child) + far + kLegRounding;
    };
    const double leftBound = reach(left);
    // A level can end without a right child, and a right child that begins after j holds no
    // earlier fix. The left child needs no such test, since it starts where its parent does.
    const bool hasRight = right.index < tree_.nodesAt(right.level) && tree_.first(right) <= j;
    const double rightBound = hasRight ? reach(right) : kNone;
    // The more promising half goes first, because a high `best` found early lets the other half be
    // dropped by its bound.
    if (rightBound > leftBound) {
        searchEarlier(j, at, right, rightBound, maxima, previous, best, from);
        searchEarlier(j, at, left, leftBound, maxima, previous, best, from);
        return;
    }
    searchEarlier(j, at, left, leftBound, maxima, previous, best, from);
    if (hasRight) {
        searchEarlier(j, at, right, rightBound, maxima, previous, best, from);
    }
}

void CourseSearch::searchLater(Node origin, const Box& at, Node node, double bound,
                               const Maxima& maxima, double tolerance, double& found) const {
    // A branch that could add no more than the tolerance is skipped. With `found` at 10.0 and a
    // tolerance of 0.2, a bound of 10.2 is passed over; reachAhead adds the tolerance back at the
    // end, so its 10.2 still covers that branch.
    if (bound <= found + tolerance) {
        return;
    }
    if (isLeaf(node)) {
        // The origin is a whole stretch, not one fix, so even at a leaf the distance is an upper
        // bound from the stretch's box.
        found = std::max(found, maxima.at(node) + tree_.upperBound(at, tree_.leafBox(node.index)) +
                                    kLegRounding);
        return;
    }
    const std::size_t j = tree_.first(origin);
    Node children[2];
    double bounds[2];
    int count = 0;
    for (std::uint32_t k = 0; k < 2; ++k) {
        const Node child{static_cast<std::uint8_t>(node.level - 1), node.index * 2 + k};
        // Only children that end before the origin stretch begins are dropped. One that overlaps
        // the stretch must stay, because a fix in it can still follow another fix of the same
        // stretch.
        if (child.index >= tree_.nodesAt(child.level) || tree_.last(child) < j) {
            continue;
        }
        children[count] = child;
        const double far = isLeaf(child) ? tree_.upperBound(at, tree_.leafBox(child.index))
                                         : tree_.upperBound(at, tree_.innerBox(child));
        bounds[count] = maxima.at(child) + far + kLegRounding;
        ++count;
    }
    if (count == 2 && bounds[1] > bounds[0]) {
        std::swap(children[0], children[1]);
        std::swap(bounds[0], bounds[1]);
    }
    for (int k = 0; k < count; ++k) {
        searchLater(origin, at, children[k], bounds[k], maxima, tolerance, found);
    }
}

// Builds the greatest value under each tree node, from one value per node of level `base`. Each
// higher level takes the larger of two neighbours below, so the searches can bound a whole subtree
// by one lookup.
CourseSearch::Maxima CourseSearch::maximaOf(std::span<const double> values, int base) const {
    Maxima maxima;
    const int levels = tree_.levels();
    maxima.above.reserve(static_cast<std::size_t>(levels - base - 1));
    for (int level = base + 1; level < levels; ++level) {
        const std::span<const double> below =
            level == base + 1 ? values : std::span<const double>(maxima.above.back());
        std::vector<double> here(tree_.nodesAt(level));
        for (std::size_t k = 0; k < here.size(); ++k) {
            const std::size_t l = 2 * k;
            // With an odd number of entries below, the last one has no partner and is carried up
            // alone: five values give three.
            here[k] = l + 1 < below.size() ? std::max(below[l], below[l + 1]) : below[l];
        }
        maxima.above.push_back(std::move(here));
    }
    // Levels up to `base` share the caller's array, each with its distance from `base`: with base
    // 3, level 0 gets 3. These are plain pointers, so `values` must outlive the result and must
    // not be resized while it is in use.
    for (int level = 0; level < levels; ++level) {
        maxima.levels.push_back(level <= base
                                    ? Maxima::Level{values.data(), base - level}
                                    : Maxima::Level{maxima.above[level - base - 1].data(), 0});
    }
    return maxima;
}

// Row r holds, for each stretch, an upper limit on what r further legs can add from there. Row 0
// is zero, and each row is built from the one before: the greatest next leg plus what the
// remaining legs can add from where it ends. On a short track the level is capped at the root.
CourseSearch::Reach CourseSearch::reachAhead(int legs, int level, double tolerance) {
    const Node root{static_cast<std::uint8_t>(tree_.levels() - 1), 0};
    Reach reach{std::min(level, tree_.levels() - 1), {}};
    const std::size_t stretches = tree_.nodesAt(reach.level);
    reach.rows.assign(legs + 1, std::vector<double>(stretches, 0.0));
    for (int r = 1; r <= legs; ++r) {
        const Maxima maxima = maximaOf(reach.rows[r - 1], reach.level);
        for (std::uint32_t k = 0; k < stretches; ++k) {
            // One stretch's search can take a while on a track that turns
            // often: the time and the stop are looked at before each.
            if (stopsNow()) {
                // The rows not reached yet still hold zeros, which are no upper limits. Callers
                // must test stopped_ before they use the result.
                return reach;
            }
            const Node stretch{static_cast<std::uint8_t>(reach.level), k};
            double found = kNone;
            searchLater(stretch, tree_.box(stretch), root, std::numeric_limits<double>::infinity(),
                        maxima, tolerance, found);
            // Adding the tolerance covers the branches that searchLater skipped, so the entry is
            // never below what the legs can really reach.
            reach.rows[r][k] = found + tolerance;
        }
    }
    return reach;
}

// Works leg by leg: for each fix it keeps the longest route that ends there, together with the fix
// the last leg came from, and at the end walks those links back. When there is a score to beat,
// reachAhead first rules out fixes, or the whole search, that can't lead to a better one.
std::optional<FoundCourse> CourseSearch::bestFreeDistance(double toBeat) {
    if (!rules_.has(CourseKind::FreeDistance)) {
        return std::nullopt;
    }
    const std::size_t n = tree_.size();
    const Node root{static_cast<std::uint8_t>(tree_.levels() - 1), 0};
    constexpr int kLegs = 4;
    // A route must be at least this long to score more than `toBeat`.
    double needed = kNone;
    if (toBeat > 0) {
        // The easiest free distance rule sets the mark, hence the minimum. For a score of 100 to
        // beat, a multiplier of 1 and rounding to hundredths, a route needs 99.995 km, less the
        // small slack.
        needed = std::numeric_limits<double>::infinity();
        for (const CourseRule& rule : rules_.courses) {
            if (rule.kind == CourseKind::FreeDistance) {
                needed = std::min(needed, (toBeat - scoreRounding(rule)) / rule.multiplier -
                                              distanceRounding(rule) - kReachSlack);
            }
        }
    }
    // reach: at least the longest r legs can reach from fix j on. A fix
    // whose route so far plus its reach falls short of `needed` is on no
    // route worth finding, and its search stops at once.
    Reach reach;
    if (needed > kNone) {
        // A coarse look first: when no route of all the legs reaches what
        // is needed (a flight that a triangle scores best), that is all.
        const Reach coarse = reachAhead(kLegs, kCoarseReachLevel, kCoarseReachTolerance);
        if (stopped_ || std::ranges::max(coarse.rows[kLegs]) < needed) {
            return std::nullopt;
        }
        // One leg fewer than in the coarse look is enough, as the reach is asked for only after a
        // leg has been chosen: after the first of the four, three remain.
        reach = reachAhead(kLegs - 1, kReachLevel, kReachTolerance);
        if (stopped_) {
            return std::nullopt;
        }
    }
    // The longest route of `leg` legs that ends at fix j, and the fix its
    // last leg comes from (32 bits, as the tree's nodes).
    std::vector<double> previous(n, 0.0);
    std::vector<std::vector<std::uint32_t>> from(kLegs, std::vector<std::uint32_t>(n));
    for (int leg = 0; leg < kLegs; ++leg) {
        const Maxima maxima = maximaOf(previous, 0);
        std::vector<double> current(n);
        for (std::size_t j = 0; j < n; ++j) {
            if (shouldStop()) {
                // Whatever the earlier legs reached is a route, if a short one.
                current[j] = previous[j];
                // Pointing a fix at itself makes a leg of length zero, so the links stay usable
                // for the walk back even after a stop.
                from[leg][j] = static_cast<std::uint32_t>(j);
                continue;
            }
            // A route through fix j that ends here no better than the
            // route so far, or than `needed` allows, stays the route so far.
            double best = std::max(previous[j], needed - reach.at(kLegs - 1 - leg, j));
            std::size_t origin = j;
            // The origin found for the fix before is often nearly as good for this one. Trying it
            // first raises `best` cheaply, so the tree search can drop more branches.
            if (j > 0) {
                const std::size_t hint = from[leg][j - 1];
                const double value = previous[hint] + round2(tree_.distance(hint, j));
                if (value > best) {
                    best = value;
                    origin = hint;
                }
            }
            searchEarlier(j, tree_.box(Node{0, static_cast<std::uint32_t>(j)}), root,
                          std::numeric_limits<double>::infinity(), maxima, previous, best, origin);
            // When no origin was found, `best` may hold the floor from `needed` and not the length
            // of a route, so the earlier route is kept in that case.
            current[j] = origin == j ? previous[j] : best;
            from[leg][j] = static_cast<std::uint32_t>(origin);
        }
        previous = std::move(current);
    }
    const auto last =
        static_cast<std::size_t>(std::ranges::max_element(previous) - previous.begin());
    std::vector<std::size_t> route(kLegs + 1);
    route[kLegs] = last;
    // From the best last fix, each link gives the start of the leg that ends there. A route may
    // name a fix twice where a leg has length zero.
    for (int leg = kLegs - 1; leg >= 0; --leg) {
        route[leg] = from[leg][route[leg + 1]];
    }
    std::vector<double> legs;
    legs.reserve(kLegs);
    for (int leg = 0; leg < kLegs; ++leg) {
        legs.push_back(round2(tree_.distance(route[leg], route[leg + 1])));
    }
    const std::optional<Scored> scored = scoreCourse(CourseKind::FreeDistance, legs, 0);
    // The floor from `needed` is only a coarse filter with slack, so the exact score still has to
    // beat `toBeat` here.
    if (!scored || scored->score <= toBeat) {
        return std::nullopt;
    }
    FoundCourse found = foundCourse(*scored, legs, 0);
    found.turnpoints = route;
    return found;
}

// Closing ----------------------------------------------------------------

void CourseSearch::searchClosing(Node in, Node out, std::size_t x, std::size_t y,
                                 Closing& best) const {
    // Looks for the nearest pair of fixes with the first at or before x and the second at or after
    // y. Pairs of nodes wholly outside these limits are dropped; those that straddle a limit are
    // split further, so a pair of leaves that gets past this test meets both.
    if (tree_.first(in) > x || tree_.last(out) < y) {
        return;
    }
    // A pair of boxes no nearer than the best pair so far can't improve on it.
    if (tree_.lowerBound(tree_.box(in), tree_.box(out)) >= best.distance) {
        return;
    }
    if (isLeaf(in) && isLeaf(out)) {
        const double distance = tree_.distance(in.index, out.index);
        if (distance < best.distance) {
            best = {distance, in.index, out.index};
        }
        return;
    }
    // The larger of the two nodes is split, and a leaf never is. On equal levels the first one
    // goes, so the two shrink in turn.
    const bool splitIn = !isLeaf(in) && (isLeaf(out) || in.level >= out.level);
    const Node parent = splitIn ? in : out;
    Node pairs[2][2];
    double bounds[2];
    int count = 0;
    for (std::uint32_t c = 0; c < 2; ++c) {
        const Node child{static_cast<std::uint8_t>(parent.level - 1), parent.index * 2 + c};
        if (child.index >= tree_.nodesAt(child.level)) {
            continue;
        }
        pairs[count][0] = splitIn ? child : in;
        pairs[count][1] = splitIn ? out : child;
        bounds[count] = tree_.lowerBound(tree_.box(pairs[count][0]), tree_.box(pairs[count][1]));
        ++count;
    }
    // The nearer half goes first, so that a short distance is found early and the other half is
    // more likely to be dropped.
    if (count == 2 && bounds[1] < bounds[0]) {
        std::swap(pairs[0], pairs[1]);
    }
    for (int p = 0; p < count; ++p) {
        searchClosing(pairs[p][0], pairs[p][1], x, y, best);
    }
}

std::optional<CourseSearch::Closing> CourseSearch::nearestClosing(std::size_t x, std::size_t y,
                                                                  double cutoff) {
    // Callers pass a negative cutoff when no closing could be of use.
    if (cutoff < 0) {
        return std::nullopt;
    }
    // When the two ranges meet, one fix lies in both and closes the course at distance zero.
    if (x >= y) {
        return Closing{0.0, y, y};
    }
    // y is less than the factor, so each pair gets its own key: with 1000 fixes, x = 2 and y = 7
    // give 2 * 1001 + 7 = 2009.
    const std::uint64_t key = static_cast<std::uint64_t>(x) * (tree_.size() + 1) + y;
    if (const auto cached = closings_.find(key); cached != closings_.end()) {
        // A closing once found is the nearest for this pair whatever the cutoff was, so it only
        // has to be compared with the new one. A failed search proves nothing beyond its own
        // cutoff, so a wider cutoff searches again.
        if (cached->second.found) {
            if (cached->second.found->distance <= cutoff) {
                return cached->second.found;
            }
            return std::nullopt;
        }
        if (cached->second.searchedTo >= cutoff) {
            return std::nullopt;
        }
    }
    const Node root{static_cast<std::uint8_t>(tree_.levels() - 1), 0};
    // Starting just above the cutoff lets a closing exactly at the cutoff pass the strict
    // comparisons of searchClosing.
    Closing best{std::nextafter(cutoff, std::numeric_limits<double>::infinity()), 0, 0};
    searchClosing(root, root, x, y, best);
    const bool found = best.distance <= cutoff;
    closings_[key] = CachedClosing{found ? std::optional<Closing>(best) : std::nullopt, cutoff};
    return found ? std::optional<Closing>(best) : std::nullopt;
}

// Triangles and out-and-returns -----------------------------------------

double CourseSearch::candidateBound(CourseKind kind, const Candidate& candidate, double toBeat) {
    // Gives an upper limit on the score of the courses whose turnpoints lie in the candidate's
    // nodes, or kNone when none can beat `toBeat`. It takes the longest legs the boxes allow, cuts
    // the perimeter by each rule's side shares, and then charges the least closing penalty
    // possible.
    const bool triangle = kind == CourseKind::Triangle;
    const Box a = tree_.box(candidate.nodes[0]);
    const Box b = tree_.box(candidate.nodes[1]);
    double legs[3];
    legs[0] = tree_.upperBound(a, b) + kLegRounding;
    if (triangle) {
        const Box c = tree_.box(candidate.nodes[2]);
        legs[1] = tree_.upperBound(b, c) + kLegRounding;
        legs[2] = tree_.upperBound(c, a) + kLegRounding;
    } else {
        legs[1] = legs[0];
        legs[2] = 0;
    }
    // The shortest each leg can be, needed only where a course bounds the
    // share of its sides.
    double shortest[3] = {0, 0, 0};
    if (triangle && hasSideShares_) {
        const Box c = tree_.box(candidate.nodes[2]);
        shortest[0] = tree_.lowerBound(a, b) - kLegRounding;
        shortest[1] = tree_.lowerBound(b, c) - kLegRounding;
        shortest[2] = tree_.lowerBound(c, a) - kLegRounding;
    }
    const double sum = legs[0] + legs[1] + legs[2];
    // The longest perimeter each course allows, and the largest closing
    // distance with which it could still beat `toBeat`.
    double perimeters[16];
    double cutoffs[16];
    double cutoff = -1;
    double best = kNone;
    const std::size_t courses = std::min<std::size_t>(rules_.courses.size(), 16);
    for (std::size_t t = 0; t < courses; ++t) {
        const CourseRule& rule = rules_.courses[t];
        cutoffs[t] = -1;
        if (rule.kind != kind) {
            continue;
        }
        double perimeter = sum;
        // The shortest side must keep its share. If one leg can be at most 28 km and the least
        // share is 0.28, the perimeter can't exceed 100 km.
        if (triangle && rule.minSideFraction > 0) {
            perimeter =
                std::min(perimeter, std::min({legs[0], legs[1], legs[2]}) / rule.minSideFraction);
        }
        // The longest side may take at most its share, so the other two must supply the rest. If
        // two legs reach 55 km together and the greatest share is 0.45, the perimeter is at most
        // 55 / 0.55 = 100 km.
        if (triangle && rule.maxSideFraction > 0) {
            const double others =
                std::min({legs[1] + legs[2], legs[0] + legs[2], legs[0] + legs[1]});
            perimeter = std::min(perimeter, others / (1.0 - rule.maxSideFraction));
        }
        if (triangle && !sharesFit(rule, shortest, legs, perimeter)) {
            continue;
        }
        const double route = perimeter + distanceRounding(rule);
        if (route < rule.minDistanceKm) {
            continue;
        }
        // What the route has left over the distance needed to beat the score. A closing penalty of
        // this size or more would use up the gain.
        const double spare = route - (toBeat - scoreRounding(rule)) / rule.multiplier;
        if (spare <= 0) {
            continue;
        }
        perimeters[t] = route;
        cutoffs[t] = usefulClosing(rule, perimeter, spare);
        cutoff = std::max(cutoff, cutoffs[t]);
    }
    if (cutoff < 0) {
        return kNone;
    }
    // The last fix of the first node and the first fix of the last node leave the closing the most
    // room. The closing found is therefore no longer than that of any course in the candidate.
    const std::size_t x = tree_.last(candidate.nodes[0]);
    const std::size_t y = tree_.first(candidate.nodes[triangle ? 2 : 1]);
    const std::optional<Closing> closing = nearestClosing(x, y, cutoff);
    if (!closing) {
        return kNone;
    }
    for (std::size_t t = 0; t < courses; ++t) {
        // Rules that were skipped above have a cutoff of -1, which is less than any distance, so
        // perimeters[t] is read only where it was set.
        if (cutoffs[t] < closing->distance) {
            continue;
        }
        const CourseRule& rule = rules_.courses[t];
        // The scored closing is rounded and may be up to 0.005 km shorter than the real distance,
        // so the penalty is taken at its lowest.
        const double penalty = closingPenalty(rule, closing->distance - kLegRounding);
        const double distance = perimeters[t] - penalty;
        if (distance < rule.minDistanceKm) {
            continue;
        }
        best = std::max(best, distance * rule.multiplier + scoreRounding(rule));
    }
    return best;
}

// Scores one exact choice of turnpoints the way the final result needs it, with rounded legs and
// the nearest closing. An out-and-return counts its one leg twice and ignores `c`.
std::optional<FoundCourse> CourseSearch::evaluate(CourseKind kind, std::size_t a, std::size_t b,
                                                  std::size_t c, double toBeat) {
    const bool triangle = kind == CourseKind::Triangle;
    std::array<double, 3> legs{};
    if (triangle) {
        legs = {round2(tree_.distance(a, b)), round2(tree_.distance(b, c)),
                round2(tree_.distance(c, a))};
    } else {
        legs[0] = round2(tree_.distance(a, b));
        legs[1] = legs[0];
    }
    const std::span<const double> used(legs.data(), triangle ? 3 : 2);
    double perimeter = 0;
    for (const double leg : used) {
        perimeter += leg;
    }
    // If no rule leaves any spare distance, the cutoff stays negative and nearestClosing returns
    // nothing without a search.
    double cutoff = -1;
    for (const CourseRule& rule : rules_.courses) {
        if (rule.kind == kind) {
            const double spare = perimeter + distanceRounding(rule) -
                                 (toBeat - scoreRounding(rule)) / rule.multiplier;
            if (spare > 0) {
                cutoff = std::max(cutoff, usefulClosing(rule, perimeter, spare));
            }
        }
    }
    const std::optional<Closing> closing = nearestClosing(a, triangle ? c : b, cutoff);
    if (!closing) {
        return std::nullopt;
    }
    const double closingKm = round2(closing->distance);
    const std::optional<Scored> scored = scoreCourse(kind, used, closingKm);
    if (!scored || scored->score <= toBeat) {
        return std::nullopt;
    }
    FoundCourse found = foundCourse(*scored, used, closingKm);
    found.turnpoints =
        triangle ? std::vector<std::size_t>{a, b, c} : std::vector<std::size_t>{a, b};
    found.closing = std::pair{closing->in, closing->out};
    return found;
}

void CourseSearch::resolveMiddle(std::size_t a, Node middle, std::size_t c,
                                 const std::function<double()>& threshold, double& best,
                                 std::optional<FoundCourse>& found) {
    if (stopped_) {
        return;
    }
    // Finds the best middle turnpoint between fixed fixes a and c by halving the middle node.
    // `best` and `found` belong to the caller and change together, and `threshold` is asked again
    // each time because it follows `best`.
    if (isLeaf(middle)) {
        if (middle.index < a || middle.index > c) {
            return;
        }
        std::optional<FoundCourse> course =
            evaluate(CourseKind::Triangle, a, middle.index, c, best);
        if (course && course->score >= threshold()) {
            best = course->score;
            found = std::move(course);
        }
        return;
    }
    Node children[2];
    double bounds[2];
    int count = 0;
    for (std::uint32_t k = 0; k < 2; ++k) {
        const Node child{static_cast<std::uint8_t>(middle.level - 1), middle.index * 2 + k};
        if (child.index >= tree_.nodesAt(child.level) || tree_.first(child) > c ||
            tree_.last(child) < a) {
            continue;
        }
        // Both ends are leaves, so each of these bounds asks for the closing of the same pair a
        // and c, which the cache can answer after the first search.
        const Candidate candidate{
            0, {{0, static_cast<std::uint32_t>(a)}, child, {0, static_cast<std::uint32_t>(c)}}};
        children[count] = child;
        bounds[count] = candidateBound(CourseKind::Triangle, candidate, threshold());
        ++count;
    }
    if (count == 2 && bounds[1] > bounds[0]) {
        std::swap(children[0], children[1]);
        std::swap(bounds[0], bounds[1]);
    }
    for (int k = 0; k < count; ++k) {
        // The threshold is read anew, since the first child may have raised `best` so far that the
        // second is no longer worth a search.
        if (bounds[k] >= threshold()) {
            resolveMiddle(a, children[k], c, threshold, best, found);
        }
    }
}

// A best-first search over groups of courses: each candidate names a tree node per turnpoint and
// carries an upper limit on its score. The most promising is split until single fixes remain, and
// the search ends when no waiting candidate can beat the best found. After a stop it returns the
// best course so far, if there is one.
std::optional<FoundCourse> CourseSearch::bestClosedCourse(CourseKind kind, double toBeat) {
    if (!rules_.has(kind) || tree_.size() < 2) {
        return std::nullopt;
    }
    const bool triangle = kind == CourseKind::Triangle;
    const int width = triangle ? 3 : 2;
    std::priority_queue<Candidate, std::vector<Candidate>, ByBound> queue;
    double best = toBeat;
    std::optional<FoundCourse> found;
    // Nodes may overlap or be the same; a candidate is kept as long as its turnpoints could still
    // be picked in flying order. For single fixes this comes down to a <= b <= c.
    const auto valid = [this, triangle](const Candidate& c) {
        if (tree_.first(c.nodes[0]) > tree_.last(c.nodes[1])) {
            return false;
        }
        return !triangle || (tree_.first(c.nodes[1]) <= tree_.last(c.nodes[2]) &&
                             tree_.first(c.nodes[0]) <= tree_.last(c.nodes[2]));
    };
    // A better course scores at least one unit of the rounding more.
    const double unit =
        std::ranges::all_of(rules_.courses, [](const CourseRule& r) { return r.roundsToTenths; })
            ? 0.1
            : 0.01;
    // Slightly less than a full unit, so that binary error doesn't reject a course that is exactly
    // one step better. With a best of 50.00 and a unit of 0.01, 50.01 passes. The lambda holds
    // `best` by reference and so follows each improvement.
    const std::function<double()> threshold = [&best, unit] { return best + unit * (1.0 - 1e-6); };
    const auto offer = [&](const Candidate& c) {
        if (!valid(c)) {
            return;
        }
        // A candidate of single fixes is scored at once and never enters the queue. Others enter
        // only if their bound still reaches the threshold.
        if (std::ranges::all_of(std::span(c.nodes, width), isLeaf)) {
            std::optional<FoundCourse> course =
                evaluate(kind, c.nodes[0].index, c.nodes[1].index, c.nodes[width - 1].index, best);
            if (course && course->score >= threshold()) {
                best = course->score;
                found = std::move(course);
            }
            return;
        }
        Candidate bounded = c;
        bounded.bound = candidateBound(kind, c, threshold());
        if (bounded.bound >= threshold()) {
            queue.push(bounded);
        }
    };
    int start = 0;
    // Picks the finest level with at most 64 nodes. Taken in order, 64 stretches give 2,080 pairs
    // or 45,760 triples to start from.
    while (tree_.nodesAt(start) > kFirstStretches) {
        ++start;
    }
    const auto stretches = static_cast<std::uint32_t>(tree_.nodesAt(start));
    const auto level = static_cast<std::uint8_t>(start);
    for (std::uint32_t i = 0; i < stretches; ++i) {
        for (std::uint32_t j = i; j < stretches; ++j) {
            if (!triangle) {
                offer(Candidate{0, {{level, i}, {level, j}, {level, j}}});
                continue;
            }
            for (std::uint32_t k = j; k < stretches; ++k) {
                offer(Candidate{0, {{level, i}, {level, j}, {level, k}}});
            }
        }
    }
    // Scales degrees of longitude to those of latitude when the sizes of boxes are compared: at 60
    // degrees north, one degree of longitude counts as half. The first fix stands for the whole
    // track, as this only chooses which node to split.
    const double cosine = std::cos(tree_.fix(0).latitude * std::numbers::pi / 180.0);
    while (!queue.empty()) {
        const Candidate top = queue.top();
        if (top.bound < threshold()) {
            break;
        }
        queue.pop();
        // Too many waiting candidates count as a stop, so stopped_ is set here by hand as well.
        // What was found before is still returned.
        if (shouldStop() || queue.size() > kMaxCandidates) {
            stopped_ = true;
            break;
        }
        if (triangle && isLeaf(top.nodes[0]) && isLeaf(top.nodes[2])) {
            // With both ends of the closing fixed, the middle turnpoint is a
            // search of its own: the closing distance is known, and only
            // the two legs to it vary.
            resolveMiddle(top.nodes[0].index, top.nodes[1], top.nodes[2].index, threshold, best,
                          found);
            continue;
        }
        // Splits the node whose box is widest, since that one loosens the bound the most. Leaves
        // can't be split and are passed over.
        int split = -1;
        double widest = -1;
        for (int m = 0; m < width; ++m) {
            if (isLeaf(top.nodes[m])) {
                continue;
            }
            const Box box = tree_.box(top.nodes[m]);
            const double extent = (box.maxLatitude - box.minLatitude) +
                                  (box.maxLongitude - box.minLongitude) * cosine;
            if (extent > widest) {
                widest = extent;
                split = m;
            }
        }
        if (split < 0) {
            continue;
        }
        const Node parent = top.nodes[split];
        for (std::uint32_t c = 0; c < 2; ++c) {
            const Node child{static_cast<std::uint8_t>(parent.level - 1), parent.index * 2 + c};
            if (child.index >= tree_.nodesAt(child.level)) {
                continue;
            }
            Candidate next = top;
            next.nodes[split] = child;
            // An out-and-return has two turnpoints; the third node just mirrors the second, so
            // both must change together.
            if (!triangle) {
                next.nodes[2] = next.nodes[1];
            }
            offer(next);
        }
    }
    return found;
}

} // namespace tdl::scoring
