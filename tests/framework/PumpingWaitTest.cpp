// The pumping wait: it ends on the first signalled handle, answers what other threads send meanwhile, and
// keeps a WM_QUIT for the loops outside it.
#include <windows.h>

#include "framework/MessagePump.h"
#include "framework/ScopedHandle.h"
#include "framework/Wnd.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

constexpr UINT kAsk = WM_APP;
constexpr LRESULT kAnswer = 5;

class CAnswering : public CWnd
{
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return message == kAsk ? kAnswer : CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(PumpingWait, EndsOnTheSignalledHandleAndAnswersMessagesSentMeanwhile)
{
    CAnswering window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, L"answering", WS_POPUP, {0, 0, 10, 10}, nullptr));
    CKernelHandle never(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    CKernelHandle done(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::atomic<LRESULT> answer = 0;
    std::thread asker([&] {
        // Answered only if the waiting thread dispatches while it waits.
        answer = SendMessageW(window, kAsk, 0, 0);
        SetEvent(done.Get());
    });
    const HANDLE handles[] = {never.Get(), done.Get()};
    const auto signalled = Framework::WaitPumping(handles, 10000);
    asker.join();
    EXPECT_EQ(signalled, std::optional<size_t>(1));
    EXPECT_EQ(answer, kAnswer);
}

TEST(PumpingWait, KeepsAQuitForTheLoopsOutsideIt)
{
    CKernelHandle never(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    const HANDLE handles[] = {never.Get()};
    PostQuitMessage(3);
    EXPECT_EQ(Framework::WaitPumping(handles, 50), std::nullopt);
    MSG quit{};
    ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 3u);
}

} // namespace
