// Moves the real pointer, as a user's hand would, for tests of hover and tooltips.
#pragma once

#include <windows.h>

namespace OrvanTests {

// Puts the pointer at a point of the screen and reports the move as input.
inline void MovePointerTo(POINT screen)
{
    SetCursorPos(screen.x, screen.y);
    INPUT move{};
    move.type = INPUT_MOUSE;
    move.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    move.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &move, sizeof(move));
}

inline POINT ScreenPoint(HWND window, POINT client)
{
    ClientToScreen(window, &client);
    return client;
}

} // namespace OrvanTests
