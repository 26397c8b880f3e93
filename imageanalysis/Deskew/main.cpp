#include "Deskew/main.h"

#include "Deskew/lib_deskew_page_edge.h"
#include "Deskew/lib_deskew_pub_api.h"

#include <cstddef>
#include <cstdio>
#include <memory>
#include <new>

namespace {

constexpr uint32_t kPageResolution = 300;
constexpr uint32_t kWorkingResolution = 100;
constexpr double kHundredthsPerDegree = 100.0;

std::unique_ptr<std::byte[]> allocate_arena(size_t size)
{
    return std::unique_ptr<std::byte[]>(new (std::nothrow) std::byte[size]);
}

lib_deskew_image_block input_block(bool grey, uint32_t width, uint32_t height, const uint8_t* pixels,
                                   uint32_t resolution, uint32_t bytes_per_line)
{
    lib_deskew_image_block block;
    block.u32_mode = grey ? LIB_DESKEW_MODE_GREY : LIB_DESKEW_MODE_COLOUR;
    block.u32_width = width;
    block.u32_height = height;
    block.u32_channels = grey ? 1 : 3;
    block.pu8_data = pixels;
    block.u32_resolution = resolution;
    block.u32_bytes_per_line = bytes_per_line;
    block.u32_rows = height;
    return block;
}

// Releases the page-edge work images on every path.
struct page_edge_owner
{
    lib_deskew_page_edge_work* work = nullptr;
    ~page_edge_owner() { lib_deskew_page_edge_free(&work); }
};

} // namespace

double lib_deskew_page_angle(const image_descriptor& image)
{
    const bool grey = image.bytes_per_pixel == 1;
    lib_deskew_params params;
    params.configuration = lib_deskew_configuration::page_edge;
    params.u32_width = image.width;
    params.u32_height = image.height;
    params.u32_stride = image.bytes_per_line / image.bytes_per_pixel;
    params.u32_resolution = kPageResolution;
    params.u32_mode = grey ? LIB_DESKEW_MODE_GREY : LIB_DESKEW_MODE_COLOUR;
    params.u32_band_width = image.width;
    params.u32_band_height = image.height;
    params.u32_band_stride = image.width;
    params.u32_down_sampled_resolution = kWorkingResolution;

    const lib_deskew_image_block input =
        input_block(grey, image.width, image.height, image.pixels, kPageResolution, image.bytes_per_line);

    lib_deskew_status status;
    const size_t size = lib_deskew_skew_detect_mem_req(&params, &status);
    if (status.i32_error != LIB_DESKEW_OK)
        return 0.0;
    const auto arena = allocate_arena(size);
    if (!arena)
        return 0.0;
    page_edge_owner page_edge;
    if (!lib_deskew_outline_only(params) && lib_deskew_page_edge_alloc(&page_edge.work, input) != LIB_DESKEW_OK)
        return 0.0;
    lib_deskew_skew_detect_init(&params, arena.get(), size, page_edge.work, &status);
    if (status.i32_error != LIB_DESKEW_OK)
        return 0.0;
    lib_deskew_skew_detect(arena.get(), &input, nullptr, &status);
    if (status.i32_error != LIB_DESKEW_OK)
        return 0.0;
    return lib_deskew_get_skew_angle(arena.get()) / kHundredthsPerDegree;
}

int32_t lib_deskew_buffer_angle(const skew_settings& settings, const skew_buffer_image& image)
{
    const bool grey = image.channels == 1;
    const bool top_band = settings.top_band_only != 0;
    const bool full_resolution = settings.full_resolution != 0;
    lib_deskew_params params;
    params.u32_width = image.width;
    params.u32_height = image.height;
    params.u32_stride = image.width;
    params.u32_resolution = settings.resolution;
    params.u32_mode = grey ? LIB_DESKEW_MODE_GREY : LIB_DESKEW_MODE_COLOUR;
    params.u32_top_band = top_band ? 1 : 0;
    params.u32_margin_top = settings.margin_top;
    params.u32_margin_bottom = settings.margin_bottom;
    params.u32_margin_left = settings.margin_left;
    params.u32_margin_right = settings.margin_right;
    params.u32_line_fit_only = settings.line_fit_only;
    params.u32_full_resolution = full_resolution ? 1 : 0;
    params.u32_band_width = image.width;
    params.u32_band_height = top_band && full_resolution ? 2 * settings.resolution : image.height;
    params.u32_band_stride = image.width;
    params.u32_down_sampled_resolution = kWorkingResolution;

    const lib_deskew_image_block input =
        input_block(grey, image.width, image.height, image.pixels, settings.resolution, image.width * image.channels);
    lib_deskew_image_block band = input;
    if (!full_resolution)
        band.pu8_data = nullptr;
    else
        band.u32_height = band.u32_rows = params.u32_band_height;

    lib_deskew_status status;
    const size_t size = lib_deskew_skew_detect_mem_req(&params, &status);
    if (status.i32_error != LIB_DESKEW_OK) {
        std::printf("Error in lib_deskew_skew_detect_mem_req, Error Code = %d ", static_cast<int>(status.i32_error));
        return 0;
    }
    const auto arena = allocate_arena(size);
    if (!arena) {
        std::fputs("Cannot allocate Memory \n", stdout);
        return 0;
    }
    lib_deskew_skew_detect_init(&params, arena.get(), size, nullptr, &status);
    if (status.i32_error != LIB_DESKEW_OK) {
        std::printf("Error in lib_deskew_skew_detect_init, Error Code = %d ", static_cast<int>(status.i32_error));
        return 0;
    }
    lib_deskew_skew_detect(arena.get(), &input, &band, &status);
    return status.i32_error == LIB_DESKEW_OK ? lib_deskew_get_skew_angle(arena.get()) : 0;
}
