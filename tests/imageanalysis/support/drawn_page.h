// Pages drawn for the analysis tests: a sheet of paper with text-like lines, photo-like areas,
// solid shapes and specks on it, drawn from a seed so that every run draws the same page.
// Sizes are in pixels of the drawn page; coordinates have their origin at the top-left corner.
#pragma once

#include "OrvanScanUI/ImageAnalysis.h"

#include <cstdint>
#include <vector>

namespace drawn {

struct page
{
    int width = 0;
    int height = 0;
    int bytes_per_pixel = 1;
    std::vector<uint8_t> pixels; // rows packed

    // The page as the analysis functions take it; valid while the page lives.
    image_descriptor descriptor() const;
    uint8_t* at(int x, int y);
    const uint8_t* at(int x, int y) const;
};

// Small deterministic generator, the same on every platform.
class random_source
{
public:
    explicit random_source(uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    uint32_t next();
    int below(int bound); // 0 .. bound - 1
private:
    uint64_t m_state;
};

page blank_page(int width, int height, uint8_t paper = 235);

// The same page with three bytes a pixel, each byte scaled by its own factor (in 256ths).
page coloured(const page& grey, int scale0 = 256, int scale1 = 230, int scale2 = 200);

void fill_rect(page& sheet, int x, int y, int width, int height, uint8_t value);

struct text_style
{
    int glyph_height = 7; // capital height in pixels
    int line_pitch = 12;  // from one line's top to the next
    int letter_gap = 1;
    int word_gap = 5;
    uint8_t ink = 30;
    double tilt_degrees = 0; // lines descend to the right when positive; glyphs stay upright
};

// Lines of words made of glyph-like marks (stems, bowls and bars) filling the box.
void draw_text_block(page& sheet, int x, int y, int width, int height, const text_style& style, uint32_t seed);

// A photo-like area: smooth shading with fine texture on it, all of it darker than the paper.
void draw_photo(page& sheet, int x, int y, int width, int height, uint32_t seed);

// `count` dark square specks of 1 to `largest` pixels a side, spread over the whole page.
void draw_specks(page& sheet, int count, int largest, uint32_t seed);

// The page reduced by an integer factor in both directions (the mean of each block).
page reduced(const page& sheet, int factor);

} // namespace drawn
