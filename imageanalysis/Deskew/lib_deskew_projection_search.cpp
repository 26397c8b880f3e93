// A line is walked slab by slab (150 columns each); on meeting an edge it gives up the rest of its
// slab, so text lines cut across at a wrong angle end many walks early. Where the page has no
// regular structure the score curve has several peaks of similar height and the search abstains.
#include "Deskew/lib_deskew_projection_search.h"

#include "Deskew/lib_deskew_preprocess.h"
#include "Deskew/lib_deskew_tables.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Scores candidate skew angles by walking slanted lines over a classified edge image, and picks
// the angle with the highest score. The search image has to be prepared first, because both
// searches read the plane that step leaves in ctx.smoothed; after that they only read it and the
// slant tables. The coarse search covers the whole range of angles and then closes in on its best
// one, while the fine search scans around a range given by the caller. Both derive their
// confidence from the shape of the score curve.
constexpr int32_t kNearDistance = 5;
constexpr int32_t kRegionRowInset = 10;
constexpr int32_t kRegionColumnInset = 14; // the walk ends one column before it
constexpr uint32_t kCoarseFirstColumn = 24;
constexpr uint32_t kFineFirstColumn = 14;
constexpr int32_t kCoarseStep = 200;
constexpr size_t kCoarseAngles = 2 * kLargestSkew / kCoarseStep + 1;
constexpr std::array<int32_t, 4> kRefinementSteps = {100, 50, 25, 15};
constexpr int32_t kFineMargin = 100;
constexpr int32_t kFineStep = 20;
constexpr size_t kFineAngles = 151;
constexpr int64_t kClearPeakLead = 51;
constexpr int32_t kOnePeak = 100;
constexpr int32_t kClearPeak = 80;

// Marks the background pixels that have an edge within five pixels in their row or column.
void mark_near_edges(const lib_deskew_plane& binary, const lib_deskew_plane& out, int32_t* column_edges)
{
    const int32_t width = static_cast<int32_t>(binary.width), height = static_cast<int32_t>(binary.height);
    // Stands for "no edge seen yet": column 0 is then 0 - (-10) = 10 away, more than five, so the
    // image border does not count as an edge.
    constexpr int32_t kFar = -2 * kNearDistance;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* in = binary.row(static_cast<uint32_t>(y));
        uint8_t* o = out.row(static_cast<uint32_t>(y));
        int32_t last = kFar;
        for (int32_t x = 0; x < width; ++x) {
            if (in[x] == kEdgePixel) {
                o[x] = kSearchEdge;
                last = x;
            } else
                o[x] = x - last <= kNearDistance ? kSearchNearEdge : kSearchFar;
        }
        int32_t next = width - kFar;
        for (int32_t x = width - 1; x >= 0; --x) {
            if (in[x] == kEdgePixel)
                next = x;
            else if (next - x <= kNearDistance)
                o[x] = kSearchNearEdge;
        }
    }
    // The row passes have given each pixel a class, so the column passes only turn far pixels into
    // near ones. Edges keep kSearchEdge and can still be recognised in `out`. column_edges needs
    // one entry per column.
    std::fill_n(column_edges, width, kFar);
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* o = out.row(static_cast<uint32_t>(y));
        for (int32_t x = 0; x < width; ++x) {
            if (o[x] == kSearchEdge)
                column_edges[x] = y;
            else if (y - column_edges[x] <= kNearDistance)
                o[x] = kSearchNearEdge;
        }
    }
    std::fill_n(column_edges, width, height - kFar);
    for (int32_t y = height - 1; y >= 0; --y) {
        uint8_t* o = out.row(static_cast<uint32_t>(y));
        for (int32_t x = 0; x < width; ++x) {
            if (o[x] == kSearchEdge)
                column_edges[x] = y;
            else if (column_edges[x] - y <= kNearDistance)
                o[x] = kSearchNearEdge;
        }
    }
}

} // namespace

const lib_deskew_plane& lib_deskew_prepare_search_image(lib_deskew_context& ctx)
{
    lib_deskew_compute_gradient(ctx.reduced, ctx.gradient);
    // The threshold is taken from the gradient just rebuilt and must be known before ctx.edge is
    // binarised with it.
    ctx.search_threshold = lib_deskew_select_thresholds(ctx, ctx.gradient).search;
    lib_deskew_binarise(ctx.gradient, ctx.search_threshold, ctx.edge);
    // Replaces the smoothed image with pixel classes and borrows scan_positions as the per-column
    // memory.
    mark_near_edges(ctx.edge, ctx.smoothed, ctx.scan_positions);
    return ctx.smoothed;
}

int64_t lib_deskew_slanted_line_score(const lib_deskew_plane& search, int32_t angle, uint32_t first_column)
{
    // Searches may probe past the limit; such an angle scores 0, which never beats another score,
    // and the slant table is not indexed beyond kLargestSkew.
    if (angle < -kLargestSkew || angle > kLargestSkew)
        return 0;
    const auto& slant = lib_deskew_get_tables().slanted_line[static_cast<size_t>(std::abs(angle) / kSlantedAngleStep)];
    const int32_t sign = angle < 0 ? -1 : 1;
    // The table holds row offsets for positive angles only; the sign mirrors them. The entry at
    // kSlabWidth is the rise over one whole slab.
    const int32_t full_slab = sign * slant[kSlabWidth];
    const int32_t top = kRegionRowInset;
    const int32_t bottom = static_cast<int32_t>(search.height) - kRegionRowInset;
    const int32_t last_column = static_cast<int32_t>(search.width) - kRegionColumnInset - 1;
    int64_t score = 0;
    for (int32_t start = top; start < bottom; ++start) {
        int32_t y0 = start;
        int32_t x = static_cast<int32_t>(first_column) + 1;
        bool left_region = false;
        while (x <= last_column && !left_region) {
            // Slabs end at multiples of 150 columns whatever the first column is. With a width of
            // 1000 the last column walked is 985, so the last slab covers 900 to 985.
            const int32_t slab_end = std::min((x / kSlabWidth + 1) * kSlabWidth, last_column + 1);
            for (int32_t step = 0; x < slab_end; ++x, ++step) {
                const int32_t row = y0 + sign * slant[static_cast<size_t>(step)];
                if (row < top || row >= bottom) {
                    // Leaving the region scores one point and ends the whole line; the flag is
                    // needed because the break only leaves the slab loop.
                    ++score;
                    left_region = true;
                    break;
                }
                const uint8_t pixel = search.row(static_cast<uint32_t>(row))[x];
                if (pixel == kSearchEdge) {
                    // Skips to the next slab, where the line goes on as if it had not met the
                    // edge.
                    x = slab_end;
                    break;
                }
                // Only pixels beside an edge score; far background adds nothing, so empty areas
                // favour no angle.
                score += pixel == kSearchNearEdge;
            }
            y0 += full_slab;
        }
    }
    return score;
}

int32_t lib_deskew_rate_peaks(const int64_t* curve, size_t count)
{
    // Reads 0 past the end, so a curve that is still rising at its last point has a peak there.
    auto at = [&](size_t i) { return i < count ? curve[i] : 0; };
    size_t peaks = 0;
    int64_t best = 0, second = 0;
    for (size_t i = 0; i < count; ++i) {
        // A peak rises from its left neighbour and is not exceeded by its right one. A plateau
        // counts once, at its first point: 3, 7, 7, 2 has one peak.
        const bool rise = i == 0 || at(i) - at(i - 1) >= 1;
        if (!rise || at(i + 1) > at(i))
            continue;
        if (peaks == 0 || at(i) > best) {
            // The old best is at least as high as the old second, so it takes second place. Peaks
            // of 300, 420 and 360 end with best 420 and second 360, a lead of 60 and thus a clear
            // peak; with 370 the lead of 50 would give 0.
            second = peaks == 0 ? 0 : best;
            best = at(i);
        } else
            second = std::max(second, at(i));
        ++peaks;
    }
    if (peaks == 1)
        return kOnePeak;
    if (peaks >= 2 && best - second >= kClearPeakLead)
        return kClearPeak;
    return 0;
}

lib_deskew_search_result lib_deskew_coarse_search(const lib_deskew_plane& search)
{
    std::array<int64_t, kCoarseAngles> scores{};
    size_t best = 0;
    for (size_t i = 0; i < kCoarseAngles; ++i) {
        scores[i] = lib_deskew_slanted_line_score(search, -kLargestSkew + static_cast<int32_t>(i) * kCoarseStep,
                                                  kCoarseFirstColumn);
        // The strict comparison leaves a tie with the lower angle.
        if (scores[i] > scores[best])
            best = i;
    }
    lib_deskew_search_result result;
    result.confidence = lib_deskew_rate_peaks(scores.data(), scores.size());
    // An unclear curve returns angle 0 and skips the refinement.
    if (result.confidence == 0)
        return result;
    int32_t angle = -kLargestSkew + static_cast<int32_t>(best) * kCoarseStep;
    int64_t score = scores[best];
    // Each step moves the angle at most once, and only for a better score. From 400, if 500 wins,
    // then neither 550 nor 450, then 525, then neither 540 nor 510, the result is 525. The
    // confidence stays that of the coarse curve.
    for (int32_t step : kRefinementSteps) {
        const int64_t up = lib_deskew_slanted_line_score(search, angle + step, kCoarseFirstColumn);
        if (up > score) {
            angle += step;
            score = up;
            continue; // one step back down is where it came from
        }
        const int64_t down = lib_deskew_slanted_line_score(search, angle - step, kCoarseFirstColumn);
        if (down > score) {
            angle -= step;
            score = down;
        }
    }
    result.angle = angle;
    return result;
}

lib_deskew_search_result lib_deskew_fine_search(const lib_deskew_plane& search, int32_t low, int32_t high)
{
    std::array<int64_t, kFineAngles> scores{};
    const int32_t first = low - kFineMargin;
    size_t count = 0, best = 0;
    // A range of -150 to 50 is probed from -250 to 150 in 21 angles. The array limit ends the scan
    // after 151 angles, 3000 hundredths above the first.
    for (int32_t angle = first; angle <= high + kFineMargin && count < kFineAngles; angle += kFineStep, ++count) {
        scores[count] = lib_deskew_slanted_line_score(search, angle, kFineFirstColumn);
        if (scores[count] > scores[best])
            best = count;
    }
    lib_deskew_search_result result;
    // The whole array is rated; entries behind the last probed angle are 0 and never rise, so they
    // add no peak.
    result.confidence = lib_deskew_rate_peaks(scores.data(), scores.size());
    // Unlike in the coarse search, the angle is set even when the confidence is 0, so the
    // confidence has to be looked at first.
    result.angle = first + kFineStep * static_cast<int32_t>(best);
    return result;
}
