/*
 * Draws synthetic pages straight into a packed byte buffer, with seeded generators deciding glyph
 * shapes, word lengths, texture and specks. A test starts from a blank grey sheet, adds text,
 * photos or specks, and may then derive a coloured or a reduced copy. Glyphs and specks go through
 * the clipped rectangle fill, while the photo does its own bounds check before it asks for a pixel
 * address. Each drawing call seeds its own generator, so its random sequence does not depend on
 * what was drawn before it.
 */
#include "drawn_page.h"

#include <algorithm>
#include <cmath>

namespace drawn {

// The record borrows the pixel buffer, so reassigning or resizing the vector afterwards leaves it
// with a stale pointer. Value-initialising it first zeroes the fields not set here.
image_descriptor page::descriptor() const
{
    image_descriptor image{};
    image.width = static_cast<uint32_t>(width);
    image.height = static_cast<uint32_t>(height);
    image.bytes_per_pixel = static_cast<uint32_t>(bytes_per_pixel);
    image.bytes_per_line = static_cast<uint32_t>(width * bytes_per_pixel);
    image.pixels = pixels.data();
    return image;
}

// Nothing is checked here: callers have to keep x and y inside the page. On a page 100 pixels wide
// with 3 bytes a pixel, (2, 1) lies at byte (1 * 100 + 2) * 3 = 306.
uint8_t* page::at(int x, int y)
{
    return pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                               static_cast<size_t>(bytes_per_pixel);
}

const uint8_t* page::at(int x, int y) const
{
    // Casting const away is harmless here because the other overload only computes an address, and
    // the result becomes const again on return.
    return const_cast<page*>(this)->at(x, y);
}

uint32_t random_source::next()
{
    // The product wraps modulo 2^64, which is well defined for unsigned integers and is part of
    // the generator.
    m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
    // The low bits of such a generator repeat after short periods, so the top 31 bits are returned
    // instead.
    return static_cast<uint32_t>(m_state >> 33);
}

int random_source::below(int bound)
{
    // A bound of zero or less gives 0 without a division by zero, and without advancing the
    // generator.
    return bound <= 0 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(bound));
}

page blank_page(int width, int height, uint8_t paper)
{
    page sheet;
    sheet.width = width;
    sheet.height = height;
    sheet.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), paper);
    return sheet;
}

// Expects one byte a pixel in the source, as it walks the buffer byte by byte. With the default
// factors paper of 235 becomes 235, 235 * 230 / 256 = 211 and 183; the cap at 255 matters only for
// factors above 256.
page coloured(const page& grey, int scale0, int scale1, int scale2)
{
    page colour;
    colour.width = grey.width;
    colour.height = grey.height;
    colour.bytes_per_pixel = 3;
    colour.pixels.resize(grey.pixels.size() * 3);
    for (size_t i = 0; i < grey.pixels.size(); ++i) {
        colour.pixels[3 * i] = static_cast<uint8_t>(std::min(255, grey.pixels[i] * scale0 / 256));
        colour.pixels[3 * i + 1] = static_cast<uint8_t>(std::min(255, grey.pixels[i] * scale1 / 256));
        colour.pixels[3 * i + 2] = static_cast<uint8_t>(std::min(255, grey.pixels[i] * scale2 / 256));
    }
    return colour;
}

void fill_rect(page& sheet, int x, int y, int width, int height, uint8_t value)
{
    // Both loops are cut to the sheet, so a rectangle may start at negative coordinates or run
    // past an edge; an empty or negative size draws nothing.
    for (int row = std::max(y, 0); row < std::min(y + height, sheet.height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + width, sheet.width); ++column) {
            uint8_t* pixel = sheet.at(column, row);
            for (int b = 0; b < sheet.bytes_per_pixel; ++b)
                pixel[b] = value;
        }
    }
}

namespace {

constexpr double k_pi = 3.14159265358979323846;

// One glyph in a cell of the given width: a stem, a bowl or a bar, or a mix of them.
void draw_glyph(page& sheet, int x, int y, int width, int height, uint8_t ink, random_source& random)
{
    // A seventh of the height, but at least one pixel, so that small glyphs still leave ink:
    // height 21 gives 3, height 7 or less gives 1.
    const int stroke = std::max(1, height / 7);
    // This is the only random draw a glyph takes. Adding another would shift the sequence that
    // also decides word lengths and line ends, and so change every seeded page with text.
    switch (random.below(4)) {
    case 0: // stem with a foot
        fill_rect(sheet, x + width / 2 - stroke / 2, y, stroke, height, ink);
        fill_rect(sheet, x, y + height - stroke, width, stroke, ink);
        break;
    case 1: // bowl
        fill_rect(sheet, x, y + height / 3, width, stroke, ink);
        fill_rect(sheet, x, y + height - stroke, width, stroke, ink);
        fill_rect(sheet, x, y + height / 3, stroke, height - height / 3, ink);
        fill_rect(sheet, x + width - stroke, y + height / 3, stroke, height - height / 3, ink);
        break;
    case 2: // two stems and a bar
        fill_rect(sheet, x, y, stroke, height, ink);
        fill_rect(sheet, x + width - stroke, y, stroke, height, ink);
        fill_rect(sheet, x, y + height / 2, width, stroke, ink);
        break;
    default: // short letter
        fill_rect(sheet, x, y + height / 3, stroke, height - height / 3, ink);
        fill_rect(sheet, x, y + height / 3, width, stroke, ink);
        fill_rect(sheet, x + width - stroke, y + height / 3, stroke, height - height / 3, ink);
        break;
    }
}

} // namespace

// Needs a positive line pitch, since that is what moves the outer loop on. Tilted lines may leave
// the box, as only their untilted position is held to it.
void draw_text_block(page& sheet, int x, int y, int width, int height, const text_style& style, uint32_t seed)
{
    random_source random(seed);
    const int glyph_width = std::max(2, style.glyph_height * 5 / 7);
    // Only lines that fit whole are started: a box 30 high with glyphs of 7 and a pitch of 12 gets
    // lines at 0 and 12, as 24 + 7 exceeds 30.
    for (int top = y; top + style.glyph_height <= y + height; top += style.line_pitch) {
        int left = x;
        // Gives a ragged right margin by taking up to a quarter off each line: a width of 200 ends
        // somewhere from 150 to 200.
        const int line_end = x + width - random.below(width / 4 + 1);
        while (left < line_end) {
            const int letters = 2 + random.below(7);
            for (int i = 0; i < letters && left + glyph_width <= line_end; ++i) {
                // The drop grows with the distance from the block's left side and is rounded per
                // glyph: at 2 degrees, 200 pixels along, it is 200 * 0.0349, or 7 pixels.
                const int drop = static_cast<int>(std::lround((left - x) * std::tan(style.tilt_degrees * k_pi / 180)));
                draw_glyph(sheet, left, top + drop, glyph_width, style.glyph_height, style.ink, random);
                left += glyph_width + style.letter_gap;
            }
            // Comes on top of the last letter gap, so the defaults leave 1 + 5 = 6 pixels between
            // words. It also carries the position past the line end when no further glyph fits,
            // which ends the loop.
            left += style.word_gap;
        }
    }
}

// Only the right and bottom edges are checked, so x and y must not be negative.
void draw_photo(page& sheet, int x, int y, int width, int height, uint32_t seed)
{
    random_source random(seed);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int shade = 40 + 120 * (row + column) / (width + height);
            // Drawn before the bounds check, so a photo cut off by the page edge keeps the same
            // texture in its visible part.
            const int texture = random.below(70) - 35;
            const int value = std::clamp(shade + texture, 0, 200);
            if (x + column < sheet.width && y + row < sheet.height) {
                uint8_t* pixel = sheet.at(x + column, y + row);
                for (int b = 0; b < sheet.bytes_per_pixel; ++b)
                    pixel[b] = static_cast<uint8_t>(value);
            }
        }
    }
}

void draw_specks(page& sheet, int count, int largest, uint32_t seed)
{
    random_source random(seed);
    for (int i = 0; i < count; ++i) {
        const int size = 1 + random.below(largest);
        // Specks may start at the last row or column; the fill cuts off what sticks out.
        fill_rect(sheet, random.below(sheet.width), random.below(sheet.height), size, size, 20);
    }
}

// Takes a factor of at least 1. Pixels left over at the right and bottom are dropped: a width of
// 1001 reduced by 4 gives 250 and ignores the last column. The mean is rounded down, so 235, 235,
// 235 and 30 give 183.
page reduced(const page& sheet, int factor)
{
    page small;
    small.width = sheet.width / factor;
    small.height = sheet.height / factor;
    small.bytes_per_pixel = sheet.bytes_per_pixel;
    small.pixels.resize(static_cast<size_t>(small.width) * static_cast<size_t>(small.height) *
                        static_cast<size_t>(small.bytes_per_pixel));
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            for (int b = 0; b < small.bytes_per_pixel; ++b) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy) {
                    for (int dx = 0; dx < factor; ++dx)
                        sum += sheet.at(x * factor + dx, y * factor + dy)[b];
                }
                small.at(x, y)[b] = static_cast<uint8_t>(sum / (factor * factor));
            }
        }
    }
    return small;
}

} // namespace drawn
