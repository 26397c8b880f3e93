#include "exports/export_checks.h"

#include <limits>

size_t image_span_bytes(uint32_t width, uint32_t height, uint32_t bytes_per_pixel, uint32_t bytes_per_line)
{
    if (width == 0 || height == 0)
        return 0;
    const uint64_t row = uint64_t{width} * bytes_per_pixel;
    // At most (2^32 - 1)^2 + (2^32 - 1)^2, which fits in 64 bits.
    const uint64_t span = uint64_t{height - 1} * bytes_per_line + row;
    constexpr uint64_t kLargest = std::numeric_limits<std::ptrdiff_t>::max();
    return span > kLargest ? 0 : static_cast<size_t>(span);
}

bool image_is_readable(const image_descriptor* image, pixel_sizes sizes, empty_images empty)
{
    if (image == nullptr)
        return false;
    const bool pixel_size_taken = sizes == pixel_sizes::any
                                      ? image->bytes_per_pixel > 0
                                      : image->bytes_per_pixel == 1 || image->bytes_per_pixel == 3;
    if (!pixel_size_taken)
        return false;
    if (image->width == 0 || image->height == 0)
        return empty == empty_images::accepted;
    if (image->pixels == nullptr)
        return false;
    if (uint64_t{image->bytes_per_line} < uint64_t{image->width} * image->bytes_per_pixel)
        return false;
    return image_span_bytes(image->width, image->height, image->bytes_per_pixel, image->bytes_per_line) != 0;
}
