// The page-edge estimate of the deskew configuration: the dominant angle of the minimum-area
// rectangles around the page's smeared blocks and lines, measured on the full-resolution input,
// with a score that says how much the rectangles agree. It is the only part of the skew engine
// that allocates memory.
#pragma once

#include "Deskew/lib_deskew_pub_api.h"

struct lib_deskew_page_edge_reading
{
    int32_t angle = 0; // hundredths of a degree
    int32_t score = 0; // 0..100
};

// Creates the work images for an input of this size; LIB_DESKEW_ARENA_TOO_SMALL when one cannot be
// created (whatever was created is still released by lib_deskew_page_edge_free).
int32_t lib_deskew_page_edge_alloc(lib_deskew_page_edge_work** work, const lib_deskew_image_block& input);

lib_deskew_page_edge_reading lib_deskew_page_edge_estimate(lib_deskew_page_edge_work* work,
                                                           const lib_deskew_image_block& input, uint32_t resolution);

void lib_deskew_page_edge_free(lib_deskew_page_edge_work** work);
