/*
 * Checks the building blocks that separate photos from scanner background, from the queue and
 * flood fill up to whole drawn sheets. The queue is tested alone first because the background fill
 * takes its seeds from it, and that fill is then compared byte for byte with a slow reference.
 * Threshold, border, corner and nesting tests use small synthetic inputs whose answers follow from
 * their numbers. In the masks, 0 is background and 255 is a pixel not yet reached.
 */
#include "multiphoto/background_fill.h"
#include "multiphoto/background_segmentation.h"
#include "multiphoto/histogram_threshold.h"
#include "multiphoto/photo_regions.h"
#include "multiphoto/ring_queue.h"
#include "owned_image.h"
#include "photo_sheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <random>
#include <vector>

namespace {

using namespace analysis_test;

TEST(RingQueue, GrowsPastItsFirstCapacityAndKeepsItsOrder)
{
    ring_queue q;
    ASSERT_TRUE(ring_queue_init(&q, 16));
    queued_run run{};
    // An empty queue answers -1, while a successful pop answers 0, so callers can loop until the
    // result is nonzero.
    EXPECT_EQ(ring_queue_pop(&q, &run), -1);
    // Wrap around once, then grow with entries on both sides of the wrap.
    for (std::int32_t i = 0; i < 10; ++i)
        ASSERT_TRUE(ring_queue_push(&q, i, -i));
    for (std::int32_t i = 0; i < 10; ++i)
        ASSERT_EQ(ring_queue_pop(&q, &run), 0);
    // Both the row and, from the middle of the loop, the run ends pass 32767, and every row is
    // above 65535, so storing them in 16 bits would show up in the checks below.
    for (std::int32_t i = 0; i < 40000; ++i)
        ASSERT_TRUE(ring_queue_push_run(&q, i, i + 1, 70000 + i));
    EXPECT_EQ(ring_queue_count(&q), 40000u);
    for (std::int32_t i = 0; i < 40000; ++i) {
        ASSERT_EQ(ring_queue_pop(&q, &run), 0);
        ASSERT_EQ(run.x_first, i);
        ASSERT_EQ(run.x_last, i + 1);
        ASSERT_EQ(run.y, 70000 + i) << "coordinates past 16 bits survive";
    }
    ring_queue_free(&q);
}

// The background fill as a plain breadth-first walk over single pixels, to hold the fill to.
void reference_fill(std::deque<std::pair<int, int>> queue, const image_record& A, image_record& mask,
                    const image_record& B, const image_record& K)
{
    const int w = static_cast<int>(A.width), h = static_cast<int>(A.height);
    // Each push first turns a mask pixel from 255 to 0, so a pixel is queued at most once beyond
    // the seeds and the loop ends. The order of visits does not change the final mask, which is
    // why a fill working in another order can be compared with it.
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        // The window includes the pixel itself, so a seed is painted too when its B is above 160.
        // A seed at or below 160 stays unpainted but can still spread.
        for (int ny = y - 1; ny <= y + 1; ++ny)
            for (int nx = x - 1; nx <= x + 1; ++nx) {
                if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                    continue;
                // The cast must follow the bounds check, since -1 would become a huge unsigned
                // coordinate.
                const auto ux = static_cast<std::uint32_t>(nx), uy = static_cast<std::uint32_t>(ny);
                const auto px = static_cast<std::uint32_t>(x), py = static_cast<std::uint32_t>(y);
                if (pixel_at(mask, ux, uy) != 255 || pixel_at(B, ux, uy) <= 160)
                    continue;
                // K is read at the pixel being left, not the one entered, so the rule is not
                // symmetric. A step from 203 to 204 in A passes with K at 6, but with K at 7 it
                // needs the B rule.
                const bool by_level =
                    std::abs(pixel_at(A, ux, uy) - pixel_at(A, px, py)) <= 1 && pixel_at(K, px, py) <= 6;
                const bool by_mean = std::abs(pixel_at(B, ux, uy) - pixel_at(B, px, py)) <= 1;
                if (by_level || by_mean) {
                    pixel_at(mask, ux, uy) = 0;
                    queue.emplace_back(nx, ny);
                }
            }
    }
}

TEST(BackgroundFill, ReachesWhatAPixelByPixelFillReaches)
{
    std::mt19937 random(5);
    for (int round = 0; round < 20; ++round) {
        const std::uint32_t w = 37 + static_cast<std::uint32_t>(round), h = 29;
        owned_image A = make_image(w, h), B = make_image(w, h), K = make_image(w, h);
        // Levels that wander slowly, so that fills cross some steps and stop at others.
        for (std::uint32_t y = 0; y < h; ++y)
            for (std::uint32_t x = 0; x < w; ++x) {
                pixel_at(*A, x, y) = static_cast<std::uint8_t>(200 + (x * 7 + y * 3 + random() % 3) % 9);
                // About a third of the pixels get 150, below the limit of 160, and act as walls;
                // the others lie between 170 and 173, where steps of 2 or 3 fail the B rule.
                pixel_at(*B, x, y) = static_cast<std::uint8_t>(random() % 3 == 0 ? 150 : 170 + (x + random() % 2) % 4);
                pixel_at(*K, x, y) = static_cast<std::uint8_t>(random() % 12);
            }
        owned_image mask = make_image(w, h, 1, 255), expected = make_image(w, h, 1, 255);
        ring_queue q;
        ASSERT_TRUE(ring_queue_init(&q, 16));
        // The second seed sits on the bottom row, next to the right edge, so clipping at the
        // border is exercised.
        const std::pair<int, int> seeds[] = {{3, 4}, {static_cast<int>(w) - 2, static_cast<int>(h) - 1}};
        for (const auto& [x, y] : seeds) {
            ASSERT_TRUE(ring_queue_push(&q, x, y));
            // The values 0, 6 and 1 also stand in reference_fill and must change together with it.
            // Both masks carry over from the first seed to the second.
            ASSERT_TRUE(multiphoto_fill_background(q, *A, *mask, *B, *K, 0, 6, 1));
            reference_fill({{x, y}}, *A, *expected, *B, *K);
        }
        ring_queue_free(&q);
        ASSERT_EQ(std::memcmp(mask->pixels, expected->pixels, image_byte_count(*mask)), 0) << "round " << round;
    }
}

TEST(HistogramThreshold, SplitsTwoModesAndFindsNoSplitOfOne)
{
    // With all weight on one level there is nothing to separate, and 0 reports that.
    double one_level[kHistogramLevels] = {};
    one_level[200] = 1.0;
    EXPECT_EQ(histogram_threshold(one_level, kThresholdWithinClassVariance), 0);

    double two_modes[kHistogramLevels] = {};
    for (int level = 40; level <= 60; ++level)
        two_modes[level] = 0.3 / 21;
    for (int level = 190; level <= 220; ++level)
        two_modes[level] = 0.7 / 31;
    for (const std::int32_t method : {kThresholdWithinClassVariance, kThresholdMinimumError}) {
        const std::int32_t t = histogram_threshold(two_modes, method);
        // Any level from 60 to 189 keeps the modes apart when levels up to the threshold count as
        // the lower class.
        EXPECT_GE(t, 60) << method;
        EXPECT_LT(t, 190) << method;
    }
}

TEST(Segmentation, ADarkScannerBorderIsPaintedOverBeforeTheCornersAreTested)
{
    test_image page = draw_photo_sheet(400, 500, 1, {});
    for (std::uint32_t y = 0; y < 500; ++y)
        for (std::uint32_t x = 0; x < 400; ++x)
            if (x < 9 || y < 9 || x >= 391 || y >= 491)
                page.row(y)[x] = 20;
    owned_image mask = make_image(400, 500);
    ASSERT_TRUE(multiphoto_segment_background(record_view(page), *mask));
    // The border covers 200000 - 382 x 482 = 15876 pixels. If it stayed out of the background, at
    // most 184124 pixels could be 0, short of the 190000 asked for here.
    EXPECT_GT(image_count_value(mask.get(), 0), 400u * 500u * 95 / 100);
}

TEST(Segmentation, ALightButColouredCornerIsNoBackground)
{
    test_image page = draw_photo_sheet(200, 200, 3, {});
    // The means stay at 230 throughout, so only the colour image can change the verdict.
    const owned_image means = make_image(200, 200, 1, 230);
    const image_record colour = record_view(page);
    const image_corner corner = image_corner::top_left;
    EXPECT_TRUE(multiphoto_corner_is_background(corner, &colour, *means));
    for (std::uint32_t y = 0; y < 40; ++y)
        for (std::uint32_t x = 0; x < 40; ++x)
            page.row(y)[x * 3 + 1] = page.row(y)[x * 3 + 2] = 190; // light pink
    EXPECT_FALSE(multiphoto_corner_is_background(corner, &colour, *means));
    EXPECT_TRUE(multiphoto_corner_is_background(image_corner::bottom_right, &colour, *means));
}

photo_region square_region(std::int32_t x, std::int32_t y, std::int32_t side)
{
    photo_region region;
    // Corners are x, y pairs running bottom left, top left, top right, bottom right, with y
    // growing downwards.
    const std::int32_t corners[8] = {x, y + side, x, y, x + side, y, x + side, y + side};
    std::copy(std::begin(corners), std::end(corners), region.corners);
    region.x = x;
    region.y = y;
    region.width = region.height = side;
    return region;
}

TEST(DropNested, RemovesARegionInsideAnotherAndKeepsTheEarlierOfTwoAlike)
{
    // The last square spans 605 to 801 by 96 to 292, so it sticks out of the third by 1 pixel on
    // the right and 4 at the top. Nesting therefore has to tolerate a small overhang.
    std::vector<photo_region> regions = {square_region(100, 100, 300), square_region(150, 180, 100),
                                         square_region(600, 100, 200), square_region(605, 96, 196)};
    multiphoto_drop_nested(regions);
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0].x, 100);
    EXPECT_EQ(regions[1].x, 600) << "of two regions lying in each other the first stays";
}

} // namespace
