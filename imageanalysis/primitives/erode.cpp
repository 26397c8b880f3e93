// Erosion as two separable passes over rows: a row's horizontal flags say where three neighbours in a
// row are all 255; a pixel survives where the flags of the rows above, at and below it all hold. Three
// rows of flags roll down the image, so each pass works in place without a second image: a row's flags
// are taken before the row is overwritten.
#include "primitives/erode.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr std::uint8_t kObject = 255;

// flags[x] = 255 where row[x - 1], row[x] and row[x + 1] are all 255 (columns 1 .. width - 2), else 0.
void horizontal_flags(const std::uint8_t* row, std::uint32_t width, std::uint8_t* flags)
{
    flags[0] = 0;
    // Three bytes are all 255 exactly when their AND is.
    for (std::uint32_t x = 1; x + 1 < width; ++x)
        flags[x] = (row[x - 1] & row[x] & row[x + 1]) == kObject ? kObject : 0;
    flags[width - 1] = 0;
}

void erode_once(image_record& image, std::vector<std::uint8_t>& above, std::vector<std::uint8_t>& at,
                std::vector<std::uint8_t>& below)
{
    const std::uint32_t width = image.width;
    const std::uint32_t height = image.height;
    const std::size_t row_bytes = image.bytes_per_row;
    if (height < 3 || width < 3) {
        std::memset(image.pixels, 0, static_cast<std::size_t>(image_byte_count(image)));
        return;
    }
    horizontal_flags(image_row(image, 0), width, above.data());
    horizontal_flags(image_row(image, 1), width, at.data());
    std::memset(image_row(image, 0), 0, row_bytes);
    for (std::uint32_t y = 1; y + 1 < height; ++y) {
        horizontal_flags(image_row(image, y + 1), width, below.data());
        std::uint8_t* out = image_row(image, y);
        std::memset(out, 0, row_bytes);
        for (std::uint32_t x = 1; x + 1 < width; ++x)
            out[x] = above[x] & at[x] & below[x];
        std::swap(above, at);
        std::swap(at, below);
    }
    std::memset(image_row(image, height - 1), 0, row_bytes);
}

} // namespace

void image_erode(const image_record* src, image_record* dst, std::int32_t passes)
{
    std::vector<std::uint8_t> above, at, below;
    try {
        above.resize(src->width);
        at.resize(src->width);
        below.resize(src->width);
    } catch (...) {
        return;
    }
    if (src != dst)
        std::memcpy(dst->pixels, src->pixels, static_cast<std::size_t>(image_byte_count(*src)));
    for (std::int32_t pass = 0; pass < passes; ++pass)
        erode_once(*dst, above, at, below);
}
