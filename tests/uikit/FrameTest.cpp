// The borderless dialog frame on a real window under real input: what it paints, how it is dragged by
// its caption strip, and how its close button ends it.
#include <windows.h>

#include "Pointer.h"
#include "UiWait.h"
#include "framework/Gdi.h"
#include "framework/Resources.h"
#include "uikit/CommonUI.h"
#include "uikit/DialogFrame.h"
#include "uikit/Services.h"
#include "uikit/controls/LumoraLabel.h"

#include <gtest/gtest.h>

namespace {

using OrvanTests::MovePointerTo;
using OrvanTests::PumpUntil;
using OrvanTests::ScreenPoint;

// Sends one button event at wherever the cursor stands, so callers must move the pointer first. A
// press needs a later release, or the button stays down for the tests that follow.
void Press(DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
}

// Presses the left button at a screen point, moves by steps and lets go, as a hand would.
void DragBy(POINT from, int dx, int dy)
{
    MovePointerTo(from);
    Press(MOUSEEVENTF_LEFTDOWN);
    // Multiplying before dividing makes the last step land exactly on the target: a dx of 30 gives
    // 7, 15, 22 and 30.
    for (int step = 1; step <= 4; ++step)
        MovePointerTo({from.x + dx * step / 4, from.y + dy * step / 4});
    Press(MOUSEEVENTF_LEFTUP);
}

void ClickAt(POINT at)
{
    MovePointerTo(at);
    Press(MOUSEEVENTF_LEFTDOWN);
    Press(MOUSEEVENTF_LEFTUP);
}

// The rectangle starts out zeroed, so a window that no longer exists gives an empty one instead of
// stray values.
RECT WindowRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// A dialog of message box size at a fixed place on the screen. The tests below use it directly or
// derive from it, adding their own controls or messages after its OnInitDialog has run.
class CMessageLikeDialog : public CBorderlessDialog
{
public:
    static constexpr POINT kOrigin{200, 150};
    // A caption label in the strip, reporting its clicks as the caption command.
    CWnd captionLabel;

protected:
    bool OnInitDialog() override
    {
        const bool result = CBorderlessDialog::OnInitDialog();
        SetFrameSize(Metric(MetricId::MessageBoxWidth), Metric(MetricId::MessageBoxHeight));
        // SWP_NOSIZE makes the two zeros count for nothing, so the size set one step earlier
        // stays.
        SetWindowPos(Handle(), nullptr, kOrigin.x, kOrigin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        // Without SS_NOTIFY a static control lets the mouse through to its parent and reports no
        // clicks. The last argument is the control's id, which becomes the command that the dialog
        // receives.
        captionLabel.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY,
                              {Scaled(70), Scaled(18), Scaled(320), Scaled(38)}, Handle(), kCaptionClickCommand);
        return result;
    }
};

// Points at its close button and clicks it once it runs modally; gives up after a while.
class CSelfClosing : public CMessageLikeDialog
{
public:
    bool hovered = false;

protected:
    static constexpr UINT kGo = WM_APP + 1;
    static constexpr UINT_PTR kGiveUp = 1;
    bool OnInitDialog() override
    {
        const bool result = CMessageLikeDialog::OnInitDialog();
        // Posted, not sent: the message waits in the queue until the modal loop takes it, so the
        // pointer work starts after initialisation has finished.
        PostMessageW(Handle(), kGo, 0, 0);
        SetTimer(Handle(), kGiveUp, 8000, nullptr);
        return result;
    }
    // The value differs from IDCANCEL, so a dialog that never reacts to the click ends after 8
    // seconds with a failed comparison instead of hanging the test run.
    void OnTimer(UINT_PTR) override { EndDialog(-99); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kGo) {
            // A client rectangle starts at zero, so half of its right and bottom is the middle of
            // the button.
            const RECT button = CloseButton().ClientRect();
            MovePointerTo(ScreenPoint(CloseButton(), {button.right / 2, button.bottom / 2}));
            // The button learns of the pointer through mouse messages, so messages must be pumped
            // here, inside the handler. The result is kept in a member because the test reads it
            // after the modal run is over.
            hovered = PumpUntil([&] { return CloseButton().Hovering(); });
            // SendInput just queues the press and release. They are handled after this handler
            // returns, by the loop that DoModal runs.
            ClickAt(ScreenPoint(CloseButton(), {button.right / 2, button.bottom / 2}));
            return 0;
        }
        return CMessageLikeDialog::WindowProc(message, wParam, lParam);
    }
};

// The resolution outlives a single dialog, so it is put back to 96 on both sides of each test. A
// test that needs another one sets it before creating its dialog.
class Frame : public ::testing::Test
{
protected:
    void SetUp() override { SetScreenDpi(96); }
    void TearDown() override { SetScreenDpi(96); }

    // UpdateWindow has the first paint done without waiting for the message loop. Creation failure
    // is reported as false so that the caller can assert on it.
    static bool Shown(CMessageLikeDialog& dialog)
    {
        if (!dialog.Create(nullptr))
            return false;
        ShowWindow(dialog, SW_SHOW);
        UpdateWindow(dialog);
        return true;
    }

    // Reads from the DC of the whole screen, not of the window, and so sees what is really
    // displayed. A window lying on top would be read instead. The point is given in client
    // coordinates and converted.
    static COLORREF ScreenPixel(HWND window, POINT client)
    {
        const CClientDC screen(nullptr);
        const POINT at = ScreenPoint(window, client);
        return GetPixel(screen, at.x, at.y);
    }
};

TEST_F(Frame, PaintsTheStripTheBandAndTheBorder)
{
    CMessageLikeDialog dialog;
    ASSERT_TRUE(Shown(dialog));
    const int width = dialog.FrameSize().cx;
    const int height = dialog.FrameSize().cy;
    ASSERT_EQ(width, 377);
    ASSERT_EQ(height, 235);
    const RECT rect = WindowRect(dialog);
    EXPECT_EQ(rect.right - rect.left, 377);

    const COLORREF grey = RGB(180, 180, 180);
    const COLORREF white = RGB(255, 255, 255);
    // The picture may reach the screen a little after the paint, so the first pixel is waited for
    // and the others are then read once. The strip is 60 high and its line lies at row 57.
    ASSERT_TRUE(PumpUntil([&] { return ScreenPixel(dialog, {150, 60 - 3}) == grey; }));
    EXPECT_EQ(ScreenPixel(dialog, {150, 100}), white);
    // With a height of 235 the band begins at 177 and its line lies at row 180.
    EXPECT_EQ(ScreenPixel(dialog, {150, height - 58 + 3}), grey) << "the button band's line";
    EXPECT_EQ(ScreenPixel(dialog, {0, 100}), grey) << "the border";
    EXPECT_EQ(ScreenPixel(dialog, {width - 1, 100}), grey);

    // The close button at the top right, one frame of bitmap 105.
    RECT close{};
    GetWindowRect(dialog.CloseButton(), &close);
    // That is 349. With a width of 23 the button ends at 372, which is 5 pixels short of the
    // window's right edge.
    EXPECT_EQ(close.left - rect.left, 377 - 13 - 15);
    EXPECT_EQ(close.top - rect.top, 8);
    EXPECT_EQ(close.right - close.left, 23);
    EXPECT_EQ(close.bottom - close.top, 24);
}

// Laid out right to left, the frame is the mirror image of the left-to-right one: the border on both edges,
// the strip's and the band's lines across the whole width.
TEST_F(Frame, RightToLeftPaintsTheBorderOnBothEdges)
{
    const LANGID before = Framework::ResourceLanguage();
    Framework::SetResourceLanguage(MAKELANGID(LANG_ARABIC, SUBLANG_ARABIC_SAUDI_ARABIA));
    CMessageLikeDialog dialog;
    // The result is stored and the language put back before the first assertion, because a failing
    // ASSERT leaves the test at once and would hand the Arabic setting on to later tests.
    const bool shown = Shown(dialog);
    Framework::SetResourceLanguage(before);
    ASSERT_TRUE(shown);
    ASSERT_NE(GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_LAYOUTRTL, 0);
    const int height = dialog.FrameSize().cy;
    const COLORREF grey = RGB(180, 180, 180);
    ASSERT_TRUE(PumpUntil([&] { return ScreenPixel(dialog, {150, 60 - 3}) == grey; }));
    // On the screen, since client points of a mirrored window count from its right edge.
    const RECT rect = WindowRect(dialog);
    const CClientDC screen(nullptr);
    const auto at = [&](int x, int y) { return GetPixel(screen, x, rect.top + y); };
    // The right side of a window rectangle lies just outside the window, so its last column is
    // right - 1.
    for (const int x : {rect.left, rect.right - 1}) {
        EXPECT_EQ(at(x, 100), grey) << "the border at " << x - rect.left;
        EXPECT_EQ(at(x, 60 - 3), grey) << "the strip's line at " << x - rect.left;
        EXPECT_EQ(at(x, height - 58 + 3), grey) << "the band's line at " << x - rect.left;
    }
    EXPECT_EQ(at(rect.left + 1, 100), RGB(255, 255, 255)) << "the border is one pixel wide";
    EXPECT_EQ(at(rect.right - 2, 100), RGB(255, 255, 255));
}

TEST_F(Frame, AtHigherResolutionEverySizeScales)
{
    // Set before the dialog exists, since its sizes are worked out while it is being created.
    SetScreenDpi(144);
    CMessageLikeDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    ShowWindow(dialog, SW_SHOW);
    // 377 * 1.5 = 565.5 and 235 * 1.5 = 352.5, and both lose their fraction.
    EXPECT_EQ(dialog.FrameSize().cx, 565);
    EXPECT_EQ(dialog.FrameSize().cy, 352);
    RECT rect = WindowRect(dialog), close{};
    GetWindowRect(dialog.CloseButton(), &close);
    // The two distances are scaled one by one: 13 gives 19 and 15 gives 22, together 41. Scaling
    // their sum of 28 would give 42 and put the button one pixel off.
    EXPECT_EQ(close.left - rect.left, 565 - 19 - 22);
    EXPECT_EQ(close.top - rect.top, 12);
    EXPECT_EQ(close.right - close.left, 34);
    EXPECT_EQ(close.bottom - close.top, 36);
    // The strip of 60 becomes 90 rows, numbered 0 to 89, so row 89 is the last that drags and row
    // 90 is already plain client area.
    EXPECT_EQ(CaptionHitTest(dialog, ScreenPoint(dialog, {300, 89}), HTCLIENT), HTCAPTION);
    EXPECT_EQ(CaptionHitTest(dialog, ScreenPoint(dialog, {300, 90}), HTCLIENT), HTCLIENT);
}

TEST_F(Frame, TheCaptionStripDragsTheWindowAndTheRestDoesNot)
{
    CMessageLikeDialog dialog;
    ASSERT_TRUE(Shown(dialog));
    const RECT start = WindowRect(dialog);

    // The point is within the 60 rows of the strip and left of the caption label, which starts at
    // 70, so the frame itself gets the press.
    DragBy(ScreenPoint(dialog, {40, 50}), 40, 24);
    ASSERT_TRUE(PumpUntil([&] { return WindowRect(dialog).left == start.left + 40; }));
    RECT moved = WindowRect(dialog);
    EXPECT_EQ(moved.top, start.top + 24);
    EXPECT_EQ(moved.right - moved.left, start.right - start.left) << "moved, not sized";

    // Below the strip the mouse drags nothing.
    DragBy(ScreenPoint(dialog, {150, 120}), 30, 30);
    // The condition never holds, so this pumps until its limit has passed and gives an unwanted
    // move time to show.
    PumpUntil([] { return false; }, 300);
    EXPECT_EQ(WindowRect(dialog).left, moved.left);
}

TEST_F(Frame, AClickOnTheCaptionLabelStartsADragThatFollowsTheCursor)
{
    CMessageLikeDialog dialog;
    ASSERT_TRUE(Shown(dialog));
    const RECT start = WindowRect(dialog);

    // This drag reads the cursor itself, so each step waits until the window has followed.
    const POINT from = ScreenPoint(dialog.captionLabel, {20, 8});
    MovePointerTo(from);
    Press(MOUSEEVENTF_LEFTDOWN);
    // The drag begins when the click's command has been handled. Moving earlier would shift the
    // cursor before the drag has taken its starting point.
    ASSERT_TRUE(PumpUntil([&] { return GetCapture() == dialog.Handle(); }));
    for (int step = 1; step <= 3; ++step) {
        MovePointerTo({from.x + 10 * step, from.y + 7 * step});
        ASSERT_TRUE(PumpUntil([&] { return WindowRect(dialog).left == start.left + 10 * step; })) << step;
        EXPECT_EQ(WindowRect(dialog).top, start.top + 7 * step);
    }
    Press(MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(PumpUntil([&] { return GetCapture() == nullptr; })) << "the release ends the drag";
    // The last step left the window 30 to the right. The pointer now goes on to 60 with the button
    // up, and a drag still alive would take the window along.
    MovePointerTo({from.x + 60, from.y + 60});
    PumpUntil([] { return false; }, 200);
    EXPECT_EQ(WindowRect(dialog).left, start.left + 30) << "and the window stays";
}

TEST_F(Frame, TheCloseButtonComesLastInTheTabOrderAfterTheDialogsOwnControls)
{
    // The frame makes its close button before the dialog makes its own: it must not be the first stop.
    class CWithButtons : public CMessageLikeDialog
    {
    public:
        HWND first = nullptr;
        HWND second = nullptr;

    protected:
        bool OnInitDialog() override
        {
            const bool result = CMessageLikeDialog::OnInitDialog();
            // Windows walks the tab stops in the stacking order of the siblings, and a new child
            // normally goes to its end. These buttons are made after the close button, yet must
            // come before it.
            for (HWND* button : {&first, &second})
                *button = CreateWindowExW(0, L"BUTTON", L"Go", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 20, 120, 80, 30,
                                          Handle(), nullptr, nullptr, nullptr);
            return result;
        }
    } dialog;
    ASSERT_TRUE(Shown(dialog));
    // GW_HWNDLAST asks for the lowest sibling in the stacking order, whichever one it is given.
    EXPECT_EQ(GetWindow(dialog.first, GW_HWNDLAST), dialog.CloseButton().Handle());
    EXPECT_EQ(GetNextDlgTabItem(dialog, nullptr, FALSE), dialog.first);
    EXPECT_EQ(GetNextDlgTabItem(dialog, dialog.first, FALSE), dialog.second);
    EXPECT_EQ(GetNextDlgTabItem(dialog, dialog.second, FALSE), dialog.CloseButton().Handle());
    EXPECT_EQ(GetFocus(), dialog.first) << "a new dialog's focus is its own first control";
}

TEST_F(Frame, TheCloseButtonLightsUnderThePointerAndEndsTheModalDialogWithCancel)
{
    CSelfClosing dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.hovered);
}

} // namespace
