// Creation, copying, counting and filling of whole images.
#include "primitives/image_record.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace {

// Allocates, copies, counts and fills whole image records, with sizes worked out in 64 bits before
// they are narrowed. Creation fixes bytes_per_row, and the later operations step by that stride,
// not by width. Copy and fill treat the buffer as one block, padding included, while the count
// looks at real pixels only.
constexpr std::uint32_t kRowAlignment = 4;

} // namespace

image_record* image_create(std::uint32_t height, std::uint32_t width, std::uint32_t type, std::uint32_t channels)
{
    // Adding 3 and clearing the two low bits rounds up to a multiple of 4: 5 pixels of 3 channels
    // need 15 bytes and take 16.
    const std::uint64_t row_bytes =
        (std::uint64_t{width} * channels + (kRowAlignment - 1)) & ~std::uint64_t{kRowAlignment - 1};
    if (row_bytes > std::numeric_limits<std::uint32_t>::max())
        return nullptr;
    const std::uint64_t buffer_bytes = row_bytes * height;
    if (buffer_bytes > static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max()))
        return nullptr;

    auto* image = new (std::nothrow) image_record{};
    if (image == nullptr)
        return nullptr;
    image->pixels = new (std::nothrow) std::uint8_t[static_cast<std::size_t>(buffer_bytes)];
    if (image->pixels == nullptr) {
        delete image;
        return nullptr;
    }
    image->type = type;
    image->width = width;
    image->height = height;
    image->channels = channels;
    image->resolution = kImageResolution;
    image->bytes_per_row = static_cast<std::uint32_t>(row_bytes);
    image->rows = height;
    return image;
}

void image_free(image_record** image)
{
    if (image == nullptr || *image == nullptr)
        return;
    delete[](*image)->pixels;
    delete *image;
}

void image_copy(const image_record* src, image_record* dst)
{
    // The assignment below also overwrites dst's pointer. Without this saved copy both records
    // would own src's buffer and dst's own would leak.
    std::uint8_t* const pixels = dst->pixels;
    *dst = *src;
    dst->pixels = pixels;
    if (src->pixels != pixels)
        std::memcpy(pixels, src->pixels, static_cast<std::size_t>(image_byte_count(*src)));
}

std::uint64_t image_count_value(const image_record* image, std::uint32_t value)
{
    // A value above 255 is refused before the narrowing below, which would turn 256 into 0 and
    // count the wrong pixels.
    if (image->channels != 1 || value > 255)
        return 0;
    const auto wanted = static_cast<std::uint8_t>(value);
    std::uint64_t count = 0;
    for (std::uint32_t y = 0; y < image->height; ++y) {
        const std::uint8_t* row = image_row(*image, y);
        count += static_cast<std::uint64_t>(std::count(row, row + image->width, wanted));
    }
    return count;
}

void image_fill(image_record* image, double value)
{
    if (image->channels != 1)
        return;
    // NaN fails both comparisons and fills with 0.
    const double clamped = value >= 255.0 ? 255.0 : (value > 0.0 ? value : 0.0);
    std::memset(image->pixels, static_cast<int>(clamped), static_cast<std::size_t>(image_byte_count(*image)));
}
