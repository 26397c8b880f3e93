// What the skew exports do with input outside their contract, and with the options of
// skewdetectbuffer that change what is measured.
#include <OrvanScanUI/ImageAnalysis.h>

#include "test_image.h"
#include "text_page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using analysis_test::draw_text_page;
using analysis_test::test_image;
using analysis_test::text_page_options;

constexpr double kTolerance = 0.5;
constexpr double kTurn = 5.0; // degrees: a result of 0 can only be the failure value

// Drawn once, on first use, and shared by the tests as read-only. It lives until the program ends,
// so descriptors and buffers that point into it stay valid.
const test_image& turned_page()
{
    static const test_image page = [] {
        text_page_options options;
        options.angle_degrees = kTurn;
        return draw_text_page(options);
    }();
    return page;
}

// Pairs one kind of damage with the name shown when the case fails. The function changes a
// descriptor in place.
struct descriptor_case
{
    const char* name;
    std::function<void(image_descriptor&)> spoil;
};

TEST(SkewBadInput, DeskewGivesZeroForEveryBadDescriptor)
{
    // Three bytes for each of 0x60000000 pixels exceed 32 bits and would wrap to 0x20000000. In
    // the last case UINT32_MAX rows of UINT32_MAX bytes come to about 1.8e19, beyond a signed
    // 64-bit number.
    const descriptor_case cases[] = {
        {"no pixels", [](image_descriptor& d) { d.pixels = nullptr; }},
        {"zero width", [](image_descriptor& d) { d.width = 0; }},
        {"zero height", [](image_descriptor& d) { d.height = 0; }},
        {"pixel size 0", [](image_descriptor& d) { d.bytes_per_pixel = 0; }},
        {"pixel size 2", [](image_descriptor& d) { d.bytes_per_pixel = 2; }},
        {"pixel size 4", [](image_descriptor& d) { d.bytes_per_pixel = 4; }},
        {"row shorter than its pixels", [](image_descriptor& d) { d.bytes_per_line = d.width - 1; }},
        {"row length that overflows", [](image_descriptor& d) { d.bytes_per_pixel = 3, d.width = 0x60000000; }},
        {"span that overflows",
         [](image_descriptor& d) { d.width = 1, d.height = UINT32_MAX, d.bytes_per_line = UINT32_MAX; }},
    };
    const image_descriptor good = turned_page().descriptor();
    // The undamaged descriptor has to give 5 degrees first; otherwise the zeros below would prove
    // nothing.
    ASSERT_NEAR(deskew(&good), kTurn, kTolerance);
    EXPECT_EQ(deskew(nullptr), 0.0);
    for (const descriptor_case& c : cases) {
        // Each case starts from a new copy, so damage does not add up from one to the next.
        image_descriptor bad = good;
        c.spoil(bad);
        EXPECT_EQ(deskew(&bad), 0.0) << c.name;
    }
}

TEST(SkewBadInput, SkewDetectBufferGivesZeroForEveryBadImage)
{
    struct buffer_case
    {
        const char* name;
        std::function<void(skew_buffer_image&)> spoil;
    };
    // The smallest side accepted is 150, so 149 is tested for each direction. The pixel size is a
    // channel count here, and just 1 and 3 pass.
    const buffer_case cases[] = {
        {"no pixels", [](skew_buffer_image& b) { b.pixels = nullptr; }},
        {"149 wide", [](skew_buffer_image& b) { b.width = 149; }},
        {"149 high", [](skew_buffer_image& b) { b.height = 149; }},
        {"no channels", [](skew_buffer_image& b) { b.channels = 0; }},
        {"two channels", [](skew_buffer_image& b) { b.channels = 2; }},
        {"four channels", [](skew_buffer_image& b) { b.channels = 4; }},
        {"row length that overflows", [](skew_buffer_image& b) { b.width = 0x60000000, b.channels = 3; }},
    };
    skew_settings settings{};
    settings.resolution = 300;
    const skew_buffer_image good = turned_page().buffer();
    // As with deskew, the good image must measure 5 degrees, 500 in the export's units, before 0
    // can be read as a refusal.
    ASSERT_NEAR(skewdetectbuffer(&settings, &good) / 100.0, kTurn, kTolerance);
    EXPECT_EQ(skewdetectbuffer(nullptr, &good), 0);
    EXPECT_EQ(skewdetectbuffer(&settings, nullptr), 0);
    for (const buffer_case& c : cases) {
        skew_buffer_image bad = good;
        c.spoil(bad);
        EXPECT_EQ(skewdetectbuffer(&settings, &bad), 0) << c.name;
    }
}

// Returns what the call printed and hands the angle back through the pointer. The capture is
// started just before the call and ended right after it, because googletest allows one capture of
// stdout at a time.
std::string buffer_output(const test_image& image, const skew_settings& settings, int* angle)
{
    const skew_buffer_image buffer = image.buffer();
    testing::internal::CaptureStdout();
    *angle = skewdetectbuffer(&settings, &buffer);
    return testing::internal::GetCapturedStdout();
}

TEST(SkewBadInput, SkewDetectBufferReportsOnlyEngineErrors)
{
    skew_settings settings{};
    settings.resolution = 300;
    // Starts at -1, a value that differs from the expected 0, so the first check shows that the
    // angle was really assigned.
    int angle = -1;
    // A page below 150 pixels is turned away silently, before the engine is asked for anything.
    EXPECT_EQ(buffer_output(test_image::filled(149, 2000, 1, 200), settings, &angle), "");
    EXPECT_EQ(angle, 0);
    // At 150 high this page passes the export's own size check, so the refusal comes from the
    // engine's memory request. Its message, trailing space included, is part of the expected
    // output.
    EXPECT_EQ(buffer_output(test_image::filled(16001, 150, 1, 200), settings, &angle),
              "Error in lib_deskew_skew_detect_mem_req, Error Code = 1 ");
    EXPECT_EQ(angle, 0);
}

TEST(SkewBadInput, TinyPagesAreStraightAndMarginsStayInsideThePage)
{
    // Even grey and 100 pixels a side, below the 150 that skewdetectbuffer asks for. For deskew
    // this is simply a straight page.
    const test_image tiny = test_image::filled(100, 100, 1, 128);
    const image_descriptor descriptor = tiny.descriptor();
    EXPECT_EQ(deskew(&descriptor), 0.0);

    skew_settings settings{};
    settings.resolution = 300;
    // The margins are far larger than the page on all four sides, so code that subtracts them from
    // the width or height must not go below zero.
    settings.margin_left = settings.margin_right = settings.margin_top = settings.margin_bottom = 100000;
    const skew_buffer_image buffer = turned_page().buffer();
    // No outline is left to measure; the projection search alone decides.
    EXPECT_LE(std::abs(skewdetectbuffer(&settings, &buffer)), 1500);
}

TEST(SkewOptions, TopBandFullResolutionAndLargePagesFollowTheOutline)
{
    skew_settings settings{};
    settings.resolution = 300;
    settings.top_band_only = 1;
    const skew_buffer_image page = turned_page().buffer();
    EXPECT_NEAR(skewdetectbuffer(&settings, &page) / 100.0, kTurn, kTolerance);

    text_page_options low;
    low.dpi = 100;
    low.angle_degrees = -3.0;
    const test_image low_page = draw_text_page(low);
    const skew_buffer_image low_buffer = low_page.buffer();
    // Cleared before each new set of options; otherwise top_band_only would carry over into this
    // measurement.
    settings = {};
    settings.resolution = 100;
    // The page is drawn at 100 dpi and the same value is passed as the resolution, so the text is
    // judged at its true size.
    settings.full_resolution = 1;
    EXPECT_NEAR(skewdetectbuffer(&settings, &low_buffer) / 100.0, -3.0, kTolerance);

    // From 5000 pixels on only the outline is measured.
    text_page_options wide;
    // The divisor is a floating-point number on purpose: 5000 / 300 in integers is 16, which would
    // give a page 4800 wide, below the limit under test.
    wide.width_inches = 5000 / 300.0;
    wide.height_inches = 4.0;
    wide.margin_inches = 0.5;
    wide.columns = 3;
    wide.angle_degrees = 2.0;
    const test_image wide_page = draw_text_page(wide);
    // The width comes from inches times dpi, so rounding could miss 5000. Without this check the
    // test could pass on a page that takes the ordinary path.
    ASSERT_EQ(wide_page.width, 5000u);
    // Taken from a named image and not from a temporary, because the buffer refers to the image's
    // pixels.
    const skew_buffer_image wide_buffer = wide_page.buffer();
    const image_descriptor wide_descriptor = wide_page.descriptor();
    settings = {};
    settings.resolution = 300;
    EXPECT_NEAR(skewdetectbuffer(&settings, &wide_buffer) / 100.0, 2.0, kTolerance);
    // The large page goes through both exports, so the outline alone has to be enough for each of
    // them.
    EXPECT_NEAR(deskew(&wide_descriptor), 2.0, kTolerance);
}

} // namespace
