// What the page-type tests draw on a page besides text: solid boxes, photo-like areas, specks, a
// page pasted into another, and a colour scan of a grey page. Coordinates are pixels from the
// top-left corner; whatever falls outside the page is left out. The same seed draws the same picture.
#pragma once

#include "test_image.h"

#include <cstdint>

namespace analysis_test {

// Every byte of every pixel in the box becomes `value`.
void fill_box(test_image& page, int32_t x, int32_t y, int32_t width, int32_t height, uint8_t value);

// A photo-like area: smooth shading with fine texture on it, all of it darker than paper.
void draw_photo(test_image& page, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t seed);

// `count` dark square specks of 1 to `largest` pixels a side, spread over the whole page.
void draw_specks(test_image& page, uint32_t count, int32_t largest, uint32_t seed);

// Copies `part` (of the same pixel size) into `page` with its top-left corner at (x, y).
void paste(test_image& page, const test_image& part, int32_t x, int32_t y);

// The grey page scanned in colour: all three bytes of a pixel follow the page, each at its own
// strength, so that grey and colour measures both see it.
test_image colour_scan_of(const test_image& grey);

} // namespace analysis_test
