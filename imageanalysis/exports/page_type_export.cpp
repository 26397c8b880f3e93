// getPageType: checks the caller's image descriptor, then runs the page-type analysis on it.
#include "OrvanScanUI/ImageAnalysis.h"
#include "pagetype/page_type_analyzer.h"

#include <cstdint>
#include <limits>

namespace {

// The analysis counts pixels in 32-bit signed integers and must be able to address the last byte.
bool descriptor_is_usable(const image_descriptor* image)
{
    if (!image || !image->pixels || image->width == 0 || image->height == 0)
        return false;
    if (image->bytes_per_pixel != 1 && image->bytes_per_pixel != 3)
        return false;
    const uint64_t row_bytes = uint64_t{image->width} * image->bytes_per_pixel;
    if (image->bytes_per_line < row_bytes)
        return false;
    if (uint64_t{image->width} * image->height > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
        return false;
    }
    const uint64_t last_byte = uint64_t{image->bytes_per_line} * (image->height - 1) + row_bytes;
    return last_byte <= std::numeric_limits<size_t>::max();
}

} // namespace

extern "C" int ORVAN_ANALYSIS_CALL getPageType(const image_descriptor* image)
{
    if (!descriptor_is_usable(image))
        return pagetype::k_page_type_failure;
    pagetype::source_image source;
    source.width = image->width;
    source.height = image->height;
    source.bytes_per_pixel = image->bytes_per_pixel;
    source.bytes_per_line = image->bytes_per_line;
    source.pixels = image->pixels;
    try {
        return pagetype::classify_page(source);
    } catch (...) {
        return pagetype::k_page_type_failure;
    }
}
