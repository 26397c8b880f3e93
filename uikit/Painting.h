// The painting helpers shared by every painter: GDI+ bitmaps from the module's bitmap resources (optionally
// mirrored, with the pure-blue key or with an alpha mask taken from a second resource), the greyed look of a
// disabled control, 32-bit ARGB surfaces, and painting correctly in a window laid out right to left.
//
// Pictures are mirrored when the Windows user's interface language is Arabic or Hebrew (MirrorPictures), not
// by the host's language; whether a window is laid out right to left is read from its own style or DC.
// The resources' conventions: 24-bit bitmaps, RGB(0, 0, 255) exactly is the key, a mask's green channel is the
// alpha, strip frames stand side by side (a mirrored strip has them in reverse order).
//
// Ownership: every helper that makes a bitmap returns it owned; null when nothing could be made (a missing
// resource, a failed allocation). Sizes of resource pictures are at 96 dots per inch; DrawScaled scales them.
// GDI+ must be started (CGdiplusSession) before any of these run.
#pragma once

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include "uikit/FontStore.h"

#include <functional>
#include <memory>
#include <optional>

using BitmapPtr = std::unique_ptr<Gdiplus::Bitmap>;

// GDI+ started for the life of the object (the instance holds one; so does every test program). The thread
// that makes it keeps its fonts (CFontStore) while it lives; they are deleted before GDI+ shuts down.
class CGdiplusSession
{
public:
    CGdiplusSession() noexcept;
    ~CGdiplusSession();
    CGdiplusSession(const CGdiplusSession&) = delete;
    CGdiplusSession& operator=(const CGdiplusSession&) = delete;

    bool Started() const noexcept { return m_token != 0; }

private:
    ULONG_PTR m_token = 0;
    std::optional<CFontStore> m_fonts;
};

// True when the user's UI language is Arabic (0x401) or Hebrew (0x40D): pictures are then loaded mirrored.
bool MirrorPictures() noexcept;

BitmapPtr CreateArgbBitmap(int width, int height);

// Sets every pixel of the bitmap to the colour, as the ground of a back buffer. It writes the pixels
// themselves: a GDI+ fill of a whole window-sized buffer blends pixel by pixel and costs more than copying
// the buffer to the screen. No transform or clip applies; false when the pixels could not be locked.
bool FillBitmap(Gdiplus::Bitmap& bitmap, Gdiplus::Color colour);

// Copies a back buffer whose every pixel is opaque to the DC at (0, 0), pixel for pixel and as it stands:
// a DC laid out right to left does not turn it round (the buffer is painted the way the window reads).
// GDI+ would blend each pixel of the 32-bit ARGB buffer over the screen, its slowest way to draw; an opaque
// buffer looks the same copied straight, at a small part of the cost. The DC's clip applies. False, and
// nothing drawn, when the pixels could not be read.
bool CopyOpaqueBuffer(HDC dc, Gdiplus::Bitmap& buffer);

// A copy of the device bitmap with no palette; the handle stays the caller's.
BitmapPtr BitmapFromHBITMAP(HBITMAP bitmap);

// The bitmap resource, mirrored left to right (x -> width - x) when asked.
BitmapPtr LoadResourceBitmap(UINT id, bool mirror = false);

// A 32-bit ARGB copy of the bitmap resource in which pure blue is transparent and every other pixel opaque.
BitmapPtr LoadResourceBitmapKeyed(UINT id, bool mirror = false);

// Replaces the image by a 32-bit ARGB copy whose alpha is the mask resource's green channel. Leaves it as
// it was when the mask is missing or not of the image's size.
void ApplyResourceAlphaMask(BitmapPtr& image, UINT maskId);

// The disabled look: every pixel grey 155 + avg * 100 / 255 (avg the mean of red, green, blue), alpha kept.
BitmapPtr MakeDisabledBitmap(Gdiplus::Bitmap& source);

// Draws the whole bitmap with its top-left at (x, y), its pixel size scaled by ScreenDpi.
void DrawScaled(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& bitmap, int x, int y);

// Draws one part of a picture (a strip's frame, a channel's row) scaled into a rectangle. A plain scaled
// DrawImage blends in the pixels just outside the part, a line of the neighbouring frame at 144 dots per
// inch; here the part's own edge pixels are repeated instead. Nothing is drawn for an empty part.
void DrawPicturePart(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& picture, const Gdiplus::Rect& to, int sourceX,
                     int sourceY, int sourceWidth, int sourceHeight);

// Draws frame `index` of a strip of `count` frames side by side, scaled by ScreenDpi. For a strip that was
// loaded mirrored the frames stand in reverse order and the index counts from the other end.
void DrawStripFrame(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& strip, int count, int index, int x, int y,
                    bool mirrored = false);

// An opaque grey of the level (FrameGrey's 180 for frames and lines).
inline Gdiplus::Color Grey(int level)
{
    return Gdiplus::Color(255, static_cast<BYTE>(level), static_cast<BYTE>(level), static_cast<BYTE>(level));
}

// While it lives, mirrors the GDI+ drawing (x -> client width - 1 - x) when the window is laid out right to
// left (WS_EX_LAYOUTRTL); its end resets the world transform. Otherwise it changes nothing.
class CRtlMirrorTransform
{
public:
    CRtlMirrorTransform(HWND window, Gdiplus::Graphics* graphics);
    ~CRtlMirrorTransform();
    CRtlMirrorTransform(const CRtlMirrorTransform&) = delete;
    CRtlMirrorTransform& operator=(const CRtlMirrorTransform&) = delete;

    bool Applied() const noexcept { return m_applied; }

private:
    bool m_applied = false;
    Gdiplus::Graphics* m_graphics;
};

// The GDI+ surface of one paint into a DC, right for a window laid out right to left: the DC's own
// mirroring is switched off before the graphics is made on it (GDI+ takes the DC's layout as it finds it
// then), and the drawing is mirrored through the world transform instead when the window itself is right to
// left. AsIs draws without that mirror, for a back buffer that was already painted mirrored. The DC's
// layout is restored when the scope ends. Nothing changes for a DC laid out left to right.
class CRtlPaintScope
{
public:
    enum class Drawing
    {
        Mirrored,
        AsIs
    };

    CRtlPaintScope(HWND window, HDC dc, Drawing drawing = Drawing::Mirrored);
    ~CRtlPaintScope();
    CRtlPaintScope(const CRtlPaintScope&) = delete;
    CRtlPaintScope& operator=(const CRtlPaintScope&) = delete;

    Gdiplus::Graphics& Graphics() noexcept { return *m_graphics; }

private:
    HDC m_dc;
    DWORD m_savedLayout;
    std::unique_ptr<Gdiplus::Graphics> m_graphics;
    std::unique_ptr<CRtlMirrorTransform> m_mirror;
};

// Paints a window's client area in one piece: `paint` draws into an ARGB back buffer of the client's size
// (mirroring its drawing itself where it wants to), which is then copied to `dc` as it stands. With a
// `ground`, the buffer is filled with it first, through FillBitmap, and, opaque, goes to the screen
// through CopyOpaqueBuffer; without one it is drawn over what the DC shows. False, and nothing drawn,
// for an empty client area. Between BeginPaint and EndPaint, on the window's thread.
bool PaintThroughBackBuffer(HWND window, HDC dc, const std::function<void(Gdiplus::Graphics&, const RECT&)>& paint,
                            std::optional<Gdiplus::Color> ground = std::nullopt);
