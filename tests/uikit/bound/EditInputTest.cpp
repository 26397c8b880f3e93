// What the bound edit decides about typed text, without a window.
#include "uikit/bound/EditInput.h"
#include "uikit/bound/FittedText.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

using namespace EditInput;

namespace {

// Literal strings and numbers go into free functions and the tests compare what comes back, so no
// control is needed to pin down the typing rules. The path runs from raw text through a reader
// that yields a value and a bad flag, then through unit conversion to the text shown or the range
// message. Folder checks also touch the disk, inside a scratch folder. The fitting test swaps text
// measurement for small lambdas. The tests share no state and can run in any order.
TEST(EditInput, OnlyWholeNumbersAndMeasurementsAreCheckedAgainstARange)
{
    // A text, a plain float and a code whose setting has a range are checked as if it had none.
    struct Case
    {
        EditKind kind;
        LiveCheck ranged;
        LiveCheck unranged;
    };
    for (const Case& c : {Case{EditKind::Text, LiveCheck::Text, LiveCheck::Text},
                          Case{EditKind::WholeNumber, LiveCheck::WholeNumber, LiveCheck::None},
                          Case{EditKind::Measurement, LiveCheck::Measurement, LiveCheck::None},
                          Case{EditKind::PageSize, LiveCheck::PlainFloat, LiveCheck::PlainFloat},
                          Case{EditKind::Angle, LiveCheck::None, LiveCheck::None},
                          Case{EditKind::Code, LiveCheck::None, LiveCheck::None}}) {
        EXPECT_EQ(LiveCheckFor(c.kind, true), c.ranged) << static_cast<int>(c.kind);
        EXPECT_EQ(LiveCheckFor(c.kind, false), c.unranged) << static_cast<int>(c.kind);
    }
}

TEST(EditInput, WholeNumbersAcceptOneLeadingSignAndDigitsOnly)
{
    struct Case
    {
        const wchar_t* text;
        int value;
        bool bad;
    };
    // A bad text still yields a value: "12x" gives 12 and "1-2" gives 1, the digits read before
    // the stray character, while " 5" gives 5 with the blank flagged. Too many digits are not bad;
    // they stop at INT_MAX, which leaves it to a range check to object.
    for (const Case& c : {Case{L"", 0, false}, Case{L"300", 300, false}, Case{L"-45", -45, false},
                          Case{L"+7", 7, false}, Case{L"12x", 12, true}, Case{L"--3", 0, true}, Case{L"1-2", 1, true},
                          Case{L" 5", 5, true}, Case{L"99999999999", INT_MAX, false}}) {
        const WholeNumber n = ReadWholeNumber(c.text);
        EXPECT_EQ(n.value, c.value) << c.text;
        EXPECT_EQ(n.bad, c.bad) << c.text;
    }
}

TEST(EditInput, MeasurementsTakeOneSeparatorAndOneSignInFront)
{
    struct Case
    {
        const wchar_t* text;
        bool bad;
    };
    // The separator is the one passed in, here a comma, so "1.5" is bad although it would be a
    // number elsewhere.
    for (const Case& c : {Case{L"+1,5", false}, Case{L"-0,25", false}, Case{L"2,5", false}, Case{L"1-5", true},
                          Case{L"+-1", true}, Case{L"1,2,3", true}, Case{L"1.5", true}, Case{L"a", true}}) {
        EXPECT_EQ(ReadMeasurement(c.text, L",").bad, c.bad) << c.text;
    }
    // 2,5 becomes 2500 thousandths of a centimetre, and 2500 / 2.54 = 984.25 gives the 984 below.
    EXPECT_DOUBLE_EQ(ReadMeasurement(L"2,5", L",").value, 2.5);
    // Typing 2,5 in centimetres stores a thousandth of an inch rounded: 984.
    EXPECT_EQ(InchThousandths(ToThousandths(ReadMeasurement(L"2,5", L",").value)), 984);
    // 0.29 has no exact binary form, so the pair pins the result to the exact thousandth on both
    // sides of zero.
    EXPECT_EQ(ToThousandths(0.29), 290);
    EXPECT_EQ(ToThousandths(-0.29), -290);
    // Unlike a measurement, a plain float takes no sign.
    EXPECT_TRUE(ReadPlainFloat(L"-1", L".").bad);
    EXPECT_FALSE(ReadPlainFloat(L"8.50", L".").bad);
}

TEST(EditInput, StoredThousandthsAreShownWithTwoDecimalsInTheUsersUnit)
{
    // 0.5 inch in centimetres: trunc(500 * 2.54 - 0.5) = 1269, shown as 1,27.
    EXPECT_EQ(ShownThousandths(500, true), 1269);
    EXPECT_EQ(FormatDecimal(ShownThousandths(500, true) / 1000.0, L","), L"1,27");
    EXPECT_EQ(ShownThousandths(500, false), 500);
    // The third decimal is rounded, not cut: cutting would give -12.34.
    EXPECT_EQ(FormatDecimal(-12.345, L"."), L"-12.35");
}

TEST(EditInput, RangeMessagePutsTheCaptionWhereTheFormatNamesItAndKeepsFractions)
{
    const std::wstring english = L"You must enter a number between %d and %d for %s.";
    EXPECT_EQ(RangeMessage(english, L"Resolution", 75, 600, false, L"."),
              L"You must enter a number between 75 and 600 for Resolution.");
    // The caption is passed before the numbers in both calls, yet lands wherever %s stands. With
    // the flag set, %d receives a number with two decimals and the user's separator.
    EXPECT_EQ(RangeMessage(L"%s: %d - %d", L"Top", 0, 2, true, L","), L"Top: 0,00 - 2,00");
    // A range of 0 to 500 thousandths is not "between 0 and 0".
    EXPECT_TRUE(HasFractionalEnd(0, 500));
    // Both ends are whole here, -45 and 45, so the message can do without decimals.
    EXPECT_FALSE(HasFractionalEnd(-45000, 45000));
    EXPECT_EQ(RangeMessage(english, L"Length", 0.5, 14, true, L"."),
              L"You must enter a number between 0.50 and 14.00 for Length.");
}

TEST(EditInput, CodesFileNamesAndTexts)
{
    EXPECT_TRUE(IsFourDigitCode(L"0042"));
    // The last two are Arabic-Indic and full-width digits, which a Unicode-aware digit test would
    // let through; only 0 to 9 count.
    for (const wchar_t* bad : {L"123", L"12345", L"12a4", L"\x0661\x0662\x0663\x0664", L"１２３４"})
        EXPECT_FALSE(IsFourDigitCode(bad)) << bad;
    EXPECT_TRUE(HasForbiddenFileNameCharacter(L"a:b"));
    EXPECT_FALSE(HasForbiddenFileNameCharacter(L"Scan 2024"));
    EXPECT_TRUE(IsAcceptedText(L"plain text", 1252));
    EXPECT_FALSE(IsAcceptedText(L"caf\u00E9", 1252));
    EXPECT_TRUE(IsAcceptedText(L"\u00BFs\u00ED?", 932));
}

TEST(EditInput, FolderPathsAreCleanedAndDeviceNamesRefused)
{
    EXPECT_EQ(CleanFolderPath(L"C:/scans//new..."), L"C:\\scans\\new");
    // The leading pair of backslashes marks a network path and must survive while later runs
    // shrink to one.
    EXPECT_EQ(CleanFolderPath(L"\\\\server\\\\share\\\\\\x\\"), L"\\\\server\\share\\x");
    EXPECT_EQ(CleanFolderPath(L"C:\\a\\  b . "), L"C:\\a\\b");
    // A drive's root keeps its backslash; without it the path would name the drive's current folder.
    EXPECT_EQ(CleanFolderPath(L"C:\\"), L"C:\\");
    EXPECT_EQ(CleanFolderPath(L"d://"), L"d:\\");
    // Only whole paths: a relative one names a different folder for each program that resolves it.
    for (const wchar_t* bad : {L"C:\\scans\\NUL", L"C:\\scans\\con.txt", L"C:\\lpt3", L"C:\\Com1\\x", L"C:\\a\\...",
                               L"\\", L"scans", L"C:scans", L"..\\scans", L"\\scans"}) {
        EXPECT_FALSE(CleanFolderPath(bad)) << bad;
    }
    EXPECT_TRUE(IsReservedDeviceName(L"aux"));
    // The whole name has to match: "com10" and "console" merely begin like reserved names.
    EXPECT_FALSE(IsReservedDeviceName(L"com10"));
    EXPECT_FALSE(IsReservedDeviceName(L"console"));
}

TEST(EditInput, FolderCheckCreatesOneNewLevelAndStoresWhatItChecked)
{
    OrvanTests::CScratchFolder scratch;
    const std::wstring root = scratch.Path().wstring();
    // Cleaning comes before creation, so the folder made on disk is "new", without the dots.
    EXPECT_EQ(CheckFolderPath(root + L"\\new..."), root + L"\\new");
    EXPECT_NE(GetFileAttributesW((root + L"\\new").c_str()), INVALID_FILE_ATTRIBUTES);
    // Only the last level may be created; here its parent "missing" does not exist either.
    EXPECT_FALSE(CheckFolderPath(root + L"\\missing\\deeper"));
    // A path longer than the field's old reading limit is taken whole.
    const std::wstring longName = root + L"\\" + std::wstring(210, L'd');
    // 210 letters stay below the 255 that NTFS allows for one name.
    EXPECT_EQ(CheckFolderPath(longName), longName);
    // Empty text is an accepted answer, distinct from the refusal above, which holds no value.
    EXPECT_EQ(CheckFolderPath(L""), L"");
    EXPECT_EQ(CheckFolderPath(L"C:/"), L"C:\\");
}

TEST(FittedText, AnyTextAndWidthGiveACountWithinTheText)
{
    // Ten units a character let each expected count be worked out by hand.
    const auto tenEach = [](std::wstring_view part) { return static_cast<int>(part.size()) * 10; };
    // No value means that nothing has to be cut: 50 units fit into 190.
    EXPECT_FALSE(FittedLength(L"short", 190, tenEach));
    // The text measures 260. Ten characters would fill 100 exactly, but 9 are kept: "a rather" and
    // its blank.
    EXPECT_EQ(FittedLength(L"a rather long caption text", 100, tenEach), 9u);
    // Blank or starred texts, zero and negative widths: never a division by zero, never a negative count.
    EXPECT_FALSE(FittedLength(L"   ** ", 10, tenEach));
    for (int width : {0, -5, 1}) {
        const auto kept = FittedLength(L"caption", width, tenEach);
        ASSERT_TRUE(kept);
        EXPECT_LE(*kept, 7u);
    }
    const auto zero = [](std::wstring_view) { return 0; };
    EXPECT_FALSE(FittedLength(L"text", 0, zero));
    // Any non-empty part is too wide here, so zero is the only count that can fit.
    const auto wide = [](std::wstring_view part) { return part.empty() ? 0 : 1000; };
    const auto kept = FittedLength(L"x *", 10, wide);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, 0u);
}

} // namespace
