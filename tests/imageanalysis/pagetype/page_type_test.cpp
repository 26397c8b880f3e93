#include "OrvanScanUI/ImageAnalysis.h"
#include "drawn_page.h"

#include <gtest/gtest.h>

namespace {

constexpr int k_letter_width = 638, k_letter_height = 825; // 8.5 x 11 inches at 75 dpi

drawn::page text_page(uint32_t seed)
{
    drawn::page sheet = drawn::blank_page(k_letter_width, k_letter_height);
    drawn::draw_text_block(sheet, 60, 60, 520, 700, drawn::text_style{}, seed);
    return sheet;
}

drawn::page photo_page(uint32_t seed)
{
    drawn::page sheet = drawn::blank_page(k_letter_width, k_letter_height);
    drawn::draw_photo(sheet, 80, 100, 450, 320, seed);
    drawn::draw_photo(sheet, 120, 480, 300, 250, seed + 1);
    return sheet;
}

int page_type(const drawn::page& sheet)
{
    const image_descriptor image = sheet.descriptor();
    return getPageType(&image);
}

TEST(PageType, Smoke)
{
    EXPECT_EQ(page_type(drawn::blank_page(k_letter_width, k_letter_height)), 1);
    EXPECT_EQ(page_type(text_page(1)), 1);
    EXPECT_EQ(page_type(photo_page(2)), 2);
}

} // namespace
