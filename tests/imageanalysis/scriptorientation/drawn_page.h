// Pages of plain shapes for the detector's tests: a grey page with filled boxes of chosen sizes,
// and character-like marks (bars and rings) spread over it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orient_test {

struct drawn_page
{
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> pixels;

    drawn_page(uint32_t w, uint32_t h, uint8_t paper) : width(w), height(h), pixels(static_cast<size_t>(w) * h, paper)
    {}
    void fill(uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint8_t value);
};

// `count` boxes of side `side`, in rows from the top left, `pitch` pixels apart.
void draw_boxes(drawn_page& page, int count, uint32_t side, uint32_t pitch, uint8_t ink);

// A page of marks about the size of 10-point characters at `dpi`, seeded for repeatability.
drawn_page marks_page(uint32_t width, uint32_t height, uint32_t dpi, uint32_t seed);

} // namespace orient_test
