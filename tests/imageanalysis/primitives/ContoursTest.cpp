/*
 * Traces outlines in small binary images and checks the chains of points and what is measured from
 * them: area, perimeter, bounding box and the effect of simplification. Shapes are drawn as text
 * rows or filled by loops, traced into a list, and then read through the linked entries and
 * points. Text rows land one pixel in from the top left, so the first character of the first row
 * is pixel (1, 1). Tracing comes first, because simplification and measures work on the list it
 * fills.
 */
#include "owned_image.h"
#include "primitives/contour_measures.h"
#include "primitives/contour_trace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using namespace analysis_test;

// Owns the list that trace fills and frees it on leaving scope, also when an ASSERT returns early.
// Pointers taken from it are good only while it lives.
struct traced_contours
{
    contour_list list{0, nullptr};
    std::int32_t found = 0;
    ~traced_contours() { contour_list_free(&list); }

    std::vector<const contour_entry*> entries() const
    {
        // The vector borrows the entries in list order; the list keeps ownership.
        std::vector<const contour_entry*> all;
        for (const contour_entry* e = list.first; e != nullptr; e = e->next)
            all.push_back(e);
        return all;
    }
};

void trace(image_record& image, traced_contours& out, std::int32_t strict = 0)
{
    out.found = image_find_contours(&image, &out.list, strict);
}

// Each point of the chain is a 4-neighbour of the one before, and the last one of the first.
::testing::AssertionResult is_closed_four_connected(const contour_entry& contour)
{
    const contour_point* first = contour.first;
    if (first == nullptr)
        return ::testing::AssertionFailure() << "a contour without points";
    std::uint32_t points = 0;
    for (const contour_point* p = first; p != nullptr; p = p->next) {
        ++points;
        // After the last point the comparison wraps to the first, which is what tests closure.
        const contour_point* q = p->next != nullptr ? p->next : first;
        const int step = std::abs(q->x - p->x) + std::abs(q->y - p->y);
        // A contour of one point is its own successor with a step of 0, so it is let through here.
        if (q != p && step != 1)
            return ::testing::AssertionFailure() << "a step of " << step << " after (" << p->x << ", " << p->y << ")";
    }
    // The length of the chain is stored in its first point, so that number has to agree with the
    // points walked.
    if (points != first->count)
        return ::testing::AssertionFailure() << points << " points but a count of " << first->count;
    return ::testing::AssertionSuccess();
}

TEST(Contours, ASinglePixelIsOneContourOfOnePoint)
{
    owned_image image = binary_from_rows({"...", ".#.", "..."});
    traced_contours contours;
    trace(*image, contours);
    ASSERT_EQ(contours.found, 1);
    const contour_entry& only = *contours.list.first;
    EXPECT_EQ(only.first->count, 1u);
    // One point encloses nothing, so the area is 0, while the perimeter still counts 1.
    EXPECT_EQ(contour_area(&only), 0.0f);
    EXPECT_EQ(contour_perimeter(&only), 1);
}

TEST(Contours, ATraceThatStartsNorthwardClosesOnEveryContourOfThisShape)
{
    // Started westward, the second contour of this shape never comes back to its start.
    owned_image image = binary_from_rows({"...#.", ".##.#", "#.#.#", "####."});
    traced_contours contours;
    trace(*image, contours);
    ASSERT_EQ(contours.found, 2);
    for (const contour_entry* contour : contours.entries())
        EXPECT_TRUE(is_closed_four_connected(*contour));
    EXPECT_EQ(pixel_at(*image, 3, 3), 255) << "the image holds the traced pixels afterwards";
    EXPECT_EQ(pixel_at(*image, 0, 0), 0);
}

TEST(Contours, AreaOfARectangleClosesThePolygonAndSurvivesSimplification)
{
    owned_image image = make_image(40, 30);
    // Columns 3 to 33 and rows 5 to 24 are 31 by 20 pixels. The outline runs through the border
    // pixels themselves, so its sides are 30 and 19 long and the area is 570.
    for (std::uint32_t y = 5; y <= 24; ++y)
        for (std::uint32_t x = 3; x <= 33; ++x)
            pixel_at(*image, x, y) = 255;
    traced_contours contours;
    trace(*image, contours);
    ASSERT_EQ(contours.found, 1);
    const contour_entry& outline = *contours.list.first;
    EXPECT_TRUE(is_closed_four_connected(outline));
    EXPECT_EQ(contour_area(&outline), 30.0f * 19.0f);
    // Taken before simplification, to show that dropping points on straight runs leaves the length
    // unchanged.
    const std::int32_t perimeter = contour_perimeter(&outline);

    contour_simplify(&contours.list);
    EXPECT_EQ(outline.first->count, 5u) << "the four corners, and the first point which is kept";
    EXPECT_EQ(contour_area(&outline), 30.0f * 19.0f);
    EXPECT_EQ(contour_perimeter(&outline), perimeter);

    contour_box box{};
    // The box measures the distance between the extreme points, 33 - 3 = 30 and 24 - 5 = 19, not
    // the number of pixels covered.
    contour_bounding_box(&outline, &box);
    EXPECT_EQ(box.x, 3);
    EXPECT_EQ(box.y, 5);
    EXPECT_EQ(box.width, 30);
    EXPECT_EQ(box.height, 19);
}

TEST(Contours, StrictStartSkipsARunWithAPixelAboveLeftButNotOneOnTheBorder)
{
    {
        owned_image image = make_image(6, 3);
        pixel_at(*image, 0, 1) = pixel_at(*image, 1, 1) = 255;
        traced_contours contours;
        trace(*image, contours);
        EXPECT_EQ(contours.found, 1) << "a run touching the left border is found";
    }
    {
        // The run's left end (2, 2) has the pixel (1, 1) above-left of it.
        owned_image strict_image = binary_from_rows({"#...", ".##."});
        // Tracing takes a mutable image, so each search gets a fresh copy of the shape.
        owned_image loose_image = binary_from_rows({"#...", ".##."});
        traced_contours strict, loose;
        trace(*strict_image, strict, kStrictStart);
        trace(*loose_image, loose);
        ASSERT_EQ(loose.found, 1);
        ASSERT_EQ(strict.found, 1);
        EXPECT_EQ(loose.list.first->first->x, 2);
        EXPECT_EQ(loose.list.first->first->y, 2);
        EXPECT_EQ(strict.list.first->first->x, 1) << "the strict search starts at the pixel above instead";
        EXPECT_EQ(strict.list.first->first->y, 1);
    }
}

} // namespace
