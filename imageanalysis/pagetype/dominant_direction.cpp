// The page's dominant direction: the directions between the centres of every pair of non-picture
// regions, folded into -45..+45 degrees and counted in quarter-degree bins. A clear peak gives the
// angle; its confidence is the peak's height over the next-highest bin away from it, measured in
// standard deviations of the histogram and read through the standard normal distribution.
// Regions on one row or one column all land at 0 degrees; a significant peak elsewhere wins over
// that bin. Tilts below 0.6 degrees are reported as level. The cost is one step a pair of regions.
#include "pagetype/page_type_analyzer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <thread>

namespace pagetype {
namespace {

constexpr int kBins = 361;
constexpr int kLevelBin = 180;
constexpr int kBinsPerDegree = 4;
constexpr double kQuarterDegreesPerRadian = 229.1831180523142;
constexpr double kRadiansPerQuarterDegree = 0.004363323129986111;
constexpr double kSmallestTilt = 0.010472975511966666; // radians
constexpr int kWidestTiedPeaks = 5;                    // bins
constexpr int kPeakShoulder = 2;                       // bins beside the peak left out of the rival search
constexpr double kSignificantTilt = 0.975;
constexpr double kAligned = 1e-6;
constexpr int kBadArguments = -1;

// Phi(z) - 0.5 for z = 0.0, 0.1, .. 3.1, to four decimals as printed in the usual tables.
constexpr int kNormalSteps = 32;
const std::array<double, kNormalSteps>& normal_table()
{
    static const std::array<double, kNormalSteps> table = [] {
        std::array<double, kNormalSteps> values{};
        for (int i = 0; i < kNormalSteps; ++i) {
            const double tail = 0.5 * std::erf(i / 10.0 / std::sqrt(2.0));
            values[static_cast<size_t>(i)] = static_cast<double>(round_half_away(tail * 10000.0)) / 10000.0;
        }
        return values;
    }();
    return table;
}

struct bin_statistics
{
    double mean = 0;
    double deviation = 0;
    uint32_t largest = 0;
};

template <typename Skip>
bin_statistics statistics_of_bins(const uint32_t* histogram, int count, Skip skip)
{
    bin_statistics result;
    double sum = 0;
    int used = 0;
    for (int i = 0; i < count; ++i) {
        if (skip(i))
            continue;
        sum += histogram[i];
        result.largest = std::max(result.largest, histogram[i]);
        ++used;
    }
    if (used == 0)
        return result;
    result.mean = sum / used;
    double squares = 0;
    for (int i = 0; i < count; ++i) {
        if (skip(i))
            continue;
        const double d = histogram[i] - result.mean;
        squares += d * d;
    }
    result.deviation = std::sqrt(squares / used);
    return result;
}

int largest_bin(const uint32_t* histogram, int count)
{
    return static_cast<int>(std::max_element(histogram, histogram + count) - histogram);
}

// The fold of a pair's direction into a quarter-degree step, a(r) = round(atan(r) x 229.18..) for the
// ratio r of the shorter to the longer side of the pair's offset (0..1).
long long quarter_degree_step(double ratio)
{
    return round_half_away(std::atan(ratio) * kQuarterDegreesPerRadian);
}

// The pair loop runs once for every pair of regions, so the step is read from a table of the ratios
// at which it changes, found once by bisection over the doubles with the formula itself. The table
// agrees with the formula wherever the formula never steps back as the ratio grows. Away from a
// change that holds whatever the rounding of atan, since a rounding error far smaller than a step
// cannot carry the value across a half; next to each change it is checked over a window of doubles
// wider than any such error. Should a check fail, every step is computed by the formula.
class quarter_degree_steps
{
public:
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

    // The step of a ratio in 0..1. Cells are narrower than any step (a step spans at least
    // 1 / 229 in ratio), so at most one change lies inside a cell.
    int step(double ratio) const
    {
        if (!m_table_agrees) [[unlikely]]
            return static_cast<int>(quarter_degree_step(ratio));
        const cell& c = m_cells[static_cast<int>(ratio * kCells)];
        return c.step + (ratio >= c.change);
    }

private:
    static constexpr int kLargestStep = 180;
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

// Counts the direction bins of the pairs (i, j), j > i, for the rows i = first, first + stride, ...
// A direction is folded into -45..+45 degrees modulo a right angle: a flat offset by its angle to
// the rows, a steep one by its angle to the columns with the sign turned. Each row is done in
// blocks: the ratios of a block are computed in one loop that the compiler can widen, their bins
// in a second one.
void count_pair_directions(const double* xs, const double* ys, size_t n, size_t first, size_t stride,
                           uint32_t* histogram)
{
    constexpr size_t kBlock = 256;
    constexpr int kLanes = 4; // interleaved counts, so that pairs in one bin do not wait for each other
    uint32_t lanes[kLanes][kBins] = {};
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
                ++lanes[k % kLanes][kLevelBin + (ratio < 0 ? -a : a)];
            }
        }
    }
    for (int lane = 0; lane < kLanes; ++lane) {
        for (int bin = 0; bin < kBins; ++bin)
            histogram[bin] += lanes[lane][bin];
    }
}

// The pairs grow with the square of the regions (nearly a million on a page of text, a billion on a
// page of 45,000 specks), so their rows are shared out among a few threads, each counting into its
// own histogram. A thread that cannot be started has its rows counted here.
void count_all_pair_directions(const std::vector<double>& xs, const std::vector<double>& ys, uint32_t* histogram)
{
    constexpr double kPairsPerWorker = 2.5e5; // a millisecond or two of work
    constexpr unsigned kMostWorkers = 4;
    const size_t n = xs.size();
    const double pairs = 0.5 * static_cast<double>(n) * static_cast<double>(n > 0 ? n - 1 : 0);
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    const unsigned workers = static_cast<unsigned>(
        std::clamp(pairs / kPairsPerWorker, 1.0, static_cast<double>(std::min(hardware, kMostWorkers))));
    std::vector<std::array<uint32_t, kBins>> counts(workers, std::array<uint32_t, kBins>{});
    std::vector<std::thread> threads;
    std::vector<unsigned> not_started;
    for (unsigned worker = 1; worker < workers; ++worker) {
        try {
            threads.emplace_back(count_pair_directions, xs.data(), ys.data(), n, size_t{worker}, size_t{workers},
                                 counts[worker].data());
        } catch (...) {
            not_started.push_back(worker);
        }
    }
    count_pair_directions(xs.data(), ys.data(), n, 0, workers, counts[0].data());
    for (unsigned worker : not_started)
        count_pair_directions(xs.data(), ys.data(), n, worker, workers, counts[worker].data());
    for (std::thread& thread : threads)
        thread.join();
    for (const std::array<uint32_t, kBins>& partial : counts) {
        for (int bin = 0; bin < kBins; ++bin)
            histogram[bin] += partial[static_cast<size_t>(bin)];
    }
}

} // namespace

int direction_bin(double dx, double dy)
{
    uint32_t histogram[kBins] = {};
    const double xs[2] = {0.0, dx}, ys[2] = {0.0, dy};
    count_pair_directions(xs, ys, 2, 0, 1, histogram);
    return largest_bin(histogram, kBins);
}

double normal_tail_value(double z)
{
    const std::array<double, kNormalSteps>& table = normal_table();
    const double x = 10.0 * z;
    if (x <= 0)
        return 0.0;
    const int last = kNormalSteps - 1;
    if (x > last)
        return 0.5 - (0.5 - table[last]) * std::pow(0.75, static_cast<double>(round_half_away(x - last)));
    int k = 1;
    while (k < x)
        ++k;
    const double below = table[static_cast<size_t>(k - 1)];
    return below + (x - (k - 1)) * (table[static_cast<size_t>(k)] - below);
}

int peak_confidence(const uint32_t* histogram, int count, int peak, double& confidence)
{
    confidence = 0.0;
    if (!histogram || count < 1 || peak < 0 || peak >= count)
        return kBadArguments;
    const bin_statistics all = statistics_of_bins(histogram, count, [](int) { return false; });
    const bin_statistics rivals = statistics_of_bins(
        histogram, count, [peak](int i) { return i >= peak - kPeakShoulder && i <= peak + kPeakShoulder; });
    const double z =
        all.deviation < 1e-6 ? 0.0 : (static_cast<double>(histogram[peak]) - rivals.largest) / all.deviation;
    confidence = 2.0 * normal_tail_value(z);
    return kStatusSuccess;
}

void suppress_zero_bin(uint32_t* histogram, int count, int step)
{
    if (count != kBins || step != kBinsPerDegree)
        return;
    const int largest = largest_bin(histogram, count);
    int centre = 1;
    uint64_t best_sum = 0;
    for (int i = 1; i + 1 < count; ++i) {
        const uint64_t sum = uint64_t{histogram[i - 1]} + histogram[i] + histogram[i + 1];
        if (i == 1 || sum > best_sum) {
            best_sum = sum;
            centre = i;
        }
    }
    if (largest != kLevelBin || centre == kLevelBin)
        return;
    const bin_statistics others = statistics_of_bins(
        histogram, count, [centre](int i) { return (i >= centre - 1 && i <= centre + 1) || i == kLevelBin; });
    const double z =
        others.deviation < 1e-6 ? 0.0 : (static_cast<double>(histogram[centre]) - others.largest) / others.deviation;
    if (2.0 * normal_tail_value(z) < kSignificantTilt)
        return;
    histogram[kLevelBin] = static_cast<uint32_t>(round_half_away(others.mean));
}

int find_dominant_direction(const std::vector<page_region>& regions, double& angle, double& confidence)
{
    angle = 0.0;
    confidence = 0.0;
    if (regions.size() < 2)
        return kStatusSuccess;
    std::vector<double> centre_x, centre_y;
    for (const page_region& region : regions) {
        if (region.is_picture)
            continue;
        double x, y;
        spans_centroid(region.spans, x, y);
        centre_x.push_back(x);
        centre_y.push_back(y);
    }
    uint32_t histogram[kBins] = {};
    count_all_pair_directions(centre_x, centre_y, histogram);
    suppress_zero_bin(histogram, kBins, kBinsPerDegree);

    const int peak = largest_bin(histogram, kBins);
    if (histogram[peak] < 1)
        return kStatusSuccess;
    int highest_tied = peak;
    for (int i = peak + 1; i < kBins; ++i) {
        if (histogram[i] == histogram[peak])
            highest_tied = i;
    }
    if (highest_tied == peak) {
        angle = (peak - kLevelBin) * kRadiansPerQuarterDegree;
    } else if (highest_tied - peak < kWidestTiedPeaks) {
        angle = ((peak + highest_tied) * 0.5 - kLevelBin) * kRadiansPerQuarterDegree;
    }
    const int status = peak_confidence(histogram, kBins, peak, confidence);
    if (status != kStatusSuccess)
        return status;
    if (std::abs(angle) < kSmallestTilt)
        angle = 0.0;
    return kStatusSuccess;
}

} // namespace pagetype
