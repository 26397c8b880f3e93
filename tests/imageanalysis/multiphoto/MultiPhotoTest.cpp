#include <OrvanScanUI/ImageAnalysis.h>

#include "photo_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace analysis_test;

constexpr double kCornerTolerance = 6.0;
constexpr double kAngleTolerance = 0.5;

struct detection
{
    std::unique_ptr<multiphoto_result> result = std::make_unique<multiphoto_result>();
    int returned = -1;
};

detection detect(const test_image& image)
{
    detection d;
    const image_descriptor page = image.descriptor();
    d.returned = MultiPhotoDetect(&page, d.result.get());
    return d;
}

// Distance from an angle to the nearest multiple of 90 degrees away from the expected one.
double angle_error(double found_deg, double expected_deg)
{
    return std::abs(std::remainder(found_deg - expected_deg, 90.0));
}

// The largest distance from a drawn corner to the nearest corner of the region.
double corner_error(const multiphoto_region& region, const drawn_photo& photo)
{
    double worst = 0.0;
    for (const corner_point& expected : corners_of(photo)) {
        double nearest = 1e9;
        for (std::size_t i = 0; i < 4; ++i)
            nearest = std::min(nearest,
                               std::hypot(region.corners[2 * i] - expected.x, region.corners[2 * i + 1] - expected.y));
        worst = std::max(worst, nearest);
    }
    return worst;
}

struct sheet_case
{
    const char* name;
    std::uint32_t width, height, channels;
    std::vector<drawn_photo> photos;
};

TEST(MultiPhoto, FindsPhotosLyingApartWithTheirCornersAndAngles)
{
    const std::vector<sheet_case> cases = {
        {"four colour photos",
         1275,
         1650,
         3,
         {{330, 380, 420, 300, 3.0},
          {930, 400, 380, 520, -7.5},
          {340, 1150, 460, 330, 12.0},
          {930, 1180, 400, 300, 0.0}}},
        {"two grey photos", 1000, 1300, 1, {{300, 400, 360, 250, 30.0}, {650, 950, 420, 300, -2.0}}},
        {"one photo at 45 degrees", 900, 900, 3, {{450, 450, 380, 260, 45.0}}},
        {"one photo near 45 degrees", 900, 900, 1, {{450, 450, 380, 260, -44.6}}},
    };
    for (const sheet_case& c : cases) {
        const test_image sheet = draw_photo_sheet(c.width, c.height, c.channels, c.photos);
        const detection d = detect(sheet);
        EXPECT_EQ(d.returned, 0);
        ASSERT_EQ(d.result->count, c.photos.size()) << c.name;
        for (const drawn_photo& photo : c.photos) {
            double best_corner = 1e9, its_angle = 0.0;
            for (std::uint32_t k = 0; k < d.result->count; ++k) {
                const double error = corner_error(d.result->regions[k], photo);
                if (error < best_corner) {
                    best_corner = error;
                    its_angle = d.result->regions[k].angle;
                }
            }
            EXPECT_LE(best_corner, kCornerTolerance)
                << c.name << ", photo at " << photo.center_x << ", " << photo.center_y;
            EXPECT_LE(angle_error(its_angle, photo.angle_deg), kAngleTolerance)
                << c.name << ", photo at " << photo.center_x << ", " << photo.center_y << " found at " << its_angle;
        }
    }
}

TEST(MultiPhoto, ABlankPageIsOneRegionCoveringIt)
{
    // The second is a Letter page at 600 dpi, whose background is too large for a fixed queue.
    struct
    {
        std::uint32_t width, height, channels;
    } const pages[] = {{640, 800, 3}, {5100, 6600, 1}};
    for (const auto& page : pages) {
        const test_image sheet = draw_photo_sheet(page.width, page.height, page.channels, {});
        const detection d = detect(sheet);
        ASSERT_EQ(d.result->count, 1u) << page.width;
        const multiphoto_region& region = d.result->regions[0];
        EXPECT_EQ(region.x, 0);
        EXPECT_EQ(region.y, 0);
        EXPECT_EQ(region.width, static_cast<std::int32_t>(page.width));
        EXPECT_EQ(region.height, static_cast<std::int32_t>(page.height));
        EXPECT_EQ(region.angle, 0.0);
        EXPECT_EQ(region.point_count, 4u);
    }
}

TEST(MultiPhoto, PhotosCoveringEveryCornerAreFoundByTheThreshold)
{
    const std::vector<drawn_photo> photos = {
        {200, 250, 520, 600, 0}, {1000, 250, 520, 600, 0}, {200, 1250, 520, 600, 0}, {1000, 1250, 520, 600, 0}};
    const test_image sheet = draw_photo_sheet(1200, 1500, 3, photos);
    EXPECT_EQ(detect(sheet).result->count, 4u);
}

TEST(MultiPhoto, ReportsAtMostFortyOneRegions)
{
    std::vector<drawn_photo> photos;
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 7; ++column)
            photos.push_back({150.0 + 285 * column, 150.0 + 285 * row, 150, 170, 0});
    const test_image sheet = draw_photo_sheet(2000, 2000, 1, photos);
    EXPECT_EQ(detect(sheet).result->count, 41u);
}

TEST(MultiPhoto, APageWithoutPhotosIsKeptOnlyWhenItsShapeIsAPhotos)
{
    struct
    {
        std::uint32_t width, height, count;
    } const cases[] = {{1000, 100, 0}, {100, 1000, 0}, {50, 40, 1}, {7, 7, 1}};
    for (const auto& c : cases) {
        const test_image sheet = draw_photo_sheet(c.width, c.height, 1, {});
        const detection d = detect(sheet);
        ASSERT_EQ(d.result->count, c.count) << c.width << " x " << c.height;
        if (c.count == 1) {
            EXPECT_EQ(d.result->regions[0].width, static_cast<std::int32_t>(c.width));
            EXPECT_EQ(d.result->regions[0].height, static_cast<std::int32_t>(c.height));
        }
    }
}

TEST(MultiPhoto, BadInputGivesNoRegion)
{
    const std::vector<std::uint8_t> pixels(std::size_t{64} * 64 * 3, 230);
    struct
    {
        const char* name;
        image_descriptor image;
    } const cases[] = {
        {"no pixels", {64, 64, 3, 192, 0, nullptr}},
        {"no width", {0, 64, 3, 192, 0, pixels.data()}},
        {"no height", {64, 0, 3, 192, 0, pixels.data()}},
        {"two bytes a pixel", {64, 64, 2, 192, 0, pixels.data()}},
        {"four bytes a pixel", {48, 64, 4, 192, 0, pixels.data()}},
        {"rows too short", {64, 64, 3, 191, 0, pixels.data()}},
        {"a size that overflows", {0xFFFFFFFFu, 0xFFFFFFFFu, 3, 0xFFFFFFFFu, 0, pixels.data()}},
    };
    for (const auto& c : cases) {
        auto result = std::make_unique<multiphoto_result>();
        result->count = 99;
        EXPECT_EQ(MultiPhotoDetect(&c.image, result.get()), 0) << c.name;
        EXPECT_EQ(result->count, 0u) << c.name;
    }
    auto result = std::make_unique<multiphoto_result>();
    result->count = 99;
    EXPECT_EQ(MultiPhotoDetect(nullptr, result.get()), 0);
    EXPECT_EQ(result->count, 0u);
    const image_descriptor image{64, 64, 3, 192, 0, pixels.data()};
    EXPECT_EQ(MultiPhotoDetect(&image, nullptr), 0);
}

TEST(MultiPhoto, CallsAtOnceFindTheSameAsOneAlone)
{
    const test_image sheet = draw_photo_sheet(700, 900, 3, {{200, 250, 260, 200, 8.0}, {480, 650, 300, 220, -15.0}});
    const detection alone = detect(sheet);
    ASSERT_EQ(alone.result->count, 2u);
    std::vector<detection> together(4);
    {
        std::vector<std::jthread> threads;
        threads.reserve(together.size());
        for (detection& d : together)
            threads.emplace_back([&d, &sheet] { d = detect(sheet); });
    }
    for (const detection& d : together) {
        ASSERT_EQ(d.result->count, alone.result->count);
        for (std::uint32_t k = 0; k < alone.result->count; ++k)
            EXPECT_EQ(
                std::memcmp(&d.result->regions[k], &alone.result->regions[k], offsetof(multiphoto_region, points)), 0);
    }
}

} // namespace
