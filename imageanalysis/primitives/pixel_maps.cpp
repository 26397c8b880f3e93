// Grey conversion, thresholding and mask combination, one row at a time.
#include "primitives/pixel_maps.h"

#include "primitives/truncate.h"

#include <array>
#include <cstring>

namespace {

// Maps source pixels to destination pixels row by row, keeping no state between calls. The grey
// conversion builds its product tables once per call, then needs three lookups and two additions a
// pixel. Thresholding clears first and writes second, and mask combination checks all three images
// before it touches the output.
constexpr float kRedWeight = 0.299f;
constexpr float kGreenWeight = 0.587f;
constexpr float kBlueWeight = 0.114f;

// One product of each weight by each level, rounded to single precision on its own, so that the sum
// below is the same however the compiler schedules it.
struct luma_products
{
    std::array<float, 256> red, green, blue;
};

luma_products make_luma_products()
{
    luma_products products{};
    for (int level = 0; level < 256; ++level) {
        products.red[level] = kRedWeight * static_cast<float>(level);
        products.green[level] = kGreenWeight * static_cast<float>(level);
        products.blue[level] = kBlueWeight * static_cast<float>(level);
    }
    return products;
}

// Strides are not compared, since the caller finds each row by that image's own stride.
bool same_grey_geometry(const image_record& a, const image_record& b)
{
    return a.channels == 1 && b.channels == 1 && a.width == b.width && a.height == b.height;
}

} // namespace

void image_rgb_to_gray(const image_record* src, image_record* dst, std::int32_t mode)
{
    if (mode != kGreyModeLuma || src->height == 0 || src->channels < 3)
        return;
    const luma_products products = make_luma_products();
    for (std::uint32_t y = 0; y < src->height; ++y) {
        const std::uint8_t* in = image_row(*src, y);
        std::uint8_t* out = image_row(*dst, y);
        for (std::uint32_t x = 0; x < src->width; ++x, in += src->channels) {
            // Red and green are added first and blue last; float sums depend on order, so another
            // one could change a truncated level. Levels 10, 20 and 30 give 2.99 + 11.74 + 3.42 =
            // 18.15, stored as 18.
            const float red_green = products.red[in[0]] + products.green[in[1]];
            out[x] = static_cast<std::uint8_t>(red_green + products.blue[in[2]]);
        }
    }
}

void image_threshold(const image_record* src, image_record* dst, std::int32_t t, double value, std::int32_t mode)
{
    if (src->channels != 1)
        return;
    if (dst->channels == 1)
        std::memset(dst->pixels, mode == kThresholdStartWhite ? 255 : 0,
                    static_cast<std::size_t>(image_byte_count(*dst)));
    // Truncated to 32 bits, then cut to the low byte, not clamped as in image_fill: 254.9 writes
    // 254, 256 writes 0.
    const auto written = static_cast<std::uint8_t>(truncate_to_int32(value));
    for (std::uint32_t y = 0; y < src->height; ++y) {
        const std::uint8_t* in = image_row(*src, y);
        std::uint8_t* out = dst->pixels + std::size_t{src->bytes_per_row} * y;
        // The comparison is strict and made in int, so t of 0 or less selects no pixel and t of
        // 256 or more selects every one.
        for (std::uint32_t x = 0; x < src->width; ++x)
            if (in[x] < t)
                out[x] = written;
    }
}

void image_mask_combine(const image_record* a, const image_record* b, image_record* out)
{
    if (!same_grey_geometry(*a, *b) || !same_grey_geometry(*a, *out))
        return;
    for (std::uint32_t y = 0; y < a->height; ++y) {
        const std::uint8_t* in_a = image_row(*a, y);
        const std::uint8_t* in_b = image_row(*b, y);
        std::uint8_t* result = image_row(*out, y);
        for (std::uint32_t x = 0; x < a->width; ++x)
            result[x] = (in_a[x] != 255 && in_b[x] != 0) ? 255 : 0;
    }
}
