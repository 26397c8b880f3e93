/*
 * Makes, copies and measures GDI+ bitmaps, with a plain byte buffer as the step between them.
 * ReadPixels brings a bitmap to 24-bit rows and FromPixels builds a new bitmap from such rows;
 * turning and file loading are that pair plus one step. New bitmaps start in NewBitmap, whose null
 * for a bad size or a GDI+ failure is passed up by its callers.
 */
#include "samplehost/imaging/Bitmaps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace SampleHost {

BitmapPtr NewBitmap(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    auto bitmap = std::make_unique<Gdiplus::Bitmap>(width, height, PixelFormat24bppRGB);
    if (bitmap->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    Gdiplus::Graphics graphics(bitmap.get());
    // A new bitmap starts out black; white is what shows where later drawing is transparent.
    graphics.Clear(Gdiplus::Color(255, 255, 255, 255));
    return bitmap;
}

BitmapPtr Scaled(Gdiplus::Bitmap& source, int width, int height)
{
    BitmapPtr scaled = NewBitmap(width, height);
    if (!scaled)
        return nullptr;
    Gdiplus::Graphics graphics(scaled.get());
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    Gdiplus::ImageAttributes attributes;
    // The filter reads beyond the source's border. Mirrored tiling gives it image pixels there,
    // where it would otherwise blend a pale edge into the result.
    attributes.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    graphics.DrawImage(&source, Gdiplus::Rect(0, 0, width, height), 0, 0, static_cast<INT>(source.GetWidth()),
                       static_cast<INT>(source.GetHeight()), Gdiplus::UnitPixel, &attributes);
    return scaled;
}

BitmapPtr Turned(Gdiplus::Bitmap& source, int quarterTurns)
{
    // RotateFlip works in place, so it is given a copy and the source stays as it was.
    PixelBuffer pixels = ReadPixels(source);
    BitmapPtr turned = FromPixels(pixels);
    if (!turned)
        return nullptr;
    static constexpr Gdiplus::RotateFlipType kTurns[4] = {Gdiplus::RotateNoneFlipNone, Gdiplus::Rotate90FlipNone,
                                                          Gdiplus::Rotate180FlipNone, Gdiplus::Rotate270FlipNone};
    // The double remainder brings any count into 0 to 3: -1 becomes 3, a turn of 270 degrees, and
    // 5 becomes 1.
    turned->RotateFlip(kTurns[((quarterTurns % 4) + 4) % 4]);
    return turned;
}

SIZE FitInside(int width, int height, int boxWidth, int boxHeight)
{
    if (width <= 0 || height <= 0 || boxWidth <= 0 || boxHeight <= 0)
        return {1, 1};
    // The smaller ratio wins: 2000 x 1000 in a 300 x 300 box has 0.15 and 0.3, giving 300 x 150.
    // Small images are enlarged. The lower limit of 1 keeps a very thin image from rounding to 0.
    const double scale = std::min(static_cast<double>(boxWidth) / width, static_cast<double>(boxHeight) / height);
    return {std::max<LONG>(1, std::lround(width * scale)), std::max<LONG>(1, std::lround(height * scale))};
}

PixelBuffer ReadPixels(Gdiplus::Bitmap& bitmap)
{
    PixelBuffer pixels;
    pixels.width = static_cast<int>(bitmap.GetWidth());
    pixels.height = static_cast<int>(bitmap.GetHeight());
    // Width 5 needs 15 bytes and gets 16; width 4 needs 12 and keeps 12.
    pixels.stride = (pixels.width * 3 + 3) & ~3;
    // The fill with 255 remains when the lock below fails, which leaves a white image of the right
    // size.
    pixels.bytes.assign(static_cast<std::size_t>(pixels.stride) * pixels.height, 255);
    if (pixels.width == 0 || pixels.height == 0)
        return pixels;
    Gdiplus::Rect all(0, 0, pixels.width, pixels.height);
    Gdiplus::BitmapData data{};
    data.Width = pixels.width;
    data.Height = pixels.height;
    data.Stride = pixels.stride;
    data.PixelFormat = PixelFormat24bppRGB;
    data.Scan0 = pixels.bytes.data();
    // With a user buffer GDI+ converts straight into pixels.bytes, using the stride given here.
    if (bitmap.LockBits(&all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf, PixelFormat24bppRGB,
                        &data) == Gdiplus::Ok)
        bitmap.UnlockBits(&data);
    return pixels;
}

BitmapPtr FromPixels(const PixelBuffer& pixels)
{
    BitmapPtr bitmap = NewBitmap(pixels.width, pixels.height);
    if (!bitmap)
        return nullptr;
    Gdiplus::Rect all(0, 0, pixels.width, pixels.height);
    Gdiplus::BitmapData data{};
    if (bitmap->LockBits(&all, Gdiplus::ImageLockModeWrite, PixelFormat24bppRGB, &data) != Gdiplus::Ok)
        return nullptr;
    // Copied row by row because GDI+ chooses its own stride; padding bytes are left out.
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(data.Scan0) + static_cast<std::ptrdiff_t>(y) * data.Stride,
                    pixels.Row(y), static_cast<std::size_t>(pixels.width) * 3);
    bitmap->UnlockBits(&data);
    return bitmap;
}

std::wstring LowerExtension(const std::wstring& path)
{
    std::wstring extension;
    const std::size_t dot = path.rfind(L'.');
    // A dot followed by a separator belongs to a folder: "a.b/scan" has no extension,
    // "a.b/scan.TIF" gives ".tif".
    if (dot == std::wstring::npos || path.find_first_of(L"\\/", dot) != std::wstring::npos)
        return extension;
    extension = path.substr(dot);
    CharLowerBuffW(extension.data(), static_cast<DWORD>(extension.size()));
    return extension;
}

BitmapPtr LoadImageFile(const std::wstring& path)
{
    // GDI+ keeps the file open as long as this object lives, so the caller gets a copy of the
    // pixels instead.
    Gdiplus::Bitmap file(path.c_str());
    if (file.GetLastStatus() != Gdiplus::Ok || file.GetWidth() == 0 || file.GetHeight() == 0)
        return nullptr;
    PixelBuffer pixels = ReadPixels(file);
    BitmapPtr copy = FromPixels(pixels);
    // The copy is built from pixels alone, so the resolution has to be carried over separately.
    if (copy)
        copy->SetResolution(file.GetHorizontalResolution(), file.GetVerticalResolution());
    return copy;
}

int ResolutionOf(Gdiplus::Bitmap& bitmap, int fallback)
{
    // The test below is negated so that a NaN also takes the fallback; 72 dpi is kept.
    const float resolution = bitmap.GetHorizontalResolution();
    // Files without a resolution come back as the screen's 96 dpi; take that as none given.
    if (!(resolution > 30.0f) || std::fabs(resolution - 96.0f) < 0.5f)
        return fallback;
    return static_cast<int>(std::lround(resolution));
}

} // namespace SampleHost
