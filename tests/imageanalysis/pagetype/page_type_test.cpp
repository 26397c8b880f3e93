// getPageType as a caller sees it: drawn pages of text, photos and graphics, and bad descriptors.
#include "OrvanScanUI/ImageAnalysis.h"
#include "page_pictures.h"
#include "test_image.h"
#include "text_page.h"

#include <gtest/gtest.h>

#include <future>
#include <limits>
#include <vector>

namespace {

using analysis_test::test_image;

// The width is 637.5 pixels, rounded up.
constexpr int kLetterWidth = 638, kLetterHeight = 825; // 8.5 x 11 inches at 75 dpi
constexpr uint8_t kPaper = 235;
constexpr int kText = 1, kPicture = 2, kFailure = -1;

test_image text_page(uint32_t seed)
{
    analysis_test::text_page_options options;
    options.dpi = 75;
    options.seed = seed;
    return analysis_test::draw_text_page(options);
}

// The two photos do not overlap and cover about 39 square inches, leaving plain paper around them.
test_image photo_page(uint32_t seed)
{
    test_image page = test_image::filled(kLetterWidth, kLetterHeight, 1, kPaper);
    analysis_test::draw_photo(page, 80, 100, 450, 320, seed);
    analysis_test::draw_photo(page, 120, 480, 300, 250, seed + 1);
    return page;
}

// The photo is painted over the text from row 420 down, so the lines above it remain as evidence
// of text.
test_image text_and_photo_page(uint32_t seed)
{
    test_image page = text_page(seed);
    analysis_test::draw_photo(page, 80, 420, 450, 320, seed + 1);
    return page;
}

int page_type(const test_image& page)
{
    const image_descriptor image = page.descriptor();
    return getPageType(&image);
}

TEST(PageType, TellsPicturePagesFromTextPages)
{
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        EXPECT_EQ(page_type(text_page(seed)), kText);
        EXPECT_EQ(page_type(photo_page(seed)), kPicture);
        // Text wins on a mixed page, even beside a photo of over 25 square inches.
        EXPECT_EQ(page_type(text_and_photo_page(seed)), kText);
        EXPECT_EQ(page_type(analysis_test::colour_scan_of(text_page(seed))), kText);
        EXPECT_EQ(page_type(analysis_test::colour_scan_of(photo_page(seed))), kPicture);
    }
}

TEST(PageType, BlankAndSolidPages)
{
    // There is no separate answer for a blank page: with nothing found, the result is text.
    EXPECT_EQ(page_type(test_image::filled(kLetterWidth, kLetterHeight, 1, kPaper)), kText);
    test_image logo = test_image::filled(kLetterWidth, kLetterHeight, 1, kPaper);
    analysis_test::fill_box(logo, 100, 100, 110, 110, 20); // two square inches of one tone
    // A single flat tone has no texture, yet an area this large is enough for a picture.
    EXPECT_EQ(page_type(logo), kPicture);
    // Images too small for any region, down to a single pixel.
    for (uint32_t size : {1u, 2u, 3u})
        EXPECT_EQ(page_type(test_image::filled(size, size, 1, 10)), kText) << size;
}

TEST(PageType, ReadsTheFirstByteOfEveryPixelThroughTheRowLength)
{
    // Three bytes a pixel of which only the first carries the page, and rows longer than their pixels.
    EXPECT_EQ(page_type(analysis_test::repack(photo_page(4), 3, 17)), kPicture);
    // A reader that took the width for the row length would drift further sideways with each row
    // and shear the lines of text.
    EXPECT_EQ(page_type(analysis_test::repack(text_page(4), 1, 5)), kText);
}

TEST(PageType, RejectsBadDescriptors)
{
    const test_image page = text_page(1);
    const image_descriptor good = page.descriptor();
    struct bad_case
    {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers.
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
             // 70000 x 70000 is 4900000000, which wraps to 605032704 in 32 bits. The row length is
             // set to match the width, so that the row check cannot be what rejects this case.
             d.width = 70000;
             d.height = 70000;
             d.bytes_per_line = 70000;
         }},
        {"row length beyond 32 bits",
         [](image_descriptor& d) {
             // Three times this width is 12884901885, which needs more than 32 bits. The pixel
             // buffer is still the small page, so the descriptor has to be refused before pixels
             // are read.
             d.width = std::numeric_limits<uint32_t>::max();
             d.bytes_per_pixel = 3;
         }},
    };
    EXPECT_EQ(getPageType(nullptr), kFailure);
    for (const bad_case& c : cases) {
        // Each case starts from a fresh copy, so one spoiled field never hides behind another.
        image_descriptor image = good;
        c.spoil(image);
        EXPECT_EQ(getPageType(&image), kFailure) << c.what;
    }
    // The untouched descriptor still works, which ties the failures to the spoiled fields and
    // shows that they leave nothing behind.
    EXPECT_EQ(getPageType(&good), kText);
}

TEST(PageType, CallsAtOnceGiveTheirOwnAnswers)
{
    const test_image pages[] = {text_page(5), photo_page(5), analysis_test::colour_scan_of(photo_page(6)),
                                text_and_photo_page(7)};
    // The expected answers come from calls made one after another, before any thread starts.
    int expected[std::size(pages)];
    for (size_t i = 0; i < std::size(pages); ++i)
        expected[i] = page_type(pages[i]);
    std::vector<std::future<int>> answers;
    for (int round = 0; round < 3; ++round) {
        // The launch policy forces real threads; the default could defer the calls until get. The
        // tasks hold references into pages, which is declared before the futures and so outlives
        // them.
        for (const test_image& page : pages)
            answers.push_back(std::async(std::launch::async, [&page] { return page_type(page); }));
    }
    // Answers are stored round by round in page order, so with four pages answer 6 belongs to page
    // 2.
    for (size_t i = 0; i < answers.size(); ++i)
        EXPECT_EQ(answers[i].get(), expected[i % std::size(pages)]) << i;
}

} // namespace
