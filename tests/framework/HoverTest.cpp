// Hover tracking repaints a control once when the pointer comes in and once when it leaves.
#include <windows.h>

#include "Pointer.h"
#include "UiWait.h"
#include "framework/HoverTracker.h"
#include "framework/Wnd.h"

#include <gtest/gtest.h>

namespace {

using OrvanTests::MovePointerTo;
using OrvanTests::PumpUntil;
using OrvanTests::ScreenPoint;

class CHoverArea : public CWnd
{
public:
    CHoverTracker tracker;
    int entries = 0;
    int leaves = 0;
    // No point of the test is (-1, -1), so the first wait cannot end before a move has really
    // arrived.
    POINT last{-1, -1};

protected:
    void OnMouseMove(UINT keys, POINT point) override
    {
        last = point;
        // The tracker answers true for the move that begins a hover and false for those that
        // follow, so entries counts visits and not moves.
        if (tracker.OnMouseMove(Handle()))
            ++entries;
        CWnd::OnMouseMove(keys, point);
    }
    void OnMouseLeave() override
    {
        if (tracker.OnMouseLeave())
            ++leaves;
    }
};

TEST(HoverTracker, ReportsTheEntryAndTheLeaveOnceEach)
{
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, L"frame", WS_POPUP | WS_VISIBLE, {300, 300, 700, 600}, nullptr));
    CHoverArea area;
    ASSERT_TRUE(area.CreateEx(0, nullptr, {}, WS_CHILD | WS_VISIBLE, {50, 50, 250, 150}, frame));
    // The pointer starts on the frame at (10, 10), outside the area that begins at (50, 50), so
    // that the first move inside is a true entry.
    MovePointerTo(ScreenPoint(frame, {10, 10}));

    for (const POINT inside : {POINT{20, 20}, POINT{60, 40}, POINT{120, 70}}) {
        MovePointerTo(ScreenPoint(area, inside));
        // Waiting for the exact point makes sure this move was handled before the count is
        // checked; it stays 1 through all three points.
        ASSERT_TRUE(PumpUntil([&] { return area.last.x == inside.x && area.last.y == inside.y; }));
        EXPECT_EQ(area.entries, 1);
        EXPECT_TRUE(area.tracker.Hovering());
    }
    EXPECT_EQ(area.leaves, 0);

    MovePointerTo(ScreenPoint(frame, {10, 10}));
    ASSERT_TRUE(PumpUntil([&] { return area.leaves > 0; }));
    EXPECT_EQ(area.leaves, 1);
    EXPECT_FALSE(area.tracker.Hovering());
    EXPECT_EQ(area.entries, 1);
}

} // namespace
