// The skew engine's read-only tables, computed on first use.
#pragma once

#include <array>
#include <cstdint>

constexpr int32_t kSlabWidth = 150;      // columns of one slab of a slanted line
constexpr int32_t kSlantedAngleStep = 5; // hundredths of a degree between slanted-line rows
constexpr int32_t kLargestSkew = 1500;   // hundredths of a degree
constexpr int32_t kArctangentRatioScale = 1000;
constexpr uint32_t kLargestSquaredGradient = 511;

struct lib_deskew_tables
{
    // Integer square roots of 0..511.
    std::array<uint8_t, kLargestSquaredGradient + 1> square_root;
    // atan((i - 1000) / 1000) in hundredths of a degree, rounded.
    std::array<int16_t, 2 * kArctangentRatioScale + 1> arctangent;
    // Row n is the digital line of n x 0.05 degrees: entry 0 is 0, entry k (1..150) is
    // (k - 1) x tan(angle) rounded to the nearest integer.
    std::array<std::array<uint8_t, kSlabWidth + 1>, kLargestSkew / kSlantedAngleStep + 1> slanted_line;
};

const lib_deskew_tables& lib_deskew_get_tables();
