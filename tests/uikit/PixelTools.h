// Reading what was painted: pixels of GDI+ bitmaps and of DIBs, and small windows to paint in.
#pragma once

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include "framework/Wnd.h"

#include <algorithm>

namespace UikitTests {

inline Gdiplus::Color PixelOf(Gdiplus::Bitmap& bitmap, int x, int y)
{
    Gdiplus::Color color;
    bitmap.GetPixel(x, y, &color);
    return color;
}

// Pixels that are drawn on (darker than the white ground), and their leftmost column.
struct Ink
{
    int count = 0;
    int left = -1;
    int right = -1;
};

inline Ink InkOf(Gdiplus::Bitmap& bitmap)
{
    Ink ink;
    for (UINT y = 0; y < bitmap.GetHeight(); ++y) {
        for (UINT x = 0; x < bitmap.GetWidth(); ++x) {
            const Gdiplus::Color c = PixelOf(bitmap, static_cast<int>(x), static_cast<int>(y));
            if (c.GetR() < 128 && c.GetG() < 128 && c.GetB() < 128) {
                ++ink.count;
                ink.left = ink.left < 0 ? static_cast<int>(x) : std::min(ink.left, static_cast<int>(x));
                ink.right = std::max(ink.right, static_cast<int>(x));
            }
        }
    }
    return ink;
}

inline void FillWhite(Gdiplus::Bitmap& bitmap)
{
    Gdiplus::Graphics graphics(&bitmap);
    graphics.Clear(Gdiplus::Color(255, 255, 255, 255));
}

// A top-level popup of the given client width, laid out right to left or not.
inline bool MakeWindow(CWnd& window, int width, int height, bool rightToLeft)
{
    return window.CreateEx(rightToLeft ? WS_EX_LAYOUTRTL : 0, nullptr, L"paint", WS_POPUP,
                           {100, 100, 100 + width, 100 + height}, nullptr);
}

} // namespace UikitTests
