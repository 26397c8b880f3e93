// Mean filter over a window of kh rows and kw columns.
#pragma once

#include "primitives/image_record.h"

#include <cstdint>
#include <vector>

constexpr std::int32_t kBoxFilterMean = 0;

// dst = rounded mean of the (2 (kh/2) + 1) x (2 (kw/2) + 1) window around each pixel, divided by
// kh x kw (the same for the odd sizes that every caller passes). Pixels the window cannot reach keep
// the source's values, for one channel and for three. Nothing unless kh and kw are at least 1, src
// and dst agree in height, bytes_per_row and channels, and mode is kBoxFilterMean; other channel
// counts, and windows above 257 x 257, write nothing. src and dst must be different records.
void image_box_filter(const image_record* src, image_record* dst, std::int32_t mode, std::int32_t kh, std::int32_t kw);

// The same filter one output row at a time, for a caller that needs only a row's worth at once.
// Rows must be asked for in order from 0; a row has width x channels bytes. Only the pixel bytes of
// the source's rows are read, so the source may be a view of a caller's image.
struct box_filter_rows
{
    const image_record* src = nullptr;
    std::uint32_t half_h = 0, half_w = 0;
    std::vector<std::uint32_t> column_sums; // over the window's rows, per byte of a row
    std::vector<std::uint32_t> window_sums; // over the whole window, per byte of the row being made
    std::vector<std::uint8_t> rounded_mean; // indexed by a window's sum, where no multiplier is exact
    std::uint32_t rounding = 0;             // half the divisor, added before dividing
    std::uint32_t multiplier = 0;           // (sum + rounding) x multiplier >> shift is the rounded mean
    std::uint32_t shift = 0;
};

// False when the window is refused (see above) or memory runs out.
bool box_filter_begin(box_filter_rows& rows, const image_record& src, std::int32_t kh, std::int32_t kw);
void box_filter_row(box_filter_rows& rows, std::uint32_t y, std::uint8_t* out);
