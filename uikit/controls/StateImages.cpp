#include "uikit/controls/StateImages.h"

#include <algorithm>
#include <cstddef>

namespace {

ArgbPixel Opaque(unsigned red, unsigned green, unsigned blue) noexcept
{
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

unsigned Mean(ArgbPixel pixel) noexcept
{
    return (((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF)) / 3;
}

ArgbPixel OpaqueGrey(unsigned level) noexcept
{
    return Opaque(level, level, level);
}

// A 32-bit ARGB copy of the picture with every pixel passed through the rule.
template <typename Rule>
BitmapPtr Derive(Gdiplus::Bitmap& normal, Rule rule)
{
    const int width = static_cast<int>(normal.GetWidth());
    const int height = static_cast<int>(normal.GetHeight());
    BitmapPtr copy = CreateArgbBitmap(width, height);
    if (!copy)
        return nullptr;
    {
        Gdiplus::Graphics graphics(copy.get());
        graphics.DrawImage(&normal, Gdiplus::Rect(0, 0, width, height), 0, 0, width, height, Gdiplus::UnitPixel);
    }
    Gdiplus::BitmapData data{};
    const Gdiplus::Rect all(0, 0, width, height);
    if (copy->LockBits(&all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data) !=
        Gdiplus::Ok)
        return nullptr;
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<ArgbPixel*>(static_cast<BYTE*>(data.Scan0) + static_cast<std::ptrdiff_t>(y) * data.Stride);
        std::transform(row, row + width, row, rule);
    }
    copy->UnlockBits(&data);
    return copy;
}

} // namespace

ArgbPixel HoverPixel(ArgbPixel pixel) noexcept
{
    const auto lighter = [](unsigned channel) { return std::min(channel + 20u, 255u); };
    return Opaque(lighter((pixel >> 16) & 0xFF), lighter((pixel >> 8) & 0xFF), lighter(pixel & 0xFF));
}

ArgbPixel ButtonDisabledPixel(ArgbPixel pixel) noexcept
{
    return OpaqueGrey(Mean(pixel) * 65 / 255 + 190);
}

ArgbPixel ArrowDisabledPixel(ArgbPixel pixel) noexcept
{
    if ((pixel & 0x00FFFFFF) == (kArrowBackground & 0x00FFFFFF))
        return pixel;
    return OpaqueGrey(Mean(pixel) * 100 / 255 + 155);
}

BitmapPtr MakeHoverImage(Gdiplus::Bitmap& normal, ArrowBackground background)
{
    if (background == ArrowBackground::Keep)
        return Derive(normal, [](ArgbPixel pixel) {
            return (pixel & 0x00FFFFFF) == (kArrowBackground & 0x00FFFFFF) ? pixel : HoverPixel(pixel);
        });
    return Derive(normal, HoverPixel);
}

BitmapPtr MakeButtonDisabledImage(Gdiplus::Bitmap& normal)
{
    return Derive(normal, ButtonDisabledPixel);
}

BitmapPtr MakeArrowDisabledImage(Gdiplus::Bitmap& normal)
{
    return Derive(normal, ArrowDisabledPixel);
}
