// Threshold choice by scoring every split of the histogram. Each class's mean and variance are
// summed directly over its levels, 256 x 256 steps in all.
#include "multiphoto/histogram_threshold.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSmallestShare = 1.1920928955078125e-7; // the single-precision epsilon
constexpr double kLargestShare = 0.9999998807907104;     // 1 minus it
constexpr double kSmallestVariance = 1.1920928955078125e-7;
constexpr double kTwoPi = 6.2832;
constexpr double kNoScore = 1000000.0;

struct class_moments
{
    double share = 0.0, mean = 0.0, variance = 0.0;
};

// The share must be the sum of the levels first to last and above zero, as both sums are divided
// by it. Levels 10 and 20 holding 0.25 each, with share 0.5, give mean 7.5 / 0.5 = 15 and variance
// 12.5 / 0.5 = 25.
class_moments moments_of(const double* histogram, int first, int last, double share)
{
    class_moments m;
    m.share = share;
    double weighted = 0.0;
    for (int i = first; i <= last; ++i)
        weighted += histogram[i] * i;
    m.mean = weighted / share;
    double spread = 0.0;
    for (int i = first; i <= last; ++i)
        spread += histogram[i] * (i - m.mean) * (i - m.mean);
    m.variance = spread / share;
    return m;
}

} // namespace

std::int32_t histogram_threshold(const double histogram[kHistogramLevels], std::int32_t method)
{
    double best_score = kNoScore;
    std::int32_t best = 0;
    double dark_share = 0.0;
    for (int t = 0; t < kHistogramLevels; ++t) {
        dark_share += histogram[t];
        const double light_share = 1.0 - dark_share;
        // Skips splits that leave one class practically empty, before its share is used as a
        // divisor or in a logarithm. An image of one single level has no other splits, so the
        // result stays 0.
        if (std::min(dark_share, light_share) < kSmallestShare || std::max(dark_share, light_share) > kLargestShare)
            continue;
        const class_moments dark = moments_of(histogram, 0, t, dark_share);
        const class_moments light = moments_of(histogram, t + 1, kHistogramLevels - 1, light_share);
        double score;
        if (method == kThresholdMinimumError) {
            // A class of a single level has variance 0, whose logarithm is minus infinity; such a
            // split would win every comparison.
            if (dark.variance < kSmallestVariance || light.variance < kSmallestVariance)
                continue;
            score = (std::log10(kTwoPi) + 1.0) * 0.5 - dark.share * std::log10(dark.share) -
                    light.share * std::log10(light.share) +
                    (light.share * std::log10(light.variance) + dark.share * std::log10(dark.variance)) * 0.5;
        } else {
            score = light.share * light.variance + dark.share * dark.variance;
        }
        // The strict comparison keeps the lowest of equal levels. With half the pixels at 50 and
        // half at 200, the within-class score is 0 for every split from 50 to 199, and 50 is
        // returned.
        if (score < best_score) {
            best_score = score;
            best = t;
        }
    }
    return best;
}
