// The multi-photo export: the engine finds the regions on a view of the caller's image, and the
// regions of a plausible shape are written into the caller's record.
#include <OrvanScanUI/ImageAnalysis.h>

#include "exports/export_checks.h"
#include "multiphoto/photo_regions.h"

#include <algorithm>
#include <cstring>

namespace {

// The caller's pixels as an image record; it is only read, and never freed.
image_record page_view(const image_descriptor& image)
{
    image_record view{};
    view.width = image.width;
    view.height = image.height;
    view.channels = image.bytes_per_pixel;
    view.pixels = const_cast<std::uint8_t*>(image.pixels);
    view.resolution = kImageResolution;
    view.bytes_per_row = image.bytes_per_line;
    view.rows = image.height;
    return view;
}

void write_region(const photo_region& region, multiphoto_region& out)
{
    out.x = region.x;
    out.y = region.y;
    out.width = region.width;
    out.height = region.height;
    out.start_x = region.start_x;
    out.start_y = region.start_y;
    std::memcpy(out.corners, region.corners, sizeof out.corners);
    out.angle = region.angle;
    const std::size_t values = std::min(region.outline.size(), std::size_t{2} * MULTIPHOTO_MAX_POINTS);
    std::copy_n(region.outline.begin(), values, out.points);
    out.point_count = static_cast<uint32_t>(values / 2);
}

} // namespace

extern "C" int ORVANSCANUI_CALL MultiPhotoDetect(const image_descriptor* image, multiphoto_result* result)
{
    if (result == nullptr)
        return 0;
    result->count = 0;
    if (!image_is_readable(image, pixel_sizes::grey_or_colour, empty_images::rejected))
        return 0;
    try {
        std::vector<photo_region> regions;
        if (!multiphoto_find_regions(page_view(*image), regions))
            return 0;
        uint32_t count = 0;
        for (const photo_region& region : regions)
            if (count < MULTIPHOTO_MAX_REGIONS && multiphoto_has_photo_shape(region))
                write_region(region, result->regions[count++]);
        result->count = count;
    } catch (...) {
        result->count = 0;
    }
    return 0;
}
