/*
 * Paints the test pages as filled rectangles on plain paper. Both page builders work out positions
 * and leave the writing to fill, which clips at the right and bottom edges.
 */
#include "drawn_page.h"

namespace orient_test {

void drawn_page::fill(uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint8_t value)
{
    for (uint32_t yy = y; yy < y + h && yy < height; ++yy)
        for (uint32_t xx = x; xx < x + w && xx < width; ++xx)
            pixels[static_cast<size_t>(yy) * width + xx] = value;
}

void draw_boxes(drawn_page& page, int count, uint32_t side, uint32_t pitch, uint8_t ink)
{
    // The page must be at least two pitches wide, or per_row is 0 and the division below fails.
    // Width 100 with pitch 20 gives four boxes, at x = 10, 30, 50 and 70.
    const uint32_t per_row = (page.width - pitch) / pitch;
    for (int i = 0; i < count; ++i) {
        const uint32_t x = pitch / 2 + static_cast<uint32_t>(i) % per_row * pitch;
        const uint32_t y = pitch / 2 + static_cast<uint32_t>(i) / per_row * pitch;
        page.fill(x, y, side, side, ink);
    }
}

drawn_page marks_page(uint32_t width, uint32_t height, uint32_t dpi, uint32_t seed)
{
    drawn_page page(width, height, 235);
    // A xorshift generator stays at zero once there, so the state has to start non-zero; seed 0
    // starts from 12345.
    uint32_t state = seed * 2654435761u + 12345u;
    auto next = [&state](uint32_t range) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state % range;
    };
    const uint32_t em = dpi * 10 / 72;
    const uint32_t stroke = em / 10 + 1;
    for (uint32_t y = em; y + 2 * em < height; y += em * 3 / 2) {
        for (uint32_t x = em; x + em < width; x += em * 3 / 4) {
            // Heights run from half an em to just under one, and top is set so that the mark
            // stands on y + em.
            const uint32_t tall = em / 2 + next(em / 2);
            const uint32_t top = y + em - tall;
            switch (next(4)) {
            case 0:
                page.fill(x, top, stroke, tall, 30);
                break;
            case 1:
                page.fill(x, top, stroke, tall, 30);
                page.fill(x, y + em - stroke, em / 2, stroke, 30);
                break;
            case 2:
                page.fill(x, y + em / 2, em / 2, stroke, 30);
                page.fill(x, y + em - stroke, em / 2, stroke, 30);
                page.fill(x, y + em / 2, stroke, em / 2, 30);
                page.fill(x + em / 2 - stroke, y + em / 2, stroke, em / 2, 30);
                break;
            default:
                // Reaches a quarter em below that line, still clear of the next row.
                page.fill(x, y + em / 2, stroke, em / 2 + em / 4, 30);
                break;
            }
        }
    }
    return page;
}

} // namespace orient_test
