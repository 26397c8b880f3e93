// Drawn scans of photos lying on a light sheet, each turned by a known angle, for the multi-photo
// tests. Photos have a textured, darker content, so that they stand out as real prints do.
#pragma once

#include "test_image.h"

#include <array>
#include <cstdint>
#include <vector>

namespace analysis_test {

struct drawn_photo
{
    double center_x, center_y; // pixels
    double width, height;      // pixels, before turning
    double angle_deg;          // turned clockwise on the screen (y grows downward)
};

struct corner_point
{
    double x, y;
};

// The photo's four corners, in order around it.
std::array<corner_point, 4> corners_of(const drawn_photo& photo);

// A sheet of the given size (1 or 3 channels) with the photos drawn on it, in order.
test_image draw_photo_sheet(std::uint32_t width, std::uint32_t height, std::uint32_t channels,
                            const std::vector<drawn_photo>& photos, unsigned seed = 1);

} // namespace analysis_test
