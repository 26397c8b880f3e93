// The selection tracker's drags on a real window: which presses start a drag, how far each kind of drag may
// go inside the image, what a release leaves, and that every drag gives the mouse capture back.
#include <windows.h>

#include "mainwindow/viewer/SelectionTracker.h"

#include "framework/Wnd.h"
#include "resources/ResourceIds.h"
#include "uikit/CommonUI.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Selection;

constexpr FloatRect kImage{0, 0, 400, 300};
// The image's top-left corner in the window.
constexpr int kOx = 20;
constexpr int kOy = 30;

class SelectionTrackerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetScreenDpi(96);
        ASSERT_TRUE(window.CreateEx(0, nullptr, L"tracker", WS_POPUP | WS_VISIBLE, {0, 0, 500, 400}, nullptr));
    }

    // Presses at an image pixel, drags through the points and releases.
    bool DragFrom(CSelectionTracker& tracker, POINT press, std::initializer_list<POINT> path)
    {
        if (!tracker.BeginTrack(window, press.x + kOx, press.y + kOy, kOx, kOy))
            return false;
        for (const POINT& p : path)
            tracker.Track(p.x + kOx, p.y + kOy);
        return tracker.EndTrack();
    }

    CWnd window;
};

TEST_F(SelectionTrackerTest, PressOutsideOrOnAWholeImageSelectionStartsNothing)
{
    CSelectionTracker tracker(MakeRect(50, 50, 100, 100), kImage);
    EXPECT_FALSE(tracker.BeginTrack(window, 10 + kOx, 10 + kOy, kOx, kOy));
    EXPECT_FALSE(tracker.IsTracking());
    EXPECT_EQ(GetCapture(), nullptr);

    tracker.SetSelection(MakeRect(kImage));
    EXPECT_FALSE(tracker.BeginTrack(window, 200 + kOx, 150 + kOy, kOx, kOy));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(tracker.GetSelection().bounds, kImage);

    // A handle of the whole-image selection still resizes it.
    EXPECT_TRUE(DragFrom(tracker, {0, 0}, {{30, 40}}));
    EXPECT_NEAR(tracker.GetSelection().bounds.x, 30.0f, 0.01f);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(SelectionTrackerTest, TopLeftHandleStopsShortOfTheOppositeSidesAndAtTheImage)
{
    CSelectionTracker tracker(MakeRect(100, 100, 100, 100), kImage);
    tracker.SetMinSize(0);
    // Toward and past the bottom-right corner: m = 20 pixels before the right and bottom edges.
    ASSERT_TRUE(tracker.BeginTrack(window, 102 + kOx, 102 + kOy, kOx, kOy));
    EXPECT_EQ(GetCapture(), window.Handle());
    EXPECT_EQ(tracker.DragCode(), DragCode::TopLeft);
    tracker.Track(250 + kOx, 260 + kOy);
    const FloatRect& b = tracker.GetSelection().bounds;
    EXPECT_NEAR(b.x, 180.0f, 1.0f);
    EXPECT_NEAR(b.y, 180.0f, 1.0f);
    EXPECT_NEAR(b.x + b.width, 200.0f, 0.01f);
    EXPECT_NEAR(b.y + b.height, 200.0f, 0.01f);
    // Beyond the image's top-left corner: at the image's edge.
    tracker.Track(-50 + kOx, -70 + kOy);
    EXPECT_NEAR(tracker.GetSelection().bounds.x, 0.0f, 0.01f);
    EXPECT_NEAR(tracker.GetSelection().bounds.y, 0.0f, 0.01f);
    EXPECT_TRUE(tracker.EndTrack());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(tracker.EndTrack());
}

TEST_F(SelectionTrackerTest, MovingATurnedSelectionKeepsItsBoundingBoxInsideTheImage)
{
    CSelectionTracker tracker(MakeRotated(150, 100, 120, 80, 10), kImage);
    const FloatPoint c0 = tracker.GetSelection().corners[0];
    const POINT inside{static_cast<LONG>(c0.x + 40), static_cast<LONG>(c0.y + 30)};
    for (const POINT away : {POINT{1000, 1000}, POINT{-1000, -1000}, POINT{1000, -1000}}) {
        ASSERT_TRUE(tracker.BeginTrack(window, inside.x + kOx, inside.y + kOy, kOx, kOy));
        tracker.Track(away.x + kOx, away.y + kOy);
        const FloatRect& b = tracker.GetSelection().bounds;
        EXPECT_GE(b.x, -1.0f);
        EXPECT_GE(b.y, -1.0f);
        EXPECT_LE(b.x + b.width, kImage.width + 1.0f);
        EXPECT_LE(b.y + b.height, kImage.height + 1.0f);
        EXPECT_EQ(tracker.GetSelection().angleDegrees, 10.0);
        tracker.Track(inside.x + kOx, inside.y + kOy);
        tracker.EndTrack();
    }
}

TEST_F(SelectionTrackerTest, RubberBandEndsAtTheImageAndNormalised)
{
    CSelectionTracker tracker(MakeRect(300, 200, 1, 1), kImage);
    ASSERT_TRUE(tracker.BeginRubberBand(window, 300 + kOx, 200 + kOy, kOx, kOy));
    tracker.Track(900 + kOx, 900 + kOy);
    EXPECT_EQ(tracker.GetSelection().bounds, (FloatRect{300, 200, 100, 100}));
    tracker.Track(100 + kOx, 50 + kOy);
    ASSERT_TRUE(tracker.EndTrack());
    EXPECT_EQ(tracker.GetSelection().bounds, (FloatRect{100, 50, 200, 150}));
    EXPECT_EQ(tracker.GetSelection().width, 200.0);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(SelectionTrackerTest, ReleaseGrowsToTheSmallestSizeAndStaysInsideTheImage)
{
    struct Case
    {
        FloatRect image;
        FloatRect start;
        POINT to;
        FloatRect expected;
    };
    const Case cases[] = {
        // Grows right and down, keeping its origin.
        {kImage, {100, 100, 1, 1}, {105, 103}, {100, 100, 30, 30}},
        // Sticks out at the bottom-right corner: pushed back by its whole size.
        {kImage, {395, 295, 1, 1}, {398, 299}, {370, 270, 30, 30}},
        // Wide but too low, at the bottom: pushed up, its width kept and not moved sideways.
        {kImage, {50, 298, 1, 1}, {350, 299}, {50, 270, 300, 30}},
        // An image smaller than the smallest selection: pushed back no further than the image's corner.
        {{0, 0, 25, 20}, {10, 10, 1, 1}, {12, 12}, {0, 0, 30, 30}},
    };
    for (const Case& c : cases) {
        CSelectionTracker tracker(MakeRect(c.start), c.image);
        tracker.SetMinSize(30);
        ASSERT_TRUE(tracker.BeginRubberBand(window, 0, 0, kOx, kOy));
        tracker.Track(c.to.x + kOx, c.to.y + kOy);
        tracker.EndTrack();
        EXPECT_EQ(tracker.GetSelection().bounds, c.expected) << c.start.x << "," << c.start.y;
    }

    // A turned selection grows in its own frame and keeps origin and angle.
    CSelectionTracker turned(MakeRotated(100, 100, 10, 40, 20), kImage);
    turned.SetMinSize(30);
    const FloatPoint c0 = turned.GetSelection().corners[0];
    const POINT inside{static_cast<LONG>(c0.x), static_cast<LONG>(c0.y + 20)};
    ASSERT_TRUE(turned.BeginTrack(window, inside.x + kOx, inside.y + kOy, kOx, kOy));
    turned.EndTrack();
    EXPECT_EQ(turned.GetSelection().width, 30.0);
    EXPECT_EQ(turned.GetSelection().height, 40.0);
    EXPECT_EQ(turned.GetSelection().angleDegrees, 20.0);
}

TEST_F(SelectionTrackerTest, HitTestChoosesHandlesInsideAndOutsideAndTheirCursors)
{
    CSelectionTracker tracker(MakeRect(50, 50, 200, 100), kImage);
    const struct
    {
        POINT at;
        DragCode code;
        UINT cursor;
    } cases[] = {
        {{52, 52}, DragCode::TopLeft, IDC_SIZE_NWSE_CURSOR},     {{246, 52}, DragCode::TopRight, IDC_SIZE_NESW_CURSOR},
        {{150, 53}, DragCode::Top, IDC_SIZE_NS_CURSOR},          {{246, 100}, DragCode::Right, IDC_SIZE_WE_CURSOR},
        {{150, 100}, DragCode::Move, IDC_MOVE_CURSOR},           {{10, 10}, DragCode::Outside, 0},
        {{52, 146}, DragCode::BottomLeft, IDC_SIZE_NESW_CURSOR},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tracker.HitTest(c.at), c.code) << c.at.x << "," << c.at.y;
        EXPECT_EQ(CSelectionTracker::CursorIdFor(tracker.HitTest(c.at)), c.cursor);
    }
}

TEST_F(SelectionTrackerTest, DragStepInvalidatesOnlyAroundTheSelectionAndMirrorsInRightToLeft)
{
    CSelectionTracker tracker(MakeRect(50, 50, 40, 30), kImage);
    ASSERT_TRUE(tracker.BeginTrack(window, 60 + kOx, 60 + kOy, kOx, kOy));
    tracker.Track(70 + kOx, 60 + kOy);
    const RECT dirty = tracker.LastInvalidated();
    EXPECT_EQ(dirty.left, 50 + kOx - 3);
    EXPECT_EQ(dirty.right, 100 + kOx + 3);
    EXPECT_EQ(dirty.top, 50 + kOy - 3);
    tracker.EndTrack();

    tracker.SetRightToLeft(true, 500);
    ASSERT_TRUE(tracker.BeginTrack(window, 70 + kOx, 60 + kOy, kOx, kOy));
    tracker.Track(60 + kOx, 60 + kOy);
    EXPECT_EQ(tracker.LastInvalidated().left, 500 - (100 + kOx + 3));
    EXPECT_EQ(tracker.LastInvalidated().right, 500 - (50 + kOx - 3));
    tracker.EndTrack();
    EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
