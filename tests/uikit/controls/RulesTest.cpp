// The rules the controls decide without a window: derived state pixels, the text fitting of the boxes and
// the slider's geometry.
#include <windows.h>

#include "uikit/CommonUI.h"
#include "uikit/controls/BoxFace.h"
#include "uikit/controls/FeatureCombo.h"
#include "uikit/controls/LumoraSlider.h"
#include "uikit/controls/StateImages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StatePixels, FollowTheHoverAndDisabledRules)
{
    // The primary face (1, 150, 214) lightens to (21, 170, 234) and greys to 190 + 121 * 65 / 255 = 220.
    EXPECT_EQ(HoverPixel(0xFF0196D6), 0xFF15AAEAu);
    // 121 is the whole part of the mean of the three channels, (1 + 150 + 214) / 3. The product is
    // divided as an integer: 7865 / 255 = 30.
    EXPECT_EQ(ButtonDisabledPixel(0xFF0196D6), 0xFFDCDCDCu);
    // Each channel gains 20: 240 and 250 would pass 255 and are held there, and the alpha of 0x80
    // becomes 0xFF.
    EXPECT_EQ(HoverPixel(0x80F0FAFF), 0xFFFFFFFFu) << "capped at 255 and made opaque";
    EXPECT_EQ(ArrowDisabledPixel(0xFF0196D6), 0xFFCACACAu) << "155 + 121 * 100 / 255 = 202";
    EXPECT_EQ(ArrowDisabledPixel(kArrowBackground), kArrowBackground) << "the arrow pictures' ground stays";
}

// Ten pixels a character.
int TenEach(std::wstring_view text)
{
    // A fixed width makes the expected cuts plain arithmetic, independent of fonts and a device
    // context.
    return static_cast<int>(text.size()) * 10;
}

TEST(FitText, CutsToTheRoomAndTellsWhenItCut)
{
    struct Case
    {
        const wchar_t* text;
        int room;
        bool cut;
        const wchar_t* result;
    };
    // For the third case the width is 200 for 20 characters, so 100 / (200 / 20 + 1) = 9, less 3
    // gives the 6 of "Letter". The dots are not part of the result; the true return tells that a
    // cut was made.
    const Case cases[] = {
        {L"Enabled", 70, false, L"Enabled"}, // fits exactly
        {L"Disabled", 50, true, L"D"},       // 50 / (80 / 8 + 1) = 4 characters, less 3 for the dots
        {L"Letter (8.5 x 11 in)", 100, true, L"Letter"},
        {L"", 10, false, L""},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, because the function shortens the string in place.
        std::wstring text = c.text;
        EXPECT_EQ(FeatureCombo::FitTextToWidth(text, c.room, TenEach), c.cut) << c.text;
        EXPECT_LE(static_cast<int>(text.size()) * 10, c.room < 0 ? 0 : c.room) << c.text;
        EXPECT_EQ(text, c.result);
    }
}

TEST(FitText, NeverDividesByZeroNorKeepsANegativeCount)
{
    // An empty text in a negative room, a room of a few pixels, a measure that rounds every width to 0
    // characters of width: each used to divide by zero or cut to a negative length.
    std::wstring empty;
    // Even an empty text counts as cut here, as its width of 0 is more than -5.
    EXPECT_TRUE(FeatureCombo::FitTextToWidth(empty, -5, TenEach));
    EXPECT_TRUE(empty.empty());

    std::wstring narrow = L"Automatic";
    // 3 / (90 / 9 + 1) is 0, and taking 3 off for the dots would give -3, so the count has to stop
    // at 0.
    EXPECT_TRUE(FeatureCombo::FitTextToWidth(narrow, 3, TenEach));
    EXPECT_TRUE(narrow.empty());

    std::wstring thin = L"Automatic";
    // Five characters or fewer measure 5, still over the room of 4, so shortening never makes this
    // text fit.
    const auto tinyOnceCut = [](std::wstring_view text) { return text.size() > 5 ? 100 : 5; };
    EXPECT_TRUE(FeatureCombo::FitTextToWidth(thin, 4, tinyOnceCut)) << "cut width / length is 0";
    // Only a bound is checked: the result may not be longer than the nine characters that went in.
    EXPECT_LE(thin.size(), 9u);

    std::wstring negative = L"Color";
    EXPECT_TRUE(FeatureCombo::FitTextToWidth(negative, -40, TenEach));
    EXPECT_TRUE(negative.empty());
}

TEST(FitText, KeepsSurrogatePairsWhole)
{
    // With 16-bit characters this is 8 units, 80 wide: 70 / (80 / 8 + 1) = 6, less 3 leaves "ab"
    // and the first half of a pair, which must go too.
    std::wstring text = L"ab\xD83D\xDCC4\xD83D\xDCC4\xD83D\xDCC4";
    FeatureCombo::FitTextToWidth(text, 70, TenEach); // 6 characters, less 3, end inside a pair
    EXPECT_EQ(text, L"ab");
}

TEST(FitBoxText, AWideChoiceEndsInAnEllipsisWithinItsRoom)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    const CGdiFont font = CreateBoxFont();
    const HGDIOBJ old = SelectObject(dc, font.Get());
    // Measures with the font selected above. Real widths depend on that font, so the rooms below
    // are derived from the measured text and not written as numbers.
    const auto width = [dc](const std::wstring& text) {
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        return static_cast<int>(size.cx);
    };
    const std::wstring choice = L"Local or Network Folder";
    const int whole = width(choice);
    EXPECT_EQ(FitBoxText(dc, choice, whole), choice) << "a text that fits stays whole";
    // One pixel short, half the width, and a room too small for any letter.
    for (const int room : {whole - 1, whole / 2, 1}) {
        const std::wstring cut = FitBoxText(dc, choice, room);
        // Stops the test on an empty string, for which the call to back() below would be
        // undefined.
        ASSERT_FALSE(cut.empty());
        EXPECT_EQ(cut.back(), L'\u2026') << room;
        // A reverse search limited to position 0 is a test for a prefix; the substr drops the
        // ellipsis first.
        EXPECT_EQ(choice.rfind(cut.substr(0, cut.size() - 1), 0), 0u) << "the start of the text: " << room;
        // A lone ellipsis may be wider than the room, as with 1 pixel, so the width is checked
        // only when some text is left.
        if (cut.size() > 1) {
            EXPECT_LE(width(cut), room) << room;
        }
    }
    // The font must be out of the device context before its owner deletes it at the end of the
    // scope.
    SelectObject(dc, old);
    DeleteDC(dc);
}

TEST(SliderGeometry, PlacesTheThumbAndLeansTheArch)
{
    SetScreenDpi(96);
    const SliderGeometry geometry{13, 187};
    // Half of the 174 pixels between 13 and 187 is 87, and 13 + 87 = 100.
    EXPECT_EQ(geometry.ThumbX(SliderGeometry::Fraction(50, 0, 100)), 100);
    EXPECT_EQ(geometry.ThumbX(SliderGeometry::Fraction(0, 0, 100)), 13);
    EXPECT_EQ(geometry.ThumbX(SliderGeometry::Fraction(100, 0, 100)), 187);
    // The lean runs from -10 to 10 and is zero in the middle, so the arch stands upright at half
    // range.
    EXPECT_EQ(SliderGeometry::ArchSkew(0.0), -10);
    EXPECT_EQ(SliderGeometry::ArchSkew(0.5), 0);
    EXPECT_EQ(SliderGeometry::ArchSkew(1.0), 10);
}

TEST(SliderGeometry, AnEmptyRangeGivesFractionZero)
{
    // Maximum and minimum are equal, so the usual division would be by zero. The position does not
    // matter then, as the next line shows with 1000.
    EXPECT_EQ(SliderGeometry::Fraction(5, 5, 5), 0.0);
    EXPECT_EQ(SliderGeometry::Fraction(1000, 0, 0), 0.0);
    // A negative minimum is subtracted correctly: (-50 + 100) / 200 = 0.25.
    EXPECT_DOUBLE_EQ(SliderGeometry::Fraction(-50, -100, 100), 0.25);
}

} // namespace
