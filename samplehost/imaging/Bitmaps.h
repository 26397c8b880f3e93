// Small operations on GDI+ bitmaps that the sample host's imaging and its image store share.
//
// Every bitmap made here is 24-bit RGB and owned by the caller. GDI+ must be started (see
// GdiplusSession.h) before any of them is called.
#pragma once

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace SampleHost {

using BitmapPtr = std::unique_ptr<Gdiplus::Bitmap>;

// A white bitmap of the size; null when GDI+ cannot make one.
BitmapPtr NewBitmap(int width, int height);

// A copy scaled to the size with a high-quality filter.
BitmapPtr Scaled(Gdiplus::Bitmap& source, int width, int height);

// A copy turned clockwise by quarter turns (0 to 3).
BitmapPtr Turned(Gdiplus::Bitmap& source, int quarterTurns);

// The largest size of the given proportions that fits the box, at least 1 x 1.
SIZE FitInside(int width, int height, int boxWidth, int boxHeight);

// The 24-bit pixels of a bitmap, rows top-down, stride width * 3 rounded up to 4, in B, G, R order.
struct PixelBuffer
{
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<std::uint8_t> bytes;

    std::uint8_t* Row(int y) { return bytes.data() + static_cast<std::size_t>(y) * stride; }
    const std::uint8_t* Row(int y) const { return bytes.data() + static_cast<std::size_t>(y) * stride; }
};

PixelBuffer ReadPixels(Gdiplus::Bitmap& bitmap);
BitmapPtr FromPixels(const PixelBuffer& pixels);

// The extension of a file name in lower case, with its dot; empty when it has none.
std::wstring LowerExtension(const std::wstring& path);

// Loads an image file as a 24-bit bitmap; null when it cannot be read as an image.
BitmapPtr LoadImageFile(const std::wstring& path);

// The horizontal resolution a loaded image carries, or fallback when it carries none.
int ResolutionOf(Gdiplus::Bitmap& bitmap, int fallback);

} // namespace SampleHost
