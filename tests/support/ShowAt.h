// Shows a test's top-level window in front, with its client area at a screen point and of a size, in pixels,
// whatever frame its styles give it. UI thread.
#pragma once

#include <windows.h>

namespace OrvanTests {

inline void ShowClientAt(HWND window, POINT at, SIZE client)
{
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
    SetWindowPos(window, HWND_TOP, at.x, at.y, frame.right - frame.left, frame.bottom - frame.top, SWP_SHOWWINDOW);
    SetForegroundWindow(window);
}

} // namespace OrvanTests
