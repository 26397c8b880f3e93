// Where a control goes: its position in the parent's client area and its size, in device pixels (already
// scaled to ScreenDpi). Controls whose size comes from a picture or a metric ignore the size they are given.
#pragma once

#include <windows.h>

struct ControlBounds
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    RECT Rect() const noexcept { return RECT{x, y, x + width, y + height}; }
};
