// The page-edge estimate on drawn pages: the angle of their blocks and lines, and its score.
#include "Deskew/lib_deskew_page_edge.h"

#include "test_image.h"
#include "text_page.h"
#include "turn_image.h"

#include <gtest/gtest.h>

namespace {

using analysis_test::test_image;

// Runs one full alloc, estimate and free cycle and returns the reading by value, so it stays
// usable after the work object is gone. The input block only points at the page's pixels, so the
// page has to live through the call; a temporary passed as the argument does.
lib_deskew_page_edge_reading estimate(const test_image& page)
{
    lib_deskew_image_block input;
    input.u32_mode = page.channels == 1 ? LIB_DESKEW_MODE_GREY : LIB_DESKEW_MODE_COLOUR;
    input.u32_width = page.width;
    input.u32_height = page.height;
    input.u32_channels = page.channels;
    input.pu8_data = page.pixels.data();
    input.u32_resolution = 300;
    input.u32_bytes_per_line = page.bytes_per_line;
    input.u32_rows = page.height;
    lib_deskew_page_edge_work* work = nullptr;
    EXPECT_EQ(lib_deskew_page_edge_alloc(&work, input), LIB_DESKEW_OK);
    const lib_deskew_page_edge_reading reading = lib_deskew_page_edge_estimate(work, input, 300);
    lib_deskew_page_edge_free(&work);
    // The free call takes the address of the handle because it is also expected to reset it to
    // null.
    EXPECT_EQ(work, nullptr);
    return reading;
}

TEST(SkewPageEdge, TextBlocksGiveTheirAngleAndBlankPagesNothing)
{
    analysis_test::text_page_options options;
    options.angle_degrees = -4.0;
    const test_image page = analysis_test::draw_text_page(options);
    const lib_deskew_page_edge_reading text = estimate(page);
    // Angles are in hundredths of a degree: the page drawn at -4.0 has to read -400, give or take
    // 0.3 degrees.
    EXPECT_NEAR(text.angle, -400, 30);
    EXPECT_GT(text.score, 0);
    EXPECT_NEAR(estimate(analysis_test::repack(page, 3, 5)).angle, -400, 30); // colour, padded rows

    const lib_deskew_page_edge_reading blank = estimate(test_image::filled(1200, 1500, 1, 230));
    EXPECT_EQ(blank.angle, 0);
    EXPECT_EQ(blank.score, 0);
}

TEST(SkewPageEdge, ThinBarsAgreeingWithTheirMedianScoreAsFinal)
{
    // Twelve long rules, as in a form, turned by 50 degrees: rectangles are brought into -45..45.
    test_image form = test_image::filled(1500, 1500, 1, 240);
    // Bar tops run from 200 to 200 + 11 * 90 = 1190, each bar 24 rows high and 1000 pixels long,
    // so the last one ends at row 1213, inside the 1500-pixel sheet.
    for (uint32_t bar = 0; bar < 12; ++bar)
        for (uint32_t y = 200 + bar * 90; y < 200 + bar * 90 + 24; ++y)
            for (uint32_t x = 250; x < 1250; ++x)
                form.row(y)[x] = 20;
    const test_image turned = analysis_test::turn_image(form, 50.0, 240, analysis_test::turned_frame::enclosing);
    const lib_deskew_page_edge_reading reading = estimate(turned);
    // A rectangle looks the same after a quarter turn, so 50 degrees folds to 50 - 90 = -40, read
    // as -4000.
    EXPECT_NEAR(reading.angle, -4000, 30);
    EXPECT_EQ(reading.score, 97);
}

} // namespace
