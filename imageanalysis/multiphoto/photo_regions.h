// Multi-photo detection: the separate photos lying on one scanned page, each as a turned rectangle
// with its outline, found from the page's background mask.
#pragma once

#include "primitives/image_record.h"

#include <cstdint>
#include <vector>

constexpr std::size_t kMostRegions = 41;
constexpr std::size_t kMostOutlinePoints = 10000;

struct photo_region
{
    // The upright box around the corners.
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    std::int32_t start_x = 0, start_y = 0; // the outline's first point
    std::int32_t corners[8] = {};          // four (x, y) pairs, each side after the one before
    double angle = 0.0;                    // direction of the rectangle's width side, in degrees
    std::vector<std::int32_t> outline;     // (x, y) pairs, at most kMostOutlinePoints of them
};

// The regions of the page, in the order they were found: a whole-page region when none is found or
// the page is under 64 pixels either way. False when memory runs out (a vector that cannot grow
// throws std::bad_alloc, which the caller catches).
bool multiphoto_find_regions(const image_record& page, std::vector<photo_region>& regions);

// Regions from the foreground mask (eroded in place first), nested regions removed.
void multiphoto_extract_regions(image_record& mask, std::vector<photo_region>& regions);
// Removes every region that lies within another's rectangle widened by 10 pixels; of two regions
// that lie in each other the earlier stays.
void multiphoto_drop_nested(std::vector<photo_region>& regions);
// Turns n (x, y) pairs about the origin by -angle_deg, truncating toward zero.
void multiphoto_rotate_points(const std::int32_t* points, double angle_deg, std::int32_t n, std::int32_t* out);
// One region covering the whole image.
photo_region multiphoto_default_region(std::uint32_t width, std::uint32_t height);

// Whether a region's rectangle is of a plausible shape: its sides, measured between its corners,
// within a ratio of 6 of each other.
bool multiphoto_has_photo_shape(const photo_region& region);
