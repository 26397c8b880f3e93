// Every pair of outline points 30 to 300 points apart along a side votes for the angle of the line
// through them in a histogram of quarter degrees; a side's estimate is its histogram's peak. The
// sides are then compared in pairs, and the histograms of the sides near the agreed range vote once
// more. A side whose outline is ragged (no clear peak, or more steep pairs than the peak) abstains.
#include "Deskew/lib_deskew_line_fit.h"

#include "Deskew/lib_deskew_tables.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace {

constexpr uint32_t kBinWidth = 25; // hundredths of a degree
constexpr uint32_t kBins = 2 * kLargestSkew / kBinWidth + 1;
constexpr uint32_t kSteepBins = 30; // one degree each, from 15 degrees on
constexpr int32_t kSteepBinWidth = 100;
constexpr uint32_t kNearestPair = 30; // points apart along the side
constexpr uint32_t kFarthestPair = 300;
constexpr int64_t kShortestPairSquared = 400;
constexpr uint32_t kSmallestPeak = 10;
// A bin smoothed with its neighbours: (3 h(i) + h(i - 1) + h(i + 1)) / 5, rounded, computed as
// ((...) x 80 + 100) / 400; an end bin, with its one neighbour, as (3 h + h' + 2) / 4.
constexpr uint32_t kCentreWeight = 3;
constexpr uint32_t kSmoothingScale = 80, kSmoothingRounding = 100, kSmoothingDivisor = 400;
constexpr uint32_t kEndRounding = 2, kEndDivisor = 4;
// Confidence (201 best + second) / (2 (best + second)): 100 for a lone peak, 50 for two equal ones.
constexpr uint64_t kConfidencePeakWeight = 201;
constexpr int32_t kBinCentreOffset = 1488; // angle of bin b: 25 b - 1488
constexpr int32_t kStraight = 15;          // a side estimate this close to 0 is no estimate
constexpr int32_t kAgreed = 40;
constexpr int32_t kNearlyAgreed = 100;
constexpr int32_t kConfidentSum = 3 * 55; // of the left, right and top sides' confidences
constexpr int32_t kVoteMargin = 25;
constexpr int32_t kStraightResult = 14;
constexpr int32_t kSingleSideSmallest = 100;
constexpr int64_t kUnknownDifference = std::numeric_limits<int64_t>::max();

struct side_histograms
{
    std::array<uint32_t, kBins> counts{};
    std::array<int64_t, kBins> sums{};
    std::array<uint32_t, kSteepBins> steep_up{};
    std::array<uint32_t, kSteepBins> steep_down{};
};

uint32_t bin_of(int32_t angle)
{
    return static_cast<uint32_t>(
        std::clamp<int32_t>((angle + kLargestSkew) / static_cast<int32_t>(kBinWidth), 0, kBins - 1));
}

// The angle of the line through two points of a side, from the arctangent table of the ratio of
// the smaller to the larger coordinate difference: a side measures its deviation from its own
// direction (across the side over along it), and a pair steeper than 45 degrees folds back into
// 15..45 degrees or below, where the steep pairs of a ragged outline outvote its peak. The sign is
// the one of the top and bottom sides, positive when lines descend to the right.
int32_t pair_angle(int64_t along, int64_t across)
{
    const int64_t larger = std::max(along, std::abs(across));
    const int64_t smaller = std::min(along, std::abs(across));
    const int64_t ratio = (smaller * 2 * kArctangentRatioScale + larger) / (2 * larger);
    const int32_t angle = lib_deskew_get_tables().arctangent[static_cast<size_t>(ratio + kArctangentRatioScale)];
    return across < 0 ? -angle : angle;
}

void count_pair_angles(const lib_deskew_point_list& list, lib_deskew_side side, side_histograms& h)
{
    const bool vertical = side == LIB_DESKEW_LEFT || side == LIB_DESKEW_RIGHT;
    for (uint32_t i = 0; i < list.count; ++i) {
        const lib_deskew_point p = list.points[i];
        const uint32_t last = std::min(list.count - 1, i + kFarthestPair);
        for (uint32_t j = i + kNearestPair; j <= last; ++j) {
            const lib_deskew_point q = list.points[j];
            const int64_t dx = int64_t{q.x} - p.x;
            const int64_t dy = int64_t{q.y} - p.y;
            if (dx * dx + dy * dy < kShortestPairSquared)
                continue;
            // Points follow the side, so the difference along it is positive.
            const int32_t angle = vertical ? pair_angle(dy, -dx) : pair_angle(dx, dy);
            if (angle > kLargestSkew)
                ++h.steep_up[std::min<uint32_t>((angle - kLargestSkew) / kSteepBinWidth, kSteepBins - 1)];
            else if (angle < -kLargestSkew)
                ++h.steep_down[std::min<uint32_t>((-angle - kLargestSkew) / kSteepBinWidth, kSteepBins - 1)];
            else {
                const uint32_t bin = bin_of(angle);
                ++h.counts[bin];
                h.sums[bin] += angle;
            }
        }
    }
}

lib_deskew_side_estimate estimate_side(const side_histograms& h, uint32_t points, uint32_t skipped)
{
    std::array<uint32_t, kBins> smoothed{};
    smoothed[0] = (kCentreWeight * h.counts[0] + h.counts[1] + kEndRounding) / kEndDivisor;
    smoothed[kBins - 1] = (kCentreWeight * h.counts[kBins - 1] + h.counts[kBins - 2] + kEndRounding) / kEndDivisor;
    for (uint32_t i = 1; i + 1 < kBins; ++i)
        smoothed[i] =
            ((kCentreWeight * h.counts[i] + h.counts[i - 1] + h.counts[i + 1]) * kSmoothingScale + kSmoothingRounding) /
            kSmoothingDivisor;
    uint32_t best = 0;
    for (uint32_t i = 1; i < kBins; ++i)
        if (smoothed[i] > smoothed[best])
            best = i;
    uint32_t second_value = 0;
    for (uint32_t i = 0; i < kBins; ++i)
        if (i != best)
            second_value = std::max(second_value, smoothed[i]);
    const uint32_t best_value = smoothed[best];
    const uint32_t steepest = std::max(*std::max_element(h.steep_up.begin(), h.steep_up.end()),
                                       *std::max_element(h.steep_down.begin(), h.steep_down.end()));
    if (steepest > best_value || best_value < kSmallestPeak || uint64_t{skipped} * 2 > uint64_t{points} + skipped)
        return {};
    lib_deskew_side_estimate estimate;
    estimate.has_estimate = true;
    estimate.angle = static_cast<int32_t>(kBinWidth * best) - kBinCentreOffset;
    estimate.confidence = static_cast<int32_t>((kConfidencePeakWeight * best_value + second_value) /
                                               (2 * (uint64_t{best_value} + second_value)));
    return estimate;
}

int64_t difference(const lib_deskew_side_estimate& a, const lib_deskew_side_estimate& b)
{
    if (!a.has_estimate || !b.has_estimate)
        return kUnknownDifference;
    return std::abs(int64_t{a.angle} - b.angle);
}

struct agreement
{
    lib_deskew_quality quality = lib_deskew_quality::none;
    int32_t low = 0;
    int32_t high = 0;
};

// Which sides agree, and on which range of angles.
agreement find_agreement(const lib_deskew_side_estimate* s)
{
    const auto& L = s[LIB_DESKEW_LEFT];
    const auto& R = s[LIB_DESKEW_RIGHT];
    const auto& T = s[LIB_DESKEW_TOP];
    const auto& B = s[LIB_DESKEW_BOTTOM];
    auto range_of = [](lib_deskew_quality quality, const lib_deskew_side_estimate& a,
                       const lib_deskew_side_estimate& b) {
        return agreement{quality, std::min(a.angle, b.angle), std::max(a.angle, b.angle)};
    };
    using pair = std::array<const lib_deskew_side_estimate*, 2>;
    for (const pair& p : {pair{&T, &B}, pair{&L, &T}, pair{&R, &T}, pair{&R, &B}, pair{&L, &B}})
        if (difference(*p[0], *p[1]) <= kAgreed)
            return range_of(lib_deskew_quality::agreed, *p[0], *p[1]);

    const int64_t dLR = difference(L, R), dRT = difference(R, T), dLB = difference(L, B);
    const int64_t dRB = difference(R, B), dTB = difference(T, B);
    const bool left_or_right_apart = dLR > kNearlyAgreed || dRT > kNearlyAgreed;
    const bool bottom_apart = dLB > kNearlyAgreed && dRB > kNearlyAgreed;
    if (dTB > kNearlyAgreed && left_or_right_apart && (dLB > kNearlyAgreed || dRB > kNearlyAgreed)) {
        for (const pair& p : {pair{&L, &R}, pair{&R, &T}, pair{&L, &T}, pair{&L, &B}, pair{&R, &B}})
            if (difference(*p[0], *p[1]) <= kNearlyAgreed)
                return range_of(lib_deskew_quality::near, *p[0], *p[1]);
        return {};
    }
    if (dTB <= kNearlyAgreed && bottom_apart && left_or_right_apart)
        return range_of(lib_deskew_quality::near, T, B);

    agreement broad;
    broad.quality = L.confidence + R.confidence + T.confidence >= kConfidentSum ? lib_deskew_quality::agreed
                                                                                : lib_deskew_quality::broad;
    bool first = true;
    for (uint32_t i = 0; i < LIB_DESKEW_SIDES; ++i) {
        if (!s[i].has_estimate)
            continue;
        broad.low = first ? s[i].angle : std::min(broad.low, s[i].angle);
        broad.high = first ? s[i].angle : std::max(broad.high, s[i].angle);
        first = false;
    }
    return broad;
}

// The angle most pairs of the voting sides point to within the range, widened by a bin each way.
int32_t vote(const side_histograms* histograms, const bool* votes, int32_t low, int32_t high)
{
    uint64_t best_total = 0;
    int64_t best_sum = 0;
    for (uint32_t bin = bin_of(low - kVoteMargin); bin <= bin_of(high + kVoteMargin); ++bin) {
        uint64_t total = 0;
        int64_t sum = 0;
        for (uint32_t side = 0; side < LIB_DESKEW_SIDES; ++side)
            if (votes[side]) {
                total += histograms[side].counts[bin];
                sum += histograms[side].sums[bin];
            }
        if (total > best_total) {
            best_total = total;
            best_sum = sum;
        }
    }
    return best_total == 0 ? low : static_cast<int32_t>(best_sum / static_cast<int64_t>(best_total));
}

} // namespace

int32_t lib_deskew_quality_value(lib_deskew_quality quality, lib_deskew_configuration configuration)
{
    const bool plain = configuration == lib_deskew_configuration::plain;
    switch (quality) {
    case lib_deskew_quality::agreed:
        return plain ? 11000 : 100;
    case lib_deskew_quality::broad:
        return plain ? 10000 : 91;
    case lib_deskew_quality::near:
        return plain ? 6666 : 61;
    case lib_deskew_quality::none:
        return plain ? 2500 : 23;
    case lib_deskew_quality::zero:
        break;
    }
    return 0;
}

lib_deskew_line_fit lib_deskew_estimate_line_fit(const lib_deskew_context& ctx)
{
    lib_deskew_line_fit fit;
    side_histograms histograms[LIB_DESKEW_SIDES];
    bool votes[LIB_DESKEW_SIDES] = {};
    for (uint32_t side = 0; side < LIB_DESKEW_SIDES; ++side) {
        if (ctx.top_band && side != LIB_DESKEW_TOP)
            continue;
        const lib_deskew_point_list& list = ctx.sides[side];
        count_pair_angles(list, static_cast<lib_deskew_side>(side), histograms[side]);
        const uint32_t skipped = side == LIB_DESKEW_BOTTOM ? ctx.bottom_skipped : 0;
        lib_deskew_side_estimate& estimate = fit.sides[side];
        estimate = estimate_side(histograms[side], list.count, skipped);
        votes[side] = true;
        if (estimate.has_estimate && std::abs(estimate.angle) <= kStraight) {
            estimate.has_estimate = false;
            votes[side] = false;
        }
    }
    if (ctx.top_band) {
        const lib_deskew_side_estimate& top = fit.sides[LIB_DESKEW_TOP];
        fit.angle = top.has_estimate ? top.angle : 0;
        return fit;
    }

    const agreement found = find_agreement(fit.sides);
    fit.quality = found.quality;
    if (found.quality == lib_deskew_quality::none) {
        // Without agreement only a lone side with a clear slant is believed.
        const auto* lone = static_cast<const lib_deskew_side_estimate*>(nullptr);
        uint32_t with_estimate = 0;
        for (const auto& side : fit.sides)
            if (side.has_estimate) {
                lone = &side;
                ++with_estimate;
            }
        if (with_estimate == 1 && std::abs(lone->angle) >= kSingleSideSmallest) {
            fit.angle = lone->angle;
            fit.single_side = true;
        }
    } else {
        fit.angle = vote(histograms, votes, found.low, found.high);
        if (std::abs(fit.angle) <= kStraightResult) {
            fit.angle = found.low;
            fit.quality = lib_deskew_quality::near;
        }
    }

    bool first = true;
    for (const auto& side : fit.sides) {
        if (!side.has_estimate)
            continue;
        fit.range_low = first ? side.angle : std::min(fit.range_low, side.angle);
        fit.range_high = first ? side.angle : std::max(fit.range_high, side.angle);
        first = false;
    }
    if (std::abs(fit.angle) <= kStraightResult)
        fit.quality = lib_deskew_quality::zero;
    return fit;
}
