// Lines of text inside a large picture region. The region's edge pixels are projected along lines
// that follow the page's dominant direction, once across the rows and once across the columns.
// Text shows in a profile as many short dense runs (the lines) with gaps of a steady length between
// them, and as a profile that changes strongly from one line to the next (periodicity). The two
// profiles must agree on which of them is the stronger; photos rarely give more than four dense
// runs. A score of at least 0.1 means text.
#include "pagetype/page_type_analyzer.h"

#include <algorithm>
#include <cmath>

namespace pagetype {
namespace {

constexpr double kTextScore = 0.1;
constexpr double kTextScoreSpan = 0.19999999999999998;
constexpr double kLeastTextShare = 0.05;
constexpr double kLineInches = 0.05;   // longest dense run, and shortest gap
constexpr double kPeriodInches = 0.25; // longest lag of the periodicity
constexpr double kLagBonus = 0.0004;
constexpr int kFewestDenseRuns = 5;
constexpr double kBorderlineLow = 0.09;
constexpr double kBorderlineHigh = 0.11;
constexpr double kRunBonus = 0.0001, kLargestRunBonus = 0.001;
constexpr int kFewestGaps = 10;
constexpr double kGapBonus = 0.0005, kLargestGapBonus = 0.0075;
constexpr int kUsualGap = 10; // hundredths of an inch
constexpr double kUsualGapBonus = 0.005, kGapDeviationCost = 0.0005;
constexpr double kStrongPeriodicity = 1.6;
constexpr double kPeriodicityBonus = 0.001;
constexpr double kUpperLowFraction = 0.5;
constexpr double kUpperHighFraction = 1 + 1e-6;

int line_length()
{
    return std::max(1, static_cast<int>(round_half_away(kNominalResolution * kLineInches)));
}

// Smallest and largest of value(x, y) over the outline's corners.
template <typename Value>
void outline_extent(const page_region& region, Value value, double& smallest, double& largest)
{
    smallest = largest = value(region.outline_x[0], region.outline_y[0]);
    for (size_t i = 1; i < region.outline_x.size(); ++i) {
        const double v = value(region.outline_x[i], region.outline_y[i]);
        smallest = std::min(smallest, v);
        largest = std::max(largest, v);
    }
}

// Walks the region's pixels and adds each to the profile line `line(x, y)` (box coordinates).
template <typename Line>
std::vector<profile_line> build_profile(const page_region& region, int count, const label_mask& edges, Line line)
{
    std::vector<profile_line> profile(static_cast<size_t>(count));
    const blob_spans& spans = region.spans;
    for (int y = spans.top; y < spans.bottom; ++y) {
        const uint8_t* edge_row = edges.row(y);
        const int32_t* end = spans.row_end(y);
        for (const int32_t* c = spans.row_begin(y); c + 1 < end; c += 2) {
            for (int x = c[0]; x < c[1]; ++x) {
                const int j = line(x - region.left, y - region.top);
                if (j < 0 || j >= count)
                    continue;
                profile_line& entry = profile[static_cast<size_t>(j)];
                ++entry.region_pixels;
                entry.ink += edge_row[x] == kInk;
            }
        }
    }
    return profile;
}

struct histogram_part
{
    double count = 0;
    double mean = 0;
    double spread = 0;
};

// Running sums of a histogram of line ink counts: entry i covers bins 0 .. i - 1. They are exact
// integers, so every part's count, mean and spread come from two entries.
struct histogram_moments
{
    std::vector<uint64_t> counts, sums, squares;

    explicit histogram_moments(const std::vector<uint32_t>& histogram)
        : counts(histogram.size() + 1, 0), sums(histogram.size() + 1, 0), squares(histogram.size() + 1, 0)
    {
        for (size_t i = 0; i < histogram.size(); ++i) {
            counts[i + 1] = counts[i] + histogram[i];
            sums[i + 1] = sums[i] + uint64_t{histogram[i]} * i;
            squares[i + 1] = squares[i] + uint64_t{histogram[i]} * i * i;
        }
    }
    int bins() const { return static_cast<int>(counts.size()) - 1; }
};

// Count, mean bin and spread (population standard deviation over the square root of the count)
// of bins [from, to). An empty part has spread 2 n, a single count spread n (n bins in all).
histogram_part spread_of_bins(const histogram_moments& moments, int from, int to)
{
    const double n = moments.bins();
    histogram_part part;
    const auto f = static_cast<size_t>(from), t = static_cast<size_t>(to);
    part.count = static_cast<double>(moments.counts[t] - moments.counts[f]);
    if (part.count <= 0) {
        part.spread = 2 * n;
        return part;
    }
    part.mean = static_cast<double>(moments.sums[t] - moments.sums[f]) / part.count;
    if (part.count == 1) {
        part.spread = n;
        return part;
    }
    const double mean_square = static_cast<double>(moments.squares[t] - moments.squares[f]) / part.count;
    part.spread = std::sqrt(std::max(0.0, mean_square - part.mean * part.mean)) / std::sqrt(part.count);
    return part;
}

histogram_part histogram_upper_spread(const histogram_moments& moments, int level)
{
    return spread_of_bins(moments, level, moments.bins());
}

histogram_part histogram_lower_spread(const histogram_moments& moments, int level)
{
    return spread_of_bins(moments, 0, level);
}

// The split of the ink counts into dense and sparse lines: the level, in the upper part of the
// range, at which the two parts are tightest for the distance between their means.
int profile_threshold(const std::vector<uint32_t>& histogram, double low_fraction, double high_fraction)
{
    const histogram_moments moments(histogram);
    const int n = moments.bins();
    int level = std::max(0, static_cast<int>(round_half_away(n * low_fraction)));
    const int last = std::min(static_cast<int>(round_half_away(n * high_fraction)), n) - 1;
    double best = 2.0 * n;
    for (int k = level; k <= last; ++k) {
        const histogram_part upper = histogram_upper_spread(moments, k);
        const histogram_part lower = histogram_lower_spread(moments, k);
        if (upper.mean - 1e-6 < lower.mean)
            continue;
        const double cost = (upper.spread + lower.spread) * 0.5 / (upper.mean - lower.mean);
        if (cost < best) {
            best = cost;
            level = k;
        }
    }
    return level;
}

int histogram_third_quantile(const std::vector<uint32_t>& histogram)
{
    uint64_t total = 0;
    for (uint32_t count : histogram)
        total += count;
    const int n = static_cast<int>(histogram.size());
    if (total == 0)
        return (n + 1) / 2;
    const uint64_t third = (total + 1) / 3;
    uint64_t sum = 0;
    for (int i = 0; i < n; ++i) {
        sum += histogram[static_cast<size_t>(i)];
        if (sum >= third)
            return i;
    }
    return n - 1;
}

// Calls visit(length) for every maximal run of lines whose ink count satisfies `member`.
template <typename Member, typename Visit>
void for_each_line_run(const std::vector<profile_line>& profile, Member member, Visit visit)
{
    size_t i = 0;
    while (i < profile.size()) {
        while (i < profile.size() && !member(profile[i].ink))
            ++i;
        const size_t start = i;
        while (i < profile.size() && member(profile[i].ink))
            ++i;
        if (start < i)
            visit(static_cast<int>(i - start));
    }
}

int count_dense_runs(const std::vector<profile_line>& profile, int level)
{
    int runs = 0;
    for_each_line_run(
        profile, [level](int ink) { return ink >= level; }, [&](int length) { runs += length <= line_length(); });
    return runs;
}

void measure_gaps(const std::vector<profile_line>& profile, int upper, int lower, int& gaps, int& gap_length)
{
    gaps = gap_length = 0;
    std::vector<int> lengths; // lengths[L] = number of gaps L lines long
    for_each_line_run(
        profile, [&](int ink) { return ink >= lower && ink < upper; },
        [&](int length) {
            if (length <= line_length())
                return;
            if (lengths.size() <= static_cast<size_t>(length))
                lengths.resize(static_cast<size_t>(length) + 1, 0);
            ++lengths[static_cast<size_t>(length)];
        });
    if (lengths.empty())
        return;
    const int longest = static_cast<int>(lengths.size()) - 1;
    int best_sum = -1, best_window = 1;
    for (int window = 1; window <= longest; ++window) {
        int sum = 0;
        for (int length = (window + 1) / 2; length <= window; ++length)
            sum += lengths[static_cast<size_t>(length)];
        if (sum > best_sum) {
            best_sum = sum;
            best_window = window;
        }
    }
    gaps = best_sum;
    int cumulative = 0;
    for (int length = (best_window + 1) / 2; length <= best_window; ++length) {
        cumulative += lengths[static_cast<size_t>(length)];
        if (cumulative >= (gaps + 1) / 2) {
            gap_length = hundredths_of_inch(length);
            return;
        }
    }
}

double profile_periodicity(const std::vector<profile_line>& profile)
{
    int widest = 0;
    for (const profile_line& line : profile)
        widest = std::max(widest, line.region_pixels);
    if (widest < 1)
        return 0.0;
    const int longest_lag = static_cast<int>(round_half_away(kNominalResolution * kPeriodInches));
    const int count = static_cast<int>(profile.size());
    double best = -1;
    int best_lag = 0;
    for (int lag = 0; lag <= longest_lag && lag < count; ++lag) {
        double sum = 0;
        for (int i = 0; i + lag < count; ++i) {
            sum += std::abs(profile[static_cast<size_t>(i) + static_cast<size_t>(lag)].ink -
                            profile[static_cast<size_t>(i)].ink) /
                   static_cast<double>(widest);
        }
        const double mean = sum / (count - lag);
        if (mean > best) {
            best = mean;
            best_lag = lag;
        }
    }
    if (best < 0)
        return 0.0;
    if (best_lag < longest_lag)
        best += std::abs(longest_lag - best_lag) * kLagBonus;
    return best;
}

} // namespace

profile_measures analyse_profile(const std::vector<profile_line>& profile)
{
    profile_measures measures;
    int most_ink = 0;
    for (const profile_line& line : profile)
        most_ink = std::max(most_ink, line.ink);
    if (most_ink < 1)
        return measures;
    std::vector<uint32_t> histogram(static_cast<size_t>(most_ink) + 1, 0);
    for (const profile_line& line : profile)
        ++histogram[static_cast<size_t>(line.ink)];
    const int upper = profile_threshold(histogram, kUpperLowFraction, kUpperHighFraction);
    measures.dense_runs = count_dense_runs(profile, upper);
    const int lower = histogram_third_quantile(histogram);
    measures.gaps = 0;
    measure_gaps(profile, upper, lower, measures.gaps, measures.gap_length);
    measures.periodicity = profile_periodicity(profile);
    return measures;
}

double text_line_score(const profile_measures& rows, const profile_measures& columns)
{
    const double d1 = rows.periodicity, d2 = columns.periodicity;
    const int a1 = rows.dense_runs, a2 = columns.dense_runs;
    double score = 0;
    if ((d2 > d1 && a1 > a2) || (d1 > d2 && a1 < a2))
        return score;
    if (std::max(a1, a2) < kFewestDenseRuns)
        return score;
    const profile_measures& stronger = d2 > d1 ? columns : rows;
    if (stronger.dense_runs > kFewestDenseRuns)
        score = stronger.periodicity;
    if (score < kBorderlineLow || score >= kBorderlineHigh)
        return score;
    if (stronger.dense_runs > 0)
        score += std::min(stronger.dense_runs * kRunBonus, kLargestRunBonus);
    if (stronger.gaps >= kFewestGaps) {
        score += std::min(stronger.gaps * kGapBonus, kLargestGapBonus);
        score += std::max(0.0, kUsualGapBonus - std::abs(kUsualGap - stronger.gap_length) * kGapDeviationCost);
    }
    if (score < kTextScore && d1 + d2 >= kStrongPeriodicity)
        score += kPeriodicityBonus;
    return score;
}

text_finding detect_text_in_region(const page_region& region, double angle, const label_mask& edges)
{
    const double t = std::tan(angle);
    double smallest, largest;
    outline_extent(
        region, [t](double x, double y) { return y - x * t; }, smallest, largest);
    const int row_lines = static_cast<int>(round_half_away(largest) - round_half_away(smallest));
    const double row_origin = smallest;
    outline_extent(
        region, [t](double x, double y) { return x + y * t; }, smallest, largest);
    const int column_lines = static_cast<int>(round_half_away(largest) - round_half_away(smallest));
    const double column_origin = smallest;
    const double x0 = region.left, y0 = region.top;

    profile_measures rows, columns;
    if (row_lines > 0) {
        std::vector<int> first_line(static_cast<size_t>(region.box_width()));
        for (int x = 0; x < region.box_width(); ++x) {
            first_line[static_cast<size_t>(x)] = static_cast<int>(row_origin - y0 + 0.5 + (x0 + 0.5) * t + x * t);
        }
        rows = analyse_profile(build_profile(region, row_lines, edges,
                                             [&](int x, int y) { return y - first_line[static_cast<size_t>(x)]; }));
    }
    if (column_lines > 0) {
        std::vector<int> first_line(static_cast<size_t>(region.box_height()));
        for (int y = 0; y < region.box_height(); ++y) {
            first_line[static_cast<size_t>(y)] = static_cast<int>(column_origin - x0 + 0.5 - (y0 + 0.5) * t - y * t);
        }
        columns = analyse_profile(build_profile(region, column_lines, edges,
                                                [&](int x, int y) { return x - first_line[static_cast<size_t>(y)]; }));
    }
    const double score = text_line_score(rows, columns);
    text_finding finding;
    if (score >= kTextScore) {
        const double area = region.area / kSquareInch;
        finding.found = true;
        finding.score = std::max((score - kTextScore) / kTextScoreSpan * area, kLeastTextShare * area);
    }
    return finding;
}

} // namespace pagetype
