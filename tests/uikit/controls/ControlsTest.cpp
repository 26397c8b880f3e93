// The Lumora controls on a real dialog under real input: what each draws in its states, what the mouse and
// the keyboard do to it, what its parent hears and what its tooltip says.
#include <windows.h>

#include "ControlHost.h"
#include "resources/ResourceIds.h"
#include "uikit/CommonUI.h"
#include "uikit/Services.h"
#include "uikit/controls/BoxFace.h"
#include "uikit/controls/FeatureCombo.h"
#include "uikit/controls/LumoraButton.h"
#include "uikit/controls/LumoraCheckBox.h"
#include "uikit/controls/LumoraComboBox.h"
#include "uikit/controls/LumoraEdit.h"
#include "uikit/controls/LumoraFeatureDlg.h"
#include "uikit/controls/LumoraImgButton.h"
#include "uikit/controls/LumoraLabel.h"
#include "uikit/controls/LumoraNavButton.h"
#include "uikit/controls/LumoraRadio.h"
#include "uikit/controls/LumoraSlider.h"
#include "uikit/controls/LumoraSpinner.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <memory>
#include <string>

namespace {

using namespace ControlsTests;

// Real controls are created on the host dialog, worked by pointer and keyboard or by messages sent
// directly, and judged by screen pixels, their own state and the commands the host recorded. Real
// input arrives through the message queue, so its effects are awaited with PumpUntil, while a sent
// message has been handled when the call returns. The fixture opens a fresh host at 96 dpi with
// the pointer parked, and the fixed pixel positions rely on that. The host must be visible and in
// the foreground, or pixels and keys would belong to another window.
constexpr UINT kId = 3000;
// Stands for a bitmap that cannot be loaded, so it must stay clear of the ids in the resources.
constexpr UINT kMissingBitmap = 9999;
constexpr COLORREF kPrimary = RGB(0x01, 0x96, 0xD6);
constexpr COLORREF kSecondary = RGB(0x76, 0x76, 0x76);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A label that counts the texts it is sent, to see that setting the text it shows already sends none.
class CCountingLabel : public CLumoraLabel
{
public:
    // Compared with an earlier reading, not with a fixed number, so texts sent during creation do
    // not matter.
    int textsSet = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Counted on arrival and then passed on, so the label behaves as usual. A SetText that
        // returns early sends no message and leaves the count alone.
        if (message == WM_SETTEXT)
            ++textsSet;
        return CLumoraLabel::WindowProc(message, wParam, lParam);
    }
};

// Gives each test its own host and a known starting state. The helpers wait for a control to
// notice the pointer instead of assuming that a move has already been handled.
class Controls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before anything is created, so that sizes taken from the dpi at creation match the
        // pixel numbers in the tests.
        SetScreenDpi(96);
        ASSERT_TRUE(host.Open());
        // The host covers 640 x 480 from the screen's origin, so this point lies outside it and no
        // control starts out hovered.
        MovePointerTo({1200, 900});
        Settle();
    }
    // The dpi setting is not part of the fixture and outlives a test. Several tests raise it, and
    // a failed ASSERT leaves a test early, so it is put back here, where it happens in either
    // case.
    void TearDown() override { SetScreenDpi(96); }

    // Puts the pointer on the control and waits until the control knows.
    template <typename Control>
    bool HoverOver(Control& control, POINT client = {4, 4})
    {
        // The move only queues input; the control changes its state once the pump has delivered
        // it. The result is false after five seconds without a change, which is why callers wrap
        // this in ASSERT_TRUE.
        MovePointerTo(ScreenPoint(control, client));
        return PumpUntil([&] { return control.Hovering(); });
    }
    template <typename Control>
    bool LeaveIt(Control& control)
    {
        MovePointerTo({1200, 900});
        return PumpUntil([&] { return !control.Hovering(); });
    }

    // What a tooltip of the given character set gets for its request.
    static std::wstring AskToolTip(HWND control, bool narrow)
    {
        // The two requests have different structures and codes. The control is asked directly,
        // without a tooltip window, so the answer is there when SendMessageW returns.
        if (narrow) {
            NMTTDISPINFOA request{};
            request.hdr.hwndFrom = nullptr;
            request.hdr.code = TTN_NEEDTEXTA;
            SendMessageW(control, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
            // A missing pointer gets its own marker, so it cannot be mistaken for an empty
            // tooltip.
            if (!request.lpszText)
                return L"(none)";
            const std::string bytes = request.lpszText;
            // Widening byte by byte is right for ASCII only, which is all the tests use. Wide text
            // put into a narrow request would show up: "A4" would end after the "A", whose second
            // byte is zero.
            return L"narrow:" + std::wstring(bytes.begin(), bytes.end());
        }
        NMTTDISPINFOW request{};
        request.hdr.code = TTN_NEEDTEXTW;
        SendMessageW(control, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
        return request.lpszText ? std::wstring(request.lpszText) : L"(none)";
    }

    // The controls are locals of the test body and are destroyed before this member, so their
    // parent outlives them.
    CControlHost host;
};

TEST_F(Controls, PushButtonFacesByKindAndState)
{
    CLumoraButton primary;
    CLumoraButton secondary;
    ASSERT_TRUE(primary.Create(host, kId, L"OK", ButtonKind::Primary, {20, 20, 100, 30}));
    ASSERT_TRUE(secondary.Create(host, kId + 1, L"Cancel", ButtonKind::Secondary, {140, 20, 100, 30}));
    // The control adds to the height it is given, so code that places things below a button must
    // use the real height, not 30.
    EXPECT_EQ(ClientOf(secondary).bottom, 30 + Metric(MetricId::ButtonExtraHeight));

    // A face pixel away from the caption and the rounded corners.
    const POINT face{8, 4};
    EXPECT_EQ(ScreenPixel(primary, face), kPrimary);
    EXPECT_EQ(ScreenPixel(secondary, face), kSecondary);

    ASSERT_TRUE(HoverOver(primary, face));
    // Each channel of the normal face, 1, 150 and 214, is raised by 20 under the pointer.
    EXPECT_EQ(ScreenPixel(primary, face), RGB(21, 170, 234));
    ASSERT_TRUE(LeaveIt(primary));
    EXPECT_EQ(ScreenPixel(primary, face), kPrimary);

    // Disabled, under the pointer too: the grey face 220.
    secondary.EnableButton(false);
    // HoverOver would not do here: Windows gives mouse input to the parent of a disabled window,
    // so the button may never report hovering and the wait would run out.
    MovePointerTo(ScreenPoint(secondary, face));
    Settle();
    EXPECT_EQ(ScreenPixel(secondary, face), RGB(220, 220, 220));
    EXPECT_EQ(ScreenPixel(primary, {0, 0}), kPrimary) << "the top-left corner stays square";
}

TEST_F(Controls, PushButtonClicksByMouseSpaceAndEnter)
{
    CLumoraButton ok;
    CLumoraButton other;
    ASSERT_TRUE(ok.Create(host, IDOK, L"OK", ButtonKind::Primary, {20, 20, 100, 30}));
    ASSERT_TRUE(other.Create(host, kId, L"Other", ButtonKind::Secondary, {140, 20, 100, 30}));

    ClickClient(ok, {50, 15});
    EXPECT_TRUE(PumpUntil([&] { return host.Heard(IDOK, BN_CLICKED); }));

    // Heard searches all recorded commands, so old ones are dropped before the next click is
    // awaited.
    host.commands.clear();
    SetFocus(other);
    PressKey(VK_SPACE);
    EXPECT_TRUE(PumpUntil([&] { return host.Heard(kId, BN_CLICKED); }));

    // Tab moves the focus, and the dialog's default with it, to the next button; Enter clicks it.
    SetFocus(ok);
    // Tab and Enter work only because the pump translates dialog keys as a modal loop does; plain
    // dispatching would hand Tab to the button.
    PressKey(VK_TAB);
    EXPECT_TRUE(PumpUntil([&] { return GetFocus() == other.Handle(); }));
    EXPECT_TRUE(other.IsDefault());
    host.commands.clear();
    PressKey(VK_RETURN);
    EXPECT_TRUE(PumpUntil([&] { return host.Heard(kId, BN_CLICKED); })) << "Enter clicks the focused button";
}

TEST_F(Controls, PushButtonDefaultFollowsTheDialogManagerAndStaysOwnerDrawn)
{
    CLumoraButton primary;
    ASSERT_TRUE(primary.Create(host, kId, L"OK", ButtonKind::Primary, {20, 20, 100, 30}));
    // The type bits of a button style hold a single type, so an owner-drawn button cannot also be
    // BS_DEFPUSHBUTTON. The default state has to be kept elsewhere and reported through
    // WM_GETDLGCODE, where the dialog manager looks for it.
    EXPECT_EQ(SendMessageW(primary, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    // This is how the dialog manager takes the default away. Passed through unchanged, it would
    // replace BS_OWNERDRAW by BS_PUSHBUTTON and Windows would draw its own face, hence the style
    // check below.
    SendMessageW(primary, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    EXPECT_EQ(SendMessageW(primary, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    EXPECT_EQ(GetWindowLongW(primary, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
    EXPECT_EQ(ScreenPixel(primary, {8, 4}), kPrimary) << "the default state changes no pixel";
}

TEST_F(Controls, PushButtonIconAndAMissingOne)
{
    CLumoraButton withIcon;
    CLumoraButton missing;
    ASSERT_TRUE(withIcon.CreateWithImage(host, kId, L"New Selection", ButtonKind::Secondary, IDB_NEW_SELECTION_ICON,
                                         {20, 20, 200, 30}));
    ASSERT_TRUE(
        missing.CreateWithImage(host, kId + 1, L"Plain", ButtonKind::Primary, kMissingBitmap, {20, 80, 200, 30}));
    const int height = 30 + Metric(MetricId::ButtonExtraHeight);
    EXPECT_TRUE(withIcon.HasIcon());
    // The icon part is as wide as two button heights and the face starts after it. The samples
    // below lie two pixels before that edge and six behind it.
    EXPECT_EQ(withIcon.FaceRect().left, 2 * height);
    EXPECT_EQ(ScreenPixel(withIcon, {2 * height - 2, height / 2}), kWhite) << "between icon and face";
    EXPECT_EQ(ScreenPixel(withIcon, {2 * height + 6, 4}), kSecondary);
    // A bitmap that fails to load does not fail the creation; the button only goes without its
    // icon.
    EXPECT_FALSE(missing.HasIcon());
    EXPECT_EQ(ScreenPixel(missing, {8, 4}), kPrimary) << "drawn whole, without an icon";
}

TEST_F(Controls, CheckBoxKeepsItsOwnStateAndDrawsItsFrames)
{
    CLumoraCheckBox box;
    ASSERT_TRUE(box.Create(host, kId, L"Skip blank pages", {20, 20, 200, 28}));
    // There is no third state: an indeterminate request is stored as checked and read back as
    // BST_CHECKED.
    SendMessageW(box, BM_SETCHECK, BST_INDETERMINATE, 0);
    EXPECT_TRUE(box.IsChecked());
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);

    // The checked box is filled blue; unchecked it is white inside.
    const RECT inside = box.BoxRect();
    const POINT middle{(inside.left + inside.right) / 2 - 3, (inside.top + inside.bottom) / 2};
    // Both samples come from the same point, so a difference can only come from the checked state.
    const COLORREF checked = ScreenPixel(box, middle);
    box.SetChecked(false);
    const COLORREF unchecked = ScreenPixel(box, middle);
    EXPECT_NE(checked, unchecked);
    EXPECT_EQ(unchecked, kWhite);

    // A click tells the parent; the owner, not the box, toggles.
    ClickClient(box, {60, 14});
    EXPECT_TRUE(PumpUntil([&] { return host.Heard(kId, BN_CLICKED); }));
    // The box was unchecked before the click and must still be. A parent that wants it to change
    // has to call SetChecked when it hears BN_CLICKED.
    EXPECT_FALSE(box.IsChecked());

    box.SetBackgroundColour(RGB(240, 240, 240));
    EXPECT_EQ(ScreenPixel(box, {195, 2}), RGB(240, 240, 240));
}

TEST_F(Controls, RadioShowsOnOffAndOneDisabledLook)
{
    CLumoraRadio first;
    CLumoraRadio second;
    ASSERT_TRUE(first.Create(host, kId, L"Portrait", true, {20, 20, 160, 28}));
    ASSERT_TRUE(second.Create(host, kId + 1, L"Landscape", false, {20, 50, 160, 28}));
    // The flag passed to Create decides the tab stop, so Tab reaches a group once, through its
    // first button.
    EXPECT_TRUE(GetWindowLongW(first, GWL_STYLE) & WS_TABSTOP);
    EXPECT_FALSE(GetWindowLongW(second, GWL_STYLE) & WS_TABSTOP);

    const RECT box = first.BoxRect();
    const POINT centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    const COLORREF off = ScreenPixel(first, centre);
    first.SetChecked(true);
    const COLORREF on = ScreenPixel(first, centre);
    EXPECT_NE(off, on);
    EXPECT_GT(GetBValue(on), GetRValue(on)) << "the dot is blue";

    EnableWindow(first, FALSE);
    // Taken while checked and compared after unchecking, so the two disabled states must look
    // alike at the very spot where the dot was.
    const COLORREF disabledOn = ScreenPixel(first, centre);
    first.SetChecked(false);
    EXPECT_EQ(ScreenPixel(first, centre), disabledOn) << "one disabled frame for both";

    // This button is no tab stop, so it gets the focus directly; Space must click it all the same.
    SetFocus(second);
    PressKey(VK_SPACE);
    EXPECT_TRUE(PumpUntil([&] { return host.Heard(kId + 1, BN_CLICKED); }));
}

TEST_F(Controls, ComboBoxBorderSelectionKeysAndToolTips)
{
    CLumoraComboBox combo;
    // For a combo box the height given at creation includes the dropped list, so 70 is not the
    // height of the closed box.
    ASSERT_TRUE(combo.Create(host, kId, {20, 20, 200, 70}));
    for (const wchar_t* item : {L"Letter", L"Legal", L"A4 & more"})
        combo.AddString(item);

    EXPECT_EQ(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0), 20);

    const POINT border{1, 10};
    EXPECT_EQ(ScreenPixel(combo, border), RGB(200, 200, 200));
    ASSERT_TRUE(HoverOver(combo, {20, 10}));
    EXPECT_EQ(ScreenPixel(combo, border), RGB(127, 127, 127));
    ASSERT_TRUE(LeaveIt(combo));

    // The separator runs one pixel left of the chevron.
    const RECT arrow = combo.ArrowRect();
    EXPECT_EQ(ScreenPixel(combo, {arrow.left - 1, arrow.top + 3}), RGB(200, 200, 200));

    SetFocus(combo);
    // Setting the selection by message sends no CBN_SELCHANGE, so the one awaited below can only
    // come from the Down key.
    combo.SetCurSel(0);
    PressKey(VK_DOWN);
    EXPECT_TRUE(PumpUntil([&] { return combo.GetCurSel() == 1; }));
    EXPECT_TRUE(PumpUntil([&] { return host.Heard(kId, CBN_SELCHANGE); }));
    combo.SetCurSel(2);
    // The ampersand must arrive as typed, neither swallowed nor doubled as a shortcut mark.
    EXPECT_EQ(AskToolTip(combo, false), L"A4 & more");
    EXPECT_EQ(AskToolTip(combo, true), L"narrow:A4 & more") << "a narrow request gets narrow text";

    EnableWindow(combo, FALSE);
    MovePointerTo(ScreenPoint(combo, {20, 10}));
    Settle();
    EXPECT_EQ(ScreenPixel(combo, border), RGB(220, 220, 220)) << "disabled, whatever the mouse does";
}

TEST_F(Controls, EditBorderFontAndToolTip)
{
    // Raised only for the creation and the font reading. The field keeps its size, and the rest of
    // the test looks at texts and border colours alone.
    SetScreenDpi(120);
    CLumoraEdit edit;
    ASSERT_TRUE(edit.Create(host, kId, {20, 20, 150, 26}));
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)), sizeof(font), &font);
    // A negative height asks for the height of the characters without the internal leading.
    EXPECT_EQ(font.lfHeight, -18);
    SetScreenDpi(96);

    edit.SetText(L"A folder name much longer than the box shows, with & in it");
    EXPECT_EQ(AskToolTip(edit, false), L"A folder name much longer than the box shows, with & in it");
    edit.SetFixedToolTip(L"Type a name");
    // A fixed text takes precedence over the content, and clearing it brings the field's own text
    // back.
    EXPECT_EQ(AskToolTip(edit, true), L"narrow:Type a name");
    edit.ClearFixedToolTip();
    EXPECT_EQ(edit.ToolTipText(), edit.Text());

    // The border lies in the frame around the text.
    const POINT border{0, 12};
    // The border is outside the client area, so it takes WindowPixel, whose coordinates start at
    // the window's corner and which repaints the frame too.
    EXPECT_EQ(WindowPixel(edit, border), RGB(200, 200, 200));
    ASSERT_TRUE(HoverOver(edit, {40, 8}));
    EXPECT_EQ(WindowPixel(edit, border), RGB(127, 127, 127));
    ASSERT_TRUE(LeaveIt(edit));
    EXPECT_EQ(WindowPixel(edit, border), RGB(200, 200, 200));
    EnableWindow(edit, FALSE);
    EXPECT_EQ(WindowPixel(edit, border), RGB(220, 220, 220));

    EnableWindow(edit, TRUE);
    SetFocus(edit);
    // With everything selected the key replaces the long text; otherwise the x would only be added
    // to it.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    // The virtual key for X without Shift types a small x.
    PressKey('X');
    EXPECT_TRUE(PumpUntil([&] { return edit.Text() == L"x"; }));
}

TEST_F(Controls, EditTextStandsCentredAndWholeInATallNarrowField)
{
    // A slider's angle field at 144 dpi: its box is 75 x 42 and "-12.50" must show whole, in the middle.
    SetScreenDpi(144);
    CLumoraEdit edit;
    // Scaled(50) at 144 dpi is 50 * 144 / 96 = 75, while the height of 42 is given in finished
    // pixels.
    ASSERT_TRUE(edit.Create(host, kId, {20, 20, Scaled(50), 42}));
    SetScreenDpi(96);
    edit.SetText(L"-12.50");
    const RECT client = ClientOf(edit);
    RECT window{};
    GetWindowRect(edit, &window);
    const POINT origin = ScreenPoint(edit, {0, 0});
    const int above = origin.y - window.top;
    // ScreenPoint gives the top of the client area on the screen, so adding the client height
    // gives its bottom; what remains up to the window's edge is the frame below. One pixel of
    // difference is allowed, since an odd remainder cannot be split evenly.
    const int below = window.bottom - origin.y - client.bottom;
    EXPECT_LE(std::abs(above - below), 1) << above << " above, " << below << " below the text";
    // An empty client area could be perfectly centred too, so this rules it out.
    EXPECT_GT(client.bottom, 0);
    SIZE text{};
    {
        const HDC dc = GetDC(edit);
        // A fresh DC holds the system font, so the field's own font has to be selected before
        // measuring, and the old one put back before the DC is released.
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0)));
        GetTextExtentPoint32W(dc, L"-12.50", 6, &text);
        SelectObject(dc, old);
        ReleaseDC(edit, dc);
    }
    const LRESULT margins = SendMessageW(edit, EM_GETMARGINS, 0, 0);
    // EM_GETMARGINS packs the left margin into the low word and the right one into the high word;
    // both take room from the text.
    EXPECT_LE(text.cx + LOWORD(margins) + HIWORD(margins), client.right) << "the last figure is cut";
    // A single-line edit draws its text at the top of the client area. Centring therefore works
    // only if that area is about as high as the line and is itself centred in the window.
    EXPECT_LE(client.bottom, text.cy + 1) << "the line of text fills the client area, which is centred";
    EXPECT_GE(origin.x - window.left, 3) << "the text keeps off the border";
}

TEST_F(Controls, FeatureComboTellsItsParentAndFitsItsText)
{
    FeatureCombo combo;
    ASSERT_TRUE(combo.Create(host, kId, L"Job Reservation", {20, 60, 200, 99}));
    combo.SetValueText(L"Enabled");
    EXPECT_EQ(ClientOf(combo).bottom, Metric(MetricId::RolloutHeaderHeight)) << "the height given is ignored";
    // The caption is measured in the host's client area, like the box: it stands 20 pixels above
    // the box's top of 60.
    EXPECT_EQ(PlaceOf(combo.CaptionLabel()).top, 60 - 20);

    RECT area = FeatureCombo::GetTextRect(combo);
    EXPECT_EQ(area.left, 2);
    // From the width of 200 the text gives up 3 pixels and the 29 next to them for the plus sign,
    // which leaves 168.
    EXPECT_EQ(area.right, 200 - 3 - 29);

    ClickClient(combo, {40, 10});
    EXPECT_TRUE(PumpUntil([&] { return host.Heard(kId, BN_CLICKED); }));
    SetFocus(combo);
    host.commands.clear();
    PressKey(VK_SPACE);
    EXPECT_TRUE(PumpUntil([&] { return host.Heard(kId, BN_CLICKED); }));

    const std::wstring longText = L"Disabled until the reservation is made again";
    combo.SetValueText(longText);
    EXPECT_EQ(AskToolTip(combo, false), longText);
    std::wstring fitted = longText;
    // The string is shortened in place and true reports that something was cut.
    EXPECT_TRUE(FeatureCombo::FitText(combo, fitted, 100));
    EXPECT_LT(fitted.size(), longText.size());

    // Disabled: no plus sign, a pale frame, a grey caption.
    const auto plusShown = [&] {
        RedrawWindow(combo, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const HDC dc = GetDC(combo);
        bool blue = false;
        // Scans the right end of the box, x from 172 to 195, for a single clearly blue pixel. That
        // tells whether the sign is there without depending on its exact shape or smoothing.
        for (int x = 200 - 28; x < 200 - 4; ++x)
            for (int y = 4; y < 22; ++y) {
                const COLORREF pixel = GetPixel(dc, x, y);
                blue = blue || (GetBValue(pixel) > 150 && GetRValue(pixel) < 100);
            }
        ReleaseDC(combo, dc);
        return blue;
    };
    EXPECT_TRUE(plusShown());
    EnableWindow(combo, FALSE);
    EXPECT_FALSE(plusShown());
    EXPECT_EQ(ScreenPixel(combo, {0, 10}), RGB(220, 220, 220));
    EXPECT_EQ(combo.CaptionLabel().TextColour(), RGB(140, 140, 140));

    ShowWindow(combo, SW_HIDE);
    // The caption is a window beside the box, not inside it, so hiding the box does not hide it by
    // itself; the box has to pass the change on.
    EXPECT_FALSE(IsWindowVisible(combo.CaptionLabel()));
}

// Stands in for a real rollout: it creates no window of its own and records what the header asks
// of it, so a test can read the calls back.
class CCountingRollout : public IRolloutHost
{
public:
    // The window is only borrowed; the test that made it must keep it alive while the header may
    // give it the focus.
    explicit CCountingRollout(HWND window) : m_window(window) {}
    std::wstring HeaderText() const override { return L"Color, 24-bit, detected automatically on every page"; }
    std::wstring TabLine() const override { return tabLine; }
    // Success is reported without creating anything, so the header carries on as if its rollout
    // existed.
    bool CreateRollout(const std::wstring& title, bool, int x, int y, UINT) override
    {
        createdWith = title;
        position = {x, y};
        return true;
    }
    void Expand() override { ++expanded; }
    // Writes the same field as CreateRollout, so position holds whichever of the two came last.
    void SetRolloutPosition(int x, int y) override { position = {x, y}; }
    HWND RolloutWindow() const override { return m_window; }
    CSync& RolloutNode() override { return node; }

    // Public, so that a test can change the summary between two calls to the header.
    std::wstring tabLine = L"Color";
    std::wstring createdWith;
    POINT position{};
    int expanded = 0;
    CSync node;

private:
    HWND m_window;
};

TEST_F(Controls, RolloutHeaderOpensItsRolloutAndSummarises)
{
    CButton rolloutWindow;
    // A real window that can take the focus is needed, because the test checks where the focus
    // goes after the click.
    ASSERT_TRUE(rolloutWindow.Create(host, kId + 5, WS_VISIBLE | WS_TABSTOP, {300, 200, 360, 230}, L"inside"));
    auto owned = std::make_unique<CCountingRollout>(rolloutWindow.Handle());
    // The reference is taken before ownership moves into the header and stays valid as long as the
    // header keeps the rollout.
    CCountingRollout& rollout = *owned;
    CLumoraFeatureDlg header;
    // The rollout has to be in place before Create, which already asks it to create itself with
    // the header's title and position.
    header.SetRollout(std::move(owned));
    ASSERT_TRUE(header.Create(host, kId, L"Color Mode", true, {20, 60, 180, 0}));
    EXPECT_EQ(rollout.createdWith, L"Color Mode");
    EXPECT_EQ(rollout.position.y, 60);

    // The whole text in the tooltip, a cut one with dots in the box.
    EXPECT_EQ(AskToolTip(header, false), rollout.HeaderText());

    ClickClient(header, {40, 10});
    // Expanding and moving the focus are awaited separately, since both follow from the same click
    // but need not be done at the same moment.
    EXPECT_TRUE(PumpUntil([&] { return rollout.expanded == 1; }));
    EXPECT_TRUE(PumpUntil([&] { return GetFocus() == rolloutWindow.Handle(); })) << "the focus goes into the rollout";
    EXPECT_FALSE(host.Heard(kId, BN_CLICKED)) << "the header keeps its click";

    header.SetPos(30, 100);
    // One SetPos has to move three things: the header, its caption 18 pixels above it, and the
    // rollout, which takes the header's y.
    EXPECT_EQ(rollout.position.y, 100);
    EXPECT_EQ(PlaceOf(header.CaptionLabel()).top, 100 - 18);
    EXPECT_EQ(PlaceOf(header).left, 30);

    EXPECT_EQ(header.GetFittedText(), L"Color");
    rollout.tabLine = L"Color, 24-bit, detected automatically on every page of every scan of the day";
    const std::wstring fitted = header.GetFittedText();
    // A cut text ends in three dots and a line break, so four characters are compared. A text
    // shorter than that would make substr throw.
    EXPECT_EQ(fitted.substr(fitted.size() - 4), L"...\n");

    header.SyncRollout();
    EXPECT_TRUE(rollout.node.IsSynced());
}

// Notes whether the host had recorded any command when the listener was called, which settles the
// order of the two without timing. The host's list must be empty before the click.
class CClickOrder : public CNotifyHandler
{
public:
    explicit CClickOrder(CControlHost& host) : m_host(host) {}
    bool OnNotify(int controlId, int value) override
    {
        heardBeforeParent = m_host.commands.empty();
        id = controlId;
        this->value = value;
        // With false returned, the button's command still reaches the parent, as the test below
        // requires.
        return false;
    }
    bool heardBeforeParent = false;
    int id = 0;
    // Starts at -1 because the expected value is 0; an untouched field would otherwise pass.
    int value = -1;

private:
    CControlHost& m_host;
};

TEST_F(Controls, ImageButtonSizeClicksAndAMissingStrip)
{
    CLumoraImgButton rotate;
    // Only a position is given; the size of 46 x 46 comes from the button itself.
    ASSERT_TRUE(rotate.Create(host, kId, IDB_ROTATE_LEFT_BUTTON, false, {20, 20}));
    EXPECT_EQ(ClientOf(rotate).right, 46);
    EXPECT_EQ(ClientOf(rotate).bottom, 46);

    CClickOrder listener(host);
    rotate.SetClickListener(&listener);
    ClickClient(rotate, {23, 23});
    EXPECT_TRUE(PumpUntil([&] { return host.Heard(kId, BN_CLICKED); }));
    EXPECT_TRUE(listener.heardBeforeParent);
    EXPECT_EQ(listener.id, static_cast<int>(kId));
    EXPECT_EQ(listener.value, 0);

    CLumoraImgButton missing;
    ASSERT_TRUE(missing.Create(host, kId + 1, kMissingBitmap, false, {100, 20}));
    EXPECT_FALSE(missing.HasPicture());
    // Switching the state must also work with no picture to switch, before the button is tried
    // with Space.
    missing.EnableButton(false);
    missing.EnableButton(true);
    SetFocus(missing);
    PressKey(VK_SPACE);
    EXPECT_TRUE(PumpUntil([&] { return host.Heard(kId + 1, BN_CLICKED); })) << "it still works";

    SetScreenDpi(144);
    CLumoraImgButton large;
    ASSERT_TRUE(large.Create(host, kId + 2, IDB_ROTATE_LEFT_BUTTON, false, {200, 20}));
    // 46 * 144 / 96 = 69, so the button grows with the dpi in force when it is created.
    EXPECT_EQ(ClientOf(large).right, 69);
}

TEST_F(Controls, LabelFontColoursAndRightToLeftText)
{
    SetScreenDpi(120);
    CLumoraLabel label;
    ASSERT_TRUE(label.Create(host, kId, L"Brightness", false, {20, 20, 200, 24}));
    RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_NE(label.Font(), nullptr);
    LOGFONTW font{};
    GetObjectW(label.Font(), sizeof(font), &font);
    EXPECT_EQ(font.lfHeight, -17);
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
    SetScreenDpi(96);

    // The handle itself is compared after the colour changes, so a font rebuilt with equal
    // properties would fail too.
    const HFONT first = label.Font();
    label.SetBackgroundColour(RGB(240, 240, 240));
    EXPECT_EQ(ScreenPixel(label, {195, 2}), RGB(240, 240, 240));
    label.SetTextColour(RGB(200, 0, 0));
    RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(label.Font(), first) << "a colour change keeps the font";

    CWnd mirrored;
    // This window is never shown; it serves only as a parent with right-to-left layout, and the
    // labels on it are judged by their text.
    ASSERT_TRUE(mirrored.CreateEx(WS_EX_LAYOUTRTL, nullptr, L"rtl", WS_POPUP, {0, 0, 100, 100}, nullptr));
    CCountingLabel rtl;
    CLumoraLabel empty;
    ASSERT_TRUE(rtl.Create(mirrored, kId, L"abc", true, {0, 0, 80, 20}));
    ASSERT_TRUE(empty.Create(mirrored, kId + 1, L"", true, {0, 30, 80, 20}));
    // Letters are wrapped in a right-to-left embedding (U+202B), closed by U+202C. The number
    // further down gets a left-to-right one (U+202A), so its figures keep their order, and empty
    // text gets no marks at all.
    EXPECT_EQ(rtl.Text(), L"\u202B"
                          L"abc"
                          L"\u202C");
    EXPECT_EQ(empty.Text(), L"");
    rtl.SetText(L"12");
    EXPECT_EQ(rtl.Text(), L"\u202A"
                          L"12"
                          L"\u202C");
    // A heading is set on every paint: the same text again, which the window holds only with its marks,
    // must send nothing, and a new one must still go through.
    const int sent = rtl.textsSet;
    rtl.SetText(L"12");
    EXPECT_EQ(rtl.textsSet, sent);
    rtl.SetText(L"");
    // Going from "12" to empty is a real change, so exactly one more text must be sent.
    EXPECT_EQ(rtl.textsSet, sent + 1);
    EXPECT_EQ(rtl.Text(), L"");
}

TEST_F(Controls, NavButtonLooksFocusAndCommand)
{
    CLumoraNavButton nav;
    ASSERT_TRUE(nav.Create(host, {20, 20, 80, 20}));
    // Create takes no id: the button uses a fixed command, which the host hears at the end of the
    // test.
    EXPECT_EQ(GetDlgCtrlID(nav), static_cast<int>(kNavButtonCommand));
    EXPECT_FALSE(nav.HasLook());
    nav.ShowLook(NavLook::MoreSettings);
    // The chevron of More fills x from width - 10; the ground is grey 240.
    EXPECT_EQ(ScreenPixel(nav, {2, 18}), RGB(240, 240, 240));
    bool blueChevron = false;
    // The button is 80 wide, so x runs from 70 to 79. ScreenPixel repaints the button for each
    // point, hence the stop at the first blue one.
    for (int x = 70; x < 80 && !blueChevron; ++x)
        for (int y = 1; y < 19 && !blueChevron; ++y) {
            const COLORREF pixel = ScreenPixel(nav, {x, y});
            blueChevron = GetBValue(pixel) > 150 && GetRValue(pixel) < 100;
        }
    EXPECT_TRUE(blueChevron);

    nav.EnableButton(false);
    EXPECT_EQ(ScreenPixel(nav, {2, 18}), RGB(240, 240, 240)) << "the disabled look keeps the ground";
    nav.EnableButton(true);
    SetFocus(nav);
    PressKey(VK_SPACE);
    EXPECT_TRUE(PumpUntil([&] { return host.Heard(kNavButtonCommand, BN_CLICKED); }));
}

TEST_F(Controls, SpinnerTurnsTwentyDegreesATickAndIsWhiteWhenStopped)
{
    CLumoraSpinner spinner;
    ASSERT_TRUE(spinner.Create(host, {20, 20, 40, 40}));
    EXPECT_EQ(ScreenPixel(spinner, {20, 20}), kWhite);
    for (int tick = 1; tick <= 20; ++tick) {
        // Sending the timer message by hand gives exact ticks without waiting, and it turns the
        // spinner even before Start. The wParam has to be the id of the spinner's own timer.
        SendMessageW(spinner, WM_TIMER, 1862, 0);
        if (tick == 18) {
            // 18 * 20 = 360 is not yet wrapped, and neither is 380 one tick later; the twentieth
            // tick then gives 20. Code that reads the angle must therefore expect values above
            // 360.
            EXPECT_EQ(spinner.Angle(), 360.0f);
        }
        if (tick == 19) {
            EXPECT_EQ(spinner.Angle(), 380.0f);
        }
    }
    EXPECT_EQ(spinner.Angle(), 20.0f);

    spinner.Start();
    // From 20 it takes two ticks of the real timer to reach 60, and they arrive only while
    // messages are pumped.
    EXPECT_TRUE(PumpUntil([&] { return spinner.Angle() >= 60.0f; })) << "the timer turns it";
    spinner.Stop();
    const float stoppedAt = spinner.Angle();
    bool anyBlue = false;
    // Every second pixel in both directions is enough to find a leftover blade, and saves three
    // quarters of the repaints.
    for (int x = 0; x < 40; x += 2)
        for (int y = 0; y < 40; y += 2)
            anyBlue = anyBlue || ScreenPixel(spinner, {x, y}) != kWhite;
    EXPECT_FALSE(anyBlue);
    spinner.Start();
    SendMessageW(spinner, WM_TIMER, 1862, 0);
    EXPECT_GT(spinner.Angle(), stoppedAt) << "a restart carries on";
    spinner.Stop();
}

TEST_F(Controls, SliderFollowsKeysAndDragsAndAnEmptyRange)
{
    CLumoraSlider slider;
    ASSERT_TRUE(slider.Create(host, kId, SliderKind::Straight, {20, 40, 200, 30}));
    slider.SetRange(0, 100);
    slider.SetPos(50);
    // The thumb travels from 13 to 187, which is 200 less 13 at each end. Position 50 of 100 gives
    // 13 + 174 * 50 / 100 = 100.
    EXPECT_EQ(slider.ThumbX(), 100);

    // Blue channel left of the thumb, grey right of it.
    const COLORREF left = ScreenPixel(slider, {40, 15});
    const COLORREF right = ScreenPixel(slider, {170, 15});
    // Blue has to exceed red by more than 100, while a grey has nearly equal channels. Comparing
    // the channels leaves room for shading in the drawing.
    EXPECT_GT(GetBValue(left), GetRValue(left) + 100);
    EXPECT_LT(std::abs(GetBValue(right) - GetRValue(right)), 20);

    // Painted again it shows the same; disabled, its channel has no blue, and enabled again it has.
    const auto repaint = [&] { RedrawWindow(slider, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); };
    repaint();
    EXPECT_EQ(ScreenPixel(slider, {40, 15}), left);
    EnableWindow(slider, FALSE);
    repaint();
    const COLORREF disabled = ScreenPixel(slider, {40, 15});
    EXPECT_LT(std::abs(GetBValue(disabled) - GetRValue(disabled)), 20);
    EnableWindow(slider, TRUE);
    repaint();
    EXPECT_EQ(ScreenPixel(slider, {40, 15}), left);

    SetFocus(slider);
    PressKey(VK_RIGHT);
    EXPECT_TRUE(PumpUntil([&] { return slider.GetPos() == 51; }));
    // Whole-number division: 174 * 51 / 100 = 88, so the thumb stands at 101.
    EXPECT_TRUE(PumpUntil([&] { return slider.ThumbX() == 13 + 174 * 51 / 100; }));
    EXPECT_GT(host.scrolls, 0) << "the parent hears the scroll";

    // A press on the painted thumb does not jump; a drag carries the thumb along.
    const int before = slider.GetPos();
    const POINT thumb = ScreenPoint(slider, slider.ThumbCentre());
    MovePointerTo(thumb);
    MouseButton(MOUSEEVENTF_LEFTDOWN);
    // The press has to be handled before the position is read, or the check for a jump would pass
    // too early.
    Settle();
    EXPECT_EQ(slider.GetPos(), before);
    // Six steps of 8 pixels make 48, about 27 positions on the 174 pixels of travel. The checks
    // ask for 20 positions and an x above 135, which leaves room for rounding.
    for (int step = 1; step <= 6; ++step)
        MovePointerTo({thumb.x + step * 8, thumb.y});
    MouseButton(MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(PumpUntil([&] { return slider.GetPos() >= before + 20; }));
    EXPECT_TRUE(PumpUntil([&] { return slider.ThumbX() > 100 + 35; }));

    // With both ends equal the fraction would be 0 / 0. It must be 0 instead, with the thumb
    // resting at its left end, x = 13.
    slider.SetRange(5, 5);
    EXPECT_EQ(slider.Fraction(), 0.0);
    EXPECT_EQ(slider.ThumbX(), 13);
}

TEST_F(Controls, RightToLeftParentsGiveTheirLayoutAndTheBoxesMirror)
{
    CWnd mirrored;
    ASSERT_TRUE(mirrored.CreateEx(WS_EX_LAYOUTRTL | WS_EX_RTLREADING, nullptr, L"rtl", WS_POPUP | WS_VISIBLE,
                                  {0, 0, 400, 200}, nullptr));
    CLumoraCheckBox box;
    CLumoraRadio radio;
    CLumoraComboBox combo;
    FeatureCombo feature;
    ASSERT_TRUE(box.Create(mirrored, kId, L"Skip blank pages", {10, 10, 180, 28}));
    ASSERT_TRUE(radio.Create(mirrored, kId + 1, L"Portrait", true, {10, 40, 180, 28}));
    ASSERT_TRUE(combo.Create(mirrored, kId + 2, {200, 10, 180, 70}));
    ASSERT_TRUE(feature.Create(mirrored, kId + 3, L"Job Reservation", {200, 100, 180, 0}));
    for (HWND control : {box.Handle(), radio.Handle(), combo.Handle(), feature.Handle()}) {
        // Both bits are needed: one mirrors the coordinates of the control, the other sets the
        // reading order of its text.
        const LONG exStyle = GetWindowLongW(control, GWL_EXSTYLE);
        EXPECT_TRUE((exStyle & WS_EX_LAYOUTRTL) && (exStyle & WS_EX_RTLREADING)) << GetDlgCtrlID(control);
    }

    // The chevron's blue stands near the left edge of the screen's picture, none near the right.
    RECT onScreen{};
    GetWindowRect(combo, &onScreen);
    const auto blueBetween = [&](int from, int to) {
        // Read through the DC of the whole screen, because a mirrored window's own DC counts x
        // from the right and would hide the very thing being checked.
        const HDC screen = GetDC(nullptr);
        bool blue = false;
        for (int x = from; x < to; ++x)
            for (int y = 6; y < 20; ++y) {
                const COLORREF pixel = GetPixel(screen, onScreen.left + x, onScreen.top + y);
                blue = blue || (GetBValue(pixel) > 150 && GetRValue(pixel) < 100);
            }
        ReleaseDC(nullptr, screen);
        return blue;
    };
    RedrawWindow(combo, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // The combo is 180 wide. An arrow left unmirrored would put its blue into the second range,
    // near the right edge, and fail both checks.
    EXPECT_TRUE(blueBetween(4, 32));
    EXPECT_FALSE(blueBetween(148, 178));
}

} // namespace
