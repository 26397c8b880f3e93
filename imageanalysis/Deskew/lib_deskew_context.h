// The skew engine's working state, laid out at the start of the caller's arena. Every pointer
// points into that arena, except the page-edge work images, which the caller owns.
#pragma once

#include "Deskew/lib_deskew_pub_api.h"

#include <cstddef>
#include <cstdint>

// A one-byte-per-pixel image of the engine.
struct lib_deskew_plane
{
    uint8_t* pixels = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t stride = 0;

    uint8_t* row(uint32_t y) const { return pixels + static_cast<size_t>(y) * stride; }
};

// Edge image values.
constexpr uint8_t kEdgePixel = 0;
constexpr uint8_t kBackgroundPixel = 255;

struct lib_deskew_geometry
{
    uint32_t width = 0; // of the working image
    uint32_t height = 0;
    uint32_t stride = 0;
    uint32_t factor = 1;    // input pixels per working pixel
    uint32_t band_rows = 0; // input rows that are measured
    bool reduce = true;     // false: the band is measured at its own resolution
};

struct lib_deskew_point
{
    uint32_t x; // column
    uint32_t y; // row
};

enum lib_deskew_side : uint32_t
{
    LIB_DESKEW_LEFT,
    LIB_DESKEW_RIGHT,
    LIB_DESKEW_TOP,
    LIB_DESKEW_BOTTOM,
    LIB_DESKEW_SIDES
};

// The first edge pixel met from one side of the page, one a row (left, right) or a column (top, bottom).
struct lib_deskew_point_list
{
    lib_deskew_point* points = nullptr;
    uint32_t count = 0;
};

struct lib_deskew_margins
{
    uint32_t left = 0;
    uint32_t right = 0;
    uint32_t top = 0;
    uint32_t bottom = 0;
};

// The number of rows of the smoothing ring and of the reduction ring.
constexpr uint32_t kSmoothingTaps = 5;
constexpr uint32_t kReductionTaps = 7;
constexpr uint32_t kReductionNonZeroTaps = 5;

struct lib_deskew_context
{
    lib_deskew_params options;
    lib_deskew_geometry geometry;
    lib_deskew_margins margins;
    bool top_band = false;
    bool line_fit_only = false;

    lib_deskew_plane edge;     // 0 where the smoothed gradient is above the edge threshold
    lib_deskew_plane reduced;  // the input at the working resolution
    lib_deskew_plane smoothed; // the reduced image smoothed
    lib_deskew_plane gradient; // gradient magnitudes, 0..22

    uint32_t* smoothing_ring = nullptr;     // kSmoothingTaps rows of `width` horizontal sums
    int32_t* reduction_ring = nullptr;      // kReductionTaps rows of `width` horizontal sums
    int32_t* reduction_ring_rows = nullptr; // the input row each reduction-ring row holds
    uint32_t* reduction_columns = nullptr;  // kReductionNonZeroTaps input byte offsets a working column
    int32_t* scan_positions = nullptr;      // max(width, height) entries for the threshold selection

    lib_deskew_point_list sides[LIB_DESKEW_SIDES];
    uint32_t bottom_skipped = 0; // edge pixels skipped in the bottom strip

    uint32_t edge_threshold = 0;   // T1
    uint32_t search_threshold = 0; // T2, for the projection search

    lib_deskew_page_edge_work* page_edge = nullptr;
    int32_t angle = 0; // the result, hundredths of a degree
};
