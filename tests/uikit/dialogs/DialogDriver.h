// Helpers of the dialog tests: a modal dialog run on a thread of its own, so that the test's thread can drive
// it by mouse and keyboard, and the search for a thread's dialog windows.
#pragma once

#include "UiWait.h"
#include "UserInput.h"
#include "framework/UiThread.h"

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>

namespace OrvanTests {

// The thread's dialog window (class #32770) that is visible and enabled, other than `except`; null if none.
inline HWND EnabledDialogOfThread(DWORD threadId, HWND except = nullptr)
{
    struct Search
    {
        HWND except;
        HWND found = nullptr;
        static BOOL CALLBACK Visit(HWND window, LPARAM self)
        {
            auto& search = *reinterpret_cast<Search*>(self);
            wchar_t className[16] = {};
            GetClassNameW(window, className, 16);
            if (window != search.except && IsWindowVisible(window) && IsWindowEnabled(window) &&
                lstrcmpW(className, L"#32770") == 0) {
                search.found = window;
                return FALSE;
            }
            return TRUE;
        }
    } search{except};
    EnumThreadWindows(threadId, &Search::Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A left click in the middle of a window.
inline void ClickCentre(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    ClickClient(window, {client.right / 2, client.bottom / 2});
}

// Alt+F4, the system's Close command of the active window.
inline void PressAltF4()
{
    Key(VK_MENU, false);
    PressKey(VK_F4);
    Key(VK_MENU, true);
}

// A window's text.
inline std::wstring TextOf(HWND window)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The size of a window's client area.
inline SIZE ClientSize(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

// Where a child window lies in its dialog's client area.
inline RECT PlaceInDialog(HWND dialog, HWND child)
{
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The window that has the keyboard focus on the thread, or null.
inline HWND FocusOfThread(DWORD threadId)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    return GetGUIThreadInfo(threadId, &info) ? info.hwndFocus : nullptr;
}

// Waits for the thread's enabled dialog window and makes it the foreground window, so that keys reach it.
inline HWND WaitForDialogOfThread(DWORD threadId, HWND except = nullptr)
{
    HWND dialog = nullptr;
    PumpUntil([&] { return (dialog = EnabledDialogOfThread(threadId, except)) != nullptr; });
    if (dialog) {
        SetForegroundWindow(dialog);
        PumpUntil([&] { return GetForegroundWindow() == dialog; });
    }
    return dialog;
}

// A modal dialog run on a thread of its own: the body makes the dialog and returns what DoModal returned.
class CModalRun
{
public:
    explicit CModalRun(std::function<INT_PTR()> body)
    {
        m_thread.Start([this, body = std::move(body)] { m_result = body(); });
    }

    // The dialog's window once it shows, in the foreground.
    HWND Window() { return WaitForDialogOfThread(m_thread.Id()); }
    DWORD ThreadId() const noexcept { return m_thread.Id(); }

    // Waits until the dialog has ended and its thread too; -2 when it did not end by the deadline. A dialog
    // still up then is ended by a quit message to its thread, so that the test fails where it went wrong
    // instead of hanging in the join of the thread.
    INT_PTR Result()
    {
        const HANDLE thread = m_thread.Handle();
        if (!thread)
            return m_result.load();
        if (WaitPumping(thread)) {
            m_thread.Join();
            return m_result.load();
        }
        PostThreadMessageW(m_thread.Id(), WM_QUIT, 0, 0);
        if (WaitPumping(thread))
            m_thread.Join();
        return -2;
    }

private:
    static bool WaitPumping(HANDLE thread)
    {
        return PumpUntil([&] { return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0; });
    }

    std::atomic<INT_PTR> m_result{-2};
    CUiThread m_thread;
};

} // namespace OrvanTests
