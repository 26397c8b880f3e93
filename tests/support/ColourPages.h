// Pages of one plain colour for the virtual scanner, and reading back which page each page of a saved TIFF
// file is: every saved page says by its colour which scanned page it was, and by its shape whether it was
// turned a quarter (wider than high).
#pragma once

#include <windows.h>

#include "ScratchFolder.h"

#include <gdiplus.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace OrvanTests {

// The colours of the scanned pages, in feeder order.
struct PageColour
{
    char name;
    BYTE r, g, b;
};
inline constexpr PageColour kColours[] = {
    {'R', 220, 30, 30}, {'G', 30, 170, 40}, {'B', 30, 40, 220}, {'Y', 230, 210, 30}};
inline constexpr SIZE kColourPageSize = {300, 400};

// A 24-bit BMP file of one colour at 200 ppi.
inline void WriteColourPage(const std::wstring& path, const PageColour& colour, SIZE size = kColourPageSize)
{
    const int rowBytes = (size.cx * 3 + 3) & ~3;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = size.cx;
    info.biHeight = size.cy;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biXPelsPerMeter = 7874; // 200 ppi
    info.biYPelsPerMeter = 7874;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(rowBytes * size.cy);
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    std::string row(static_cast<std::size_t>(rowBytes), '\0');
    for (int x = 0; x < size.cx; ++x) {
        row[static_cast<std::size_t>(x) * 3] = static_cast<char>(colour.b);
        row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<char>(colour.g);
        row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<char>(colour.r);
    }
    for (int y = 0; y < size.cy; ++y)
        bytes += row;
    ASSERT_TRUE(WriteBytes(path, bytes));
}

inline char NearestColour(const Gdiplus::Color& seen)
{
    char best = '?';
    int bestDistance = 1 << 30;
    for (const PageColour& c : kColours) {
        const int dr = seen.GetR() - c.r;
        const int dg = seen.GetG() - c.g;
        const int db = seen.GetB() - c.b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = c.name;
        }
    }
    return best;
}

// One letter a saved page, by its colour; lower case for a page that is wider than high (turned).
inline std::string PagesOf(const std::filesystem::path& tiff)
{
    Gdiplus::Bitmap bitmap(tiff.wstring().c_str());
    if (bitmap.GetLastStatus() != Gdiplus::Ok)
        return "unreadable";
    GUID page = Gdiplus::FrameDimensionPage;
    const UINT frames = bitmap.GetFrameCount(&page);
    std::string pages;
    for (UINT i = 0; i < frames; ++i) {
        bitmap.SelectActiveFrame(&page, i);
        Gdiplus::Color colour;
        bitmap.GetPixel(static_cast<INT>(bitmap.GetWidth() / 2), static_cast<INT>(bitmap.GetHeight() / 2), &colour);
        const char letter = NearestColour(colour);
        pages += bitmap.GetWidth() > bitmap.GetHeight() ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return pages;
}

// The size of each page of a saved TIFF file, in pixels.
inline std::vector<SIZE> PageSizesOf(const std::filesystem::path& tiff)
{
    Gdiplus::Bitmap bitmap(tiff.wstring().c_str());
    std::vector<SIZE> sizes;
    if (bitmap.GetLastStatus() != Gdiplus::Ok)
        return sizes;
    GUID page = Gdiplus::FrameDimensionPage;
    const UINT frames = bitmap.GetFrameCount(&page);
    for (UINT i = 0; i < frames; ++i) {
        bitmap.SelectActiveFrame(&page, i);
        sizes.push_back({static_cast<LONG>(bitmap.GetWidth()), static_cast<LONG>(bitmap.GetHeight())});
    }
    return sizes;
}

} // namespace OrvanTests
