// The page's dominant direction: the directions between the centres of every pair of non-picture
// regions, folded into -45..+45 degrees and counted in quarter-degree bins. A clear peak gives the
// angle; its confidence is the peak's height over the next-highest bin away from it, measured in
// standard deviations of the histogram and read through the standard normal distribution.
// Regions on one row or one column all land at 0 degrees; a significant peak elsewhere wins over
// that bin. Tilts below 0.6 degrees are reported as level. The histogram itself is counted in
// pair_directions.cpp.
#include "pagetype/page_type_analyzer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pagetype {
namespace {

constexpr int kBins = 361;
constexpr int kLevelBin = 180;
constexpr int kBinsPerDegree = 4;
constexpr double kRadiansPerQuarterDegree = 0.004363323129986111;
constexpr double kSmallestTilt = 0.010472975511966666; // radians
constexpr int kWidestTiedPeaks = 5;                    // bins
constexpr int kPeakShoulder = 2;                       // bins beside the peak left out of the rival search
constexpr double kSignificantTilt = 0.975;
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
    uint64_t largest = 0;
};

template <typename Skip>
bin_statistics statistics_of_bins(const uint64_t* histogram, int count, Skip skip)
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

int largest_bin(const uint64_t* histogram, int count)
{
    return static_cast<int>(std::max_element(histogram, histogram + count) - histogram);
}

} // namespace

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

int peak_confidence(const uint64_t* histogram, int count, int peak, double& confidence)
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

void suppress_zero_bin(uint64_t* histogram, int count, int step)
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
    histogram[kLevelBin] = static_cast<uint64_t>(round_half_away(others.mean));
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
    uint64_t histogram[kBins] = {};
    count_pair_directions(centre_x, centre_y, histogram);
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
