// Both skew exports on drawn text pages turned by known angles.
#include <OrvanScanUI/ImageAnalysis.h>

#include "test_image.h"
#include "text_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

namespace {

using analysis_test::draw_text_page;
using analysis_test::repack;
using analysis_test::test_image;
using analysis_test::text_page_options;

constexpr double kTolerance = 0.5; // degrees

test_image letter_page(double degrees, uint32_t seed = 1)
{
    text_page_options options;
    options.angle_degrees = degrees;
    options.seed = seed;
    return draw_text_page(options);
}

// The export returns hundredths of a degree as an integer, so 225 becomes 2.25. The empty braces
// set the other options to zero, which leaves margins and the special modes off.
double measure_buffer(const test_image& page, uint32_t resolution = 300)
{
    skew_settings settings{};
    settings.resolution = resolution;
    const skew_buffer_image buffer = page.buffer();
    return skewdetectbuffer(&settings, &buffer) / 100.0;
}

// This export already answers in degrees and is given no resolution.
double measure_page(const test_image& page)
{
    const image_descriptor descriptor = page.descriptor();
    return deskew(&descriptor);
}

class TurnedPage : public testing::TestWithParam<double>
{};

TEST_P(TurnedPage, BothExportsFindTheAngle)
{
    const double angle = GetParam();
    const test_image page = letter_page(angle);
    EXPECT_NEAR(measure_page(page), angle, kTolerance);
    EXPECT_NEAR(measure_buffer(page), angle, kTolerance);
}

// The angles stay inside the 15 degrees to which the page-edge configuration limits its answer,
// and include fractions and both signs, so a lost sign or rounding to whole degrees would show.
INSTANTIATE_TEST_SUITE_P(Angles, TurnedPage,
                         testing::Values(-13.0, -9.5, -5.0, -2.25, -1.0, 0.0, 1.0, 1.5, 3.0, 6.75, 10.0, 13.0));

TEST(SkewLayout, GreyColourAndPaddedRowsGiveTheSameAngle)
{
    const test_image grey = letter_page(4.0, 7);
    const double expected = measure_page(grey);
    EXPECT_NEAR(expected, 4.0, kTolerance);
    // Compared exactly and not within the tolerance: a different packing of the same grey values
    // must not change the calculation at all.
    EXPECT_EQ(measure_page(repack(grey, 1, 13)), expected);
    EXPECT_EQ(measure_page(repack(grey, 3, 0)), expected);
    EXPECT_EQ(measure_page(repack(grey, 3, 7)), expected);
    EXPECT_EQ(measure_buffer(repack(grey, 3, 0)), measure_buffer(grey));
}

TEST(SkewLayout, CallsAtOnceGiveTheAnglesOfCallsOneByOne)
{
    const test_image pages[] = {letter_page(-6.0, 3), letter_page(2.5, 4), letter_page(8.0, 5)};
    double alone[3] = {}, together[3] = {};
    for (int i = 0; i < 3; ++i)
        alone[i] = measure_page(pages[i]) + measure_buffer(pages[i]);
    std::vector<std::thread> threads;
    threads.reserve(3);
    // The index is captured by value because the loop goes on changing it. Each thread writes its
    // own element of together, so no lock is needed.
    for (int i = 0; i < 3; ++i)
        threads.emplace_back([&, i] { together[i] = measure_page(pages[i]) + measure_buffer(pages[i]); });
    // The results may be read only after all threads are joined.
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(together[i], alone[i]) << i;
}

TEST(SkewLayout, BlankPageIsStraight)
{
    const test_image blank = test_image::filled(2550, 3300, 1, 240);
    // With nothing to measure the answer is exactly 0, not a small leftover angle.
    EXPECT_EQ(measure_page(blank), 0.0);
    EXPECT_EQ(measure_buffer(blank), 0.0);
}

} // namespace
