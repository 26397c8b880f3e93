// Splits a scanned page into its background and everything lying on it (the photos).
//
// The page is a 1- or 3-channel image_record, possibly a view of the caller's pixels (it is only
// read). The mask, 1 channel and of the page's size, ends 0 on background and 255 elsewhere.
#pragma once

#include "primitives/image_record.h"

#include <cstdint>

// K = local contrast of A: the largest difference between A(x, y) and its four diagonal samples three
// pixels away; 255 where the 5 x 5 mean of a colour page is strongly coloured. `colour_page` is null
// for a grey page. False when memory runs out.
bool multiphoto_local_contrast(const image_record& A, image_record& K, const image_record* colour_page);

// Standard deviation of the values, in single precision; 0 for none.
float pixel_std_dev(const std::uint8_t* values, std::int32_t n);

enum class image_corner
{
    top_left,
    bottom_right,
    bottom_left,
    top_right,
};

// Whether the 6 x 6 block at a corner, six pixels in from both sides, looks like light, flat and
// uncoloured paper. A is the 5 x 5 mean of the grey page; `colour_page` null for a grey page.
bool multiphoto_corner_is_background(image_corner corner, const image_record* colour_page, const image_record& A);

// The whole segmentation; false when memory runs out. The page must be at least 64 pixels each way.
bool multiphoto_segment_background(const image_record& page, image_record& mask);

constexpr std::uint32_t kSmallestSegmentedSide = 64;
