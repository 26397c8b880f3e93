// The font lookup and the text drawer: a face that is not installed still draws, right-to-left text goes
// the GDI road without spoiling the surface's alpha, and a mirrored surface keeps its glyphs readable.
#include <windows.h>

#include "PixelTools.h"
#include "uikit/CommonUI.h"
#include "uikit/Fonts.h"
#include "uikit/Painting.h"
#include "uikit/TextDrawer.h"

#include <gtest/gtest.h>

namespace {

using UikitTests::FillWhite;
using UikitTests::InkOf;

TEST(FontLookup, AFaceThatIsNotInstalledFallsBackToOneThatIs)
{
    for (const wchar_t* face : {L"Orvan Sans", L"No Such Face", L""}) {
        const std::wstring family = ResolveFontFamily(face);
        ASSERT_FALSE(family.empty()) << face;
        EXPECT_NE(family, face);
        const Gdiplus::FontFamily installed(family.c_str());
        EXPECT_EQ(installed.GetLastStatus(), Gdiplus::Ok) << family.c_str();
    }
    EXPECT_EQ(ResolveFontFamily(L"DejaVu Sans"), L"DejaVu Sans") << "an installed face is kept";
}

TEST(FontLookup, FontsAreMadeInPixelsForTheScreen)
{
    SetScreenDpi(144);
    const auto font = CreateUiFont(10.0f, FontWeight::Bold, L"No Such Face");
    const CGdiFont gdi = CreateUiGdiFont(Scaled(13), FontWeight::Bold, L"No Such Face");
    SetScreenDpi(96);
    ASSERT_TRUE(font);
    EXPECT_FLOAT_EQ(font->GetSize(), 20.0f);
    EXPECT_EQ(font->GetUnit(), Gdiplus::UnitPixel);
    ASSERT_TRUE(gdi);
    LOGFONTW made{};
    GetObjectW(gdi.Get(), sizeof(made), &made);
    EXPECT_EQ(made.lfHeight, -19);
    EXPECT_EQ(made.lfWeight, FW_BOLD);
    EXPECT_EQ(std::wstring(made.lfFaceName), ResolveFontFamily(L"No Such Face"));
}

// Draws one text in 12 points onto a white surface of its own.
void DrawOnWhite(Gdiplus::Bitmap& surface, const wchar_t* text, const wchar_t* face)
{
    FillWhite(surface);
    Gdiplus::Graphics graphics(&surface);
    TextStyle style;
    style.points = 12.0f;
    style.face = face;
    DrawUiText(graphics, text, Gdiplus::RectF(0, 5, static_cast<Gdiplus::REAL>(surface.GetWidth()), 30), style);
}

TEST(TextDrawer, TextInAFaceThatIsNotInstalledStillDraws)
{
    Gdiplus::Bitmap surface(200, 40, PixelFormat32bppARGB);
    DrawOnWhite(surface, L"Scan Shortcuts", L"No Such Face");
    EXPECT_GT(InkOf(surface).count, 50);
}

TEST(TextDrawer, RightToLeftTextDrawsAtTheRightAndKeepsTheSurfaceOpaque)
{
    Gdiplus::Bitmap surface(300, 40, PixelFormat32bppARGB);
    DrawOnWhite(surface, L"\x05E1\x05E8\x05D9\x05E7\x05D4 \x0645\x0633\x062D", L"DejaVu Sans");

    const auto ink = InkOf(surface);
    EXPECT_GT(ink.count, 50);
    EXPECT_GT(ink.left, 150) << "the near side of right-to-left text is the right";
    int transparent = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 300; ++x)
            transparent += UikitTests::PixelOf(surface, x, y).GetA() != 255;
    }
    EXPECT_EQ(transparent, 0);
}

TEST(TextDrawer, AMirroredSurfaceDrawsLatinTextTheRightWayRound)
{
    constexpr int width = 240;
    CWnd rightToLeft;
    ASSERT_TRUE(UikitTests::MakeWindow(rightToLeft, width, 40, true));
    TextStyle style;
    style.points = 12.0f;

    // Near in a mirrored window is its right side: the same pixels as Far on a plain surface.
    Gdiplus::Bitmap expected(width, 40, PixelFormat32bppARGB);
    FillWhite(expected);
    {
        Gdiplus::Graphics graphics(&expected);
        TextStyle farSide = style;
        farSide.horizontal = TextAlign::Far;
        DrawUiText(graphics, L"Orvan Scan", Gdiplus::RectF(10, 5, 220, 30), farSide);
    }
    Gdiplus::Bitmap mirrored(width, 40, PixelFormat32bppARGB);
    FillWhite(mirrored);
    {
        Gdiplus::Graphics graphics(&mirrored);
        const CRtlMirrorTransform mirror(rightToLeft, &graphics);
        ASSERT_TRUE(mirror.Applied());
        DrawUiText(graphics, L"Orvan Scan", Gdiplus::RectF(9, 5, 220, 30), style);
    }
    const auto expectedInk = InkOf(expected);
    const auto mirroredInk = InkOf(mirrored);
    EXPECT_GT(expectedInk.count, 50);
    EXPECT_NEAR(mirroredInk.count, expectedInk.count, expectedInk.count / 20);
    EXPECT_NEAR(mirroredInk.left, expectedInk.left, 1);
    EXPECT_NEAR(mirroredInk.right, expectedInk.right, 1);
}

TEST(TextDrawer, HebrewAndArabicLettersAndMarksMakeTextRightToLeft)
{
    EXPECT_TRUE(HasRightToLeftLetters(L"abc \x05D0"));
    EXPECT_TRUE(HasRightToLeftLetters(L"\x0627"));
    EXPECT_TRUE(HasRightToLeftLetters(L"\x202B"
                                      L"abc\x202C"));
    EXPECT_FALSE(HasRightToLeftLetters(L"Scan \x00E9\x0416\x4E2D"));
}

} // namespace

namespace {

TEST(TextDrawer, ALineCutWithDotsStaysInsideItsBox)
{
    Gdiplus::Bitmap surface(300, 40, PixelFormat32bppARGB);
    UikitTests::FillWhite(surface);
    Gdiplus::Graphics graphics(&surface);
    TextStyle style;
    style.ellipsis = true;
    DrawUiText(graphics, L"A long caption that does not fit into its box", Gdiplus::RectF(10, 5, 120, 30), style);
    const auto ink = UikitTests::InkOf(surface);
    EXPECT_GT(ink.count, 30);
    EXPECT_LE(ink.right, 130);
    EXPECT_GT(ink.right, 100) << "as much of the text as fits";
}

} // namespace
