// The prompt for changed shortcuts: its three answers by mouse and keyboard, its fixed layout, the rows of
// the names and how a name is cut to its row.
#include <windows.h>

#include "DialogDriver.h"
#include "uikit/CommonUI.h"
#include "uikit/DialogFrame.h"
#include "uikit/Services.h"
#include "uikit/dialogs/MessageBoxLayout.h"
#include "uikit/dialogs/PromptMessageDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace OrvanTests;

const std::vector<std::wstring> kNames = {L"Scan to PDF", L"Photos & Receipts", L"Email", L"Archive", L"Fax"};

TEST(Prompt, AnswersYesNoOrCancelByMouseAndKeyboard)
{
    enum class Way
    {
        Yes,
        No,
        Cancel,
        CloseButton,
        EnterOnTheList,
        Escape,
    };
    struct Case
    {
        Way way;
        INT_PTR answer;
    };
    const Case cases[] = {{Way::Yes, IDOK},
                          {Way::No, IDNO},
                          {Way::Cancel, IDCANCEL},
                          {Way::CloseButton, IDCANCEL},
                          {Way::EnterOnTheList, IDOK},
                          {Way::Escape, IDCANCEL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.way));
        CModalRun run([] { return CPromptMessageDlg(kNames).DoModal(); });
        const HWND dialog = run.Window();
        ASSERT_NE(dialog, nullptr);
        switch (c.way) {
        case Way::Yes:
            ClickCentre(GetDlgItem(dialog, IDOK));
            break;
        case Way::No:
            ClickCentre(GetDlgItem(dialog, kSecondButtonCommand));
            break;
        case Way::Cancel:
            ClickCentre(GetDlgItem(dialog, IDCANCEL));
            break;
        case Way::CloseButton:
            ClickCentre(GetDlgItem(dialog, kFrameCloseCommand));
            break;
        case Way::EnterOnTheList:
            EXPECT_TRUE(PumpUntil([&] { return FocusOfThread(run.ThreadId()) == GetDlgItem(dialog, 1843); }));
            PressKey(VK_RETURN);
            break;
        case Way::Escape:
            PressKey(VK_ESCAPE);
            break;
        }
        EXPECT_EQ(run.Result(), c.answer);
    }
}

TEST(Prompt, HasAFixedSizeAndListsEveryNameThreeRowsAtATime)
{
    CModalRun run([] { return CPromptMessageDlg(kNames).DoModal(); });
    const HWND dialog = run.Window();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ClientSize(dialog).cx, Metric(MetricId::PromptWidth));
    EXPECT_EQ(ClientSize(dialog).cy, Metric(MetricId::PromptHeight));

    const HWND list = GetDlgItem(dialog, 1843);
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 5);
    wchar_t second[64] = {};
    SendMessageW(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(second));
    EXPECT_STREQ(second, L"Photos & Receipts");
    EXPECT_EQ(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0), Scaled(25));
    EXPECT_NE(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL, 0);
    if (ScreenDpi() == 96) {
        // 400 x 270 with the English table: the list from (30, 110) to (370, 185); Yes, No and Cancel at
        // x = 120, 208 and 296, 72 wide, at y = 227.
        const RECT place = PlaceInDialog(dialog, list);
        EXPECT_EQ(place.left, 30);
        EXPECT_EQ(place.top, 110);
        EXPECT_EQ(place.right, 370);
        EXPECT_EQ(place.bottom, 185);
        const int ids[] = {IDOK, kSecondButtonCommand, IDCANCEL};
        const LONG lefts[] = {120, 208, 296};
        for (int i = 0; i < 3; ++i) {
            const RECT button = PlaceInDialog(dialog, GetDlgItem(dialog, ids[i]));
            EXPECT_EQ(button.left, lefts[i]);
            EXPECT_EQ(button.top, 227);
            EXPECT_EQ(button.right - button.left, 72);
        }
    }
    PressKey(VK_ESCAPE);
    EXPECT_EQ(run.Result(), IDCANCEL);
}

TEST(Prompt, ANameIsCutToItsRowWithoutANegativeCountOrADivisionByZero)
{
    // Every character 10 pixels wide.
    const auto tenEach = [](std::wstring_view text) { return static_cast<int>(text.size()) * 10; };
    // A text too wide for the room whose width per character of the name still rounds to 0.
    const auto narrow = [](std::wstring_view text) { return static_cast<int>(text.size()) + 100; };
    struct Case
    {
        const wchar_t* name;
        int width;
        const wchar_t* text;
        bool shortened;
    };
    const Case cases[] = {
        {L"Archive", 70, L"Archive", false},  // fits exactly
        {L"Scan to PDF", 60, L"Scan ", true}, // 60 / (110 / 11 + 1) = 5 characters
        {L"Invoices ***", 60, L"Inv", true},  // 60 / (120 / 8 + 1): the trailing stars are no length
        {L"", 0, L"", false},                 // nothing to cut
        {L"  **  ", 0, L"  **  ", false},     // only blanks and stars: no length to divide by
        {L"Scan to PDF", 0, L"", true},       // no room at all
        {L"Scan to PDF", -20, L"", true},     // a negative room gives no negative count
    };
    for (const Case& c : cases) {
        const FittedName fitted = FitNameToWidth(c.name, c.width, tenEach);
        EXPECT_EQ(fitted.text, c.text) << c.name << " in " << c.width;
        EXPECT_EQ(fitted.shortened, c.shortened) << c.name << " in " << c.width;
    }
    const FittedName tiny = FitNameToWidth(std::wstring(400, L'i'), 50, narrow);
    EXPECT_TRUE(tiny.shortened);
    EXPECT_LE(tiny.text.size(), 400u);
}

} // namespace
