// Moves the real pointer, as a user's hand would, for tests of hover and tooltips.
#pragma once

#include <windows.h>

namespace OrvanTests {

// A pointer event that carries its own place on the screen: buttons pressed with it go down there even when
// the display's late report of an earlier move has put the pointer elsewhere in the meantime.
inline INPUT PointerInputAt(POINT screen, DWORD buttonFlags)
{
    // An absolute move names its place in 0 to 65535 across the primary screen.
    constexpr int kAbsoluteSpan = 65535;
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screen.x, kAbsoluteSpan, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen.y, kAbsoluteSpan, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttonFlags;
    return input;
}

// Puts the pointer at a point of the screen and reports the move as input.
inline void MovePointerTo(POINT screen)
{
    SetCursorPos(screen.x, screen.y);
    INPUT move = PointerInputAt(screen, 0);
    SendInput(1, &move, sizeof(move));
}

// A left click at a point of the screen, each button event at that point.
inline void ClickAt(POINT screen)
{
    INPUT click[2] = {PointerInputAt(screen, MOUSEEVENTF_LEFTDOWN), PointerInputAt(screen, MOUSEEVENTF_LEFTUP)};
    SendInput(2, click, sizeof(INPUT));
}

inline POINT ScreenPoint(HWND window, POINT client)
{
    ClientToScreen(window, &client);
    return client;
}

} // namespace OrvanTests
