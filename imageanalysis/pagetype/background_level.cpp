// The page's background grey level, from the grey histogram. The histogram is smoothed with five
// widths; for each, the foot of the left flank of the brightest peak (208..255) is a candidate.
// Candidates that agree give their lowest; when they split into a dark and a bright group the
// larger group decides, and a bright level then walks down the raw histogram's rising flank.
// A page with no light peak at all (a dark photo) still gets a level of at least 144.
#include "pagetype/page_type_analyzer.h"

#include <algorithm>

namespace pagetype {
namespace {

constexpr int kLevels = 256;
constexpr int kSmoothingHalfWidths[] = {4, 6, 8, 10, 12};
constexpr int kLowestPeak = 208;
constexpr int kLowestBackground = 144;
constexpr int kCandidateSpread = 10;
constexpr int kBrightLevel = 232;
constexpr int kBrightFloor = 224;
constexpr int kBrightFloorLimit = 241;
constexpr double kFlankGrowth = 0.05;

int flank_foot(const double* smoothed)
{
    int peak = kLowestPeak;
    for (int i = kLowestPeak + 1; i < kLevels; ++i) {
        if (smoothed[i] > smoothed[peak])
            peak = i;
    }
    int foot = peak;
    while (foot > 0 && smoothed[foot - 1] < smoothed[foot])
        --foot;
    return foot == 0 ? peak : foot;
}

} // namespace

void histogram_moving_average(const uint32_t* in, double* out, int count, int half_width)
{
    for (int i = 0; i < count; ++i) {
        const int from = std::max(0, i - half_width);
        const int to = std::min(count - 1, i + half_width);
        double sum = 0;
        for (int j = from; j <= to; ++j)
            sum += in[j];
        out[i] = sum / (to - from + 1);
    }
}

uint8_t background_level_from_histogram(const uint32_t histogram[256])
{
    int candidates[std::size(kSmoothingHalfWidths)];
    double smoothed[kLevels];
    for (size_t k = 0; k < std::size(kSmoothingHalfWidths); ++k) {
        histogram_moving_average(histogram, smoothed, kLevels, kSmoothingHalfWidths[k]);
        candidates[k] = flank_foot(smoothed);
    }
    const int lowest = *std::min_element(std::begin(candidates), std::end(candidates));
    const int highest = *std::max_element(std::begin(candidates), std::end(candidates));
    if (highest - lowest <= kCandidateSpread)
        return static_cast<uint8_t>(lowest);

    int low_group = 0, high_group = 0, smallest_high = highest;
    for (int candidate : candidates) {
        if (candidate - lowest <= kCandidateSpread)
            ++low_group;
        if (highest - candidate <= kCandidateSpread) {
            ++high_group;
            smallest_high = std::min(smallest_high, candidate);
        }
    }
    int level = low_group < high_group ? smallest_high : lowest;
    if (level >= kBrightLevel) {
        const int floor = level < kBrightFloorLimit ? kBrightFloor : kBrightLevel - (level - kBrightLevel);
        for (int i = level - 1; i >= floor; --i) {
            if (histogram[i] == 0)
                continue;
            const double growth = (static_cast<double>(histogram[i + 1]) - static_cast<double>(histogram[i])) /
                                  static_cast<double>(histogram[i]);
            if (growth < kFlankGrowth)
                break;
            level = i;
        }
    }
    return static_cast<uint8_t>(level);
}

void find_background_levels(page_analyzer& analyzer)
{
    uint32_t histogram[kLevels] = {};
    for (uint8_t value : analyzer.grey)
        ++histogram[value];
    analyzer.background_level =
        static_cast<uint8_t>(std::max<int>(background_level_from_histogram(histogram), kLowestBackground));
}

} // namespace pagetype
