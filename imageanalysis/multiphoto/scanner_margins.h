// The dark and bright borders that a scanner leaves around a page, found and painted over with the
// nearest page pixels before the background is measured. All depths are in pixels from each side.
#pragma once

#include "primitives/image_record.h"

#include <cstdint>

struct margin_depths
{
    std::int32_t top = 0, left = 0, right = 0, bottom = 0;
};

// Depth of the dark border on each side of a 1-channel image: up to the first line with fewer than
// 0.5 % dark pixels, plus two.
margin_depths multiphoto_find_dark_margins(const image_record& grey);
// Replaces the four dark margins by the nearest pixels of the rectangle inside them.
void multiphoto_clean_dark_margins(image_record& grey);
// Depth of the bright border at the bottom and the right: up to the first line with fewer than 85 %
// bright pixels, plus eight. (The top and left are not measured.)
margin_depths multiphoto_find_bright_margins(const image_record& grey);
// Replaces the bottom and right bright margins by the nearest row and column inside them.
void multiphoto_clean_bright_margins(image_record& grey);
