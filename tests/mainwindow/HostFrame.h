// The ground of the viewer and strip tests: the sample host with pages scanned through its own scan road,
// its services in the service pointers as an instance would set them, its broadcaster on the bus, and a
// plain top-level frame to hold the windows. Real input goes through SendInput.
#pragma once

#include <windows.h>

#include "Pointer.h"
#include "UiWait.h"
#include "framework/Wnd.h"
#include "samplehost/services/SampleHost.h"
#include "uikit/CommonUI.h"
#include "uikit/Messenger.h"
#include "uikit/Services.h"

#include <gtest/gtest.h>

#include <vector>

namespace MainWindowTests {

// Every notice that reaches the bus, in order.
class CNoticeLog final : public CMessenger
{
public:
    struct Entry
    {
        Quelto::Notice code;
        int argument;
    };
    std::vector<Entry> entries;

    bool Saw(Quelto::Notice code, int argument) const
    {
        for (const Entry& e : entries)
            if (e.code == code && e.argument == argument)
                return true;
        return false;
    }
    int Count(Quelto::Notice code) const
    {
        int n = 0;
        for (const Entry& e : entries)
            n += e.code == code ? 1 : 0;
        return n;
    }

protected:
    void OnMessage(Quelto::Notice code, int argument) override { entries.push_back({code, argument}); }
};

inline void MouseButton(DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
}

inline void Key(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof(input));
}

// Dispatches this thread's messages as a modal loop does (PreTranslateMessage first) until the condition
// holds; false when the deadline came first.
template <typename Condition>
bool PumpModalUntil(Condition&& condition, DWORD timeoutMs = OrvanTests::kUiDeadlineMs)
{
    return OrvanTests::UntilDeadline(
        condition,
        [] {
            MSG message{};
            while (Framework::PumpWaitingMessage(message, Framework::Translation::PreTranslated) ==
                   Framework::PumpResult::Handled) {
            }
            Framework::WaitPumping({}, 5);
        },
        timeoutMs);
}

// Lets the posted input reach the windows.
inline void Settle()
{
    PumpModalUntil([] { return false; }, 60);
}

// Presses at a client point of the window, moves in steps to another and lets go.
inline void DragInWindow(HWND window, POINT from, POINT to, int steps = 6)
{
    OrvanTests::MovePointerTo(OrvanTests::ScreenPoint(window, from));
    Settle();
    MouseButton(MOUSEEVENTF_LEFTDOWN);
    Settle();
    for (int i = 1; i <= steps; ++i) {
        OrvanTests::MovePointerTo(OrvanTests::ScreenPoint(
            window, {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps}));
        Settle();
    }
    MouseButton(MOUSEEVENTF_LEFTUP);
    Settle();
}

inline void ClickInWindow(HWND window, POINT at)
{
    OrvanTests::MovePointerTo(OrvanTests::ScreenPoint(window, at));
    Settle();
    MouseButton(MOUSEEVENTF_LEFTDOWN);
    MouseButton(MOUSEEVENTF_LEFTUP);
    Settle();
}

class HostFrame : public ::testing::Test
{
protected:
    HostFrame()
    {
        SetScreenDpi(96);
        host.Settings().SetValue(Quelto::SettingId::Resolution, 75);
        g_host = &host;
        g_settings = host.GetSettings();
        g_images = host.GetImages();
        g_shortcuts = host.GetShortcuts();
        host.Settings().SetBroadcaster(&broadcaster);
    }
    ~HostFrame() override
    {
        host.Settings().SetBroadcaster(nullptr);
        g_host = nullptr;
        g_settings = nullptr;
        g_images = nullptr;
        g_shortcuts = nullptr;
    }

    void ScanPages()
    {
        ASSERT_EQ(host.Scan(Quelto::ScanMode::NewScan), S_OK);
        ASSERT_GT(host.GetPageCount(), 0);
    }

    void MakeFrame(DWORD exStyle = 0)
    {
        ASSERT_TRUE(frame.CreateEx(exStyle, nullptr, L"frame", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                                   {0, 0, 1000, 720}, nullptr));
        SetForegroundWindow(frame);
    }

    SampleHost::CSampleHost host{SampleHost::HostConfig{}};
    CMessageBroadcaster broadcaster;
    CWnd frame;
};

} // namespace MainWindowTests
