// getPageType as a caller sees it: drawn pages of text, photos and graphics, and bad descriptors.
#include "OrvanScanUI/ImageAnalysis.h"
#include "drawn_page.h"

#include <gtest/gtest.h>

#include <future>
#include <limits>
#include <vector>

namespace {

constexpr int k_letter_width = 638, k_letter_height = 825; // 8.5 x 11 inches at 75 dpi
constexpr int k_text = 1, k_picture = 2, k_failure = -1;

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

drawn::page text_and_photo_page(uint32_t seed)
{
    drawn::page sheet = drawn::blank_page(k_letter_width, k_letter_height);
    drawn::draw_text_block(sheet, 60, 60, 520, 300, drawn::text_style{}, seed);
    drawn::draw_photo(sheet, 80, 400, 450, 320, seed + 1);
    return sheet;
}

int page_type(const drawn::page& sheet)
{
    const image_descriptor image = sheet.descriptor();
    return getPageType(&image);
}

TEST(PageType, TellsPicturePagesFromTextPages)
{
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        EXPECT_EQ(page_type(text_page(seed)), k_text);
        EXPECT_EQ(page_type(photo_page(seed)), k_picture);
        EXPECT_EQ(page_type(text_and_photo_page(seed)), k_text);
        EXPECT_EQ(page_type(drawn::coloured(text_page(seed))), k_text);
        EXPECT_EQ(page_type(drawn::coloured(photo_page(seed))), k_picture);
    }
}

TEST(PageType, BlankAndSolidPages)
{
    EXPECT_EQ(page_type(drawn::blank_page(k_letter_width, k_letter_height)), k_text);
    drawn::page logo = drawn::blank_page(k_letter_width, k_letter_height);
    drawn::fill_rect(logo, 100, 100, 110, 110, 20); // two square inches of one tone
    EXPECT_EQ(page_type(logo), k_picture);
    // Images too small for any region, down to a single pixel.
    for (int size : {1, 2, 3}) {
        drawn::page tiny = drawn::blank_page(size, size, 10);
        EXPECT_EQ(page_type(tiny), k_text) << size;
    }
}

TEST(PageType, ReadsTheFirstByteOfEveryPixelThroughTheRowLength)
{
    const drawn::page packed = photo_page(4);
    // The same page with a longer row and three bytes a pixel whose other two bytes are noise.
    const int stride = packed.width * 3 + 17;
    std::vector<uint8_t> padded(static_cast<size_t>(stride) * static_cast<size_t>(packed.height), 0);
    drawn::random_source random(9);
    for (int y = 0; y < packed.height; ++y) {
        for (int x = 0; x < packed.width; ++x) {
            uint8_t* pixel = padded.data() + y * stride + 3 * x;
            pixel[0] = pixel[1] = pixel[2] = *packed.at(x, y);
        }
    }
    image_descriptor image = packed.descriptor();
    image.bytes_per_pixel = 3;
    image.bytes_per_line = static_cast<uint32_t>(stride);
    image.pixels = padded.data();
    EXPECT_EQ(getPageType(&image), k_picture);
}

TEST(PageType, RejectsBadDescriptors)
{
    const drawn::page sheet = text_page(1);
    const image_descriptor good = sheet.descriptor();
    struct bad_case
    {
        const char* what;
        void (*spoil)(image_descriptor&);
    };
    const bad_case cases[] = {
        {"no pixels", [](image_descriptor& d) { d.pixels = nullptr; }},
        {"zero width", [](image_descriptor& d) { d.width = 0; }},
        {"zero height", [](image_descriptor& d) { d.height = 0; }},
        {"no bytes per pixel", [](image_descriptor& d) { d.bytes_per_pixel = 0; }},
        {"four bytes per pixel", [](image_descriptor& d) { d.bytes_per_pixel = 4; }},
        {"row shorter than its pixels", [](image_descriptor& d) { d.bytes_per_line = d.width - 1; }},
        {"colour row shorter than its pixels", [](image_descriptor& d) { d.bytes_per_pixel = 3; }},
        {"pixel count beyond 32 bits",
         [](image_descriptor& d) {
             d.width = 70000;
             d.height = 70000;
             d.bytes_per_line = 70000;
         }},
        {"row length beyond 32 bits",
         [](image_descriptor& d) {
             d.width = std::numeric_limits<uint32_t>::max();
             d.bytes_per_pixel = 3;
         }},
    };
    EXPECT_EQ(getPageType(nullptr), k_failure);
    for (const bad_case& c : cases) {
        image_descriptor image = good;
        c.spoil(image);
        EXPECT_EQ(getPageType(&image), k_failure) << c.what;
    }
    EXPECT_EQ(getPageType(&good), k_text);
}

TEST(PageType, CallsAtOnceGiveTheirOwnAnswers)
{
    const drawn::page pages[] = {text_page(5), photo_page(5), drawn::coloured(photo_page(6)), text_and_photo_page(7)};
    int expected[std::size(pages)];
    for (size_t i = 0; i < std::size(pages); ++i)
        expected[i] = page_type(pages[i]);
    std::vector<std::future<int>> answers;
    for (int round = 0; round < 3; ++round) {
        for (const drawn::page& sheet : pages)
            answers.push_back(std::async(std::launch::async, [&sheet] { return page_type(sheet); }));
    }
    for (size_t i = 0; i < answers.size(); ++i)
        EXPECT_EQ(answers[i].get(), expected[i % std::size(pages)]) << i;
}

} // namespace
