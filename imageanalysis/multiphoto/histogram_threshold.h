// The level that best splits a histogram into a dark and a light class.
#pragma once

#include <cstdint>

constexpr int kHistogramLevels = 256;
constexpr std::int32_t kThresholdMinimumError = 0;
constexpr std::int32_t kThresholdWithinClassVariance = 1;

// `histogram` holds the share of the pixels at each level (summing to 1). Returns the level t whose
// split into 0..t and t + 1..255 scores lowest by `method`: the within-class variance, or the
// minimum-error criterion for two normal classes; the lowest level on ties, and 0 when no level
// leaves both classes a share of the pixels.
std::int32_t histogram_threshold(const double histogram[kHistogramLevels], std::int32_t method);
