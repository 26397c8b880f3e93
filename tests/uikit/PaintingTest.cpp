// The painting helpers over the test pictures (whose pixels are known) and the DLL's own artwork.
#include <windows.h>

#include "PixelTools.h"
#include "TestPictureIds.h"
#include "framework/Gdi.h"
#include "resources/ResourceIds.h"
#include "uikit/Painting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using UikitTests::PixelOf;

TEST(Painting, KeyingMakesExactlyPureBlueTransparent)
{
    // The picture is 4 by 2 pixels. Two of them miss pure blue by a single step in one channel, so
    // a key that allowed some tolerance would clear them and fail.
    const BitmapPtr keyed = LoadResourceBitmapKeyed(IDB_TEST_KEY_PIXELS);
    ASSERT_TRUE(keyed);
    EXPECT_EQ(keyed->GetPixelFormat(), PixelFormat32bppARGB);
    EXPECT_EQ(PixelOf(*keyed, 0, 0).GetA(), 0);
    EXPECT_EQ(PixelOf(*keyed, 1, 0).GetA(), 255) << "(0, 0, 254) stays";
    EXPECT_EQ(PixelOf(*keyed, 2, 0).GetA(), 255) << "(1, 0, 255) stays";
    EXPECT_EQ(PixelOf(*keyed, 3, 0).GetValue(), 0xFFFFFFFFu);
    EXPECT_EQ(PixelOf(*keyed, 1, 1).GetValue(), 0xFFFF0000u);
    EXPECT_EQ(PixelOf(*keyed, 2, 1).GetA(), 0);
}

TEST(Painting, FillingABitmapSetsEveryPixelWhateverWasDrawnBefore)
{
    // An odd width, so that a row's end is not a multiple of any block the fill might work in.
    const BitmapPtr bitmap = CreateArgbBitmap(7, 3);
    ASSERT_TRUE(bitmap);
    // The pixel is half-way to transparent and sits in the last column of the last row. A fill
    // that stopped short or blended with the old content would leave a trace of it.
    bitmap->SetPixel(6, 2, Gdiplus::Color(10, 20, 30, 40));
    ASSERT_TRUE(FillBitmap(*bitmap, Gdiplus::Color(255, 240, 240, 240)));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(PixelOf(*bitmap, x, y).GetValue(), 0xFFF0F0F0u) << x << ", " << y;
}

TEST(Painting, MirroringTurnsThePictureRound)
{
    const BitmapPtr plain = LoadResourceBitmap(IDB_TEST_KEY_PIXELS);
    const BitmapPtr mirrored = LoadResourceBitmap(IDB_TEST_KEY_PIXELS, true);
    const BitmapPtr keyedMirror = LoadResourceBitmapKeyed(IDB_TEST_KEY_PIXELS, true);
    ASSERT_TRUE(plain && mirrored && keyedMirror);
    for (int y = 0; y < 2; ++y) {
        // Column x of the mirrored picture is column 3 - x of the plain one. The alpha is forced
        // to 255 on both sides, so just the colours are compared.
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(PixelOf(*mirrored, x, y).GetValue() | 0xFF000000u,
                      PixelOf(*plain, 3 - x, y).GetValue() | 0xFF000000u)
                << x << ", " << y;
    }
    EXPECT_EQ(PixelOf(*keyedMirror, 3, 0).GetA(), 0) << "the key moved with its pixel";
    EXPECT_EQ(PixelOf(*keyedMirror, 0, 0).GetA(), 255);
}

TEST(Painting, TheMasksGreenBecomesTheAlpha)
{
    BitmapPtr image = LoadResourceBitmap(IDB_TEST_KEY_PIXELS);
    ASSERT_TRUE(image);
    ApplyResourceAlphaMask(image, IDB_TEST_MASK_PIXELS);
    // Indexed by row first, then column. The values include 0, 255 and several between, so a mask
    // treated as plain on or off would not pass.
    const BYTE alphas[2][4] = {{0, 128, 255, 64}, {255, 255, 0, 200}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(PixelOf(*image, x, y).GetA(), alphas[y][x]) << x << ", " << y;
    }
    // The alpha is cut off before comparing, which leaves the red that this pixel has in the
    // picture itself.
    EXPECT_EQ(PixelOf(*image, 1, 1).GetValue() & 0x00FFFFFFu, 0x00FF0000u) << "colour from the image";
}

TEST(Painting, AMaskOfAnotherSizeOrNoneLeavesTheImage)
{
    BitmapPtr image = LoadResourceBitmap(IDB_TEST_KEY_PIXELS);
    // The address is compared and never followed. A replacement bitmap would be noticed even if
    // its pixels were the same.
    Gdiplus::Bitmap* const before = image.get();
    ApplyResourceAlphaMask(image, IDB_TEST_SHORT_MASK);
    EXPECT_EQ(image.get(), before);
    ApplyResourceAlphaMask(image, 8999);
    EXPECT_EQ(image.get(), before);
}

TEST(Painting, AMissingResourceGivesNoBitmapFromEveryLoader)
{
    // No picture has the id 8999 here, so the loaders must report the failure through an empty
    // pointer, which callers have to test before use.
    EXPECT_FALSE(LoadResourceBitmap(8999));
    EXPECT_FALSE(LoadResourceBitmap(8999, true));
    EXPECT_FALSE(LoadResourceBitmapKeyed(8999));
    BitmapPtr none;
    // An empty image stays empty even though the mask itself exists.
    ApplyResourceAlphaMask(none, IDB_TEST_MASK_PIXELS);
    EXPECT_FALSE(none);
}

TEST(Painting, TheArtworkLoadsKeyedAndMasked)
{
    // The slider thumb: round, so its corners are clear and its middle solid.
    BitmapPtr thumb = LoadResourceBitmap(IDB_SLIDER_THUMB);
    ASSERT_TRUE(thumb);
    ASSERT_EQ(thumb->GetWidth(), 96u);
    ApplyResourceAlphaMask(thumb, IDB_SLIDER_THUMB_MASK);
    EXPECT_EQ(thumb->GetPixelFormat(), PixelFormat32bppARGB);
    EXPECT_EQ(PixelOf(*thumb, 0, 0).GetA(), 0);
    EXPECT_EQ(PixelOf(*thumb, 12, 12).GetA(), 255);

    // The chevron: every pure-blue pixel, and only those, is clear.
    const BitmapPtr plain = LoadResourceBitmap(IDB_COMBO_CHEVRON);
    const BitmapPtr keyed = LoadResourceBitmapKeyed(IDB_COMBO_CHEVRON);
    ASSERT_TRUE(plain && keyed);
    int blue = 0, clear = 0;
    for (UINT y = 0; y < plain->GetHeight(); ++y) {
        for (UINT x = 0; x < plain->GetWidth(); ++x) {
            const Gdiplus::Color c = PixelOf(*plain, static_cast<int>(x), static_cast<int>(y));
            const bool isBlue = c.GetR() == 0 && c.GetG() == 0 && c.GetB() == 255;
            const bool isClear = PixelOf(*keyed, static_cast<int>(x), static_cast<int>(y)).GetA() == 0;
            // A bool adds 0 or 1, so these lines count the pixels of either kind over the whole
            // picture.
            blue += isBlue;
            clear += isClear;
            EXPECT_EQ(isBlue, isClear) << x << ", " << y;
        }
    }
    // Without a single blue pixel the comparisons would hold without the key having done anything.
    EXPECT_GT(blue, 0);
    EXPECT_EQ(blue, clear);
}

TEST(Painting, TheDisabledLookIsALightGreyThatKeepsTheAlpha)
{
    Gdiplus::Bitmap source(3, 1, PixelFormat32bppARGB);
    source.SetPixel(0, 0, Gdiplus::Color(255, 0, 0, 0));
    source.SetPixel(1, 0, Gdiplus::Color(255, 255, 255, 255));
    source.SetPixel(2, 0, Gdiplus::Color(100, 255, 0, 0));
    const BitmapPtr disabled = MakeDisabledBitmap(source);
    ASSERT_TRUE(disabled);
    // Black turns into 155, which is 0x9B, and white stays 255, so the greys are squeezed into the
    // upper part of the range. The red has a channel mean of 85, and 155 + 85 * 100 / 255 = 188
    // agrees with the third pixel, whose alpha of 100 is kept.
    EXPECT_EQ(PixelOf(*disabled, 0, 0).GetValue(), 0xFF9B9B9Bu);
    EXPECT_EQ(PixelOf(*disabled, 1, 0).GetValue(), 0xFFFFFFFFu);
    EXPECT_EQ(PixelOf(*disabled, 2, 0).GetValue(), Gdiplus::Color(100, 188, 188, 188).GetValue());
}

TEST(Painting, TheMirrorTransformActsOnlyForARightToLeftWindow)
{
    constexpr int width = 40;
    CWnd leftToRight, rightToLeft;
    ASSERT_TRUE(UikitTests::MakeWindow(leftToRight, width, 10, false));
    ASSERT_TRUE(UikitTests::MakeWindow(rightToLeft, width, 10, true));

    Gdiplus::Bitmap surface(width, 10, PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(&surface);
    // The shift serves as a marker: a helper that reset or replaced the transform for a
    // left-to-right window would lose it.
    graphics.TranslateTransform(5, 0);
    {
        const CRtlMirrorTransform mirror(leftToRight, &graphics);
        EXPECT_FALSE(mirror.Applied());
    }
    Gdiplus::Matrix kept;
    graphics.GetTransform(&kept);
    EXPECT_EQ(kept.OffsetX(), 5.0f) << "left as it was";

    // The marker must go before the second half, or the mirrored line would be shifted as well.
    graphics.ResetTransform();
    graphics.Clear(Gdiplus::Color(255, 255, 255, 255));
    {
        // The mirroring lasts as long as this object. The inner block ends it before the transform
        // is read again, and that must then be the identity.
        const CRtlMirrorTransform mirror(rightToLeft, &graphics);
        EXPECT_TRUE(mirror.Applied());
        const Gdiplus::Pen black(Gdiplus::Color(255, 0, 0, 0), 1.0f);
        // Drawn at column 0, the line has to come out at column 39, the last of the 40.
        graphics.DrawLine(&black, 0, 0, 0, 10);
    }
    EXPECT_EQ(PixelOf(surface, width - 1, 5).GetValue(), 0xFF000000u);
    EXPECT_EQ(PixelOf(surface, 0, 5).GetValue(), 0xFFFFFFFFu);
    Gdiplus::Matrix reset;
    graphics.GetTransform(&reset);
    EXPECT_TRUE(reset.IsIdentity());
}

// A memory DC over a white DIB of 10 rows whose bits the test reads, laid out right to left unless asked.
class CRtlMemoryDC
{
public:
    explicit CRtlMemoryDC(int width, DWORD layout = LAYOUT_RTL) : m_width(width)
    {
        BITMAPINFO info{};
        // The negative height puts the top row first in memory, so row y starts at y * width. With
        // 32 bits to a pixel the rows need no padding.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -10, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        m_bitmap.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0));
        // The bitmap that was selected before is kept, because a bitmap cannot be deleted while a
        // DC still holds it. The destructor puts it back before the members are destroyed.
        m_old = SelectObject(m_dc, m_bitmap.Get());
        PatBlt(m_dc, 0, 0, width, 10, WHITENESS);
        SetLayout(m_dc, layout);
    }
    ~CRtlMemoryDC() { SelectObject(m_dc, m_old); }

    HDC Get() const { return m_dc; }
    // Reads the memory directly, so the column is the real one from the left whatever the layout
    // of the DC. The mask drops the unused top byte of the pixel.
    bool Black(int column) const { return (m_bits[5 * m_width + column] & 0xFFFFFF) == 0; }
    // The pixel's colour as 0xRRGGBB.
    UINT Colour(int x, int y) const { return m_bits[y * m_width + x] & 0xFFFFFF; }

private:
    int m_width;
    CMemoryDC m_dc{nullptr};
    CGdiBitmap m_bitmap;
    UINT* m_bits = nullptr;
    HGDIOBJ m_old = nullptr;
};

TEST(Painting, ThePaintScopeUnmirrorsTheDCAndMirrorsTheDrawingInstead)
{
    constexpr int width = 40;
    CWnd leftToRight, rightToLeft;
    ASSERT_TRUE(UikitTests::MakeWindow(leftToRight, width, 10, false));
    ASSERT_TRUE(UikitTests::MakeWindow(rightToLeft, width, 10, true));
    const Gdiplus::Pen black(Gdiplus::Color(255, 0, 0, 0), 1.0f);

    // The line is always drawn at x = 0. It lands at 39 just when the window is right to left and
    // mirrored drawing is asked for; the mirrored DC alone must not move it.
    const struct
    {
        HWND window;
        CRtlPaintScope::Drawing drawing;
        int column;
    } cases[] = {
        {rightToLeft, CRtlPaintScope::Drawing::Mirrored, width - 1},
        {rightToLeft, CRtlPaintScope::Drawing::AsIs, 0},
        {leftToRight, CRtlPaintScope::Drawing::Mirrored, 0},
    };
    for (const auto& c : cases) {
        CRtlMemoryDC dc(width);
        {
            // The block ends the scope, and with it the changed layout, before the restored value
            // is checked.
            CRtlPaintScope scope(c.window, dc.Get(), c.drawing);
            EXPECT_EQ(GetLayout(dc.Get()) & LAYOUT_RTL, 0u);
            scope.Graphics().DrawLine(&black, 0, 0, 0, 10);
        }
        EXPECT_EQ(GetLayout(dc.Get()) & LAYOUT_RTL, static_cast<DWORD>(LAYOUT_RTL)) << "restored";
        // Spells the row out as marks, so a failure shows where the line really went.
        std::string columns;
        for (int x = 0; x < width; ++x)
            columns += dc.Black(x) ? '#' : '.';
        EXPECT_TRUE(dc.Black(c.column)) << "column " << c.column << " " << columns;
        EXPECT_FALSE(dc.Black(width - 1 - c.column));
    }

    // A DC laid out left to right is left alone.
    CClientDC plain(leftToRight);
    {
        const CRtlPaintScope scope(rightToLeft, plain);
        EXPECT_EQ(GetLayout(plain), 0u);
    }
    EXPECT_EQ(GetLayout(plain), 0u);
}

TEST(Painting, AnOpaqueBufferIsCopiedAsGdiPlusWouldDrawItAndOnlyInsideTheClip)
{
    constexpr int width = 12;
    const BitmapPtr buffer = CreateArgbBitmap(width, 10);
    ASSERT_TRUE(buffer);
    ASSERT_TRUE(FillBitmap(*buffer, Gdiplus::Color(255, 240, 240, 240)));
    // Pixels that tell left from right and top from bottom.
    buffer->SetPixel(0, 0, Gdiplus::Color(255, 200, 0, 0));
    // The last column of the last row, opposite to the red corner, so a copy turned round in
    // either direction would differ.
    buffer->SetPixel(width - 1, 9, Gdiplus::Color(255, 0, 0, 200));
    buffer->SetPixel(3, 2, Gdiplus::Color(255, 10, 150, 20));

    CWnd window;
    ASSERT_TRUE(UikitTests::MakeWindow(window, width, 10, false));
    for (const DWORD layout : {DWORD{0}, DWORD{LAYOUT_RTL}}) {
        // This one is drawn by GDI+ and serves as the standard for the direct copy. Both start
        // white and have the same layout.
        CRtlMemoryDC drawn(width, layout);
        {
            CRtlPaintScope scope(window, drawn.Get(), CRtlPaintScope::Drawing::AsIs);
            scope.Graphics().DrawImage(buffer.get(), 0, 0, width, 10);
        }
        CRtlMemoryDC copied(width, layout);
        ASSERT_TRUE(CopyOpaqueBuffer(copied.Get(), *buffer));
        EXPECT_EQ(GetLayout(copied.Get()), layout) << "restored";
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(copied.Colour(x, y), drawn.Colour(x, y)) << x << ", " << y << " layout " << layout;
        // 200 is 0xC8. The check holds for the right-to-left DC too, so the copy must not be
        // mirrored by the layout.
        EXPECT_EQ(copied.Colour(0, 0), 0xC80000u) << "the buffer's left column stays on the left";
    }

    // A paint that updates only part of a window leaves the rest as it stands.
    CRtlMemoryDC clipped(width, 0);
    // The right edge of a clip rectangle is not part of it, so columns 0 to 5 may be painted and
    // column 6 must stay white.
    IntersectClipRect(clipped.Get(), 0, 0, width / 2, 10);
    ASSERT_TRUE(CopyOpaqueBuffer(clipped.Get(), *buffer));
    EXPECT_EQ(clipped.Colour(width / 2 - 1, 5), 0xF0F0F0u);
    EXPECT_EQ(clipped.Colour(width / 2, 5), 0xFFFFFFu);
}

} // namespace
