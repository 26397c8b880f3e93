// The selection record's operations as plain values: building, turning, dragging, hit tests, handles,
// scaling and normalising, with the whole-pixel and single-precision results that the stored bytes carry.
#include <windows.h>

#include "mainwindow/viewer/SelectionGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Selection;

// The corners, origin and sizes agree: corner 1 lies `width` along the turned x axis, corner 3 `height` along
// the turned y axis, corner 2 opposite corner 0, and the frame turned back gives corners 0 and 2.
void ExpectConsistent(const SelectionGeometry& s, float tolerance = 0.01f)
{
    // The frame is stored unrotated, so the turned axes have to be rebuilt from the angle: (c, n)
    // is one step along the width and (-n, c) one step along the height.
    const double c = std::cos(s.angleRadians);
    const double n = std::sin(s.angleRadians);
    const FloatPoint* k = s.corners;
    // A whole pixel is allowed here because a rotation or a drag can leave whole sizes beside
    // corners that keep their fractions.
    EXPECT_NEAR(k[1].x, k[0].x + c * s.width, 1.0);
    EXPECT_NEAR(k[1].y, k[0].y + n * s.width, 1.0);
    EXPECT_NEAR(k[3].x, k[0].x - n * s.height, 1.0);
    EXPECT_NEAR(k[3].y, k[0].y + c * s.height, 1.0);
    EXPECT_NEAR(k[2].x, k[1].x - n * s.height, 1.0);
    EXPECT_NEAR(k[2].y, k[1].y + c * s.height, 1.0);
    // The frame's origin turned about (0, 0) must land on corner 0. No size enters this check, so
    // the much tighter tolerance holds.
    const FloatPoint p0 = TurnPoint({s.frame.x, s.frame.y}, s.angleRadians);
    EXPECT_NEAR(p0.x, k[0].x, tolerance);
    EXPECT_NEAR(p0.y, k[0].y, tolerance);
}

// Every field as the host would store it, compared exactly.
void ExpectSameRecord(const SelectionGeometry& actual, const SelectionGeometry& expected)
{
    // EXPECT_EQ on floating-point fields is deliberate: a value that differs only in its last bit
    // is already a different stored record.
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
    EXPECT_EQ(actual.angleDegrees, expected.angleDegrees);
    EXPECT_EQ(actual.angleRadians, expected.angleRadians);
    EXPECT_EQ(actual.bounds, expected.bounds);
    EXPECT_EQ(actual.frame, expected.frame);
    EXPECT_EQ(actual.absSin, expected.absSin);
    EXPECT_EQ(actual.absCos, expected.absCos);
    EXPECT_EQ(actual.absTan, expected.absTan);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(actual.corners[i], expected.corners[i]) << "corner " << i;
}

TEST(SelectionGeometry, DefaultRecordIsAUnitBoxWithZeroSizes)
{
    // The sizes and the rectangles do not agree here: width and height are 0 while bounds and
    // frame are 1 by 1. Code that starts from a default record cannot take one from the other.
    const SelectionGeometry s;
    EXPECT_EQ(s.width, 0.0);
    EXPECT_EQ(s.height, 0.0);
    EXPECT_EQ(s.bounds, (FloatRect{0, 0, 1, 1}));
    EXPECT_EQ(s.frame, (FloatRect{0, 0, 1, 1}));
    EXPECT_EQ(s.corners[2], (FloatPoint{1, 1}));
    EXPECT_EQ(s.absCos, 1.0);
}

TEST(SelectionGeometry, TurnPointTakesTheVerticalAngleWithoutDividing)
{
    // (0, -5) turned by a quarter clockwise lands on (5, 0); (0, 5) by a quarter on (-5, 0).
    const FloatPoint up = TurnPoint({0.0f, -5.0f}, kHalfPi);
    // With x at 0 a slope y / x has no value, so these two points exercise the case that must be
    // decided by the sign of y alone.
    EXPECT_NEAR(up.x, 5.0f, 1e-4f);
    EXPECT_NEAR(up.y, 0.0f, 1e-4f);
    const FloatPoint down = TurnPoint({0.0f, 5.0f}, kHalfPi);
    EXPECT_NEAR(down.x, -5.0f, 1e-4f);
    // Left of the axis the half turn is added.
    const FloatPoint left = TurnPoint({-3.0f, 4.0f}, 0.0);
    // The arctangent of 4 / -3 is about -53.13 degrees, which points at (3, -4). Adding 180 gives
    // 126.87 degrees, and a radius of 5 at that angle is (-3, 4) again.
    EXPECT_NEAR(left.x, -3.0f, 1e-4f);
    EXPECT_NEAR(left.y, 4.0f, 1e-4f);
}

TEST(SelectionGeometry, SetRotatedBuildsCornersBoundsAndFrame)
{
    const SelectionGeometry s = MakeRotated(100, 50, 200, 100, 30);
    EXPECT_EQ(s.width, 200.0);
    EXPECT_EQ(s.height, 100.0);
    EXPECT_EQ(s.angleDegrees, 30.0);
    // 200 * cos 30 is about 173.2, so corner 1 lies near x = 273.2.
    EXPECT_NEAR(s.corners[1].x, 100 + 200 * std::cos(ToRadians(30)), 1e-3);
    ExpectConsistent(s);
    // The bounding box spans corner 3 to corner 1 across and corner 0 to corner 2 down.
    EXPECT_FLOAT_EQ(s.bounds.x, s.corners[3].x);
    // Traced: corner 3 is near (50, 136.6), corner 1 near (273.2, 150) and corner 2 near (223.2,
    // 236.6), so the box is about 223.2 wide and 186.6 high, larger than the record's own 200 by
    // 100.
    EXPECT_FLOAT_EQ(s.bounds.width, s.corners[1].x - s.corners[3].x);
    EXPECT_FLOAT_EQ(s.bounds.height, s.corners[2].y - s.corners[0].y);
    // The frame is the rectangle turned back about (0, 0): of the record's own size.
    EXPECT_NEAR(s.frame.width, 200.0f, 0.01f);
    EXPECT_NEAR(s.frame.height, 100.0f, 0.01f);

    // A negative angle changes which corners touch the box. Corner 1 rises to about (287.9, -18.4)
    // and becomes the top, while corner 0 at x = 100 becomes the left side.
    const SelectionGeometry negative = MakeRotated(100, 50, 200, 100, -20);
    EXPECT_FLOAT_EQ(negative.bounds.x, negative.corners[0].x);
    EXPECT_FLOAT_EQ(negative.bounds.y, negative.corners[1].y);
    ExpectConsistent(negative);

    // Below 0.0006 degrees the record is unrotated.
    const SelectionGeometry tiny = MakeRotated(10, 20, 30, 40, 0.0005);
    EXPECT_EQ(tiny.angleDegrees, 0.0);
    EXPECT_EQ(tiny.angleRadians, 0.0);
    // The comparison is exact: an angle treated as zero must not leave rounding from sines and
    // cosines in the rectangle.
    EXPECT_EQ(tiny.bounds, (FloatRect{10, 20, 30, 40}));
    EXPECT_EQ(tiny.frame, tiny.bounds);
}

TEST(SelectionGeometry, RotateTurnsAboutTheOriginAndSnapsBackToUnrotated)
{
    SelectionGeometry s = MakeRect(40, 30, 100, 60);
    const SelectionGeometry before = s;
    // A step this small must leave every field untouched, not merely close, hence the comparison
    // of the whole record.
    Rotate(s, 0.00005);
    ExpectSameRecord(s, before);

    Rotate(s, 5);
    EXPECT_EQ(s.angleDegrees, 5.0);
    // Sizes are whole after a rotation, and the corners turned about (0, 0) keep their distance to it.
    EXPECT_EQ(s.width, std::trunc(s.width));
    EXPECT_EQ(s.height, std::trunc(s.height));
    // The turn is about (0, 0) and not about the selection, so the selection also travels: corner
    // 0 keeps its distance of 50 and goes from (40, 30) to about (37.2, 33.4).
    EXPECT_NEAR(std::hypot(s.corners[0].x, s.corners[0].y), std::hypot(40.0, 30.0), 1e-3);
    ExpectConsistent(s);

    // The angle must return to exactly 0, since other operations treat turned and unrotated
    // records differently. The position may carry a small rounding error from the two turns.
    Rotate(s, -5);
    EXPECT_EQ(s.angleDegrees, 0.0);
    EXPECT_EQ(s.angleRadians, 0.0);
    EXPECT_NEAR(s.bounds.x, 40.0f, 0.01f);
    EXPECT_NEAR(s.bounds.width, 100.0f, 0.01f);
    // However far the corners have drifted, bounds must be derived from them exactly. The width is
    // subtracted in double and narrowed to float once.
    EXPECT_EQ(s.bounds.x, static_cast<float>(s.corners[0].x));
    EXPECT_EQ(s.bounds.width, static_cast<float>(static_cast<double>(s.corners[2].x) - s.corners[0].x));
    EXPECT_EQ(s.frame, s.bounds);
}

TEST(SelectionGeometry, RotateAboutCenterKeepsTheCentre)
{
    SelectionGeometry s = MakeRect(100, 100, 200, 100);
    RotateAboutCenter(s, 15);
    EXPECT_EQ(s.angleDegrees, 15.0);
    // The midpoint of the diagonal from corner 0 to corner 2 is the centre at any angle. Here it
    // must stay at (100 + 200 / 2, 100 + 100 / 2) = (200, 150).
    const float cx = (s.corners[0].x + s.corners[2].x) / 2;
    const float cy = (s.corners[0].y + s.corners[2].y) / 2;
    EXPECT_NEAR(cx, 200.0f, 0.01f);
    EXPECT_NEAR(cy, 150.0f, 0.01f);
    ExpectConsistent(s);
}

TEST(SelectionGeometry, MoveLandsCornerZeroOnTheWholePixel)
{
    SelectionGeometry s = MakeRect(0, 0, 50, 40);
    // The fraction is dropped, not rounded: 10.7 gives 10.
    Drag(s, DragCode::Move, 10.7f, 20.2f);
    EXPECT_EQ(s.corners[0], (FloatPoint{10, 20}));
    EXPECT_EQ(s.bounds, (FloatRect{10, 20, 50, 40}));
    EXPECT_EQ(s.x, 10.0);

    SelectionGeometry turned = MakeRotated(30, 30, 80, 40, 20);
    // The point is the new place of corner 0 and not a distance: from (30, 30) the corner goes to
    // (55, 41), not to (85, 71).
    Drag(turned, DragCode::Move, 55.9f, 41.5f);
    EXPECT_EQ(turned.corners[0], (FloatPoint{55, 41}));
    EXPECT_EQ(turned.width, 80.0);
    EXPECT_EQ(turned.angleDegrees, 20.0);
    ExpectConsistent(turned);
}

TEST(SelectionGeometry, RubberBandUpAndLeftIsNormalisedToThePoint)
{
    SelectionGeometry s = MakeRect(100, 100, 1, 1);
    Drag(s, DragCode::RubberBand, 40, 70);
    // During the drag the origin stays as the anchor and the sizes carry the sign: 40 - 100 = -60
    // and 70 - 100 = -30.
    EXPECT_EQ(s.bounds, (FloatRect{100, 100, -60, -30}));
    EXPECT_EQ(s.width, -60.0);
    // Normalising moves the origin by the negative size and flips the sign: 100 - 60 = 40 with
    // width 60, and 100 - 30 = 70 with height 30.
    Normalize(s);
    EXPECT_EQ(s.bounds, (FloatRect{40, 70, 60, 30}));
    EXPECT_EQ(s.corners[0], (FloatPoint{40, 70}));
    EXPECT_EQ(s.frame, s.bounds);

    // A turned record is left as it is.
    SelectionGeometry turned = MakeRotated(10, 10, 50, 50, 10);
    const SelectionGeometry before = turned;
    Normalize(turned);
    ExpectSameRecord(turned, before);
}

// Each handle moves its own corner or edge; the opposite corner stays where it was.
TEST(SelectionGeometry, HandlesResizeAndKeepTheOppositeSide)
{
    struct Case
    {
        DragCode code;
        float x, y;
        FloatRect expected;
    };
    // The starting square spans 50 to 150 on both axes. TopLeft at (20, 30) keeps the far sides at
    // 150, giving 130 by 120. Edge handles use one coordinate only, so the 0 given as the other
    // must have no effect.
    const Case cases[] = {
        {DragCode::TopLeft, 20, 30, {20, 30, 130, 120}},       {DragCode::Top, 0, 30, {50, 30, 100, 120}},
        {DragCode::TopRight, 170, 30, {50, 30, 120, 120}},     {DragCode::Right, 170, 0, {50, 50, 120, 100}},
        {DragCode::BottomRight, 170, 180, {50, 50, 120, 130}}, {DragCode::Bottom, 0, 180, {50, 50, 100, 130}},
        {DragCode::BottomLeft, 20, 180, {20, 50, 130, 130}},   {DragCode::Left, 20, 0, {20, 50, 130, 100}},
    };
    for (const Case& c : cases) {
        // Each case starts from a new square, so the result of one handle cannot carry over into
        // the next.
        SelectionGeometry s = MakeRect(50, 50, 100, 100);
        Drag(s, c.code, c.x, c.y);
        EXPECT_NEAR(s.bounds.x, c.expected.x, 0.01f) << static_cast<int>(c.code);
        EXPECT_NEAR(s.bounds.y, c.expected.y, 0.01f) << static_cast<int>(c.code);
        EXPECT_NEAR(s.bounds.width, c.expected.width, 0.01f) << static_cast<int>(c.code);
        EXPECT_NEAR(s.bounds.height, c.expected.height, 0.01f) << static_cast<int>(c.code);
        EXPECT_EQ(s.angleDegrees, 0.0);
    }

    // Turned by 30 degrees, the bottom-right handle keeps the angle and corner 0 in place.
    SelectionGeometry turned = MakeRotated(100, 50, 120, 80, 30);
    const FloatPoint anchor = turned.corners[0];
    // The target is chosen in the unrotated frame and then turned, so its offset of (150, 100)
    // from the frame's origin is the size expected after the drag.
    const FloatPoint target = TurnPoint({turned.frame.x + 150, turned.frame.y + 100}, turned.angleRadians);
    Drag(turned, DragCode::BottomRight, target.x, target.y);
    EXPECT_NEAR(turned.angleDegrees, 30.0, 1e-9);
    EXPECT_NEAR(turned.corners[0].x, anchor.x, 1.0f);
    EXPECT_NEAR(turned.corners[0].y, anchor.y, 1.0f);
    EXPECT_NEAR(turned.width, 150.0, 1.0);
    EXPECT_NEAR(turned.height, 100.0, 1.0);
    ExpectConsistent(turned);

    // The left edge of the turned rectangle keeps the right edge: corners 1 and 2 stay.
    SelectionGeometry left = MakeRotated(100, 50, 120, 80, 30);
    const FloatPoint c1 = left.corners[1];
    // Moving 30 to the left of the frame's left edge makes the width 120 + 30 = 150. Corner 0 has
    // to move for this, so corner 1 serves as the fixed point.
    const FloatPoint to = TurnPoint({left.frame.x - 30, left.frame.y}, left.angleRadians);
    Drag(left, DragCode::Left, to.x, to.y);
    EXPECT_NEAR(left.corners[1].x, c1.x, 1.0f);
    EXPECT_NEAR(left.corners[1].y, c1.y, 1.0f);
    EXPECT_NEAR(left.width, 150.0, 1.0);
}

TEST(SelectionGeometry, ContainsExcludesRightAndBottomAndTurnsWithTheRecord)
{
    const SelectionGeometry s = MakeRect(0, 0, 100, 100);
    EXPECT_TRUE(Contains(s, {50, 50}));
    // The left and top edges belong to the selection: (0, 0) is a hit, while one pixel further
    // left is not.
    EXPECT_TRUE(Contains(s, {0, 0}));
    EXPECT_FALSE(Contains(s, {101, 50}));
    EXPECT_FALSE(Contains(s, {50, 101}));
    EXPECT_FALSE(Contains(s, {-1, 50}));

    // The turned corners are near (200, 100), (286.6, 150), (236.6, 236.6) and (150, 186.6), with
    // the centre near (218, 168). The point (295, 105) would be inside the unrotated square but
    // lies right of every turned corner.
    const SelectionGeometry turned = MakeRotated(200, 100, 100, 100, 30);
    const LONG cx = std::lround((turned.corners[0].x + turned.corners[2].x) / 2);
    const LONG cy = std::lround((turned.corners[0].y + turned.corners[2].y) / 2);
    EXPECT_TRUE(Contains(turned, {cx, cy}));
    // The unrotated square's far corner lies outside the turned one.
    EXPECT_FALSE(Contains(turned, {295, 105}));
}

TEST(SelectionGeometry, ScaleRoundsHalfUpToWholePixels)
{
    SelectionGeometry s = MakeRect(3, -3, 7, 9);
    Scale(s, 0.5);
    EXPECT_EQ(s.x, 2.0);
    // Halves go up, also below zero: -1.5 becomes -1, where rounding away from zero would give -2.
    // Likewise 1.5 becomes 2, 3.5 becomes 4 and 4.5 becomes 5.
    EXPECT_EQ(s.y, -1.0);
    EXPECT_EQ(s.bounds, (FloatRect{2, -1, 4, 5}));
    // Corner 2 is scaled from its own old position, (10, 6) to (5, 3), and not rebuilt from the
    // rounded origin and size, which would give (6, 4). After scaling, corners and bounds can
    // therefore differ by a pixel.
    EXPECT_EQ(s.corners[2], (FloatPoint{5, 3}));
    EXPECT_EQ(s.frame, s.bounds);
}

TEST(SelectionGeometry, HandlesLieInsideAtCornersAndMiddlesAndTurnWithTheSelection)
{
    const SelectionGeometry s = MakeRect(10, 20, 100, 60);
    const struct
    {
        DragCode code;
        FloatPoint topLeft;
    } expected[] = {
        {DragCode::TopLeft, {10, 20}},    {DragCode::Top, {56, 20}},          {DragCode::TopRight, {102, 20}},
        {DragCode::Right, {102, 46}},     {DragCode::BottomRight, {102, 72}}, {DragCode::Bottom, {56, 72}},
        {DragCode::BottomLeft, {10, 72}}, {DragCode::Left, {10, 46}},
    };
    // The selection spans 10 to 110 and 20 to 80, and the squares are 8 wide. Far handles start at
    // 110 - 8 = 102 and 80 - 8 = 72, middle ones at 10 + (100 - 8) / 2 = 56 and 20 + (60 - 8) / 2
    // = 46.
    for (const auto& e : expected) {
        const SelectionGeometry square = PlaceHandle(s, e.code, kHandleSize);
        EXPECT_EQ(square.bounds, (FloatRect{e.topLeft.x, e.topLeft.y, 8, 8})) << static_cast<int>(e.code);
    }

    const SelectionGeometry turned = MakeRotated(100, 50, 100, 60, 25);
    // The loop relies on the eight handle codes having the values 1 to 8, so renumbering them
    // would change what is tested here.
    for (int code = 1; code <= 8; ++code) {
        const SelectionGeometry square = PlaceHandle(turned, static_cast<DragCode>(code), kHandleSize);
        EXPECT_NEAR(square.angleDegrees, 25.0, 1e-9);
        EXPECT_NEAR(square.width, 8.0, 1.0);
        const FloatPoint* k = square.corners;
        const LONG cx = std::lround((k[0].x + k[2].x) / 2);
        const LONG cy = std::lround((k[0].y + k[2].y) / 2);
        // A handle's centre lies about 4 pixels inside the nearest edge, so rounding it to a whole
        // pixel cannot carry it out of the selection.
        EXPECT_TRUE(Contains(turned, {cx, cy})) << code;
    }
}

} // namespace
