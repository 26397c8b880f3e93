// The projection search: slanted digital lines walked across the binarised gradient at candidate
// angles; the angle whose lines run longest beside edges without crossing them wins.
#pragma once

#include "Deskew/lib_deskew_context.h"

#include <cstddef>

struct lib_deskew_search_result
{
    int32_t angle = 0;      // hundredths of a degree
    int32_t confidence = 0; // 100 one peak, 80 a clear best peak, 0 none
};

// Pixel classes of the search image.
constexpr uint8_t kSearchEdge = 0;
constexpr uint8_t kSearchNearEdge = 1; // background with an edge within five pixels across or along
constexpr uint8_t kSearchFar = 2;

// Rebuilds the gradient from the reduced image, renews the search threshold, and classifies every
// pixel into ctx.smoothed (which the search then owns).
const lib_deskew_plane& lib_deskew_prepare_search_image(lib_deskew_context& ctx);

// The score of one angle: how often the slanted lines pass beside an edge before they meet one.
int64_t lib_deskew_slanted_line_score(const lib_deskew_plane& search, int32_t angle, uint32_t first_column);

// 100 when the curve has one peak, 80 when its best peak beats the second by 51 or more, else 0.
int32_t lib_deskew_rate_peaks(const int64_t* curve, size_t count);

lib_deskew_search_result lib_deskew_coarse_search(const lib_deskew_plane& search);
lib_deskew_search_result lib_deskew_fine_search(const lib_deskew_plane& search, int32_t low, int32_t high);
