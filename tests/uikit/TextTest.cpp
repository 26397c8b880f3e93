// The font lookup and the text drawer: a face that is not installed still draws, right-to-left text goes
// the GDI road without spoiling the surface's alpha, and a mirrored surface keeps its glyphs readable.
#include <windows.h>

#include "PixelTools.h"
#include "uikit/CommonUI.h"
#include "uikit/Fonts.h"
#include "uikit/Painting.h"
#include "uikit/TextDrawer.h"

#include "framework/Gdi.h"
#include "framework/Resources.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using UikitTests::FillWhite;
using UikitTests::InkOf;

TEST(FontLookup, AFaceThatIsNotInstalledFallsBackToOneThatIs)
{
    for (const wchar_t* face : {L"Orvan Sans", L"No Such Face", L""}) {
        const std::wstring family = ResolveFontFamily(face);
        ASSERT_FALSE(family.empty()) << face;
        EXPECT_NE(family, face);
        // GDI+ looks the family up by name, and its status is Ok just when that name is installed,
        // so a made-up fallback name would fail here.
        const Gdiplus::FontFamily installed(family.c_str());
        EXPECT_EQ(installed.GetLastStatus(), Gdiplus::Ok) << family.c_str();
    }
    // Needs this face on the machine that runs the tests.
    EXPECT_EQ(ResolveFontFamily(L"DejaVu Sans"), L"DejaVu Sans") << "an installed face is kept";
}

// Whether text in the family comes out with the letter's own glyph.
bool DrawsLetter(const std::wstring& family, wchar_t letter)
{
    const CGdiFont font = CreateUiGdiFont(16, FontWeight::Regular, family);
    const CMemoryDC dc(nullptr);
    // Declared after the DC and the font, so it is destroyed before either of them.
    const CSelection selected(dc.Get(), font.Get());
    // The flag below makes GDI write 0xFFFF for a letter the font lacks. Starting from the same
    // value means a failed call counts as a missing letter too.
    WORD glyph = 0xFFFF;
    GetGlyphIndicesW(dc.Get(), &letter, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
    return glyph != 0xFFFF;
}

TEST(FontLookup, AFaceWithoutTheLanguagesLettersGivesWayToOneWithThem)
{
    // Each case names a resource language, the face asked for and one letter of that language
    // which the resolved family must have a glyph for.
    const struct
    {
        LANGID language;
        const wchar_t* face;
        wchar_t letter;
    } cases[] = {
        {1041, L"Arial", L'\x3042'},
        {1042, L"Malgun Gothic", L'\xD55C'},
        {2052, L"SimHei", L'\x4E2D'},
        {1028, L"MS Shell Dlg", L'\x6A94'},
        {1054, L"Microsoft Sans Serif", L'\x0E01'},
        {1025, L"Orvan Sans", L'\x0627'},
        {1037, L"Microsoft Sans Serif", L'\x05D0'},
    };
    for (const auto& c : cases) {
        // The lookup depends on this process-wide language, so it is set before each call. The
        // checks in the loop do not end the test when they fail, so the reset after the loop is
        // reached either way.
        Framework::SetResourceLanguage(c.language);
        const std::wstring family = ResolveFontFamily(c.face);
        EXPECT_TRUE(DrawsLetter(family, c.letter))
            << c.language << " got " << std::string(family.begin(), family.end());
    }
    Framework::SetResourceLanguage(Framework::kFallbackLanguage);
    EXPECT_EQ(ResolveFontFamily(L"DejaVu Sans"), L"DejaVu Sans") << "English keeps an installed face";
}

TEST(TextDrawer, ReportsTheTextsThatItsWatcherMustKnowAreCut)
{
    Gdiplus::Bitmap surface(400, 60, PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(&surface);
    std::vector<CutText> cut;
    // The watcher holds a reference to the local list and must be taken off before the list goes
    // out of scope. Reports arrive in drawing order, which the indexes below rely on.
    WatchCutTexts([&cut](const CutText& text) { cut.push_back(text); });
    const std::wstring caption = L"A caption much too long for its little box";
    TextStyle style;
    DrawUiText(graphics, caption, Gdiplus::RectF(0, 0, 60, 20), style);
    // Wide enough for the caption, so it adds no report; nor does the dotted text below, although
    // its box is as narrow as the first.
    DrawUiText(graphics, caption, Gdiplus::RectF(0, 0, 390, 20), style);
    TextStyle dotted = style;
    dotted.ellipsis = true;
    DrawUiText(graphics, caption, Gdiplus::RectF(0, 0, 60, 20), dotted);
    TextStyle wrapped = style;
    wrapped.wrap = true;
    // Wrapping makes the text fit the width of 100 but need more lines than the height of 20
    // holds, so this report, the second, is checked by its height.
    DrawUiText(graphics, caption, Gdiplus::RectF(0, 0, 100, 20), wrapped);
    DrawUiText(graphics, L"\x0645\x0633\x062D \x0636\x0648\x0626\x064A \x062C\x062F\x064A\x062F",
               Gdiplus::RectF(0, 0, 20, 20), style);
    WatchCutTexts({});
    // The same call as the first, which was reported: a count of three and not four shows that the
    // watcher is gone.
    DrawUiText(graphics, caption, Gdiplus::RectF(0, 0, 60, 20), style);
    ASSERT_EQ(cut.size(), 3u) << "the narrow line, the wrapped lines too tall and the narrow right-to-left line";
    EXPECT_EQ(cut[0].text, caption);
    EXPECT_FLOAT_EQ(cut[0].box.Width, 60.0f);
    EXPECT_GT(cut[0].needed.Width, 60.0f);
    EXPECT_GT(cut[1].needed.Height, 20.0f);
}

// A line drawn with GDI itself is reported when any of it leaves its clip, wherever the DC's alignment
// places it, and drawn all the same.
TEST(TextDrawer, ReportsTheGdiLinesThatLeaveTheirClip)
{
    CMemoryDC dc(nullptr);
    // Made from a screen DC, since a bitmap compatible with a new memory DC would be monochrome.
    // The temporary DC lives until the end of this statement.
    const CGdiBitmap surface(CreateCompatibleBitmap(CClientDC(nullptr), 400, 60));
    const CSelection bitmap(dc, surface.Get());
    const CGdiFont font = CreateUiGdiFont(16);
    const CSelection selected(dc, font.Get());
    const std::wstring word = L"Scanning";
    // The clips below are built from the measured size, so the cases hold for whatever font the
    // lookup gives.
    SIZE extent{};
    GetTextExtentPoint32W(dc, word.c_str(), static_cast<int>(word.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int w = extent.cx;
    const int h = metrics.tmHeight;
    struct Case
    {
        UINT align;
        // The reference point handed to GDI: the left edge, right edge or centre of the line,
        // depending on align.
        int x;
        RECT clip;
        bool cut;
        const char* what;
    };
    // Traced with w = 60: left aligned at 10 the line covers 10 to 70, so a clip ending at 69 cuts
    // it; right aligned at 70 it covers the same span, so a clip starting at 11 cuts it; centred
    // on 200 it covers 170 to 230, inside 169 to 231 but not 185 to 215. The extra pixel on each
    // side makes up for the halving of an odd width. Below, one lost pixel is tolerated, half the
    // height is not.
    const Case cases[] = {
        {TA_LEFT, 10, {10, 0, 10 + w, h}, false, "exactly as wide as its clip"},
        {TA_LEFT, 10, {10, 0, 10 + w - 1, h}, true, "one pixel too wide"},
        {TA_LEFT, 9, {10, 0, 10 + w, h}, true, "starting before its clip"},
        {TA_RIGHT, 10 + w, {10, 0, 10 + w, h}, false, "set from the right, fitting"},
        {TA_RIGHT, 10 + w, {11, 0, 10 + w, h}, true, "set from the right, cut at the left"},
        {TA_CENTER, 200, {200 - w / 2 - 1, 0, 200 + w / 2 + 1, h}, false, "centred, fitting"},
        {TA_CENTER, 200, {200 - w / 4, 0, 200 + w / 4, h}, true, "centred, cut on both sides"},
        {TA_LEFT, 10, {10, 0, 10 + w, h - 1}, false, "the foot of the cell clipped by a pixel"},
        {TA_LEFT, 10, {10, 0, 10 + w, h / 2}, true, "half the line clipped below"},
    };
    for (const Case& c : cases) {
        // A new list for each case; the watcher that refers to it is removed before the list ends
        // with the loop body.
        std::vector<CutText> cut;
        WatchCutTexts([&cut](const CutText& text) { cut.push_back(text); });
        SetTextAlign(dc, c.align | TA_TOP);
        DrawGdiLine(dc, c.x, 0, ETO_CLIPPED, c.clip, word);
        WatchCutTexts({});
        EXPECT_EQ(cut.size(), c.cut ? 1u : 0u) << c.what;
        if (!cut.empty()) {
            EXPECT_EQ(cut[0].text, word) << c.what;
            EXPECT_FLOAT_EQ(cut[0].needed.Width, static_cast<float>(w)) << c.what;
        }
    }
}

TEST(FontLookup, FontsAreMadeInPixelsForTheScreen)
{
    // At 144 dpi, 10 points are 10 * 144 / 72 = 20 pixels, and 13 design pixels are 13 * 144 / 96
    // = 19.5, expected as 19. The GDI height is negative because it counts the character height,
    // not the cell.
    SetScreenDpi(144);
    const auto font = CreateUiFont(10.0f, FontWeight::Bold, L"No Such Face");
    const CGdiFont gdi = CreateUiGdiFont(Scaled(13), FontWeight::Bold, L"No Such Face");
    // The screen dpi is shared by all tests, so it is put back before the first assertion that
    // could end this one.
    SetScreenDpi(96);
    ASSERT_TRUE(font);
    EXPECT_FLOAT_EQ(font->GetSize(), 20.0f);
    EXPECT_EQ(font->GetUnit(), Gdiplus::UnitPixel);
    ASSERT_TRUE(gdi);
    LOGFONTW made{};
    GetObjectW(gdi.Get(), sizeof(made), &made);
    EXPECT_EQ(made.lfHeight, -19);
    EXPECT_EQ(made.lfWeight, FW_BOLD);
    // GetObject returns the face name the font was created with, not the one GDI would substitute,
    // so this shows that the lookup ran before the font was made.
    EXPECT_EQ(std::wstring(made.lfFaceName), ResolveFontFamily(L"No Such Face"));
}

// Draws one text in 12 points onto a white surface of its own.
void DrawOnWhite(Gdiplus::Bitmap& surface, const wchar_t* text, const wchar_t* face)
{
    // InkOf counts dark pixels, so the ground has to be white before the text goes on.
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
    // GDI text output clears the alpha byte of the 32-bit pixels it touches. One pixel left below
    // 255 among the 300 * 40 would show through when the surface is composed.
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
        // Without an applied mirror the comparison below would say nothing about mirrored drawing,
        // so the test stops here.
        ASSERT_TRUE(mirror.Applied());
        // The box starts at 9, not 10: a mirror that sends x to 239 - x turns 9 to 229 into 10 to
        // 230, the span used on the plain surface.
        DrawUiText(graphics, L"Orvan Scan", Gdiplus::RectF(9, 5, 220, 30), style);
    }
    const auto expectedInk = InkOf(expected);
    const auto mirroredInk = InkOf(mirrored);
    EXPECT_GT(expectedInk.count, 50);
    // Antialiasing may differ a little between the two, so the count may be off by a twentieth,
    // for instance 10 pixels in 200, and each edge by one pixel.
    EXPECT_NEAR(mirroredInk.count, expectedInk.count, expectedInk.count / 20.0);
    EXPECT_NEAR(mirroredInk.left, expectedInk.left, 1);
    EXPECT_NEAR(mirroredInk.right, expectedInk.right, 1);
}

TEST(TextDrawer, HebrewAndArabicLettersAndMarksMakeTextRightToLeft)
{
    EXPECT_TRUE(HasRightToLeftLetters(L"abc \x05D0"));
    EXPECT_TRUE(HasRightToLeftLetters(L"\x0627"));
    // The literal is split because a hex escape takes in every hex digit that follows: joined up,
    // a, b and c would become part of the number.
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
    // The box runs from 10 to 10 + 120 = 130.
    EXPECT_LE(ink.right, 130);
    EXPECT_GT(ink.right, 100) << "as much of the text as fits";
}

// A line no wider than its box once the measuring padding is left out shows every glyph, in each alignment:
// laid out with the padding in a box that small, it lost its last letter.
TEST(TextDrawer, ALineThatFitsWithoutItsPaddingShowsItsLastLetter)
{
    TextStyle style;
    style.points = 9.0f;
    style.weight = FontWeight::Bold;
    const std::wstring text = L"Abbrechen";
    for (const TextAlign align : {TextAlign::Near, TextAlign::Center, TextAlign::Far}) {
        style.horizontal = align;
        // Draws on a new surface each time, with the left edge and height of the box fixed, so two
        // results differ by the width alone.
        const auto inkIn = [&](float width) {
            Gdiplus::Bitmap surface(300, 40, PixelFormat32bppARGB);
            UikitTests::FillWhite(surface);
            Gdiplus::Graphics graphics(&surface);
            DrawUiText(graphics, text, Gdiplus::RectF(20, 5, width, 30), style);
            return UikitTests::InkOf(surface);
        };
        Gdiplus::Bitmap probe(1, 1, PixelFormat32bppARGB);
        Gdiplus::Graphics measuring(&probe);
        const float needed = MeasureUiText(measuring, text, style).Width;
        const auto whole = inkIn(260);
        // Takes nine tenths of a third of the type size off the measured width: at 96 dpi, 9
        // points are 12 pixels, so 12 / 3 * 0.9 = 3.6 pixels go.
        const auto tight = inkIn(needed - PointsToPixels(style.points) / 3.0f * 0.9f);
        // With no ink at all both extents would be -1 - (-1) = 0, and the comparison below would
        // pass on blank surfaces.
        ASSERT_GT(whole.count, 0);
        // Compares extents and not positions, because centred and far text sits elsewhere in a box
        // of another width.
        EXPECT_EQ(tight.right - tight.left, whole.right - whole.left) << static_cast<int>(align);
    }
}

} // namespace
