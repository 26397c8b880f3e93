// The hover and disabled looks of the controls, made once from the normal picture when a control is
// created, pixel by pixel (a paint only copies finished pictures).
//
// Hover: red, green and blue each 20 lighter (at most 255), opaque. Disabled push-button face: the grey
// 190 + mean * 65 / 255. Disabled arrow (chevrons, More/Less): the grey 155 + mean * 100 / 255, opaque.
// The arrow pictures stand on grey 240, which both arrow looks leave as it is. Means and products are
// whole numbers, truncated.
#pragma once

#include "uikit/Painting.h"

#include <cstdint>

using ArgbPixel = std::uint32_t;

// The background of the pre-rendered arrow pictures, ARGB FFF0F0F0.
inline constexpr ArgbPixel kArrowBackground = 0xFFF0F0F0;

ArgbPixel HoverPixel(ArgbPixel pixel) noexcept;
ArgbPixel ButtonDisabledPixel(ArgbPixel pixel) noexcept;
ArgbPixel ArrowDisabledPixel(ArgbPixel pixel) noexcept;

enum class ArrowBackground
{
    Change,
    Keep // the arrow pictures' grey 240 stays as it is
};

// Copies of the picture in a derived look, 32-bit ARGB; null when the copy could not be made.
BitmapPtr MakeHoverImage(Gdiplus::Bitmap& normal, ArrowBackground background = ArrowBackground::Change);
BitmapPtr MakeButtonDisabledImage(Gdiplus::Bitmap& normal);
BitmapPtr MakeArrowDisabledImage(Gdiplus::Bitmap& normal);
