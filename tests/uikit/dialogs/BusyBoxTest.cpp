// The busy box and its runner: the box shows on a thread of its own, animates, and ends on any stop, also
// one that comes before it has a window; Enter and Esc end nothing; Alt+F4 ends the process except in TWAIN
// mode.
#include <windows.h>

#include "DialogDriver.h"
#include "GuiResources.h"
#include "uikit/CommonUI.h"
#include "uikit/Services.h"
#include "uikit/dialogs/LumoraProgressDlg.h"
#include "uikit/dialogs/ProgressThread.h"

#include "samplehost/services/SampleHost.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace OrvanTests;

bool Gone(HWND window)
{
    return PumpUntil([&] { return !IsWindow(window); });
}

HWND ShownBox(const CProgressThread& runner)
{
    HWND box = nullptr;
    PumpUntil([&] { return (box = runner.BoxWindow()) != nullptr && IsWindowVisible(box); });
    return box;
}

TEST(BusyBox, ShowsOnAThreadOfItsOwnAnimatesAndClosesOnAStopFromAnotherThread)
{
    CProgressThread runner;
    // Started and stopped from a thread that has no windows: the caller waits for nothing.
    std::thread([&] { runner.Start(); }).join();
    const HWND box = ShownBox(runner);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(GetWindowThreadProcessId(box, nullptr), GetCurrentThreadId());

    EXPECT_EQ(ClientSize(box).cx, Scaled(600));
    EXPECT_EQ(ClientSize(box).cy, Scaled(350));
    // The bar runs along the bottom edge from the left.
    const POINT barPoint = ScreenPoint(box, {Scaled(4), ClientSize(box).cy - Scaled(3)});
    const HDC screen = GetDC(nullptr);
    EXPECT_TRUE(PumpUntil([&] { return GetPixel(screen, barPoint.x, barPoint.y) == RGB(0x01, 0x96, 0xD6); }));
    ReleaseDC(nullptr, screen);

    std::thread([&] { runner.Stop(); }).join();
    EXPECT_TRUE(Gone(box));
    EXPECT_EQ(runner.BoxWindow(), nullptr);
}

TEST(BusyBox, ASecondStartClosesTheFirstBoxAndShowsANewOne)
{
    CProgressThread runner;
    runner.Start();
    const HWND first = ShownBox(runner);
    ASSERT_NE(first, nullptr);
    runner.Start();
    EXPECT_TRUE(Gone(first));
    const HWND second = ShownBox(runner);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    runner.Stop();
    EXPECT_TRUE(Gone(second));
}

TEST(BusyBox, AStopBeforeTheBoxHasAWindowStillEndsIt)
{
    // Without a window the runner cannot post its close command; the box finds the stop when it starts.
    const std::size_t windows = WindowCount();
    {
        CProgressThread runner;
        for (int round = 0; round < 20; ++round) {
            runner.Start();
            runner.Stop();
            EXPECT_FALSE(runner.IsStarted());
        }
    }
    // The runner's end has joined every box thread, and no box remains.
    EXPECT_EQ(WindowCount(), windows);
}

TEST(BusyBox, EnterAndEscEndNothingAndAltF4IsIgnoredInTwainMode)
{
    ProgressRecord record;
    record.twainMode = true;
    CModalRun run([&] { return CLumoraProgressDlg(record).DoModal(); });
    ASSERT_NE(run.Window(), nullptr);
    const HWND box = record.Dialog();
    ASSERT_NE(box, nullptr);
    // Posted one after the other, so that the close command comes after the keys have been handled: a box
    // that a key had ended would answer that key's command instead of the close command's 0.
    PostMessageW(box, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageW(box, WM_KEYUP, VK_RETURN, 0xC0000001);
    PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessageW(box, WM_KEYUP, VK_ESCAPE, 0xC0000001);
    PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
    PostMessageW(box, WM_COMMAND, kBusyBoxClose, 0);
    EXPECT_EQ(run.Result(), 0);
}

TEST(BusyBoxDeathTest, AltF4EndsTheStandAloneApplication)
{
    EXPECT_EXIT(
        {
            CProgressThread runner;
            runner.Start();
            const HWND box = ShownBox(runner);
            SetForegroundWindow(box);
            PumpUntil([&] { return GetForegroundWindow() == box; });
            PressAltF4();
            PumpUntil([] { return false; });
        },
        testing::ExitedWithCode(0), "");
}

TEST(BusyBox, TakesTheHostsTwainModeWhenItStarts)
{
    SampleHost::HostConfig config;
    config.twain = true;
    SampleHost::CSampleHost host(config);
    g_host = &host;
    CProgressThread runner;
    runner.Start();
    g_host = nullptr;
    const HWND box = ShownBox(runner);
    ASSERT_NE(box, nullptr);
    // The system's Close command, as Alt+F4 makes it, and then the stop's close command behind it: the
    // process lives on and the stop ends the box.
    PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
    runner.Stop();
    EXPECT_TRUE(Gone(box));
}

} // namespace
