/*
 * Starts and ends GDI+, makes and recolours ARGB bitmaps, and draws pictures, strip frames and
 * whole windows, also on device contexts laid out right to left. The functions that make bitmaps
 * hand back an owning pointer that is null on failure. PaintThroughBackBuffer joins the parts: the
 * caller paints into a memory bitmap, which goes to the window through CopyOpaqueBuffer when it
 * was given a ground, and otherwise, or if that copy fails, through a GDI+ draw inside a
 * CRtlPaintScope.
 */
#include "uikit/Painting.h"

#include "framework/Gdi.h"
#include "framework/Resources.h"
#include "uikit/CommonUI.h"

#include <algorithm>

namespace {

constexpr LANGID kArabicUser = 0x401;
constexpr LANGID kHebrewUser = 0x40D;

// Makes a GDI+ bitmap, or null when GDI+ could not (out of memory, no size).
template <typename... Arguments>
BitmapPtr MakeBitmap(Arguments&&... arguments)
{
    auto bitmap = std::make_unique<Gdiplus::Bitmap>(std::forward<Arguments>(arguments)...);
    if (bitmap && bitmap->GetLastStatus() != Gdiplus::Ok)
        bitmap.reset();
    return bitmap;
}

// Rewrites every pixel of an ARGB copy of the source. A pixel that cannot be read counts as the last one
// read (opaque black before the first).
template <typename Rule>
BitmapPtr RewritePixels(Gdiplus::Bitmap& source, UINT width, UINT height, Rule rule)
{
    // The rule's results go to a new bitmap, so the source keeps its pixels. The rule is called
    // row by row, left to right; ApplyResourceAlphaMask carries its last mask pixel from call to
    // call and depends on that order.
    BitmapPtr result = CreateArgbBitmap(static_cast<int>(width), static_cast<int>(height));
    if (!result)
        return nullptr;
    Gdiplus::BitmapData data{};
    const Gdiplus::Rect all(0, 0, static_cast<INT>(width), static_cast<INT>(height));
    if (result->LockBits(&all, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return nullptr;
    Gdiplus::Color last(255, 0, 0, 0);
    for (UINT y = 0; y < height; ++y) {
        // The offset is computed signed because a locked stride may be negative; an unsigned y
        // times such a stride would wrap.
        auto* row =
            reinterpret_cast<Gdiplus::ARGB*>(static_cast<BYTE*>(data.Scan0) + static_cast<ptrdiff_t>(y) * data.Stride);
        for (UINT x = 0; x < width; ++x) {
            Gdiplus::Color pixel;
            if (source.GetPixel(static_cast<INT>(x), static_cast<INT>(y), &pixel) == Gdiplus::Ok)
                last = pixel;
            row[x] = rule(static_cast<INT>(x), static_cast<INT>(y), last).GetValue();
        }
    }
    result->UnlockBits(&data);
    return result;
}

} // namespace

CGdiplusSession::CGdiplusSession() noexcept
{
    Gdiplus::GdiplusStartupInput input;
    // A zero token records a failed start: the destructor then skips the shutdown, and no font
    // store is made.
    if (Gdiplus::GdiplusStartup(&m_token, &input, nullptr) != Gdiplus::Ok)
        m_token = 0;
    else
        m_fonts.emplace();
}

CGdiplusSession::~CGdiplusSession()
{
    m_fonts.reset();
    if (m_token != 0)
        Gdiplus::GdiplusShutdown(m_token);
}

bool MirrorPictures() noexcept
{
    const LANGID user = GetUserDefaultUILanguage();
    return user == kArabicUser || user == kHebrewUser;
}

BitmapPtr CreateArgbBitmap(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    return MakeBitmap(width, height, PixelFormat32bppARGB);
}

bool FillBitmap(Gdiplus::Bitmap& bitmap, Gdiplus::Color colour)
{
    const Gdiplus::Rect all(0, 0, static_cast<INT>(bitmap.GetWidth()), static_cast<INT>(bitmap.GetHeight()));
    Gdiplus::BitmapData pixels{};
    if (all.Width <= 0 || all.Height <= 0 ||
        bitmap.LockBits(&all, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &pixels) != Gdiplus::Ok)
        return false;
    // The raw value is written, not blended, so a translucent colour is stored with its alpha as
    // given.
    const Gdiplus::ARGB value = colour.GetValue();
    auto* row = static_cast<BYTE*>(pixels.Scan0);
    for (UINT y = 0; y < pixels.Height; ++y, row += pixels.Stride)
        std::fill_n(reinterpret_cast<Gdiplus::ARGB*>(row), pixels.Width, value);
    return bitmap.UnlockBits(&pixels) == Gdiplus::Ok;
}

bool CopyOpaqueBuffer(HDC dc, Gdiplus::Bitmap& buffer)
{
    const Gdiplus::Rect all(0, 0, static_cast<INT>(buffer.GetWidth()), static_cast<INT>(buffer.GetHeight()));
    Gdiplus::BitmapData pixels{};
    if (!dc || all.Width <= 0 || all.Height <= 0 ||
        buffer.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &pixels) != Gdiplus::Ok)
        return false;
    // A 32-bit DIB's rows follow each other without padding; the locked rows must lie the same way.
    bool copied = false;
    // At a width of 100 the stride must be exactly 400 bytes. With another layout nothing is
    // copied and the answer is false, so the caller has to draw the buffer some other way. The
    // copy ignores the alpha byte, hence a buffer with see-through pixels does not belong here.
    if (pixels.Stride == all.Width * static_cast<INT>(sizeof(Gdiplus::ARGB))) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = all.Width;
        info.bmiHeader.biHeight = -all.Height; // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        const DWORD layout = GetLayout(dc);
        // GDI_ERROR has all bits set and would pass the LAYOUT_RTL test, so it is ruled out first.
        // The layout is cleared for the copy so that buffer column 0 lands at the left edge
        // unflipped, then put back.
        const bool mirrored = layout != GDI_ERROR && (layout & LAYOUT_RTL);
        if (mirrored)
            SetLayout(dc, layout & ~LAYOUT_RTL);
        copied = SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(all.Width), static_cast<DWORD>(all.Height), 0, 0, 0,
                                   static_cast<UINT>(all.Height), pixels.Scan0, &info, DIB_RGB_COLORS) != 0;
        if (mirrored)
            SetLayout(dc, layout);
    }
    buffer.UnlockBits(&pixels);
    return copied;
}

BitmapPtr BitmapFromHBITMAP(HBITMAP bitmap)
{
    if (!bitmap)
        return nullptr;
    return MakeBitmap(bitmap, static_cast<HPALETTE>(nullptr));
}

BitmapPtr LoadResourceBitmap(UINT id, bool mirror)
{
    const CGdiBitmap handle = Framework::LoadBitmapResource(id);
    BitmapPtr loaded = BitmapFromHBITMAP(handle.Get());
    if (!loaded || !mirror)
        return loaded;
    // Pixel column x goes to width - 1 - x exactly: a flip, not a resampling through a transform.
    BitmapPtr mirrored(loaded->Clone(0, 0, static_cast<INT>(loaded->GetWidth()), static_cast<INT>(loaded->GetHeight()),
                                     PixelFormat32bppARGB));
    if (!mirrored || mirrored->GetLastStatus() != Gdiplus::Ok ||
        mirrored->RotateFlip(Gdiplus::RotateNoneFlipX) != Gdiplus::Ok)
        return nullptr;
    return mirrored;
}

BitmapPtr LoadResourceBitmapKeyed(UINT id, bool mirror)
{
    BitmapPtr loaded = LoadResourceBitmap(id, mirror);
    if (!loaded)
        return nullptr;
    return RewritePixels(*loaded, loaded->GetWidth(), loaded->GetHeight(), [](INT, INT, const Gdiplus::Color& pixel) {
        // Only exact blue is the key: (0, 0, 255) becomes transparent, while (0, 0, 254) stays
        // opaque. Any alpha the source had is dropped.
        const bool key = pixel.GetR() == 0 && pixel.GetG() == 0 && pixel.GetB() == 255;
        return Gdiplus::Color(key ? 0 : 255, pixel.GetR(), pixel.GetG(), pixel.GetB());
    });
}

// The mask's green value becomes the alpha, replacing the image's own: a mask pixel of (128, 128,
// 128) gives alpha 128. When the mask is missing or differs in size, the image stays as it was.
// Success replaces the bitmap object, so raw pointers taken from the image before the call are no
// longer valid.
void ApplyResourceAlphaMask(BitmapPtr& image, UINT maskId)
{
    if (!image)
        return;
    BitmapPtr mask = LoadResourceBitmap(maskId);
    const UINT width = image->GetWidth();
    const UINT height = image->GetHeight();
    if (!mask || mask->GetWidth() != width || mask->GetHeight() != height)
        return;
    // The mask is read pixel for pixel beside the image, with its own last-read rule.
    Gdiplus::Color lastMask(255, 0, 0, 0);
    BitmapPtr masked = RewritePixels(*image, width, height, [&](INT x, INT y, const Gdiplus::Color& pixel) {
        Gdiplus::Color alpha;
        if (mask->GetPixel(x, y, &alpha) == Gdiplus::Ok)
            lastMask = alpha;
        return Gdiplus::Color(lastMask.GetG(), pixel.GetR(), pixel.GetG(), pixel.GetB());
    });
    if (masked)
        image = std::move(masked);
}

BitmapPtr MakeDisabledBitmap(Gdiplus::Bitmap& source)
{
    const UINT width = source.GetWidth();
    const UINT height = source.GetHeight();
    BitmapPtr copy(source.Clone(0, 0, static_cast<INT>(width), static_cast<INT>(height), source.GetPixelFormat()));
    if (!copy || copy->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    Gdiplus::Color last(255, 0, 0, 0);
    for (UINT y = 0; y < height; ++y) {
        for (UINT x = 0; x < width; ++x) {
            Gdiplus::Color pixel;
            if (copy->GetPixel(static_cast<INT>(x), static_cast<INT>(y), &pixel) == Gdiplus::Ok)
                last = pixel;
            const int average = (last.GetR() + last.GetG() + last.GetB()) / 3;
            // Maps the average 0..255 onto 155..255, which leaves a pale picture: (30, 60, 90)
            // averages 60, and 155 + 6000 / 255 gives 178. The alpha is kept.
            const auto grey = static_cast<BYTE>(155 + average * 100 / 255);
            copy->SetPixel(static_cast<INT>(x), static_cast<INT>(y), Gdiplus::Color(last.GetA(), grey, grey, grey));
        }
    }
    return copy;
}

void DrawScaled(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& bitmap, int x, int y)
{
    const int width = static_cast<int>(bitmap.GetWidth());
    const int height = static_cast<int>(bitmap.GetHeight());
    graphics.DrawImage(&bitmap, Gdiplus::Rect(x, y, Scaled(width), Scaled(height)), 0, 0, width, height,
                       Gdiplus::UnitPixel);
}

void DrawPicturePart(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& picture, const Gdiplus::Rect& to, int sourceX,
                     int sourceY, int sourceWidth, int sourceHeight)
{
    if (sourceWidth <= 0 || sourceHeight <= 0 || to.Width <= 0 || to.Height <= 0)
        return;
    Gdiplus::ImageAttributes edges;
    // Scaling interpolates past the picture's edge. Flipped tiling lets it meet the edge's own
    // pixels there instead of transparent ones, which would fade the border.
    edges.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    graphics.DrawImage(&picture, to, sourceX, sourceY, sourceWidth, sourceHeight, Gdiplus::UnitPixel, &edges);
}

void DrawStripFrame(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& strip, int count, int index, int x, int y,
                    bool mirrored)
{
    if (count <= 0 || index < 0 || index >= count)
        return;
    const int frameWidth = static_cast<int>(strip.GetWidth()) / count;
    const int height = static_cast<int>(strip.GetHeight());
    // Flipping a whole strip also reverses the order of its frames. In a strip 100 wide with 5
    // frames of 20, index 1 of the mirrored strip is frame 3, read from x = 60.
    const int frame = mirrored ? count - 1 - index : index;
    DrawPicturePart(graphics, strip, Gdiplus::Rect(x, y, Scaled(frameWidth), Scaled(height)), frame * frameWidth, 0,
                    frameWidth, height);
}

CRtlMirrorTransform::CRtlMirrorTransform(HWND window, Gdiplus::Graphics* graphics) : m_graphics(graphics)
{
    if (!graphics || !IsWindow(window) || !(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL))
        return;
    m_applied = true;
    RECT client{};
    GetClientRect(window, &client);
    // Both steps are prepended, so a point is negated first and shifted second: x becomes width -
    // 1 - x. In a client area 200 wide, 0 goes to 199 and 199 to 0.
    graphics->TranslateTransform(static_cast<Gdiplus::REAL>(client.right - client.left - 1), 0.0f,
                                 Gdiplus::MatrixOrderPrepend);
    graphics->ScaleTransform(-1.0f, 1.0f, Gdiplus::MatrixOrderPrepend);
}

CRtlMirrorTransform::~CRtlMirrorTransform()
{
    // This sets the identity, not the transform found at the start, so the graphics should carry
    // none of its own when the mirror is made.
    if (m_applied)
        m_graphics->ResetTransform();
}

CRtlPaintScope::CRtlPaintScope(HWND window, HDC dc, Drawing drawing) : m_dc(dc), m_savedLayout(GetLayout(dc))
{
    const bool rightToLeft = m_savedLayout != GDI_ERROR && (m_savedLayout & LAYOUT_RTL);
    // The layout is cleared before the graphics is made on the context, so that GDI+ draws in
    // plain left-to-right coordinates and any mirroring comes from the transform alone.
    if (rightToLeft)
        SetLayout(dc, m_savedLayout & ~LAYOUT_RTL);
    m_graphics = std::make_unique<Gdiplus::Graphics>(dc);
    if (rightToLeft && drawing == Drawing::Mirrored)
        m_mirror = std::make_unique<CRtlMirrorTransform>(window, m_graphics.get());
}

CRtlPaintScope::~CRtlPaintScope()
{
    // The order matters: the mirror still uses the graphics to reset its transform, and the
    // graphics must be finished with the context before the layout changes back.
    m_mirror.reset();
    m_graphics.reset();
    if (m_savedLayout != GDI_ERROR && (m_savedLayout & LAYOUT_RTL))
        SetLayout(m_dc, m_savedLayout);
}

bool PaintThroughBackBuffer(HWND window, HDC dc, const std::function<void(Gdiplus::Graphics&, const RECT&)>& paint,
                            std::optional<Gdiplus::Color> ground)
{
    RECT client{};
    GetClientRect(window, &client);
    if (client.right <= 0 || client.bottom <= 0)
        return false;
    Gdiplus::Bitmap buffer(client.right, client.bottom, PixelFormat32bppARGB);
    // Without a ground the buffer may keep transparent pixels, so it has to be blended onto the
    // window by the draw below rather than copied.
    const bool opaque = ground && FillBitmap(buffer, *ground);
    {
        // The inner block ends the graphics before the buffer's pixels are locked or drawn, so
        // that all painting has reached the bitmap.
        Gdiplus::Graphics graphics(&buffer);
        paint(graphics, client);
    }
    if (opaque && CopyOpaqueBuffer(dc, buffer))
        return true;
    CRtlPaintScope scope(window, dc, CRtlPaintScope::Drawing::AsIs);
    scope.Graphics().DrawImage(&buffer, 0, 0, client.right, client.bottom);
    return true;
}
