// getPageType: bad input gives -1 before the analysis sees it, and nothing thrown inside leaves it.
#include <OrvanScanUI/ImageAnalysis.h>

#include "exports/export_checks.h"
#include "pagetype/page_type_analyzer.h"

#include <cstdint>
#include <limits>

extern "C" int ORVANSCANUI_CALL getPageType(const image_descriptor* image)
{
    try {
        if (!image_is_readable(image, pixel_sizes::grey_or_colour, empty_images::rejected))
            return pagetype::kPageTypeFailure;
        // The analysis counts a page's pixels in 32 bits.
        if (uint64_t{image->width} * image->height > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            return pagetype::kPageTypeFailure;
        pagetype::source_image source;
        source.width = image->width;
        source.height = image->height;
        source.bytes_per_pixel = image->bytes_per_pixel;
        source.bytes_per_line = image->bytes_per_line;
        source.pixels = image->pixels;
        return pagetype::classify_page(source);
    } catch (...) {
        return pagetype::kPageTypeFailure;
    }
}
