// The edge detector of the page-edge estimate: Sobel gradients, thinning to the local maxima across
// each edge, and hysteresis between a strong and a weak threshold, on a full-resolution grey image.
#pragma once

#include "primitives/image_record.h"

#include <cstddef>
#include <cstdint>

// Grey rows that the detector reads; they may be the rows of `edges` itself.
struct lib_deskew_grey_rows
{
    const uint8_t* first = nullptr;
    size_t bytes_per_line = 0;
};

// `edges` (1 channel, the grey image's size) gets 255 on edge pixels and 0 elsewhere; the two
// scratch images of the same size are overwritten. False when the detector's stack cannot be had;
// `edges` is then undefined.
bool lib_deskew_detect_edges(const lib_deskew_grey_rows& grey, image_record& edges, image_record& magnitude_scratch,
                             image_record& sector_scratch);
