// Reduction and smoothing use integer kernels scaled by 2^20, applied separably: each input row is
// summed once along the row and the row sums are combined down the columns from a small ring.
// The edge threshold is chosen where the outline that the first edges trace from a side of the page
// is smoothest; a page whose gradient never settles into an outline gives a low, noisy threshold.
#include "Deskew/lib_deskew_preprocess.h"

#include "Deskew/lib_deskew_tables.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Kernel weights are integers in units of 1/2^20, so a filtered value is recovered by shifting
// right by this amount.
constexpr int32_t kKernelShift = 20;
// The reduction kernel: taps 1 and 5 are 0, the kernel is symmetric.
constexpr int32_t kReductionOuter = -23448; // taps 0 and 6
// With the centre, the five non-zero taps add up to 1048574, two short of 2^20. Both reduction
// passes round down, so a flat area loses one level in each: 255 becomes 254 along the row and 253
// down the columns.
constexpr int32_t kReductionInner = 287043; // taps 2 and 4
constexpr int32_t kReductionCentre = 521384;
// The smoothing kernel, symmetric.
constexpr uint64_t kSmoothingOuter = 151434;
// The smoothing taps add up to 1048575, so a row sum of bytes is at most 255 x 1048575 = 267386625
// and fits in 32 bits without an intermediate shift.
constexpr uint64_t kSmoothingInner = 236026;
constexpr uint64_t kSmoothingCentre = 273655;
// Smoothing leaves the row sums scaled, so the scale of both passes, 2^40, is removed in one step
// at the end.
constexpr int32_t kSmoothingShift = 2 * kKernelShift;
constexpr uint32_t kGradientClearedRows = 5;
constexpr uint32_t kBrightest = 255;

// A position outside 0..extent-1 mirrored back: -x is x, extent + d is extent - 2 - d.
int32_t mirror(int32_t position, int32_t extent)
{
    // With an extent of 100, -3 becomes 3 and 102 becomes 96; the border pixel itself is not
    // repeated.
    if (position < 0)
        position = -position;
    if (position >= extent)
        position = 2 * extent - position - 2;
    // Needed when the extent is shorter than the kernel's reach: position 4 in an extent of 2
    // mirrors to -2, and the clamp brings it to 0.
    return std::clamp(position, 0, extent - 1);
}

// The distance in bytes between neighbouring pixels of a row. Callers read just the byte at the
// start of each pixel, so an input of three or four bytes per pixel is represented by its first
// channel.
uint32_t pixel_bytes(uint32_t mode)
{
    switch (mode) {
    case LIB_DESKEW_MODE_COLOUR:
        return 3;
    case LIB_DESKEW_MODE_FOUR:
        return 4;
    default:
        return 1;
    }
}

// The negative outer taps make the reduction undershoot and overshoot beside sharp edges; a plain
// cast would wrap such a value to the opposite end of the grey scale.
uint8_t clamp_to_byte(int32_t value)
{
    return static_cast<uint8_t>(std::clamp(value, 0, static_cast<int32_t>(kBrightest)));
}

// One input row summed with the reduction kernel at every working column.
void sum_reduction_row(const lib_deskew_context& ctx, const uint8_t* row, int32_t* sums)
{
    // The offsets are already mirrored and multiplied by the pixel size, so this loop needs no
    // border test.
    const uint32_t* taps = ctx.reduction_columns;
    for (uint32_t x = 0; x < ctx.geometry.width; ++x, taps += kReductionNonZeroTaps) {
        const int32_t outer = row[taps[0]] + row[taps[4]];
        const int32_t inner = row[taps[1]] + row[taps[3]];
        // A sum can run from -12 to 266 and is stored unclamped. Shifting here, before the column
        // pass multiplies by the taps again, keeps that pass within 32 bits.
        sums[x] = (kReductionOuter * outer + kReductionInner * inner + kReductionCentre * row[taps[2]]) >> kKernelShift;
    }
}

} // namespace

// Working pixel (x, y) is centred on input pixel (x * factor, y * factor). Rows are mirrored at
// band_rows, not at the input's height, so input rows beyond the band do not influence the result.
void lib_deskew_reduce(lib_deskew_context& ctx, const lib_deskew_image_block& input)
{
    const lib_deskew_geometry& geometry = ctx.geometry;
    const int32_t factor = static_cast<int32_t>(geometry.factor);
    const int32_t columns = static_cast<int32_t>(input.u32_width);
    const int32_t rows = static_cast<int32_t>(geometry.band_rows);
    const uint32_t step = pixel_bytes(input.u32_mode);

    // Byte offsets, within an input row, of the non-zero taps of every working column.
    constexpr std::array<int32_t, kReductionNonZeroTaps> tap_offsets = {-3, -1, 0, 1, 3};
    // The column taps are the same for every row, so they are worked out once here and reused by
    // sum_reduction_row.
    uint32_t* taps = ctx.reduction_columns;
    for (uint32_t x = 0; x < geometry.width; ++x)
        for (int32_t offset : tap_offsets)
            *taps++ = static_cast<uint32_t>(mirror(static_cast<int32_t>(x) * factor + offset, columns)) * step;

    // Slots must start out empty: a row number left from an earlier image would match and its old
    // sums would be taken for this one's.
    for (uint32_t slot = 0; slot < kReductionTaps; ++slot)
        ctx.reduction_ring_rows[slot] = -1;
    // Gives the sums of input row y, computing them only when its slot holds another row. The
    // pointer stays valid until a row with the same remainder is requested.
    auto row_sums = [&](int32_t y) {
        const uint32_t slot = static_cast<uint32_t>(y) % kReductionTaps;
        int32_t* sums = ctx.reduction_ring + static_cast<size_t>(slot) * geometry.width;
        if (ctx.reduction_ring_rows[slot] != y) {
            sum_reduction_row(ctx, input.pu8_data + static_cast<size_t>(y) * input.u32_bytes_per_line, sums);
            ctx.reduction_ring_rows[slot] = y;
        }
        return static_cast<const int32_t*>(sums);
    };

    for (uint32_t y = 0; y < geometry.height; ++y) {
        const int32_t centre = static_cast<int32_t>(y) * factor;
        // All five pointers are in use at once, so their rows must fall in different slots unless
        // they are the same row. They lie within three rows of the centre, and mirroring folds
        // outside rows back into that span.
        const int32_t* outer_a = row_sums(mirror(centre - 3, rows));
        const int32_t* inner_a = row_sums(mirror(centre - 1, rows));
        const int32_t* middle = row_sums(mirror(centre, rows));
        const int32_t* inner_b = row_sums(mirror(centre + 1, rows));
        const int32_t* outer_b = row_sums(mirror(centre + 3, rows));
        uint8_t* out = ctx.reduced.row(y);
        for (uint32_t x = 0; x < geometry.width; ++x) {
            const int32_t sum = kReductionOuter * (outer_a[x] + outer_b[x]) +
                                kReductionInner * (inner_a[x] + inner_b[x]) + kReductionCentre * middle[x];
            out[x] = clamp_to_byte(sum >> kKernelShift);
        }
    }
}

void lib_deskew_copy_band(lib_deskew_context& ctx, const lib_deskew_image_block& band)
{
    const uint32_t step = pixel_bytes(band.u32_mode);
    for (uint32_t y = 0; y < ctx.geometry.height; ++y) {
        const uint8_t* in = band.pu8_data + static_cast<size_t>(y) * band.u32_bytes_per_line;
        uint8_t* out = ctx.reduced.row(y);
        for (uint32_t x = 0; x < ctx.geometry.width; ++x)
            out[x] = in[static_cast<size_t>(x) * step];
    }
}

// Works in a single sweep: a row can be smoothed once the two rows below it have been summed, so
// output trails input by two rows and the ring needs to hold only the rows under the kernel.
void lib_deskew_smooth(lib_deskew_context& ctx)
{
    const int32_t width = static_cast<int32_t>(ctx.geometry.width);
    const int32_t height = static_cast<int32_t>(ctx.geometry.height);
    auto ring_row = [&](int32_t y) {
        return ctx.smoothing_ring + static_cast<size_t>(static_cast<uint32_t>(y) % kSmoothingTaps) * width;
    };
    auto sum_row = [&](int32_t y) {
        const uint8_t* in = ctx.reduced.row(static_cast<uint32_t>(y));
        uint32_t* sums = ring_row(y);
        auto at = [&](int32_t x) { return static_cast<uint32_t>(in[mirror(x, width)]); };
        for (int32_t x = 0; x < width; ++x) {
            // Away from the left and right borders the neighbours are read directly; only the two
            // columns at each end pay for mirroring.
            const bool inside = x >= 2 && x + 2 < width;
            const uint32_t outer = inside ? in[x - 2] + in[x + 2] : at(x - 2) + at(x + 2);
            const uint32_t inner = inside ? in[x - 1] + in[x + 1] : at(x - 1) + at(x + 1);
            sums[x] =
                static_cast<uint32_t>(kSmoothingOuter * outer + kSmoothingInner * inner + kSmoothingCentre * in[x]);
        }
    };
    auto smooth_row = [&](int32_t y) {
        const uint32_t* a = ring_row(mirror(y - 2, height));
        const uint32_t* b = ring_row(mirror(y - 1, height));
        const uint32_t* c = ring_row(y);
        const uint32_t* d = ring_row(mirror(y + 1, height));
        const uint32_t* e = ring_row(mirror(y + 2, height));
        uint8_t* out = ctx.smoothed.row(static_cast<uint32_t>(y));
        for (int32_t x = 0; x < width; ++x) {
            const uint64_t sum = kSmoothingOuter * (uint64_t{a[x]} + e[x]) + kSmoothingInner * (uint64_t{b[x]} + d[x]) +
                                 kSmoothingCentre * c[x];
            // Adding a whole unit before the shift rounds any non-zero sum up past its truncated
            // value, which makes up for taps that fall just short of 2^20: a flat 255 gives
            // 255.9995 and stays 255. Zero is kept apart because it would otherwise become 1.
            const uint64_t value = sum == 0 ? 0 : (sum + (uint64_t{1} << kSmoothingShift)) >> kSmoothingShift;
            out[x] = static_cast<uint8_t>(std::min<uint64_t>(value, kBrightest));
        }
    };
    for (int32_t y = 0; y < height; ++y) {
        sum_row(y);
        // Row y - 2 needs rows y - 4 to y, and the next sum_row overwrites the oldest of them, so
        // smoothing cannot be put off any further.
        if (y >= 2)
            smooth_row(y - 2);
    }
    // The last two rows have no rows below to wait for; their missing neighbours are mirrored to
    // rows still in the ring. With a height of one or two this loop does all the smoothing.
    for (int32_t y = std::max(0, height - 2); y < height; ++y)
        smooth_row(y);
}

// Sobel differences divided by four, so a straight vertical step of 40 levels gives gx = 40, gy =
// 0 and a squared length of 1600. The root comes from a table, and the squared length is capped to
// its last index.
void lib_deskew_compute_gradient(const lib_deskew_plane& source, const lib_deskew_plane& gradient)
{
    const auto& square_root = lib_deskew_get_tables().square_root;
    const uint32_t width = source.width;
    const uint32_t height = source.height;
    // The cleared rows can produce no edge, and starting below them also means that row y - 1
    // exists. The minimum covers images of fewer rows.
    for (uint32_t y = 0; y < std::min(height, kGradientClearedRows); ++y)
        std::fill_n(gradient.row(y), width, uint8_t{0});
    for (uint32_t y = kGradientClearedRows; y < height; ++y) {
        const uint8_t* a = source.row(y - 1);
        const uint8_t* b = source.row(y);
        const uint8_t* c = source.row(std::min(y + 1, height - 1));
        uint8_t* out = gradient.row(y);
        for (uint32_t x = 0; x < width; ++x) {
            // At the borders the outermost column, and above the last row, stands in for the
            // missing neighbour.
            const uint32_t left = x == 0 ? 0 : x - 1;
            const uint32_t right = x + 1 == width ? x : x + 1;
            const int32_t gx = ((a[right] + 2 * b[right] + c[right]) - (a[left] + 2 * b[left] + c[left])) >> 2;
            const int32_t gy = ((c[left] + 2 * c[x] + c[right]) - (a[left] + 2 * a[x] + a[right])) >> 2;
            const uint32_t squared = static_cast<uint32_t>(gx * gx + gy * gy);
            out[x] = square_root[std::min(squared, kLargestSquaredGradient)];
        }
    }
}

namespace {

constexpr uint32_t kThresholdLevels = 20;
constexpr uint32_t kFirstCandidateLevel = 2;
constexpr int64_t kRoughnessCut = 20001;
constexpr uint32_t kHighLevel = 18;           // a chosen level this high is checked for curvature
constexpr uint32_t kAlternativeCandidate = 6; // T2 takes the sixth candidate
constexpr int32_t kHitComparisonLines = 5;
constexpr uint32_t kTopScanInset = 20;
constexpr uint32_t kSideScanInset = 3;
constexpr int64_t kCurvaturePercent = 100;
// Edge points are searched from a side up to a share of the page, in tenths.
constexpr int32_t kFarReach = 8, kNearReach = 2, kTenths = 10;
// The bottom strip whose edges are skipped: below (H x 198 + 100) / 200, the last hundredth.
constexpr int32_t kBottomStripNumerator = 198, kBottomStripRounding = 100, kBottomStripDivisor = 200;

// One side's lines, each scanned from its start inward: position k of line i is pixel(i, k).
struct side_scan
{
    // Borrowed: the plane must outlive the scan.
    const lib_deskew_plane* gradient;
    uint32_t lines;
    uint32_t length;
    uint32_t first_line;
    uint32_t first_position;
    enum class direction
    {
        down,
        right,
        left
    } walk;

    // For the downward walk a line is a column, for the other two a row. Nothing is checked here;
    // callers keep line below lines and k below length, which also keeps the leftward walk inside
    // the inset.
    uint8_t pixel(uint32_t line, uint32_t k) const
    {
        const uint32_t l = first_line + line;
        switch (walk) {
        case direction::down:
            return gradient->row(first_position + k)[l];
        case direction::right:
            return gradient->row(l)[first_position + k];
        case direction::left:
            return gradient->row(l)[first_position - k];
        }
        return 0;
    }
};

// The spread (the sum of squared deviations from their mean) of the differences between the hits
// five lines apart, within runs of lines whose consecutive hits differ by at most one pixel.
int64_t outline_roughness(const int32_t* hits, uint32_t lines, int32_t no_hit)
{
    int64_t n = 0, sum = 0, sum_of_squares = 0;
    uint32_t run_start = 0;
    for (uint32_t i = 0; i < lines; ++i) {
        // A line without a hit ends the run, so hits on either side of a hole are not compared.
        if (hits[i] == no_hit) {
            run_start = i + 1;
            continue;
        }
        if (i > run_start && std::abs(hits[i] - hits[i - 1]) > 1)
            run_start = i;
        // A run gives its first comparison at its sixth line. Hits 10, 10, 11, 11, 12, 12 give one
        // difference, 2. A steadily tilted outline has nearly equal differences and so scores low
        // whatever its slope.
        if (i >= run_start + kHitComparisonLines) {
            const int64_t d = std::abs(hits[i] - hits[i - kHitComparisonLines]);
            ++n;
            sum += d;
            sum_of_squares += d * d;
        }
    }
    // Differences 0, 1, 1, 2 give (4 x 6 - 4 x 4) / 4 = 2. An outline with no run long enough to
    // compare also scores 0, the same as a perfectly even one.
    return n == 0 ? 0 : (n * sum_of_squares - sum * sum) / n;
}

struct side_levels
{
    bool found = false;
    uint32_t level = 0;       // for the edge image
    uint32_t alternative = 0; // for the projection search
};

using roughness_curve = std::array<int64_t, kThresholdLevels>;

// The levels at which the curve has a local extreme (minimum, or maximum when `maxima`), level 19
// being its own right-hand neighbour.
uint32_t find_candidates(const roughness_curve& curve, bool maxima, std::array<uint32_t, kThresholdLevels>& out)
{
    uint32_t count = 0;
    for (uint32_t j = kFirstCandidateLevel; j < kThresholdLevels; ++j) {
        // Negating the curve turns a minimum into a maximum, so one test serves both searches.
        const int64_t here = maxima ? curve[j] : -curve[j];
        const int64_t before = maxima ? curve[j - 1] : -curve[j - 1];
        const uint32_t next_level = std::min(j + 1, kThresholdLevels - 1);
        const int64_t after = maxima ? curve[next_level] : -curve[next_level];
        // Equal neighbours count, so each level inside a plateau is a candidate: a curve that is
        // zero throughout yields all of levels 2 to 19.
        if (here >= before && here >= after)
            out[count++] = j;
    }
    return count;
}

// The candidate where the curve bends least, relative to its height there.
uint32_t flattest_candidate(const roughness_curve& curve, const std::array<uint32_t, kThresholdLevels>& candidates,
                            uint32_t count)
{
    uint32_t best = candidates[0];
    int64_t best_ratio = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t c = candidates[i];
        const int64_t before = curve[c - 1], here = curve[c], after = curve[std::min(c + 1, kThresholdLevels - 1)];
        // The curve can be zero, so the divisor is kept at one or more.
        const int64_t divisor = std::max<int64_t>(1, std::min({before, here, after}));
        // For heights 400, 380, 400 the ratio is (20 + 20) x 100 / 380 = 10.
        const int64_t ratio = (std::abs(here - after) + std::abs(before - here)) * kCurvaturePercent / divisor;
        // The strict comparison keeps the lowest level among equals.
        if (i == 0 || ratio < best_ratio) {
            best = c;
            best_ratio = ratio;
        }
    }
    return best;
}

// Builds the roughness of this side's outline at each level, then picks levels from the curve's
// extremes. The caller's positions buffer must hold one entry per line; its old content is
// discarded.
side_levels select_side_levels(const side_scan& scan, int32_t* positions)
{
    const int32_t no_hit = static_cast<int32_t>(scan.length);
    std::fill_n(positions, scan.lines, 0);
    roughness_curve curve{};
    for (uint32_t level = 0; level < kThresholdLevels; ++level) {
        for (uint32_t line = 0; line < scan.lines; ++line) {
            // The first pixel above a level can only move inward as the level rises, so each scan
            // resumes where the last one stopped. Gradients 0, 2, 7, 30 stop at k = 1 for levels 0
            // and 1, at 2 for levels 2 to 6, and at 3 from level 7 on.
            uint32_t k = static_cast<uint32_t>(positions[line]);
            while (k < scan.length && scan.pixel(line, k) <= level)
                ++k;
            positions[line] = static_cast<int32_t>(k);
        }
        curve[level] = outline_roughness(positions, scan.lines, no_hit);
    }
    // The first level at or over the cut keeps its value and everything after it becomes zero. The
    // zeroed tail counts as minima: a cut at level 0 makes level 2 the first candidate.
    bool cut = false;
    for (uint32_t level = 0; level < kThresholdLevels; ++level) {
        if (cut)
            curve[level] = 0;
        else if (curve[level] >= kRoughnessCut)
            cut = true;
    }

    std::array<uint32_t, kThresholdLevels> candidates{};
    uint32_t count = find_candidates(curve, false, candidates);
    // A curve that climbs at every step has no minimum; its top, level 19, is then found as a
    // maximum.
    if (count == 0)
        count = find_candidates(curve, true, candidates);
    if (count == 0)
        return {};
    // After a cut the later candidates may come from the zeroed tail, so the first is taken for
    // both levels.
    const bool first = count == 1 || cut;
    side_levels levels;
    levels.found = true;
    // Without a cut, a blank side has candidates 2 to 19: the edge level is the second, 3, and the
    // alternative the sixth, 7.
    levels.level = first ? candidates[0] : candidates[1];
    if (levels.level >= kHighLevel && count >= 2)
        levels.level = flattest_candidate(curve, candidates, count);
    // With fewer than six candidates the last one is used.
    levels.alternative = first ? candidates[0] : candidates[std::min(count, kAlternativeCandidate) - 1];
    return levels;
}

} // namespace

// Scans from the top, left and right; the bottom has no say. The scans share one positions buffer,
// which works because select_side_levels finishes with it before returning.
lib_deskew_thresholds lib_deskew_select_thresholds(lib_deskew_context& ctx, const lib_deskew_plane& gradient)
{
    const uint32_t width = gradient.width, height = gradient.height;
    lib_deskew_thresholds thresholds;
    // Lines and scan lengths run from an inset at one end to the same inset at the other, inclusive.
    auto between_insets = [](uint32_t extent, uint32_t inset) { return extent > 2 * inset ? extent - 2 * inset : 0; };
    // A width of 100 gives 60 lines, columns 20 to 79. An extent of twice the inset or less gives
    // zero, so no pixel is read.
    const uint32_t top_lines = between_insets(width, kTopScanInset);
    const uint32_t top_length = between_insets(height, kTopScanInset);
    const uint32_t side_lines = between_insets(height, kSideScanInset);
    const uint32_t side_length = between_insets(width, kSideScanInset);
    const side_scan scans[] = {
        {&gradient, top_lines, top_length, kTopScanInset, kTopScanInset, side_scan::direction::down},
        {&gradient, side_lines, side_length, kSideScanInset, kSideScanInset, side_scan::direction::right},
        {&gradient, side_lines, side_length, kSideScanInset, width - 1 - kSideScanInset, side_scan::direction::left},
    };
    for (const side_scan& scan : scans) {
        const side_levels levels = select_side_levels(scan, ctx.scan_positions);
        if (!levels.found)
            continue;
        // The strictest side wins: levels 4, 9 and 6 give 9.
        thresholds.edge = std::max(thresholds.edge, levels.level);
        thresholds.search = std::max(thresholds.search, levels.alternative);
    }
    return thresholds;
}

// The comparison is strict, as in the scan of select_side_levels, so the first edge pixel on a
// line is where that scan stopped for the same level.
void lib_deskew_binarise(const lib_deskew_plane& gradient, uint32_t threshold, const lib_deskew_plane& out)
{
    for (uint32_t y = 0; y < gradient.height; ++y) {
        const uint8_t* in = gradient.row(y);
        uint8_t* o = out.row(y);
        for (uint32_t x = 0; x < gradient.width; ++x)
            o[x] = in[x] > threshold ? kEdgePixel : kBackgroundPixel;
    }
}

// Records the first edge pixel met from each side. A row adds at most one point to the left and
// right lists and a column at most one to the top and bottom lists, so these need room for height
// and width points; add does not check.
void lib_deskew_find_edge_points(lib_deskew_context& ctx)
{
    const lib_deskew_plane& edge = ctx.edge;
    const int32_t width = static_cast<int32_t>(edge.width);
    const int32_t height = static_cast<int32_t>(edge.height);
    const lib_deskew_margins& m = ctx.margins;
    auto add = [&](lib_deskew_side side, int32_t x, int32_t y) {
        lib_deskew_point_list& list = ctx.sides[side];
        list.points[list.count++] = {static_cast<uint32_t>(x), static_cast<uint32_t>(y)};
    };
    auto is_edge = [&](int32_t x, int32_t y) { return edge.row(static_cast<uint32_t>(y))[x] == kEdgePixel; };
    // Cleared before the early return for a top band, so that the sides it leaves out are empty
    // and not left from an earlier image.
    for (auto& side : ctx.sides)
        side.count = 0;
    ctx.bottom_skipped = 0;

    if (!ctx.top_band) {
        // Opposite scans overlap in the middle: at a width of 1000 the left one stops before
        // column 800 and the right one goes down to column 200.
        const int32_t left_end = width * kFarReach / kTenths;
        const int32_t right_end = width * kNearReach / kTenths;
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = static_cast<int32_t>(m.left); x < left_end; ++x)
                if (is_edge(x, y)) {
                    add(LIB_DESKEW_LEFT, x, y);
                    break;
                }
            for (int32_t x = width - static_cast<int32_t>(m.right) - 1; x >= right_end; --x)
                if (is_edge(x, y)) {
                    add(LIB_DESKEW_RIGHT, x, y);
                    break;
                }
        }
    }
    const int32_t top_end = height * kFarReach / kTenths;
    for (int32_t x = static_cast<int32_t>(m.left); x < width; ++x)
        for (int32_t y = static_cast<int32_t>(m.top); y < top_end; ++y)
            if (is_edge(x, y)) {
                add(LIB_DESKEW_TOP, x, y);
                break;
            }
    if (ctx.top_band)
        return;
    // The last hundredth of the page is often the scanner's own border: edges there are skipped.
    const int32_t skip_from =
        (height * kBottomStripNumerator + kBottomStripRounding) / kBottomStripDivisor - static_cast<int32_t>(m.bottom);
    // At a height of 1000 without a margin, skipping starts at (198000 + 100) / 200 = 990. A
    // bottom margin of 20 moves both the start of the scan and the strip up, to rows 970 to 979.
    const int32_t bottom_end = height * kNearReach / kTenths;
    for (int32_t x = static_cast<int32_t>(m.left); x < width; ++x)
        for (int32_t y = height - static_cast<int32_t>(m.bottom) - 1; y >= bottom_end; --y) {
            if (!is_edge(x, y))
                continue;
            if (y >= skip_from) {
                // Counts pixels, not columns, and the scan goes on upward, so a column with edges
                // in the strip can still give a point above it.
                ++ctx.bottom_skipped;
                continue;
            }
            add(LIB_DESKEW_BOTTOM, x, y);
            break;
        }
}

// Runs the stages in their required order, since each reads the plane or threshold left in the
// context by the one before.
void lib_deskew_preprocess(lib_deskew_context& ctx, const lib_deskew_image_block& input,
                           const lib_deskew_image_block* band)
{
    // A separate band is used only when no reduction is needed, and only if it has pixels;
    // otherwise the input itself supplies the rows.
    if (ctx.geometry.reduce)
        lib_deskew_reduce(ctx, input);
    else
        lib_deskew_copy_band(ctx, band != nullptr && band->pu8_data != nullptr ? *band : input);
    lib_deskew_smooth(ctx);
    lib_deskew_compute_gradient(ctx.smoothed, ctx.gradient);
    const lib_deskew_thresholds thresholds = lib_deskew_select_thresholds(ctx, ctx.gradient);
    ctx.edge_threshold = thresholds.edge;
    // Only stored here; the edge image below is made with the other threshold.
    ctx.search_threshold = thresholds.search;
    lib_deskew_binarise(ctx.gradient, ctx.edge_threshold, ctx.edge);
    lib_deskew_find_edge_points(ctx);
}
