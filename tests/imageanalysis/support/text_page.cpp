/*
 * Paints a grey page from numbers alone: paper, then text, then the turn, then noise.
 * draw_text_page converts inches and points to pixels and walks columns, lines and words, while
 * draw_letter stamps strokes through page_canvas, which clips them to the image. One generator
 * serves the whole layout, so the order of its draws is part of the result: adding, dropping or
 * moving a call changes the text that follows. Noise uses a generator of its own.
 */
#include "text_page.h"

#include "turn_image.h"

#include <algorithm>
#include <cmath>

namespace analysis_test {

namespace {

struct page_canvas
{
    test_image& image;
    uint8_t ink;

    void fill(int32_t x0, int32_t y0, int32_t x1, int32_t y1) // inclusive-exclusive
    {
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, static_cast<int32_t>(image.width));
        y1 = std::min(y1, static_cast<int32_t>(image.height));
        // A span that is reversed or clipped away writes nothing: x0 = 12 with x1 = 10 becomes 12
        // to 12 through std::max.
        for (int32_t y = y0; y < y1; ++y)
            std::fill(image.row(static_cast<uint32_t>(y)) + x0, image.row(static_cast<uint32_t>(y)) + std::max(x0, x1),
                      ink);
    }
};

// One letter of x-height `x_height` whose left edge is at `x` and baseline at `baseline`; returns
// its width.
int32_t draw_letter(page_canvas& canvas, page_random& random, int32_t x, int32_t baseline, int32_t x_height)
{
    // At an x-height of 22 the stroke is 3 pixels and the width 9 to 17; the lower limit of 1
    // keeps strokes visible in tiny type.
    const int32_t stroke = std::max(1, x_height / 6);
    const int32_t width = x_height * random.between(45, 80) / 100;
    const int32_t top = baseline - x_height;
    // The width is drawn before the shape, even for the stem that ignores it, so each letter takes
    // two draws.
    switch (random.between(0, 5)) {
    case 0: // a bowl, as o or e
        canvas.fill(x, top + stroke, x + stroke, baseline - stroke);
        canvas.fill(x + width - stroke, top + stroke, x + width, baseline - stroke);
        canvas.fill(x + stroke / 2, top, x + width - stroke / 2, top + stroke);
        canvas.fill(x + stroke / 2, baseline - stroke, x + width - stroke / 2, baseline);
        break;
    case 1: // an arch, as n or m
        canvas.fill(x, top, x + stroke, baseline);
        canvas.fill(x + width - stroke, top + stroke, x + width, baseline);
        canvas.fill(x, top, x + width - stroke / 2, top + stroke);
        break;
    case 2: // an ascender, as l, d or h
        canvas.fill(x, top - x_height / 2, x + stroke, baseline);
        canvas.fill(x + stroke, top, x + width, top + stroke);
        canvas.fill(x + width - stroke, top, x + width, baseline);
        break;
    case 3: // a descender, as p or q
        canvas.fill(x, top, x + stroke, baseline + x_height / 2);
        canvas.fill(x, top, x + width, top + stroke);
        canvas.fill(x + width - stroke, top, x + width, baseline);
        canvas.fill(x, baseline - stroke, x + width, baseline);
        break;
    case 4: // a narrow stem, as i or t
        canvas.fill(x, top, x + stroke, baseline);
        return stroke;
    default: // a crossbar letter, as s, z or x
        canvas.fill(x, top, x + width, top + stroke);
        canvas.fill(x, (top + baseline - stroke) / 2, x + width, (top + baseline + stroke) / 2);
        canvas.fill(x, baseline - stroke, x + width, baseline);
        break;
    }
    return width;
}

void add_noise(test_image& image, uint32_t amplitude, uint32_t seed)
{
    if (amplitude == 0)
        return;
    // The changed seed keeps the noise from repeating the sequence that laid out the text.
    page_random random(seed ^ 0x51ED270Bu);
    const int32_t a = static_cast<int32_t>(amplitude);
    for (uint32_t y = 0; y < image.height; ++y) {
        uint8_t* row = image.row(y);
        // The sum is an int and is clamped before narrowing; otherwise 250 + 6 = 256 would wrap to
        // 0, a black speck on paper.
        for (uint32_t x = 0; x < image.width; ++x)
            row[x] = static_cast<uint8_t>(std::clamp(row[x] + random.between(-a, a), 0, 255));
    }
}

} // namespace

test_image draw_text_page(const text_page_options& options)
{
    const auto width = static_cast<uint32_t>(std::lround(options.width_inches * options.dpi));
    const auto height = static_cast<uint32_t>(std::lround(options.height_inches * options.dpi));
    test_image page = test_image::filled(width, height, 1, options.paper);
    page_canvas canvas{page, options.ink};
    page_random random(options.seed);

    const double pixels_per_point = options.dpi / 72.0;
    // The defaults, 11 points at 300 dpi, give an x-height of 22, a line pitch of 64 and a margin
    // of 300 pixels.
    const auto x_height = static_cast<int32_t>(std::lround(options.point_size * 0.48 * pixels_per_point));
    const auto line_pitch =
        static_cast<int32_t>(std::lround(options.point_size * options.line_spacing * pixels_per_point));
    const auto margin = static_cast<int32_t>(std::lround(options.margin_inches * options.dpi));
    const int32_t letter_gap = std::max(1, x_height / 8);
    const int32_t word_gap = x_height * 2 / 3;
    const int32_t column_gap = static_cast<int32_t>(options.dpi) / 3;
    const int32_t columns = static_cast<int32_t>(std::max<uint32_t>(1, options.columns));
    // Two columns on the default page are (2550 - 600 - 100) / 2 = 925 pixels wide each.
    const int32_t column_width = (static_cast<int32_t>(width) - 2 * margin - (columns - 1) * column_gap) / columns;

    for (int32_t column = 0; column < columns; ++column) {
        const int32_t left = margin + column * (column_width + column_gap);
        const int32_t right = left + column_width;
        int32_t lines_left_in_paragraph = random.between(4, 12);
        bool paragraph_start = true;
        // One and a half x-heights leave room for an ascender: 333 - 22 - 11 = 300, exactly the
        // margin. Only the baseline is tested at the bottom, so descenders may dip into that
        // margin.
        for (int32_t baseline = margin + x_height * 3 / 2; baseline < static_cast<int32_t>(height) - margin;
             baseline += line_pitch) {
            const bool paragraph_end = --lines_left_in_paragraph == 0;
            const int32_t line_end = paragraph_end ? left + (right - left) * random.between(20, 80) / 100 : right;
            int32_t x = left + (paragraph_start ? 3 * x_height : 0);
            // Ends because each letter moves x on by at least letter_gap, which is 1 or more.
            while (true) {
                const int32_t letters = random.between(1, 9);
                int32_t word_width = 0;
                for (int32_t i = 0; i < letters; ++i)
                    word_width += x_height * 80 / 100 + letter_gap; // the widest a letter gets
                // The whole word is measured before any of it is drawn, so no word is cut at the
                // line's end. The rejected letter count is spent, and the next line draws a new
                // one.
                if (x + word_width > line_end)
                    break;
                for (int32_t i = 0; i < letters; ++i)
                    x += draw_letter(canvas, random, x, baseline, x_height) + letter_gap;
                x += word_gap;
            }
            paragraph_start = paragraph_end;
            if (paragraph_end) {
                // Added to the loop's own step, this makes a paragraph gap of one and a half
                // pitches: 64 + 32 = 96 pixels.
                baseline += line_pitch / 2;
                lines_left_in_paragraph = random.between(4, 12);
            }
        }
    }
    // Turning precedes the noise because interpolation would average the noise away and leave the
    // filled corners flat.
    if (options.angle_degrees != 0.0)
        page = turn_image(page, options.angle_degrees, options.paper);
    add_noise(page, options.noise, options.seed);
    return page;
}

} // namespace analysis_test
