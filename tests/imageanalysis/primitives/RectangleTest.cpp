/*
 * Checks the convex hull and the smallest enclosing rectangle, the latter on outlines traced from
 * drawn shapes. An image goes through tracing, optional simplification and the rectangle fit, and
 * the result is compared with the geometry that drew it. Which side counts as width is left open,
 * so the tests compare longer with shorter side and take angles modulo a quarter turn.
 */
#include "owned_image.h"
#include "primitives/contour_measures.h"
#include "primitives/contour_trace.h"
#include "primitives/convex_hull.h"
#include "primitives/min_area_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

namespace {

using namespace analysis_test;

// The rectangle around the one contour of the image's object.
min_area_rect rectangle_of(image_record& image, bool simplified = true)
{
    contour_list list{0, nullptr};
    EXPECT_EQ(image_find_contours(&image, &list, 0), 1);
    if (simplified)
        contour_simplify(&list);
    // No correct width or height is negative, so the -1 values reveal a fit that wrote nothing.
    min_area_rect rect{-1, -1, -1, -1, -1};
    contour_min_area_rect(list.first, &rect);
    // The rectangle is a plain value, so the list can go once the fit has read its points.
    contour_list_free(&list);
    return rect;
}

// Distance of an angle from the nearest multiple of a quarter turn, in degrees.
double off_quarter_turn(double radians, double expected_degrees)
{
    const double degrees = radians * 180.0 / std::numbers::pi - expected_degrees;
    // The remainder lies between -45 and 45, so 89 degrees against an expected 0 counts as 1
    // degree off, not 89.
    return std::abs(std::remainder(degrees, 90.0));
}

TEST(ConvexHull, OfASquareIsItsFourCorners)
{
    std::vector<point> points;
    for (std::int32_t y = 0; y < 3; ++y)
        for (std::int32_t x = 0; x < 3; ++x)
            points.push_back({x, y});
    // Pointers are taken once the points are complete, since a growing vector would move them. The
    // array has one slot more than the count passed to the hull.
    std::vector<const point*> order(points.size() + 1);
    for (std::size_t i = 0; i < points.size(); ++i)
        order[i] = &points[i];
    // The pointers are rearranged in place: the first h entries are then the hull. Edge midpoints
    // such as (1, 0) must drop out, which leaves 4 of the 9.
    const std::int32_t h = contour_convex_hull(order.data(), static_cast<std::int32_t>(points.size()));
    ASSERT_EQ(h, 4);
    // A set makes the check independent of the corner the hull starts at and of its direction.
    std::set<std::pair<int, int>> corners;
    for (std::int32_t i = 0; i < h; ++i)
        corners.insert({order[static_cast<std::size_t>(i)]->x, order[static_cast<std::size_t>(i)]->y});
    EXPECT_EQ(corners, (std::set<std::pair<int, int>>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
}

TEST(MinAreaRect, OfAFilledSquareIsCentredOnItsMiddlePixel)
{
    owned_image image = binary_from_rows({"###", "###", "###"});
    const min_area_rect rect = rectangle_of(*image);
    // The square covers pixels 1 to 3 on both axes, so its middle is 2 and its sides, measured
    // between outer pixels, are 2.
    EXPECT_FLOAT_EQ(rect.center_x, 2.0f);
    EXPECT_FLOAT_EQ(rect.center_y, 2.0f);
    EXPECT_FLOAT_EQ(rect.width, 2.0f);
    EXPECT_FLOAT_EQ(rect.height, 2.0f);
    EXPECT_NEAR(off_quarter_turn(rect.angle, 0.0), 0.0, 1e-4);
}

TEST(MinAreaRect, FollowsATurnedRectangle)
{
    for (const double degrees : {0.0, 12.5, 30.0, 44.0, 45.0, 63.0, -20.0}) {
        owned_image image = make_image(400, 400);
        const double turn = degrees * std::numbers::pi / 180.0, c = std::cos(turn), s = std::sin(turn);
        const double half_long = 120.0, half_short = 70.0;
        for (std::uint32_t y = 0; y < 400; ++y)
            for (std::uint32_t x = 0; x < 400; ++x) {
                const double dx = x - 200.0, dy = y - 190.0;
                // Turns the offset from (200, 190) back into the rectangle's own axes. The corners
                // are about 139 pixels from the centre, so the shape stays inside the image at any
                // angle.
                if (std::abs(dx * c + dy * s) <= half_long && std::abs(-dx * s + dy * c) <= half_short)
                    pixel_at(*image, x, y) = 255;
            }
        const min_area_rect rect = rectangle_of(*image);
        EXPECT_NEAR(rect.center_x, 200.0, 1.0) << degrees;
        EXPECT_NEAR(rect.center_y, 190.0, 1.0) << degrees;
        EXPECT_NEAR(off_quarter_turn(rect.angle, degrees), 0.0, 0.5) << degrees;
        const float longer = std::max(rect.width, rect.height), shorter = std::min(rect.width, rect.height);
        EXPECT_NEAR(longer, 2 * half_long, 2.5) << degrees;
        EXPECT_NEAR(shorter, 2 * half_short, 2.5) << degrees;
    }
}

TEST(MinAreaRect, OfPointsOnOneLineIsTheSegment)
{
    owned_image image = binary_from_rows({"#####"});
    // Without simplification all traced points reach the fit. They lie on x = 1 to 5, y = 1, which
    // gives length 4 and thickness 0.
    const min_area_rect rect = rectangle_of(*image, false);
    EXPECT_FLOAT_EQ(rect.center_x, 3.0f);
    EXPECT_FLOAT_EQ(rect.center_y, 1.0f);
    EXPECT_FLOAT_EQ(std::max(rect.width, rect.height), 4.0f);
    EXPECT_FLOAT_EQ(std::min(rect.width, rect.height), 0.0f);
}

} // namespace
