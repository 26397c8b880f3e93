// The one answer to a scroll code that the viewer and the thumbnail strip share: each code against a bar
// of 0..100 with a page of 30 (last position 70, nMax less the page: the callers' nMax is
// the full extent), from the middle and at either end; and a real bar whose
// thumb follows.
#include <windows.h>

#include "framework/Controls.h"
#include "framework/Wnd.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

SCROLLINFO Bar(int trackPosition = 0)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.nMin = 0;
    info.nMax = 100;
    info.nPage = 30;
    info.nTrackPos = trackPosition;
    return info;
}

TEST(ScrollPosition, EachCodeMovesWithinTheBar)
{
    struct Case
    {
        const char* name;
        UINT code;
        int current;
        int trackPosition;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"line up", SB_LINEUP, 40, 0, 39},
        {"line up at the top", SB_LINEUP, 0, 0, 0},
        {"line down", SB_LINEDOWN, 40, 0, 41},
        {"line down at the end", SB_LINEDOWN, 70, 0, 70},
        {"page up", SB_PAGEUP, 40, 0, 10},
        {"page up past the top", SB_PAGEUP, 20, 0, 0},
        {"page down", SB_PAGEDOWN, 20, 0, 50},
        {"page down past the end", SB_PAGEDOWN, 60, 0, 70},
        // The track position, not the 16 bits of the message, and never beyond the last full page.
        {"thumb track", SB_THUMBTRACK, 0, 55, 55},
        {"thumb position beyond the end", SB_THUMBPOSITION, 0, 90, 70},
        {"top", SB_TOP, 40, 0, 0},
        {"bottom", SB_BOTTOM, 40, 0, 70},
        {"end of scrolling moves nothing", SB_ENDSCROLL, 40, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollPositionFor(Bar(c.trackPosition), c.code, c.current), c.expected) << c.name;
}

TEST(ScrollPosition, APageLargerThanTheRangeStaysAtTheTop)
{
    SCROLLINFO info = Bar();
    info.nPage = 200;
    EXPECT_EQ(ScrollPositionFor(info, SB_PAGEDOWN, 0), 0);
    EXPECT_EQ(ScrollPositionFor(info, SB_BOTTOM, 0), 0);
}

TEST(ScrollPosition, ARealBarsThumbFollowsTheAnswer)
{
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, L"frame", WS_OVERLAPPEDWINDOW, RECT{40, 40, 240, 340}, nullptr));
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(frame.Handle(), 1, SBS_VERT | WS_VISIBLE, RECT{0, 0, 20, 280}));
    SCROLLINFO info = Bar();
    info.fMask = SIF_ALL;
    bar.SetScrollInfo(info);

    EXPECT_EQ(bar.Scroll(SB_PAGEDOWN, 0), 30);
    EXPECT_EQ(bar.GetScrollPos(), 30);
    EXPECT_EQ(bar.Scroll(SB_BOTTOM, 30), 70);
    EXPECT_EQ(bar.GetScrollPos(), 70);
    EXPECT_EQ(bar.Scroll(SB_ENDSCROLL, 70), std::nullopt);
    EXPECT_EQ(bar.GetScrollPos(), 70);
}

} // namespace
