// The message box as its callers and users see it: each style's buttons answer the system's codes by mouse
// and by keyboard, the icon bits choose the picture, and the box grows with its text.
#include <windows.h>

#include "DialogDriver.h"
#include "framework/Gdi.h"
#include "uikit/CommonUI.h"
#include "uikit/DialogFrame.h"
#include "uikit/Fonts.h"
#include "uikit/Services.h"
#include "uikit/dialogs/LumoraMessageDlg.h"
#include "uikit/dialogs/MessageBoxLayout.h"

#include <OrvanScanUI/Instance.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace OrvanTests;

enum class Way
{
    FirstButton,
    SecondButton,
    ThirdButton,
    CloseButton,
    Enter,
    TabEnter, // Tab to the second button, then Enter
    Escape,
    AltF4,
};

const char* Name(Way way)
{
    switch (way) {
    case Way::FirstButton:
        return "first button";
    case Way::SecondButton:
        return "second button";
    case Way::ThirdButton:
        return "third button";
    case Way::CloseButton:
        return "close button";
    case Way::Enter:
        return "Enter";
    case Way::TabEnter:
        return "Tab, Enter";
    case Way::Escape:
        return "Esc";
    case Way::AltF4:
        return "Alt+F4";
    }
    return "?";
}

// The buttons in the box's tab order: its push buttons left to right, then the close button.
HWND NthButton(HWND box, int index)
{
    HWND child = GetWindow(box, GW_CHILD);
    for (int seen = 0; child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16] = {};
        GetClassNameW(child, className, 16);
        if (lstrcmpiW(className, L"Button") == 0 && GetDlgCtrlID(child) != kFrameCloseCommand && seen++ == index)
            return child;
    }
    return nullptr;
}

void Act(HWND box, Way way)
{
    switch (way) {
    case Way::FirstButton:
    case Way::SecondButton:
    case Way::ThirdButton: {
        const HWND button = NthButton(box, static_cast<int>(way) - static_cast<int>(Way::FirstButton));
        ASSERT_NE(button, nullptr);
        ClickCentre(button);
        break;
    }
    case Way::CloseButton:
        ClickCentre(GetDlgItem(box, kFrameCloseCommand));
        break;
    case Way::Enter:
        PressKey(VK_RETURN);
        break;
    case Way::TabEnter:
        PressKey(VK_TAB);
        PressKey(VK_RETURN);
        break;
    case Way::Escape:
        PressKey(VK_ESCAPE);
        break;
    case Way::AltF4:
        PressAltF4();
        break;
    }
}

INT_PTR AnswerOf(UINT style, Way way, const std::wstring& text = L"Continue the job?")
{
    CModalRun run([&] { return CLumoraMessageDlg(text, style).DoModal(); });
    const HWND box = run.Window();
    EXPECT_NE(box, nullptr);
    if (box)
        Act(box, way);
    return run.Result();
}

struct AnswerCase
{
    UINT style;
    Way way;
    INT_PTR answer;
};

TEST(MessageDialog, EveryButtonSetAnswersBySystemCodesByMouseAndKeyboard)
{
    const AnswerCase cases[] = {
        // OK, with the information icon.
        {MB_OK | MB_ICONINFORMATION, Way::FirstButton, IDOK},
        {MB_OK | MB_ICONINFORMATION, Way::Enter, IDOK},
        {MB_OK | MB_ICONINFORMATION, Way::Escape, 0},
        {MB_OK | MB_ICONINFORMATION, Way::CloseButton, IDCANCEL},
        // OK Cancel.
        {MB_OKCANCEL, Way::FirstButton, IDOK},
        {MB_OKCANCEL, Way::SecondButton, IDCANCEL},
        {MB_OKCANCEL, Way::TabEnter, IDCANCEL},
        {MB_OKCANCEL, Way::Escape, 0},
        // Abort Retry Ignore: Esc answers as the third button.
        {MB_ABORTRETRYIGNORE | MB_ICONERROR, Way::FirstButton, IDABORT},
        {MB_ABORTRETRYIGNORE | MB_ICONERROR, Way::SecondButton, IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_ICONERROR, Way::ThirdButton, IDIGNORE},
        {MB_ABORTRETRYIGNORE | MB_ICONERROR, Way::Escape, IDIGNORE},
        // Yes No Cancel, with the warning icon.
        {MB_YESNOCANCEL | MB_ICONWARNING, Way::FirstButton, IDYES},
        {MB_YESNOCANCEL | MB_ICONWARNING, Way::SecondButton, IDNO},
        {MB_YESNOCANCEL | MB_ICONWARNING, Way::ThirdButton, IDCANCEL},
        {MB_YESNOCANCEL | MB_ICONWARNING, Way::Enter, IDYES},
        {MB_YESNOCANCEL | MB_ICONWARNING, Way::TabEnter, IDNO},
        {MB_YESNOCANCEL | MB_ICONWARNING, Way::Escape, IDCANCEL},
        {MB_YESNOCANCEL | MB_ICONWARNING, Way::AltF4, IDCANCEL},
        // Yes No: Esc answers 0, the close button Cancel.
        {MB_YESNO | MB_ICONWARNING, Way::FirstButton, IDYES},
        {MB_YESNO | MB_ICONWARNING, Way::SecondButton, IDNO},
        {MB_YESNO | MB_ICONWARNING, Way::Escape, 0},
        {MB_YESNO | MB_ICONWARNING, Way::CloseButton, IDCANCEL},
        // Retry Cancel.
        {MB_RETRYCANCEL | MB_ICONERROR, Way::FirstButton, IDRETRY},
        {MB_RETRYCANCEL | MB_ICONERROR, Way::SecondButton, IDCANCEL},
        {MB_RETRYCANCEL | MB_ICONERROR, Way::Escape, 0},
        // Cancel Retry Continue.
        {MB_CANCELTRYCONTINUE, Way::FirstButton, IDCANCEL},
        {MB_CANCELTRYCONTINUE, Way::SecondButton, IDRETRY},
        {MB_CANCELTRYCONTINUE, Way::ThirdButton, IDCONTINUE},
        {MB_CANCELTRYCONTINUE, Way::Escape, IDCONTINUE},
        // Fix and Close: Close, Esc and the close button all answer Cancel.
        {Quelto::kMessageBoxFixClose | MB_ICONERROR, Way::FirstButton, IDOK},
        {Quelto::kMessageBoxFixClose | MB_ICONERROR, Way::Enter, IDOK},
        {Quelto::kMessageBoxFixClose | MB_ICONERROR, Way::SecondButton, IDCANCEL},
        {Quelto::kMessageBoxFixClose | MB_ICONERROR, Way::Escape, IDCANCEL},
        {Quelto::kMessageBoxFixClose | MB_ICONERROR, Way::CloseButton, IDCANCEL},
        // A set value of 8 to 15: no buttons; Enter and Esc answer 0.
        {0x0B, Way::Enter, 0},
        {0x0B, Way::Escape, 0},
        {0x0B, Way::CloseButton, IDCANCEL},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "style 0x" << std::hex << c.style << ", " << Name(c.way));
        EXPECT_EQ(AnswerOf(c.style, c.way), c.answer);
    }
}

TEST(MessageDialog, ShowsTheButtonsOfItsSetAndTheCloseButtonLastInTheTabOrder)
{
    CModalRun run([] { return CLumoraMessageDlg(L"Save the changes?", MB_YESNOCANCEL | MB_ICONWARNING).DoModal(); });
    const HWND box = run.Window();
    ASSERT_NE(box, nullptr);
    // A short Yes No Cancel box at 96 dpi with the English table: 377 x 235, the buttons 72 wide at
    // x = 107, 197 and 287, y = 192; the close button's top-left at (349, 8).
    EXPECT_EQ(ClientSize(box).cx, Metric(MetricId::MessageBoxWidth));
    EXPECT_EQ(ClientSize(box).cy, Metric(MetricId::MessageBoxHeight));
    if (ScreenDpi() == 96) {
        const LONG lefts[] = {107, 197, 287};
        for (int i = 0; i < 3; ++i) {
            const RECT place = PlaceInDialog(box, NthButton(box, i));
            EXPECT_EQ(place.left, lefts[i]);
            EXPECT_EQ(place.top, 192);
            EXPECT_EQ(place.right - place.left, 72);
        }
        const RECT close = PlaceInDialog(box, GetDlgItem(box, kFrameCloseCommand));
        EXPECT_EQ(close.left, 349);
        EXPECT_EQ(close.top, 8);
    }
    // Yes has the focus; Tab runs through No and Cancel to the close button and back to Yes.
    const UINT order[] = {IDOK, kSecondButtonCommand, IDCANCEL, kFrameCloseCommand, IDOK};
    for (const UINT id : order) {
        EXPECT_TRUE(PumpUntil([&] { return FocusOfThread(run.ThreadId()) == GetDlgItem(box, static_cast<int>(id)); }))
            << id;
        PressKey(VK_TAB);
    }
    PressKey(VK_ESCAPE);
    EXPECT_EQ(run.Result(), IDCANCEL);
}

TEST(MessageDialog, IconBitsChooseThePicture)
{
    struct IconCase
    {
        UINT style;
        bool icon;
        COLORREF dominant; // a channel that the picture's centre has more of than the others
    };
    // Error red, warning amber (more red than blue), information blue; the question mark and 0 have none.
    const IconCase cases[] = {{MB_ICONERROR, true, RGB(255, 0, 0)},
                              {MB_ICONWARNING, true, RGB(255, 0, 0)},
                              {MB_ICONINFORMATION, true, RGB(0, 0, 255)},
                              {MB_ICONQUESTION, false, 0},
                              {MB_OK, false, 0}};
    for (const IconCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "style 0x" << std::hex << c.style);
        CModalRun run([&] { return CLumoraMessageDlg(L"Look at the icon.", c.style).DoModal(); });
        const HWND box = run.Window();
        ASSERT_NE(box, nullptr);
        // A point of the 38 x 38 picture that is coloured in each of the three, off their white signs.
        const POINT inIcon = ScreenPoint(box, {Scaled(18 + 12), Metric(MetricId::CaptionHeight) + Scaled(12 + 28)});
        // The separator under the caption strip shows the box has painted.
        const POINT separator = ScreenPoint(box, {Scaled(10), Metric(MetricId::CaptionHeight) - Scaled(3)});
        const HDC screen = GetDC(nullptr);
        EXPECT_TRUE(PumpUntil([&] { return GetPixel(screen, separator.x, separator.y) == RGB(180, 180, 180); }));
        const COLORREF pixel = GetPixel(screen, inIcon.x, inIcon.y);
        ReleaseDC(nullptr, screen);
        if (c.icon) {
            const int channel = GetRValue(c.dominant) ? GetRValue(pixel) : GetBValue(pixel);
            const int other = GetRValue(c.dominant) ? GetBValue(pixel) : GetRValue(pixel);
            EXPECT_GT(channel, other) << std::hex << pixel;
        } else {
            EXPECT_EQ(pixel, RGB(255, 255, 255));
        }
        PressKey(VK_ESCAPE);
        run.Result();
    }
}

TEST(MessageDialog, GrowsWithItsTextAndIsWiderForFixAndClose)
{
    SetScreenDpi(96);
    // A text 1,200 pixels wide and 16 high: 377 + 823 / 16 = 428 wide, 235 + 965 / 16 + 15 = 310 high.
    EXPECT_EQ(MessageBoxSize({1200, 16}, false).cx, 428);
    EXPECT_EQ(MessageBoxSize({1200, 16}, false).cy, 310);
    // Narrower than the base width but wider than the base height: only the height grows.
    EXPECT_EQ(MessageBoxSize({300, 16}, false).cx, 377);
    EXPECT_EQ(MessageBoxSize({300, 16}, false).cy, 235 + 65 / 16 + 15);
    // Short and empty texts keep the base size; Fix and Close adds M(128).
    EXPECT_EQ(MessageBoxSize({100, 16}, false).cx, 377);
    EXPECT_EQ(MessageBoxSize({100, 16}, false).cy, 235);
    EXPECT_EQ(MessageBoxSize({0, 0}, true).cx, 377 + 150);
    // A line height that scales to nothing does not divide by zero.
    SetScreenDpi(48);
    EXPECT_GT(MessageBoxSize({5000, 1}, false).cx, 0);
    // At 144 dpi the base box is 565 x 352, each metric truncated.
    SetScreenDpi(144);
    EXPECT_EQ(MessageBoxSize({10, 16}, false).cx, 565);
    EXPECT_EQ(MessageBoxSize({10, 16}, false).cy, 352);
    RefreshScreenDpi();
}

TEST(MessageDialog, FixAndCloseShowsTheHeadingAndTheWholeWrappedMessage)
{
    // Short lines: the box's size is reckoned from the text as one line, which leaves too little room for
    // these lines one below the other.
    std::wstring text;
    for (int line = 1; line <= 12; ++line)
        text += L"Step " + std::to_wstring(line) + L".\n";
    CModalRun run([&] { return CLumoraMessageDlg(text, Quelto::kMessageBoxFixClose | MB_ICONERROR).DoModal(); });
    const HWND box = run.Window();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(GetDlgItem(box, 1863)), L"Unable to Communicate with the Scanner");
    const HWND message = GetDlgItem(box, kMessageTextId);
    EXPECT_EQ(TextOf(message), text);
    EXPECT_NE(GetWindowLongW(message, GWL_STYLE) & SS_EDITCONTROL, 0);
    RECT client{};
    GetClientRect(box, &client);
    EXPECT_GE(client.right, Metric(MetricId::MessageBoxWidth) + Metric(MetricId::FixCloseExtraWidth));

    // Wrapped in the label's font, every line of the message lies inside the label.
    RECT label{};
    GetClientRect(message, &label);
    const CClientDC dc(message);
    const CGdiFont font = CreateUiGdiFont(MulDiv(10, ScreenDpi(), 72));
    const CSelection selected(dc, font.Get());
    RECT wrapped{0, 0, label.right, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &wrapped,
              DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
    EXPECT_LE(wrapped.bottom, label.bottom);

    PressKey(VK_RETURN);
    EXPECT_EQ(run.Result(), IDOK);
}

} // namespace
