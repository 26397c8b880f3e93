// The skew detection engine: measures the angle by which a scanned page is turned, in hundredths
// of a degree within -15.00..+15.00, positive when the page's lines descend to the right.
//
// The caller sizes an arena with lib_deskew_skew_detect_mem_req, allocates it, lays it out with
// lib_deskew_skew_detect_init, runs lib_deskew_skew_detect and reads lib_deskew_get_skew_angle.
// The engine allocates nothing itself (the page-edge estimate excepted) and keeps all its state in
// the arena, so separate arenas may be used on separate threads at once.
//
// Two configurations share the algorithm: the plain one takes its options from the caller, the
// page-edge one also weighs the estimate from the page's own border and clamps its result.
#pragma once

#include <cstddef>
#include <cstdint>

enum class lib_deskew_configuration : uint32_t
{
    plain,
    page_edge,
};

// Pixel layouts of an image block.
enum lib_deskew_mode : uint32_t
{
    LIB_DESKEW_MODE_GREY = 1,   // one byte per pixel
    LIB_DESKEW_MODE_FOUR = 3,   // four bytes per pixel
    LIB_DESKEW_MODE_COLOUR = 4, // three bytes per pixel
};

enum lib_deskew_error : int32_t
{
    LIB_DESKEW_OK = 0,
    LIB_DESKEW_PARAMETER_ERROR = 1,
    LIB_DESKEW_ARENA_TOO_SMALL = 2,
};

struct lib_deskew_status
{
    int32_t i32_error = LIB_DESKEW_OK;
};

// An image the engine reads. Only the first byte of each pixel is analysed.
struct lib_deskew_image_block
{
    uint32_t u32_mode = LIB_DESKEW_MODE_GREY;
    uint32_t u32_width = 0;
    uint32_t u32_height = 0;
    uint32_t u32_channels = 1;
    const uint8_t* pu8_data = nullptr;
    uint32_t u32_resolution = 0;
    uint32_t u32_bytes_per_line = 0; // from one row to the next
    uint32_t u32_rows = 0;
};

struct lib_deskew_params
{
    uint32_t u32_width = 0;
    uint32_t u32_height = 0;
    uint32_t u32_stride = 0; // pixels from one row to the next
    uint32_t u32_resolution = 0;
    uint32_t u32_mode = LIB_DESKEW_MODE_GREY;
    uint32_t u32_top_band = 0;
    uint32_t u32_margin_top = 0;
    uint32_t u32_margin_bottom = 0;
    uint32_t u32_margin_left = 0;
    uint32_t u32_margin_right = 0;
    uint32_t u32_line_fit_only = 0;
    uint32_t u32_full_resolution = 0;
    uint32_t u32_band_width = 0;
    uint32_t u32_band_height = 0;
    uint32_t u32_band_stride = 0;
    uint32_t u32_down_sampled_resolution = 100;
    lib_deskew_configuration configuration = lib_deskew_configuration::plain;
};

struct lib_deskew_page_edge_work;

// True when the page is so large (5000 pixels wide or high, or so asked) that only the outline of
// its content is measured: then neither the projection search nor the page-edge estimate runs.
bool lib_deskew_outline_only(const lib_deskew_params& params);

// Returns the arena size in bytes, or 0 with a parameter error.
size_t lib_deskew_skew_detect_mem_req(const lib_deskew_params* ps_params, lib_deskew_status* status);

// Lays the arena out and copies the options. `page_edge` (the page-edge configuration only) holds
// the work images of the page-edge estimate; the caller owns them.
void lib_deskew_skew_detect_init(const lib_deskew_params* ps_params, void* arena, size_t arena_size,
                                 lib_deskew_page_edge_work* page_edge, lib_deskew_status* status);

// Measures the input image; `band` has pixels only in the full-resolution mode.
void lib_deskew_skew_detect(void* arena, const lib_deskew_image_block* input, const lib_deskew_image_block* band,
                            lib_deskew_status* status);

int32_t lib_deskew_get_skew_angle(const void* arena);
