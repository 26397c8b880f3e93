// The two skew exports: bad input gives the failure value before the engine sees it, and nothing
// thrown inside leaves them.
#include <OrvanScanUI/ImageAnalysis.h>

#include "Deskew/main.h"
#include "exports/export_checks.h"

namespace {

constexpr uint32_t kSmallestBufferSide = 150;

bool buffer_is_readable(const skew_settings* settings, const skew_buffer_image* image)
{
    if (settings == nullptr || image == nullptr || image->pixels == nullptr)
        return false;
    if (image->width < kSmallestBufferSide || image->height < kSmallestBufferSide)
        return false;
    if (image->channels != 1 && image->channels != 3)
        return false;
    const uint64_t row_bytes = uint64_t{image->width} * image->channels;
    return row_bytes <= UINT32_MAX &&
           image_span_bytes(image->width, image->height, image->channels, static_cast<uint32_t>(row_bytes)) != 0;
}

} // namespace

extern "C" double ORVANSCANUI_CALL deskew(const image_descriptor* image)
{
    try {
        if (!image_is_readable(image, pixel_sizes::grey_or_colour, empty_images::rejected))
            return 0.0;
        return lib_deskew_page_angle(*image);
    } catch (...) {
        return 0.0;
    }
}

extern "C" int ORVANSCANUI_CALL skewdetectbuffer(const skew_settings* settings, const skew_buffer_image* image)
{
    try {
        if (!buffer_is_readable(settings, image))
            return 0;
        return lib_deskew_buffer_angle(*settings, *image);
    } catch (...) {
        return 0;
    }
}
