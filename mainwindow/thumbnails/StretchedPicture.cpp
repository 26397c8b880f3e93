#include "mainwindow/thumbnails/StretchedPicture.h"

#include <algorithm>

void CStretchedPicture::Draw(Gdiplus::Graphics& graphics, const Gdiplus::Rect& over)
{
    if (!m_picture || over.Width <= 0 || over.Height <= 0)
        return;
    Gdiplus::Bitmap* stretched = StretchedTo(over.Width, over.Height);
    if (!stretched) {
        graphics.DrawImage(m_picture.get(), over);
        return;
    }
    graphics.DrawImage(stretched, over, 0, 0, over.Width, over.Height, Gdiplus::UnitPixel);
}

Gdiplus::Bitmap* CStretchedPicture::StretchedTo(int width, int height)
{
    const auto kept = std::find_if(m_stretched.begin(), m_stretched.end(),
                                   [&](const Stretched& s) { return s.width == width && s.height == height; });
    if (kept != m_stretched.end()) {
        std::rotate(m_stretched.begin(), kept, kept + 1);
        return m_stretched.front().bitmap.get();
    }
    BitmapPtr bitmap = CreateArgbBitmap(width, height);
    if (!bitmap)
        return nullptr;
    {
        // Over transparent pixels a blend keeps the resampled pixels as they are, to be blended where drawn.
        Gdiplus::Graphics graphics(bitmap.get());
        graphics.DrawImage(m_picture.get(), Gdiplus::Rect(0, 0, width, height));
    }
    if (m_stretched.size() == kSizesKept)
        m_stretched.pop_back();
    m_stretched.insert(m_stretched.begin(), Stretched{width, height, std::move(bitmap)});
    return m_stretched.front().bitmap.get();
}
