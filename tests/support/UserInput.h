// Clicks and key presses as a user's hand makes them, through the system's input queue, for tests that
// drive windows by mouse and keyboard. The keys go to the window that has the focus.
#pragma once

#include "Pointer.h"

#include <windows.h>

#include <initializer_list>
#include <vector>

namespace OrvanTests {

// A left click at a point of the screen.
inline void ClickAt(POINT screen)
{
    MovePointerTo(screen);
    INPUT clicks[2]{};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, clicks, sizeof(INPUT));
}

// A left click in the middle of a window.
inline void ClickWindow(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    ClickAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

// Presses the keys in order and lets them go in the reverse order: {VK_RETURN}, {VK_MENU, VK_F4}.
inline void PressKeys(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> inputs;
    for (const WORD key : keys) {
        INPUT down{};
        down.type = INPUT_KEYBOARD;
        down.ki.wVk = key;
        inputs.push_back(down);
    }
    for (auto key = keys.end(); key != keys.begin();) {
        INPUT up{};
        up.type = INPUT_KEYBOARD;
        up.ki.wVk = *--key;
        up.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(up);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

} // namespace OrvanTests
