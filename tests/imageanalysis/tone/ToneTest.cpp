/*
 * Checks the two auto-tone exports through the 256-level curve they return. params_with and
 * curve_of set up and run a histogram call, and black_point and white_point read the two clipping
 * points back out of the curve, so the tests compare levels instead of whole tables. The bitmap
 * export is held to the histogram's answer for the same pixels, then tried with refused and empty
 * images.
 */
#include <OrvanScanUI/ImageAnalysis.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

using histogram = std::array<uint32_t, 256>;

// The bounds default to the full 0 to 255, so a test names only those it narrows. The echo words
// are arbitrary marks that must come back unchanged.
autotone_params params_with(double low, double high, uint8_t black_min = 0, uint8_t black_max = 255,
                            uint8_t white_min = 0, uint8_t white_max = 255)
{
    autotone_params params{};
    params.echo[0] = 0xDEADBEEF;
    params.echo[1] = 7;
    params.echo[2] = 0xFFFFFFFF;
    params.low_percent = low;
    params.high_percent = high;
    params.black_min = black_min;
    params.black_max = black_max;
    params.white_min = white_min;
    params.white_max = white_max;
    return params;
}

// A failed call is recorded but does not stop the test, which then goes on with a zeroed result.
autotone_result curve_of(const autotone_params& params, const histogram& bins)
{
    autotone_result result{};
    EXPECT_EQ(AutoToneAnalysisHistogram(&params, bins.data(), 0, 0, &result), 1);
    return result;
}

// The black point is the last level sent to 0, the white point the first sent to 255.
int black_point(const autotone_result& result)
{
    // Level 0 itself is not tested, so 0 also comes back for a curve that rises at once, as the
    // identity does.
    int level = 0;
    while (level < 255 && result.curve[level + 1] == 0)
        ++level;
    return level;
}

// Mirrors black_point from the top: 255 means that no lower level has reached full white.
int white_point(const autotone_result& result)
{
    int level = 255;
    while (level > 0 && result.curve[level - 1] == 255)
        --level;
    return level;
}

TEST(AutoTone, AnEmptyHistogramWithOpenBoundsGivesTheIdentity)
{
    const autotone_result result = curve_of(params_with(1.0, 99.0), histogram{});
    for (int level = 0; level < 256; ++level)
        EXPECT_EQ(result.curve[level], level);
    EXPECT_EQ(result.echo[0], 0xDEADBEEFu);
    EXPECT_EQ(result.echo[1], 7u);
    EXPECT_EQ(result.echo[2], 0xFFFFFFFFu);
}

TEST(AutoTone, PercentilesPlaceThePointsWithinTheirBounds)
{
    // 10,001 pixels: 1 % of them is 100, reached at level 7 from below; 1 % from above at level 240.
    histogram bins{};
    // The 99 pixels at levels 5 and 250 stop one short of the share, so a count that is off by one
    // lands on the wrong level.
    bins[5] = 99;
    bins[7] = 1;
    bins[128] = 9801;
    bins[240] = 1;
    bins[250] = 99;
    struct
    {
        const char* name;
        autotone_params params;
        int black, white;
    } const cases[] = {
        {"open bounds", params_with(1.0, 99.0), 7, 240},
        {"black_min raises", params_with(1.0, 99.0, 20), 20, 240},
        {"black_max lowers", params_with(1.0, 99.0, 0, 5), 5, 240},
        {"white_min raises", params_with(1.0, 99.0, 0, 255, 245), 7, 245},
        {"white_max lowers", params_with(1.0, 99.0, 0, 255, 0, 200), 7, 200},
        {"shares past 0..100 are clamped", params_with(-50.0, 250.0), 0, 255},
        {"shares that are not numbers clip nothing",
         params_with(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()), 0, 255},
    };
    for (const auto& c : cases) {
        const autotone_result result = curve_of(c.params, bins);
        EXPECT_EQ(black_point(result), c.black) << c.name;
        EXPECT_EQ(white_point(result), c.white) << c.name;
        // The end points say nothing about the slope between them. For 7 and 240 the middle is
        // 123, and 255 / 233 x 116 = 126.95 must be stored as 127.
        const int middle = (c.black + c.white) / 2;
        EXPECT_EQ(result.curve[middle], static_cast<int>(std::lround(255.0 / (c.white - c.black) * (middle - c.black))))
            << c.name;
    }
}

TEST(AutoTone, CloseOrCrossedPointsGiveASteepStepOrAHardOne)
{
    histogram bins{};
    bins[128] = 100;
    // Equal lower and upper bounds pin a point whatever the histogram holds: black at 10 and white
    // at 12 here, black at 40 and white at 30 below.
    const autotone_result close = curve_of(params_with(0.0, 100.0, 10, 10, 12, 12), bins);
    EXPECT_EQ(close.curve[10], 0);
    EXPECT_EQ(close.curve[11], 128); // 255 / 2 x 1 + 0.5
    EXPECT_EQ(close.curve[12], 255);

    const autotone_result crossed = curve_of(params_with(0.0, 100.0, 40, 40, 30, 30), bins);
    EXPECT_EQ(crossed.curve[40], 0);
    EXPECT_EQ(crossed.curve[41], 255);
}

TEST(AutoTone, CountsPastFourBillionPixelsDoNotWrap)
{
    histogram bins{};
    // The total is 8,589,934,590, of which 60 % is about 5.15 billion, more than level 0 holds. A
    // 32-bit total would wrap to 4,294,967,294, whose 60 % level 0 does cover, and the black point
    // would fall to 0.
    bins[0] = bins[255] = 0xFFFFFFFFu;
    // 60 % of all pixels lies beyond level 0's share: no level below 255 reaches it.
    const autotone_result result = curve_of(params_with(60.0, 100.0), bins);
    EXPECT_EQ(result.curve[128], 0);
}

TEST(AutoTone, TheBitmapCountsTheFirstByteOfEachPixelAlongItsRows)
{
    // Three rows of two four-byte pixels, rows padded to 12 bytes; only the first bytes are levels.
    const uint8_t pixels[] = {
        10, 250, 250, 250, 10, 250, 250, 250, 99, 99, 99, 99, //
        10, 250, 250, 250, 60, 250, 250, 250, 99, 99, 99, 99, //
        60, 250, 250, 250, 60, 250, 250, 250,
    };
    // The array ends with the last pixel, 12 + 12 + 8 = 32 bytes, so the third row has no padding
    // that could be read.
    const image_descriptor image{2, 3, 4, 12, 0, pixels};
    // Half of six pixels is three, reached at level 10 from below and at level 60 from above.
    const autotone_params params = params_with(50.0, 50.0);
    autotone_result from_bitmap{};
    ASSERT_EQ(AutoToneAnalysisBitmap(&params, &image, 0, 0, &from_bitmap), 1);

    histogram bins{};
    bins[10] = 3;
    bins[60] = 3;
    const autotone_result from_histogram = curve_of(params, bins);
    EXPECT_EQ(std::memcmp(&from_bitmap, &from_histogram, sizeof from_bitmap), 0);
    EXPECT_EQ(black_point(from_bitmap), 10);
    EXPECT_EQ(white_point(from_bitmap), 60);
}

TEST(AutoTone, BadInputGivesZeroAndWritesNothing)
{
    const uint8_t pixels[16] = {};
    const autotone_params params = params_with(1.0, 99.0);
    const histogram bins{};
    // A short row is 4 pixels x 3 bytes = 12 against a stride of 11. In the overflow case a 32-bit
    // row size would wrap to 4,294,967,293 and seem to fit the stride.
    struct
    {
        const char* name;
        image_descriptor image;
    } const images[] = {
        {"no pixels", {4, 4, 1, 4, 0, nullptr}},
        {"no pixel size", {4, 4, 0, 4, 0, pixels}},
        {"rows too short", {4, 4, 3, 11, 0, pixels}},
        {"a size that overflows", {0xFFFFFFFFu, 0xFFFFFFFFu, 3, 0xFFFFFFFFu, 0, pixels}},
    };
    for (const auto& c : images) {
        autotone_result result;
        // The 0xAB pattern shows any write, which a zeroed result could hide.
        std::memset(&result, 0xAB, sizeof result);
        EXPECT_EQ(AutoToneAnalysisBitmap(&params, &c.image, 0, 0, &result), 0) << c.name;
        EXPECT_EQ(result.curve[0], 0xAB) << c.name;
    }
    autotone_result result;
    std::memset(&result, 0xAB, sizeof result);
    // This image is valid, so each call below can be refused only for its one null argument.
    const image_descriptor image{4, 4, 1, 4, 0, pixels};
    EXPECT_EQ(AutoToneAnalysisBitmap(nullptr, &image, 0, 0, &result), 0);
    EXPECT_EQ(AutoToneAnalysisBitmap(&params, nullptr, 0, 0, &result), 0);
    EXPECT_EQ(AutoToneAnalysisBitmap(&params, &image, 0, 0, nullptr), 0);
    EXPECT_EQ(AutoToneAnalysisHistogram(nullptr, bins.data(), 0, 0, &result), 0);
    EXPECT_EQ(AutoToneAnalysisHistogram(&params, nullptr, 0, 0, &result), 0);
    EXPECT_EQ(AutoToneAnalysisHistogram(&params, bins.data(), 0, 0, nullptr), 0);
    EXPECT_EQ(result.curve[0], 0xAB);
    EXPECT_EQ(result.echo[0], 0xABABABABu);
}

TEST(AutoTone, AnEmptyImageIsTakenAsAnEmptyHistogram)
{
    const autotone_params params = params_with(1.0, 99.0);
    // No width or no height makes null pixels acceptable, whereas the 4 x 4 image without pixels
    // above is refused.
    for (const image_descriptor& empty :
         {image_descriptor{0, 0, 1, 0, 0, nullptr}, image_descriptor{0, 9, 3, 7, 0, nullptr},
          image_descriptor{9, 0, 2, 18, 0, nullptr}}) {
        autotone_result result{};
        ASSERT_EQ(AutoToneAnalysisBitmap(&params, &empty, 0, 0, &result), 1);
        EXPECT_EQ(result.curve[100], 100);
    }
}

#if defined(_WIN32)
TEST(AutoTone, TheBitmapLeavesTheThreadAtNormalPriority)
{
    // Starting above normal makes the check mean something: a thread already at normal priority
    // would pass even if the call left it alone.
    ASSERT_TRUE(SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST));
    const uint8_t pixels[4] = {1, 2, 3, 4};
    const image_descriptor image{4, 1, 1, 4, 0, pixels};
    const autotone_params params = params_with(1.0, 99.0);
    autotone_result result{};
    AutoToneAnalysisBitmap(&params, &image, 0, 0, &result);
    EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_NORMAL);
}
#endif

} // namespace
