// A picture that a painter draws stretched to a few sizes over and over, such as the shadow under every
// thumbnail of the strip. Stretching resamples every pixel, which under GDI+ costs several times a
// plain copy of the same size; so the picture is stretched once for each size and each later paint draws
// that copy pixel for pixel. The few sizes last used are kept.
//
// Sizes are device pixels of the surface drawn on. UI thread only; GDI+ must be started.
#pragma once

#include "uikit/Painting.h"

#include <cstddef>
#include <utility>
#include <vector>

class CStretchedPicture
{
public:
    explicit CStretchedPicture(BitmapPtr picture = nullptr) : m_picture(std::move(picture)) {}

    // Draws the picture stretched over the rectangle as one DrawImage of the whole picture into it does, but
    // for a level of rounding, and for the edge row or column that a direct stretch leaves out at some
    // places: the copy always has it. Nothing for an empty rectangle or a missing picture.
    void Draw(Gdiplus::Graphics& graphics, const Gdiplus::Rect& over);

private:
    // The current page's enlarged thumbnail and pages turned on their side give a strip its few sizes.
    static constexpr std::size_t kSizesKept = 4;

    struct Stretched
    {
        int width;
        int height;
        BitmapPtr bitmap;
    };

    // The picture stretched to the size, made when it is not kept; null when it could not be made.
    Gdiplus::Bitmap* StretchedTo(int width, int height);

    BitmapPtr m_picture;
    // The most recently drawn first.
    std::vector<Stretched> m_stretched;
};
