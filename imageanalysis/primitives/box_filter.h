// Mean filter over a window of kh rows and kw columns.
#pragma once

#include "primitives/image_record.h"

#include <cstdint>

constexpr std::int32_t kBoxFilterMean = 0;

// dst = rounded mean of the (2 (kh/2) + 1) x (2 (kw/2) + 1) window around each pixel, divided by
// kh x kw (the same for the odd sizes that every caller passes). Pixels the window cannot reach keep
// the source's values, for one channel and for three. Nothing unless kh and kw are at least 1, src
// and dst agree in height, bytes_per_row and channels, and mode is kBoxFilterMean; other channel
// counts, and windows above 257 x 257, write nothing. src and dst must be different records.
void image_box_filter(const image_record* src, image_record* dst, std::int32_t mode, std::int32_t kh, std::int32_t kw);
