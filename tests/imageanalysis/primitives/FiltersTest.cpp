/*
 * Compares the box filter with a plain window mean computed pixel by pixel, and erosion with
 * rectangles whose surviving part is known beforehand. Filter destinations start out filled with
 * 7, so a pixel that was not written, or was written when it should not be, shows up. The erosion
 * tests cover both the same image as source and target and two separate ones.
 */
#include "owned_image.h"
#include "primitives/box_filter.h"
#include "primitives/erode.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace analysis_test;

// The seed fixes the generator's sequence, so a failing case comes back with the same pixels on
// the next run.
owned_image random_image(std::uint32_t width, std::uint32_t height, std::uint32_t channels, unsigned seed)
{
    owned_image image = make_image(width, height, channels);
    std::mt19937 random(seed);
    for (std::uint64_t i = 0; i < image_byte_count(*image); ++i)
        image->pixels[i] = static_cast<std::uint8_t>(random());
    return image;
}

// The mean of one window, summed pixel by pixel.
std::uint8_t window_mean(const image_record& image, std::uint32_t x, std::uint32_t y, std::uint32_t channel,
                         std::uint32_t kh, std::uint32_t kw)
{
    // The window must lie wholly inside the image: the coordinates are unsigned, and y - kh / 2
    // would wrap near the top edge.
    std::uint32_t sum = 0;
    for (std::uint32_t wy = y - kh / 2; wy <= y + kh / 2; ++wy)
        for (std::uint32_t wx = x - kw / 2; wx <= x + kw / 2; ++wx)
            sum += pixel_at(image, wx, wy, channel);
    // Adding half the window area rounds to nearest. For 3 x 3, a sum of 13 gives 17 / 9 = 1 and a
    // sum of 14 gives 18 / 9 = 2.
    return static_cast<std::uint8_t>((sum + kh * kw / 2) / (kh * kw));
}

TEST(BoxFilter, EqualsTheWindowMeanAndKeepsTheSourceWhereTheWindowCannotReach)
{
    struct
    {
        std::uint32_t width, height, channels, kh, kw;
    } const cases[] = {{37, 23, 1, 3, 3}, {37, 23, 1, 5, 5}, {18, 29, 3, 5, 5}, {18, 29, 3, 3, 5}, {4, 4, 1, 5, 5}};
    // The 3 x 5 window would expose swapped height and width, and the 4 x 4 image is smaller than
    // its window, so all of it must equal the source.
    for (const auto& c : cases) {
        const owned_image src = random_image(c.width, c.height, c.channels, c.width * c.kh);
        const owned_image dst = make_image(c.width, c.height, c.channels, 7);
        image_box_filter(src.get(), dst.get(), kBoxFilterMean, static_cast<std::int32_t>(c.kh),
                         static_cast<std::int32_t>(c.kw));
        for (std::uint32_t y = 0; y < c.height; ++y)
            for (std::uint32_t x = 0; x < c.width; ++x)
                for (std::uint32_t ch = 0; ch < c.channels; ++ch) {
                    // With height 23 and kh 5 the reached rows are 2 to 20.
                    const bool reached =
                        y >= c.kh / 2 && y + c.kh / 2 < c.height && x >= c.kw / 2 && x + c.kw / 2 < c.width;
                    const std::uint8_t expected =
                        reached ? window_mean(*src, x, y, ch, c.kh, c.kw) : pixel_at(*src, x, y, ch);
                    ASSERT_EQ(pixel_at(*dst, x, y, ch), expected)
                        << c.width << " x " << c.height << " x " << c.channels << " window " << c.kh << " x " << c.kw
                        << " at " << x << ", " << y;
                }
    }
}

TEST(BoxFilter, RefusesAModeOrWindowItDoesNotKnow)
{
    const owned_image src = random_image(9, 9, 1, 1);
    const owned_image dst = make_image(9, 9, 1, 7);
    image_box_filter(src.get(), dst.get(), 1, 3, 3);
    image_box_filter(src.get(), dst.get(), kBoxFilterMean, 0, 3);
    // All 9 x 9 pixels still hold the initial 7, so neither refused call wrote to the target.
    EXPECT_EQ(image_count_value(dst.get(), 7), 81u);
}

TEST(Erode, TwoPassesPeelTwoLayersInPlace)
{
    owned_image image = make_image(12, 11);
    for (std::uint32_t y = 1; y <= 9; ++y)
        for (std::uint32_t x = 2; x <= 10; ++x)
            pixel_at(*image, x, y) = 255;
    pixel_at(*image, 0, 0) = 255; // a lone pixel on the border goes in the first pass
    // Source and target are one image: a pass that took its own cleared pixels for input would
    // peel more than one layer. The 9 x 9 block shrinks to 7 x 7 and then to 5 x 5.
    image_erode(image.get(), image.get(), 2);
    for (std::uint32_t y = 0; y < 11; ++y)
        for (std::uint32_t x = 0; x < 12; ++x) {
            const bool kept = y >= 3 && y <= 7 && x >= 4 && x <= 8;
            EXPECT_EQ(pixel_at(*image, x, y), kept ? 255 : 0) << x << ", " << y;
        }
}

TEST(Erode, IntoAnotherImageLeavesTheSource)
{
    const owned_image src = make_image(5, 5, 1, 255);
    const owned_image dst = make_image(5, 5);
    image_erode(src.get(), dst.get(), 1);
    EXPECT_EQ(image_count_value(src.get(), 255), 25u);
    // Only the inner 3 x 3 remains of an all-white 5 x 5 image, so pixels on the image edge are
    // eroded too.
    EXPECT_EQ(image_count_value(dst.get(), 255), 9u);
}

} // namespace
