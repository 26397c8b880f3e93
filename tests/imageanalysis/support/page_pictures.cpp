/*
 * Draws boxes, photo-like texture, specks and pasted pages onto a test image, and makes colour
 * versions of grey ones. All drawing on an existing page ends in one pixel setter that drops
 * positions outside it, so the callers loop over their full area without clipping. Photos and
 * specks take their randomness from a generator seeded per call.
 */
#include "page_pictures.h"

#include "text_page.h"

#include <algorithm>

namespace analysis_test {
namespace {

constexpr uint8_t kSpeck = 20;
constexpr int kColourStrength[3] = {256, 230, 200}; // in 256ths

void set_pixel(test_image& page, int32_t x, int32_t y, uint8_t value)
{
    // The signs are tested first, and the size is cast to signed, so a negative coordinate is
    // never compared as a huge unsigned number.
    if (x < 0 || y < 0 || x >= static_cast<int32_t>(page.width) || y >= static_cast<int32_t>(page.height))
        return;
    std::fill_n(page.row(static_cast<uint32_t>(y)) + static_cast<size_t>(x) * page.channels, page.channels, value);
}

} // namespace

void fill_box(test_image& page, int32_t x, int32_t y, int32_t width, int32_t height, uint8_t value)
{
    for (int32_t row = y; row < y + height; ++row) {
        for (int32_t column = x; column < x + width; ++column)
            set_pixel(page, column, row, value);
    }
}

void draw_photo(test_image& page, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t seed)
{
    page_random random(seed);
    for (int32_t row = 0; row < height; ++row) {
        for (int32_t column = 0; column < width; ++column) {
            const int32_t shade = 40 + 120 * (row + column) / (width + height);
            // The random value is taken even for pixels the setter drops, so moving a photo partly
            // off the page does not change the texture of the rest.
            set_pixel(page, x + column, y + row,
                      static_cast<uint8_t>(std::clamp(shade + random.between(-35, 34), 0, 200)));
        }
    }
}

void draw_specks(test_image& page, uint32_t count, int32_t largest, uint32_t seed)
{
    page_random random(seed);
    for (uint32_t i = 0; i < count; ++i) {
        // Size, x and y are drawn in separate statements to fix their order; swapping them would
        // move every speck of a given seed.
        const int32_t size = random.between(1, largest);
        const int32_t x = random.between(0, static_cast<int32_t>(page.width) - 1);
        const int32_t y = random.between(0, static_cast<int32_t>(page.height) - 1);
        fill_box(page, x, y, size, size, kSpeck);
    }
}

// Reads only the first byte of each source pixel and writes it to all channels of the target, so a
// tinted part arrives without its tint.
void paste(test_image& page, const test_image& part, int32_t x, int32_t y)
{
    for (uint32_t row = 0; row < part.height; ++row) {
        for (uint32_t column = 0; column < part.width; ++column)
            set_pixel(page, x + static_cast<int32_t>(column), y + static_cast<int32_t>(row), part.at(column, row));
    }
}

test_image colour_scan_of(const test_image& grey)
{
    test_image colour = test_image::filled(grey.width, grey.height, 3, 0);
    for (uint32_t y = 0; y < grey.height; ++y) {
        uint8_t* out = colour.row(y);
        for (uint32_t x = 0; x < grey.width; ++x, out += 3) {
            // Products are divided with rounding down: grey 200 becomes 200, 179 and 156, while
            // black stays 0 in all three.
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<uint8_t>(std::min(255, grey.at(x, y) * kColourStrength[c] / 256));
        }
    }
    return colour;
}

} // namespace analysis_test
