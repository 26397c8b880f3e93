// The copy of the page image that a colour pick reads: 24-bit RGB pixels (blue, green, red in memory),
// copied row by row out of the image's lock, which is given back at once. The viewer makes one when a pick
// starts and drops it when the pick ends.
#pragma once

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <cstdint>
#include <optional>
#include <vector>

class CPickedImage
{
public:
    // The image's pixels, or nothing when it cannot be locked for reading as 24-bit RGB.
    static std::optional<CPickedImage> Copy(Gdiplus::Bitmap& image);
    // From pixels already in memory (rows of width * 3 bytes, top row first).
    CPickedImage(int width, int height, std::vector<std::uint8_t> pixels);

    int Width() const noexcept { return m_width; }
    int Height() const noexcept { return m_height; }

    // The per-channel median of the 5 by 5 block around the pixel, cut to the image, as 0x00RRGGBB;
    // 0 for a pixel outside the image.
    int MedianColour(int x, int y) const;

private:
    int m_width;
    int m_height;
    int m_stride;
    std::vector<std::uint8_t> m_pixels;
};
