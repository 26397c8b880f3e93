// A drawn page that looks like printed text to an analysis: paragraphs of words made of letter
// strokes (stems, bowls, ascenders and descenders) at a chosen size, on paper with a little noise,
// turned by a known angle. The same options always draw the same page.
#pragma once

#include "test_image.h"

#include <cstdint>

namespace analysis_test {

struct text_page_options
{
    double width_inches = 8.5;
    double height_inches = 11.0;
    uint32_t dpi = 300;
    double angle_degrees = 0.0; // clockwise, see turn_image
    double margin_inches = 1.0;
    double point_size = 11.0;  // of the text
    double line_spacing = 1.4; // of the point size
    uint32_t columns = 1;
    uint8_t paper = 235;
    uint8_t ink = 35;
    uint32_t noise = 6; // largest deviation of a paper or ink pixel
    uint32_t seed = 1;
};

// A grey page; repack() gives it another layout.
test_image draw_text_page(const text_page_options& options);

// A small portable generator, the same on every platform and standard library.
class page_random
{
public:
    explicit page_random(uint32_t seed) : m_state(seed * 2654435761u + 0x9E3779B9u) {}
    uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // A value in [low, high].
    int32_t between(int32_t low, int32_t high)
    {
        // NOLINTNEXTLINE(clang-analyzer-core.DivideZero): no caller asks for the whole range of int32_t
        return low + static_cast<int32_t>(next() % static_cast<uint32_t>(high - low + 1));
    }

private:
    uint32_t m_state;
};

} // namespace analysis_test
