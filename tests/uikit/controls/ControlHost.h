// A visible dialog to put controls on, which records what they tell their parent, and the hand that works
// them: keys, clicks and drags as real input, pixels read from the screen.
#pragma once

#include <windows.h>

#include "Pointer.h"
#include "UserInput.h"
#include "framework/Dialog.h"
#include "framework/MessagePump.h"

#include <utility>
#include <vector>

namespace ControlsTests {

using OrvanTests::ClickClient;
using OrvanTests::MouseButton;
using OrvanTests::MovePointerTo;
using OrvanTests::PressKey;
using OrvanTests::ScreenPoint;

class CControlHost : public CDialog
{
public:
    CControlHost() : CDialog(Frame()) {}

    bool Open()
    {
        if (!Create(nullptr))
            return false;
        SetWindowPos(*this, HWND_TOP, 0, 0, 640, 480, SWP_SHOWWINDOW);
        SetForegroundWindow(*this);
        return true;
    }

    // (control id, notification code) of every WM_COMMAND, in order.
    std::vector<std::pair<UINT, UINT>> commands;
    int scrolls = 0;

    bool Heard(UINT id, UINT code) const
    {
        for (const auto& command : commands)
            if (command.first == id && command.second == code)
                return true;
        return false;
    }

protected:
    bool OnCommand(WPARAM wParam, LPARAM) override
    {
        commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return true;
    }
    void OnHScroll(UINT, int, HWND) override { ++scrolls; }

private:
    static DialogFrame Frame()
    {
        DialogFrame frame;
        frame.style = WS_POPUP | DS_SETFONT | DS_FIXEDSYS;
        frame.width = 400;
        frame.height = 300;
        return frame;
    }
};

// Dispatches this thread's messages as a modal loop would (dialog keys included) until the condition holds.
template <typename Condition>
bool PumpUntil(Condition&& condition, DWORD timeoutMs = 5000)
{
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    MSG message{};
    while (!condition()) {
        if (GetTickCount64() >= deadline)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        while (Framework::PumpWaitingMessage(message, Framework::Translation::PreTranslated) ==
               Framework::PumpResult::Handled) {
        }
    }
    return true;
}

// Lets every message that is waiting now be handled.
inline void Settle()
{
    const ULONGLONG until = GetTickCount64() + 60;
    PumpUntil([until] { return GetTickCount64() >= until; });
}

// The pixel on the screen at a client point of the window, once it has painted.
inline COLORREF ScreenPixel(HWND window, POINT client)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const HDC dc = GetDC(window);
    const COLORREF pixel = GetPixel(dc, client.x, client.y);
    ReleaseDC(window, dc);
    return pixel;
}

// The pixel on the screen at a point of the whole window (its frame included), once it has painted.
inline COLORREF WindowPixel(HWND window, POINT point)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const HDC dc = GetWindowDC(window);
    const COLORREF pixel = GetPixel(dc, point.x, point.y);
    ReleaseDC(window, dc);
    return pixel;
}

inline RECT ClientOf(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

// Where the window lies in its parent's client area.
inline RECT PlaceOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

} // namespace ControlsTests
