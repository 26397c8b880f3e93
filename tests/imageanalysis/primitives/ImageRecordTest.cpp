/*
 * Checks how an image is laid out and refused at creation, how fill and count treat its pixels,
 * and how the pixel maps turn colour to grey, grey to a mask and two masks into one. Inputs are a
 * few pixels wide, so each expected byte can be worked out by hand.
 */
#include "owned_image.h"
#include "primitives/image_record.h"
#include "primitives/pixel_maps.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace analysis_test;

// Swaps the arguments into the height-first order of image_create. A null result passes through as
// an empty owner, which the size test relies on.
owned_image make(std::uint32_t width, std::uint32_t height, std::uint32_t channels = 1)
{
    return owned_image(image_create(height, width, 0, channels));
}

TEST(ImageRecord, RowsArePaddedToFourBytes)
{
    struct
    {
        std::uint32_t width, channels, bytes_per_row;
    } const cases[] = {{5, 1, 8}, {5, 3, 16}, {4, 1, 4}, {1, 3, 4}, {0, 1, 0}};
    // A row of 5 pixels with 3 channels needs 15 bytes and takes 16. Width 0 still gives an image,
    // with rows of 0 bytes.
    for (const auto& c : cases) {
        const owned_image image = make(c.width, 7, c.channels);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->bytes_per_row, c.bytes_per_row) << c.width << " x " << c.channels;
        EXPECT_EQ(image->height, 7u);
        EXPECT_EQ(image->rows, 7u);
        EXPECT_EQ(image->resolution, 300u);
    }
}

TEST(ImageRecord, SizesThatCannotBeHeldGiveNoImage)
{
    EXPECT_EQ(make(0xFFFFFFFFu, 1, 3), nullptr) << "a row of more than 4 GB";
    // Rounding 0xFFFFFFFE up to a multiple of four gives 2^32, which would wrap to 0 in 32 bits.
    EXPECT_EQ(make(0xFFFFFFFEu, 2, 1), nullptr) << "a row rounded up past 4 GB";
}

TEST(ImageRecord, CountAndFillSeeOnlyTheirPixels)
{
    // Each row holds 5 pixels in 8 bytes, so 15 of 24 bytes may be counted.
    const owned_image image = make(5, 3);
    // Fill values are clamped to 0..255 and then lose their fraction: 300 becomes 255, -4 becomes
    // 0 and 7.9 becomes 7.
    image_fill(image.get(), 300.0);
    EXPECT_EQ(image_count_value(image.get(), 255), 15u) << "padding is not counted";
    image_fill(image.get(), -4.0);
    EXPECT_EQ(image_count_value(image.get(), 0), 15u);
    image_fill(image.get(), 7.9);
    EXPECT_EQ(image_count_value(image.get(), 7), 15u);

    const owned_image colour = make(5, 3, 3);
    EXPECT_EQ(image_count_value(colour.get(), 0), 0u);
}

TEST(PixelMaps, GreyIsTheWeightedSumTruncated)
{
    const owned_image colour = make(3, 1, 3);
    const std::uint8_t pixels[] = {100, 150, 200, 255, 255, 255, 0, 0, 1};
    std::copy(std::begin(pixels), std::end(pixels), colour->pixels);
    const owned_image grey = make(3, 1);
    image_rgb_to_gray(colour.get(), grey.get(), kGreyModeLuma);
    // The sum is 140.75, so rounding to nearest would give 141.
    EXPECT_EQ(grey->pixels[0], 140); // 29.9 + 88.05 + 22.8
    // White must stay 255 although the result is truncated; a sum falling just short would give
    // 254.
    EXPECT_EQ(grey->pixels[1], 255);
    EXPECT_EQ(grey->pixels[2], 0);
}

TEST(PixelMaps, ThresholdAndCombineMarkFlatLightPixels)
{
    const owned_image level = make(4, 1), contrast = make(4, 1);
    const std::uint8_t levels[] = {50, 200, 200, 99};
    const std::uint8_t contrasts[] = {0, 3, 40, 0};
    std::copy(std::begin(levels), std::end(levels), level->pixels);
    std::copy(std::begin(contrasts), std::end(contrasts), contrast->pixels);

    const owned_image light = make(4, 1), busy = make(4, 1), out = make(4, 1);
    image_threshold(level.get(), light.get(), 100, 0.0, kThresholdStartWhite);
    // With t = 10 the contrasts 0, 3, 40, 0 become 0, 0, 255, 0, and the levels above become 0,
    // 255, 255, 0.
    image_threshold(contrast.get(), busy.get(), 10, 0.0, kThresholdStartWhite);
    EXPECT_EQ(light->pixels[0], 0);
    EXPECT_EQ(light->pixels[1], 255) << "levels at or above t stay 255";
    // The order of the masks matters: a pixel is marked where busy is 0 and light is 255, which
    // holds for the second pixel alone.
    image_mask_combine(busy.get(), light.get(), out.get());
    const std::uint8_t expected[] = {0, 255, 0, 0};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(out->pixels[x], expected[x]) << x;
}

} // namespace
