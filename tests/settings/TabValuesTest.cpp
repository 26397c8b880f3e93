// The plain decisions behind the detail tabs and the custom page-size dialog: reading a typed straighten
// angle, and reading and converting a typed page size.
#include "settings/dialogs/PageSizeDlg.h"
#include "settings/tabs/AngleText.h"

#include <gtest/gtest.h>

namespace {

// The rows share one loop and bring their own separator, so a point and a comma are both tried.
// Empty text or a lone sign reads as nothing, while a lone separator is invalid.
TEST(AngleTextTest, ReadsDegreesToHundredthsAndTellsSilenceFromNonsense)
{
    using Kind = AngleText::Kind;
    struct Case
    {
        const wchar_t* text;
        const wchar_t* separator;
        Kind kind;
        // The angle after rounding to hundredths of a degree, held in thousandths: -0.005 becomes
        // -10, a half going away from zero, and 0.004 becomes 0. The fourteen-digit row is capped
        // at 1'000'000'000.
        int thousandths;
    };
    for (const Case& c : {
             Case{L"", L".", Kind::Nothing, 0},
             Case{L"+", L".", Kind::Nothing, 0},
             Case{L"-", L".", Kind::Nothing, 0},
             Case{L"8.03", L".", Kind::Angle, 8030},
             Case{L"-0.005", L".", Kind::Angle, -10},
             Case{L"0.004", L".", Kind::Angle, 0},
             Case{L"+1.5", L".", Kind::Angle, 1500},
             Case{L"1,5", L",", Kind::Angle, 1500},
             Case{L",5", L",", Kind::Angle, 500},
             Case{L"45.", L".", Kind::Angle, 45000},
             Case{L"12345678901234", L".", Kind::Angle, 1'000'000'000},
             Case{L".", L".", Kind::Invalid, 0},
             Case{L"-.", L".", Kind::Invalid, 0},
             Case{L"1.5", L",", Kind::Invalid, 0},
             Case{L"1.2.3", L".", Kind::Invalid, 0},
             Case{L"1-2", L".", Kind::Invalid, 0},
             Case{L"+-1", L".", Kind::Invalid, 0},
             Case{L"--1", L".", Kind::Invalid, 0},
             Case{L"1a", L".", Kind::Invalid, 0},
             Case{L" 1", L".", Kind::Invalid, 0},
         }) {
        const AngleText read = ReadAngleText(c.text, c.separator);
        EXPECT_EQ(read.kind, c.kind) << c.text;
        // For the other kinds the number is left unchecked, so the 0 in their rows promises
        // nothing.
        if (c.kind == Kind::Angle) {
            EXPECT_EQ(read.thousandths, c.thousandths) << c.text;
        }
    }
}

TEST(PageSizeTextTest, ReadsTheUsersSeparatorAndRoundsCentimetresToThousandthsOfAnInch)
{
    EXPECT_FLOAT_EQ(ReadPageSizeText(L"21,59", L","), 21.59f);
    EXPECT_FLOAT_EQ(ReadPageSizeText(L"8.5", L"."), 8.5f);
    // Empty text and text without a number both read as zero.
    EXPECT_EQ(ReadPageSizeText(L"", L"."), 0.0f);
    EXPECT_EQ(ReadPageSizeText(L"in", L"."), 0.0f);
    // 35.56 cm is exactly 14 inches, which a device may take as its highest.
    EXPECT_EQ(CentimetresToInches(35.56f), 14.0f);
    // Compared exactly, unlike the readings above: 21.59 / 2.54 must round to 8.5 itself, not to a
    // float beside it.
    EXPECT_EQ(CentimetresToInches(21.59f), 8.5f);
    EXPECT_EQ(CentimetresToInches(27.94f), 11.0f);
}

} // namespace
