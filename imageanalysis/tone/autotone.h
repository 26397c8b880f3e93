// Automatic tone: a levels curve that sends everything up to a black point to 0, everything from a
// white point on to 255 and stretches the levels between linearly. Both points are percentiles of
// the image's histogram, each held within bounds that the caller gives.
#pragma once

#include <OrvanScanUI/ImageAnalysis.h>

#include <array>
#include <cstdint>

constexpr int kToneLevels = 256;
using tone_histogram = std::array<std::uint64_t, kToneLevels>;

struct tone_fields
{
    double low_percent;  // share of all pixels counted from level 0 to place the black point
    double high_percent; // the white point lies where 100 - high_percent percent are counted from 255
    std::uint8_t white_max, white_min, black_max, black_min;
};

tone_fields autotone_fields(const autotone_params& params);

// Counts the first byte of every pixel. The descriptor must have been checked: rows of at least
// width x bytes_per_pixel bytes, pixels present unless the image is empty.
void autotone_histogram(tone_histogram& bins, const image_descriptor& image);

// The black point: the first level whose running count from level 0 reaches the low share, bounded.
std::uint8_t autotone_black_point(const tone_histogram& bins, const tone_fields& fields);
// The white point: the first level whose running count from level 255 down reaches the high share, bounded.
std::uint8_t autotone_white_point(const tone_histogram& bins, const tone_fields& fields);

// The tone map from the histogram. A white point at or below the black point gives a hard step.
void autotone_levels_curve(std::uint8_t curve[kToneLevels], const tone_fields& fields, const tone_histogram& bins);
