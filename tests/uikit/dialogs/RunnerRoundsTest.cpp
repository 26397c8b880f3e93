// Many quick runs of both runners leave nothing behind: no window, no thread, no GDI object.
#include <windows.h>

#include "GuiResources.h"
#include "UiWait.h"
#include "framework/Wnd.h"
#include "uikit/dialogs/ProgressDlgThread.h"
#include "uikit/dialogs/ProgressThread.h"

#include <gtest/gtest.h>

namespace {

using namespace OrvanTests;

constexpr int kRounds = 200;

struct Holdings
{
    std::size_t threads = ThreadCount();
    std::size_t windows = WindowCount();
    std::size_t gdiObjects = GdiObjectCount();
};

void Rounds(HWND owner, int count)
{
    CProgressThread busy;
    CProgressDlgThread progress;
    for (int round = 0; round < count; ++round) {
        busy.Start();
        progress.Start(owner, Quelto::ProgressKind::SavePages);
        progress.SetText(L"Saving page 1 of 2");
        progress.SetPosition(round % 101);
        busy.Stop();
        progress.Stop();
    }
}

TEST(RunnerRounds, TwoHundredQuickStartStopRoundsOfBothRunnersLeaveNothingBehind)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, L"owner", WS_POPUP | WS_VISIBLE, {40, 40, 640, 480}, nullptr));
    // A few rounds first, so that what the system makes once (fonts, classes, caches) is made.
    Rounds(owner, 3);
    const Holdings before;
    ASSERT_GT(before.gdiObjects, 0u) << "GDI objects cannot be counted here";
    // The runners go at the end of the rounds, and with them every thread they started.
    Rounds(owner, kRounds);
    const Holdings after;
    EXPECT_EQ(after.threads, before.threads);
    EXPECT_EQ(after.windows, before.windows);
    EXPECT_LE(after.gdiObjects, before.gdiObjects + kSystemDcCacheObjects);
}

} // namespace
