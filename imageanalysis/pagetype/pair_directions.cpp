// The direction histogram of every pair of region centres: the direction between two centres,
// folded into -45..+45 degrees modulo a right angle, counted in 361 quarter-degree bins (bin 180 is
// level). A flat offset is folded by its angle to the rows, a steep one by its angle to the columns
// with the sign turned; a pair on one row or one column (within 1e-6 pixel) is level.
//
// It is counted in one of two ways that give the same counts, whichever is cheaper for the number
// of centres n:
// - Pair by pair: n^2 / 2 steps, each a ratio and a table look-up.
// - By sweeps: a pair's bin changes only where its slope crosses one of the 180 ratios at which the
//   quarter-degree step changes, in each of the four quadrants of directions (flat or steep, rising
//   or falling). With the points in order along one axis, the pairs whose slope lies beyond a ratio
//   t are the ascending pairs of the sequence y - t x, and a merge sort counts them in n log n. 181
//   sweeps a quadrant (the ratios and the diagonal) give every bin: 724 n log n steps in all.
//   Rounding can set a sweep against the pair-by-pair formula only for pairs whose y - t x agree to
//   a few units in the last place, and the rule for aligned pairs only for centres less than half a
//   thousandth of a pixel apart; the formula decides both kinds of pair itself.
// Counts are 64-bit: a page of specks can have more pairs in one bin than 32 bits hold.
#include "pagetype/page_type_analyzer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <thread>

namespace pagetype {
namespace {

constexpr int kBins = 361;
constexpr int kLevelBin = 180;
constexpr double kQuarterDegreesPerRadian = 229.1831180523142;
constexpr double kAligned = 1e-6;

// The fold of a pair's direction into a quarter-degree step, a(r) = round(atan(r) x 229.18..) for the
// ratio r of the shorter to the longer side of the pair's offset (0..1).
long long quarter_degree_step(double ratio)
{
    return round_half_away(std::atan(ratio) * kQuarterDegreesPerRadian);
}

// The step is read from a table of the ratios at which it changes, found once by bisection over the
// doubles with the formula itself. The table agrees with the formula wherever the formula never
// steps back as the ratio grows. Away from a change that holds whatever the rounding of atan, since
// a rounding error far smaller than a step cannot carry the value across a half; next to each change
// it is checked over a window of doubles wider than any such error. Should a check fail, every step
// is computed by the formula (and the pairs are counted one by one).
class quarter_degree_steps
{
public:
    static constexpr int kLargestStep = 180;

    quarter_degree_steps()
    {
        m_first_ratio[0] = -1.0; // below every ratio
        for (int step = 1; step <= kLargestStep; ++step) {
            m_first_ratio[step] = first_ratio_of(step);
            m_table_agrees = m_table_agrees && steps_once_at(step, m_first_ratio[step]);
        }
        m_first_ratio[kLargestStep + 1] = 2.0;
        for (int c = 0; c <= kCells; ++c) {
            const int step = static_cast<int>(quarter_degree_step(static_cast<double>(c) / kCells));
            const double change = m_first_ratio[step + 1];
            m_cells[c].step = step;
            m_cells[c].change = change < static_cast<double>(c + 1) / kCells ? change : 2.0;
        }
    }

    // The step of a ratio in 0..1: the number of changes at or below it. Cells are narrower than any
    // step (a step spans at least 1 / 229 in ratio), so at most one change lies inside a cell.
    int step(double ratio) const
    {
        if (!m_table_agrees) [[unlikely]]
            return static_cast<int>(quarter_degree_step(ratio));
        const cell& c = m_cells[static_cast<int>(ratio * kCells)];
        return c.step + (ratio >= c.change);
    }

    bool agrees() const { return m_table_agrees; }
    // The smallest ratio of step `step` (1..180).
    double first_ratio(int step) const { return m_first_ratio[step]; }

private:
    static constexpr int kCells = 1024;
    static constexpr int kCheckedNeighbours = 64;

    // Positive doubles are ordered as their bit patterns.
    static double first_ratio_of(int step)
    {
        uint64_t low = 0, high = std::bit_cast<uint64_t>(1.0);
        while (high - low > 1) {
            const uint64_t middle = low + (high - low) / 2;
            if (quarter_degree_step(std::bit_cast<double>(middle)) >= step)
                high = middle;
            else
                low = middle;
        }
        return std::bit_cast<double>(high);
    }

    static bool steps_once_at(int step, double first)
    {
        const uint64_t bits = std::bit_cast<uint64_t>(first);
        for (uint64_t k = 1; k <= kCheckedNeighbours; ++k) {
            if (quarter_degree_step(std::bit_cast<double>(bits - k)) >= step ||
                quarter_degree_step(std::bit_cast<double>(bits + k - 1)) < step)
                return false;
        }
        return true;
    }

    // The step at a cell's start, and the ratio inside the cell at which it grows by one (2 for none).
    struct cell
    {
        double change;
        int step;
    };

    double m_first_ratio[kLargestStep + 2];
    cell m_cells[kCells + 1];
    bool m_table_agrees = true;
};

const quarter_degree_steps& steps_table()
{
    static const quarter_degree_steps table;
    return table;
}

// Runs job(worker) for workers 0 .. count - 1, on threads but for the first; a job whose thread cannot
// be started runs here.
void run_shared(unsigned count, const std::function<void(unsigned)>& job)
{
    std::vector<std::thread> threads;
    std::vector<unsigned> not_started;
    for (unsigned worker = 1; worker < count; ++worker) {
        try {
            threads.emplace_back(job, worker);
        } catch (...) {
            not_started.push_back(worker);
        }
    }
    job(0);
    for (unsigned worker : not_started)
        job(worker);
    for (std::thread& thread : threads)
        thread.join();
}

// A few threads share the work once it takes more than a millisecond or two.
unsigned workers_for(double steps)
{
    constexpr double kStepsPerWorker = 2.5e5;
    constexpr unsigned kMostWorkers = 4;
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(
        std::clamp(steps / kStepsPerWorker, 1.0, static_cast<double>(std::min(hardware, kMostWorkers))));
}

// Pair by pair: the bins of the pairs (i, j), j > i, for the rows i = first, first + stride, ...
// Each row is done in blocks: the ratios of a block are computed in one loop that the compiler can
// widen, their bins in a second one.
void count_rows_of_pairs(const double* xs, const double* ys, size_t n, size_t first, size_t stride, uint64_t* histogram)
{
    constexpr size_t kBlock = 256;
    constexpr int kLanes = 4; // interleaved counts, so that pairs in one bin do not wait for each other
    std::array<std::array<uint64_t, kBins>, kLanes> lanes{};
    // A pair's ratio, negative when its direction falls (bins below 180). A pair on one row or
    // column has ratio 0, which is step 0: bin 180.
    double ratios[kBlock];
    const quarter_degree_steps& steps = steps_table();
    for (size_t i = first; i < n; i += stride) {
        const double xi = xs[i], yi = ys[i];
        for (size_t block = i + 1; block < n; block += kBlock) {
            const size_t count = std::min(kBlock, n - block);
            const double* bx = xs + block;
            const double* by = ys + block;
            for (size_t k = 0; k < count; ++k) {
                const double dx = bx[k] - xi, dy = by[k] - yi;
                const double ax = std::abs(dx), ay = std::abs(dy);
                // Written with bit operations, without branches that random directions would
                // mispredict: the floor keeps an aligned pair's quotient finite, and its ratio is then 0.
                const double ratio = std::min(ax, ay) / std::max(std::max(ax, ay), kAligned);
                const uint64_t kept = uint64_t{0} - static_cast<uint64_t>(std::min(ax, ay) >= kAligned);
                const uint64_t falling =
                    (std::bit_cast<uint64_t>(dx) ^ std::bit_cast<uint64_t>(dy)) >> 63 ^ static_cast<uint64_t>(ax < ay);
                ratios[k] = std::bit_cast<double>((std::bit_cast<uint64_t>(ratio) | falling << 63) & kept);
            }
            for (size_t k = 0; k < count; ++k) {
                const double ratio = ratios[k];
                const int a = steps.step(std::abs(ratio));
                const int bin = kLevelBin + (ratio < 0 ? -a : a);
                ++lanes[k % kLanes][static_cast<size_t>(bin)];
            }
        }
    }
    for (const std::array<uint64_t, kBins>& lane : lanes) {
        for (int bin = 0; bin < kBins; ++bin)
            histogram[bin] += lane[static_cast<size_t>(bin)];
    }
}

void count_pair_by_pair(const std::vector<double>& xs, const std::vector<double>& ys, uint64_t* histogram)
{
    const size_t n = xs.size();
    const unsigned workers = workers_for(0.5 * static_cast<double>(n) * static_cast<double>(n));
    std::vector<std::array<uint64_t, kBins>> counts(workers, std::array<uint64_t, kBins>{});
    run_shared(workers, [&](unsigned worker) {
        count_rows_of_pairs(xs.data(), ys.data(), n, worker, workers, counts[worker].data());
    });
    for (const std::array<uint64_t, kBins>& partial : counts) {
        for (int bin = 0; bin < kBins; ++bin)
            histogram[bin] += partial[static_cast<size_t>(bin)];
    }
}

// The bin of one offset as the pair loop gives it; without the rule for aligned pairs, an offset on
// one row or column is still level (its ratio is 0), but a tiny offset off them is not.
int offset_bin(double dx, double dy, bool aligned_is_level)
{
    const double ax = std::abs(dx), ay = std::abs(dy);
    const double shorter = std::min(ax, ay), longer = std::max(ax, ay);
    if (longer == 0 || (aligned_is_level && shorter < kAligned))
        return kLevelBin;
    const int a = steps_table().step(shorter / longer);
    const bool falling = (std::signbit(dx) != std::signbit(dy)) != (ax < ay);
    return kLevelBin + (falling ? -a : a);
}

constexpr int kQuadrants = 4;
constexpr int kEdges = quarter_degree_steps::kLargestStep + 1; // a quadrant's diagonal, then its ratios

// Merge steps of every sweep over n points.
double sweep_steps(size_t n)
{
    const double points = static_cast<double>(n);
    return n < 2 ? 0.0 : kQuadrants * kEdges * points * std::log2(points);
}

// One quadrant of directions seen as the flat rising one: the points with the coordinates (X, Y)
// that turn it so, in order of X, and of Y downwards where X ties (so that such pairs never ascend).
// Its pairs q < r with X(q) < X(r) and 0 < dY <= dX (dY < dX where the diagonal belongs to the
// neighbouring quadrant) have step a at ratio dY / dX and fall in bin 180 + sign x a.
struct quadrant
{
    std::vector<double> xs, ys;
    int sign = 1;
    bool diagonal_is_flat = true;
};

quadrant quadrant_of(const std::vector<double>& xs, const std::vector<double>& ys, bool steep, bool falling)
{
    const size_t n = xs.size();
    quadrant q;
    q.xs.resize(n);
    q.ys.resize(n);
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = i;
    const std::vector<double>& along = steep ? ys : xs;
    const std::vector<double>& across = steep ? xs : ys;
    // Steep falling pairs, turned: along y upwards, across x to the left.
    const double across_sign = falling ? -1.0 : 1.0;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return along[a] != along[b] ? along[a] < along[b] : across_sign * across[a] > across_sign * across[b];
    });
    for (size_t i = 0; i < n; ++i) {
        q.xs[i] = along[order[i]];
        q.ys[i] = across_sign * across[order[i]];
    }
    q.sign = steep == falling ? 1 : -1;
    q.diagonal_is_flat = !steep;
    return q;
}

// Counts the pairs q < r with values[q] < values[r], sorting `values` (into `values` or `scratch`,
// as the returned pointer says).
uint64_t count_ascending_pairs(double* values, double* scratch, size_t n, const double*& sorted)
{
    constexpr size_t kRun = 16;
    uint64_t count = 0;
    for (size_t start = 0; start < n; start += kRun) {
        const size_t end = std::min(start + kRun, n);
        for (size_t a = start + 1; a < end; ++a) {
            const double v = values[a];
            size_t b = a;
            for (; b > start && values[b - 1] >= v; --b)
                values[b] = values[b - 1];
            values[b] = v;
            count += b - start;
        }
    }
    double* from = values;
    double* to = scratch;
    for (size_t width = kRun; width < n; width *= 2) {
        for (size_t start = 0; start < n; start += 2 * width) {
            const size_t middle = std::min(start + width, n), end = std::min(start + 2 * width, n);
            const double* left = from + start;
            const double* left_end = from + middle;
            const double* right = from + middle;
            const double* right_end = from + end;
            double* out = to + start;
            // Every left value taken before a right one is smaller: those pairs ascend. Without
            // branches, which random values would mispredict.
            uint64_t taken = 0;
            while (left < left_end && right < right_end) {
                const double l = *left, r = *right;
                const uint64_t take_left = l < r;
                *out++ = take_left ? l : r;
                count += (take_left - 1) & taken;
                taken += take_left;
                left += take_left;
                right += 1 - take_left;
            }
            out = std::copy(left, left_end, out);
            count += static_cast<uint64_t>(right_end - right) * (middle - start);
            std::copy(right, right_end, out);
        }
        std::swap(from, to);
    }
    sorted = from;
    return count;
}

// The pairs of a quadrant beyond one edge: with t the ratio of the edge, those whose ratio dY / dX
// is at least t; with t = 0 standing for the diagonal, those steeper than it (or on it, where it is
// not flat). Every one of them has X(q) < X(r).
class edge_sweep
{
public:
    explicit edge_sweep(size_t n) : m_values(n), m_scratch(n) {}

    uint64_t pairs_beyond(const quadrant& q, double t, double near)
    {
        const size_t n = q.xs.size();
        const double slope = t > 0 ? t : 1.0;
        for (size_t i = 0; i < n; ++i)
            m_values[i] = q.ys[i] - slope * q.xs[i];
        m_keys = m_values;
        const double* sorted = nullptr;
        uint64_t count = count_ascending_pairs(m_keys.data(), m_scratch.data(), n, sorted);
        correct_near_pairs(q, t, near, sorted, count);
        return count;
    }

private:
    // Pairs whose values lie within `near` of each other were counted by the order of the rounded
    // values; the formula decides them instead.
    void correct_near_pairs(const quadrant& q, double t, double near, const double* sorted, uint64_t& count)
    {
        const size_t n = q.xs.size();
        m_clusters.clear();
        for (size_t i = 1; i < n; ++i) {
            if (sorted[i] - sorted[i - 1] > near)
                continue;
            if (!m_clusters.empty() && m_clusters.back().second == sorted[i - 1])
                m_clusters.back().second = sorted[i];
            else
                m_clusters.emplace_back(sorted[i - 1], sorted[i]);
        }
        if (m_clusters.empty())
            return;
        m_members.clear();
        for (size_t i = 0; i < n; ++i) {
            const double v = m_values[i];
            const auto c = std::upper_bound(m_clusters.begin(), m_clusters.end(), v,
                                            [](double value, const auto& cluster) { return value < cluster.first; });
            if (c != m_clusters.begin() && v <= std::prev(c)->second)
                m_members.emplace_back(v, i);
        }
        std::sort(m_members.begin(), m_members.end());
        for (size_t a = 0; a < m_members.size(); ++a) {
            for (size_t b = a + 1; b < m_members.size() && m_members[b].first - m_members[a].first <= near; ++b) {
                const size_t first = std::min(m_members[a].second, m_members[b].second);
                const size_t second = std::max(m_members[a].second, m_members[b].second);
                const bool counted = m_values[first] < m_values[second];
                const bool beyond = is_beyond(q, t, first, second);
                count += static_cast<uint64_t>(beyond) - static_cast<uint64_t>(counted);
            }
        }
    }

    static bool is_beyond(const quadrant& q, double t, size_t first, size_t second)
    {
        if (q.xs[first] == q.xs[second])
            return false;
        const double dx = q.xs[second] - q.xs[first], dy = q.ys[second] - q.ys[first];
        if (t > 0)
            return dy / dx >= t;
        return q.diagonal_is_flat ? dy > dx : dy >= dx;
    }

    std::vector<double> m_values, m_keys, m_scratch;
    std::vector<std::pair<double, double>> m_clusters;
    std::vector<std::pair<double, size_t>> m_members;
};

// Pairs of centres so close that the rule for aligned pairs may decide their bin: the sweeps counted
// them by their ratio alone. Such a pair is less than 1e-6 / (the smallest ratio of step 1), about
// half a thousandth of a pixel, apart each way; centres are found in cells twice that size.
void correct_close_pairs(const std::vector<double>& xs, const std::vector<double>& ys, uint64_t* histogram)
{
    const double cell = 2.0 * kAligned / steps_table().first_ratio(1);
    const size_t n = xs.size();
    std::vector<std::pair<std::pair<long long, long long>, size_t>> cells(n);
    for (size_t i = 0; i < n; ++i) {
        cells[i] = {
            {static_cast<long long>(std::floor(xs[i] / cell)), static_cast<long long>(std::floor(ys[i] / cell))}, i};
    }
    std::sort(cells.begin(), cells.end());
    // Each pair once: the same cell after this point, the cell below it and the three to the right.
    constexpr int kNeighbours[5][2] = {{0, 0}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    for (size_t a = 0; a < n; ++a) {
        const auto [cx, cy] = cells[a].first;
        for (const auto& offset : kNeighbours) {
            const std::pair<long long, long long> key{cx + offset[0], cy + offset[1]};
            auto it = std::lower_bound(cells.begin(), cells.end(), std::make_pair(key, size_t{0}));
            if (offset[0] == 0 && offset[1] == 0)
                it = cells.begin() + static_cast<ptrdiff_t>(a) + 1;
            for (; it != cells.end() && it->first == key; ++it) {
                const size_t i = cells[a].second, j = it->second;
                const double dx = xs[j] - xs[i], dy = ys[j] - ys[i];
                const int counted = offset_bin(dx, dy, false), actual = offset_bin(dx, dy, true);
                if (counted != actual) {
                    --histogram[counted];
                    ++histogram[actual];
                }
            }
        }
    }
}

void count_by_sweeps(const std::vector<double>& xs, const std::vector<double>& ys, uint64_t* histogram)
{
    const size_t n = xs.size();
    if (n < 2)
        return;
    const quarter_degree_steps& steps = steps_table();
    std::array<quadrant, kQuadrants> quadrants = {quadrant_of(xs, ys, false, false), quadrant_of(xs, ys, false, true),
                                                  quadrant_of(xs, ys, true, false), quadrant_of(xs, ys, true, true)};
    // Values y - t x of pairs that rounding could order against the formula lie within a few units in
    // the last place of the largest coordinate of each other.
    double largest = 1.0;
    for (size_t i = 0; i < n; ++i)
        largest = std::max({largest, std::abs(xs[i]), std::abs(ys[i])});
    const double near = 32.0 * std::ldexp(largest, -53);

    std::array<std::array<uint64_t, kEdges>, kQuadrants> beyond{};
    const unsigned workers = workers_for(sweep_steps(n));
    run_shared(workers, [&](unsigned worker) {
        edge_sweep sweep(n);
        for (unsigned task = worker; task < kQuadrants * kEdges; task += workers) {
            const unsigned quarter = task / kEdges, edge = task % kEdges;
            const double t = edge == 0 ? 0.0 : steps.first_ratio(static_cast<int>(edge));
            beyond[quarter][edge] = sweep.pairs_beyond(quadrants[quarter], t, near);
        }
    });

    uint64_t leveled = static_cast<uint64_t>(n) * (n - 1) / 2;
    for (size_t quarter = 0; quarter < kQuadrants; ++quarter) {
        // Pairs beyond the diagonal lie beyond every edge: the flat pairs of step a or more are the rest.
        const std::array<uint64_t, kEdges>& b = beyond[quarter];
        for (int a = 1; a < kEdges; ++a) {
            const uint64_t at_least = b[static_cast<size_t>(a)] - b[0];
            const uint64_t above = a + 1 < kEdges ? b[static_cast<size_t>(a) + 1] - b[0] : 0;
            histogram[kLevelBin + quadrants[quarter].sign * a] += at_least - above;
            leveled -= at_least - above;
        }
    }
    histogram[kLevelBin] += leveled;
    correct_close_pairs(xs, ys, histogram);
}

} // namespace

void count_pair_directions(const std::vector<double>& xs, const std::vector<double>& ys, uint64_t* histogram,
                           pair_counting counting)
{
    if (counting == pair_counting::cheapest) {
        // A merge step of a sweep took about half the time of a pair's step, measured on 11,700 centres
        // (either way about 0.25 s): below some 9,000 centres pairs are cheaper.
        constexpr double kSweepStepInPairSteps = 0.5;
        const double n = static_cast<double>(xs.size());
        const double pairs = 0.5 * n * (n - 1);
        counting = pairs <= sweep_steps(xs.size()) * kSweepStepInPairSteps ? pair_counting::pair_by_pair
                                                                           : pair_counting::sweeps;
    }
    if (counting == pair_counting::sweeps && steps_table().agrees())
        count_by_sweeps(xs, ys, histogram);
    else
        count_pair_by_pair(xs, ys, histogram);
}

int direction_bin(double dx, double dy)
{
    std::array<uint64_t, kBins> histogram{};
    const double xs[2] = {0.0, dx}, ys[2] = {0.0, dy};
    count_rows_of_pairs(xs, ys, 2, 0, 1, histogram.data());
    return static_cast<int>(std::max_element(histogram.begin(), histogram.end()) - histogram.begin());
}

} // namespace pagetype
