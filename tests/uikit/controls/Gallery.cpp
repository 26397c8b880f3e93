// Shows every Lumora control in its states, side by side, at a chosen resolution, so that a picture of the
// screen can be looked at:  uikit-controls-gallery.exe [dpi] [seconds] [rtl]
// Each row is one control: normal, with the focus or checked, and disabled. Hover and pressed looks come
// from moving the pointer over them. Check boxes and radios follow their clicks as their owners would.
#include <windows.h>

#include "framework/MessagePump.h"
#include "resources/ResourceIds.h"
#include "uikit/CommonUI.h"
#include "uikit/DialogFrame.h"
#include "uikit/Services.h"
#include "uikit/TextDrawer.h"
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

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// A rollout that only states its value, for the headers.
class CShownRollout : public IRolloutHost
{
public:
    // Taken by value and moved, so a caller's temporary string ends up in the member without a
    // second copy.
    explicit CShownRollout(std::wstring value) : m_value(std::move(value)) {}
    // The header and the tab line both give the same text, so a header shows the value it was
    // built with wherever it asks for it.
    std::wstring HeaderText() const override { return m_value; }
    std::wstring TabLine() const override { return m_value; }
    // Reports success without making a window, which goes with RolloutWindow returning null below.
    // Code that uses this rollout must not expect a window after a true result.
    bool CreateRollout(const std::wstring&, bool, int, int, UINT) override { return true; }
    void Expand() override { ++expanded; }
    void SetRolloutPosition(int, int) override {}
    HWND RolloutWindow() const override { return nullptr; }
    // Hands out a reference to a member, so the node is valid only as long as the rollout. The
    // header holds the rollout through a unique_ptr, which ties the node to the header's life.
    CSync& RolloutNode() override { return m_node; }
    int expanded = 0;

private:
    std::wstring m_value;
    CSync m_node;
};

// Rows with ids start at a multiple of ten above this: check boxes at 2010, radios at 2020,
// sliders at 2090. No row has more than ten controls, so the ids cannot collide. The navigation
// buttons and spinners take none.
constexpr UINT kFirstId = 2000;

class CGalleryDialog : public CBorderlessDialog
{
public:
    // The direction is only kept here, because the style can be set only once there is a window
    // handle. OnInitDialog applies it.
    explicit CGalleryDialog(bool rightToLeft) : m_rightToLeft(rightToLeft) {}

protected:
    bool OnInitDialog() override
    {
        // The mirrored layout has to be on the dialog before Build runs, since child windows
        // inherit it from the parent when they are created. The new bits are combined with the
        // style already there, so the other extended styles survive.
        if (m_rightToLeft)
            SetWindowLongW(Handle(), GWL_EXSTYLE,
                           GetWindowLongW(Handle(), GWL_EXSTYLE) | WS_EX_LAYOUTRTL | WS_EX_RTLREADING);
        const bool result = CBorderlessDialog::OnInitDialog();
        // Sized to hold the grid: in unscaled units the fourth column starts at 700 and its widest
        // control ends at 880, inside the 900.
        SetFrameSize(Scaled(900), Scaled(630));
        ShowButtonBand(false);
        // SWP_NOSIZE makes the two zeros ignored and keeps the size set above. The position is in
        // plain pixels and does not grow with the resolution.
        SetWindowPos(Handle(), nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Build();
        return result;
    }

    // Draws the row names to the left of the controls. They are painted and not made as label
    // windows. The text box runs from 12 to 128 in unscaled units and so stops just short of the
    // first column at 130.
    void PaintContent(Gdiplus::Graphics& graphics) override
    {
        TextStyle style;
        style.points = 9.0f;
        style.color = Gdiplus::Color(255, 118, 118, 118);
        // The index of a name is its row number for RowY, so the order must match the rows that
        // Build lays out. A new row needs an entry here as well as its controls there.
        const wchar_t* names[] = {
            L"Push button",   L"Check box",      L"Radio",        L"Drop-down", L"Edit",
            L"Feature combo", L"Rollout header", L"Image button", L"Label",     L"More / Less, spinner",
            L"Slider"};
        for (int row = 0; row < static_cast<int>(std::size(names)); ++row)
            DrawUiText(graphics, names[row],
                       Gdiplus::RectF(static_cast<float>(Scaled(12)), static_cast<float>(RowY(row) + Scaled(6)),
                                      static_cast<float>(Scaled(116)), static_cast<float>(Scaled(20))),
                       style);
    }

    // Plays the owner's part for the check boxes and radios: a click arrives as a command, and the
    // new state is set from here.
    bool OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        const UINT id = LOWORD(wParam);
        // The high word is the notification code. Edit and combo boxes send their other notices
        // through the same message, and this test keeps those from toggling anything.
        if (HIWORD(wParam) == BN_CLICKED) {
            for (auto& box : m_checks)
                if (box.ControlId() == id)
                    box.SetChecked(!box.IsChecked());
            // The loop below sets every radio, clearing those whose id differs. Without this range
            // test, a click on any other button would clear the whole group. With four radios the
            // range is 2020 to 2023.
            if (id >= kFirstId + 20 && id < kFirstId + 20 + m_radios.size())
                for (auto& radio : m_radios)
                    radio.SetChecked(radio.ControlId() == id);
        }
        // Clicks handled above are passed on too, so the base class sees every command.
        return CBorderlessDialog::OnCommand(wParam, lParam);
    }

private:
    // The step is scaled first and then multiplied, so all rows are the same distance apart at any
    // resolution. In unscaled units row 3 starts 14 + 150 = 164 below the caption.
    static int RowY(int row) { return Metric(MetricId::CaptionHeight) + Scaled(14) + row * Scaled(50); }
    // Column 2, for example, starts at 130 + 2 * 190 = 510 in unscaled units.
    static int Column(int column) { return Scaled(130) + column * Scaled(190); }

    // Creates the controls row by row and then puts them in their states. It needs the dialog's
    // window, as each control is created as its child, and it is run once, from OnInitDialog.
    void Build()
    {
        UINT id = kFirstId;
        const int buttonWidth = Scaled(100);
        const int buttonHeight = Scaled(30);
        m_buttons[0].Create(*this, id++, L"OK", ButtonKind::Primary, {Column(0), RowY(0), buttonWidth, buttonHeight});
        m_buttons[1].Create(*this, id++, L"Cancel", ButtonKind::Secondary,
                            {Column(0) + Scaled(110), RowY(0), buttonWidth, buttonHeight});
        // This row does not keep to the columns. In unscaled units Cancel ends at 340, Apply runs
        // from 350 to 450, Browse from 460 to 560, and the icon button starts at 580.
        m_buttons[2].Create(*this, id++, L"Apply", ButtonKind::Primary,
                            {Column(1) + Scaled(30), RowY(0), buttonWidth, buttonHeight});
        m_buttons[2].EnableButton(false);
        m_buttons[3].Create(*this, id++, L"Browse", ButtonKind::Secondary,
                            {Column(1) + Scaled(140), RowY(0), buttonWidth, buttonHeight});
        m_buttons[3].EnableButton(false);
        m_iconButton.CreateWithImage(*this, id++, L"New Selection", ButtonKind::Secondary, IDB_NEW_SELECTION_ICON,
                                     {Column(2) + Scaled(70), RowY(0), Scaled(190), buttonHeight});

        // The id is set afresh for each row and not carried on, so adding a control to one row
        // does not shift the ids of the next.
        id = kFirstId + 10;
        const wchar_t* checkCaptions[] = {L"Skip blank pages", L"Detect misfeeds", L"Merge both sides",
                                          L"Remove noise"};
        for (int i = 0; i < 4; ++i)
            m_checks[i].Create(*this, id++, checkCaptions[i], {Column(i), RowY(1), Scaled(180), Scaled(28)});
        // Checked boxes are 1 and 3, disabled ones 2 and 3, which gives all four combinations of
        // the two states.
        m_checks[1].SetChecked(true);
        m_checks[3].SetChecked(true);
        EnableWindow(m_checks[2], FALSE);
        EnableWindow(m_checks[3], FALSE);

        id = kFirstId + 20;
        const wchar_t* radioCaptions[] = {L"Portrait", L"Landscape", L"Automatic", L"Unavailable"};
        for (int i = 0; i < 4; ++i)
            m_radios[i].Create(*this, id++, radioCaptions[i], i == 0, {Column(i), RowY(2), Scaled(180), Scaled(28)});
        m_radios[1].SetChecked(true);
        EnableWindow(m_radios[3], FALSE);

        id = kFirstId + 30;
        const wchar_t* sizes[] = {L"Letter (8.5 x 11 in)", L"Legal (8.5 x 14 in)", L"A4 (210 x 297 mm)",
                                  L"Business card", L"Automatic"};
        for (int i = 0; i < 3; ++i) {
            m_combos[i].Create(*this, id++, {Column(i), RowY(3), Scaled(180), Scaled(70)});
            // The second box gets no strings and no selection, to show the empty state.
            if (i != 1)
                for (const wchar_t* size : sizes)
                    m_combos[i].AddString(size);
        }
        // Selection is by index, so the strings must already be in the box. Index 2 below is the
        // A4 entry.
        m_combos[0].SetCurSel(0);
        m_combos[2].SetCurSel(2);
        EnableWindow(m_combos[2], FALSE);

        id = kFirstId + 40;
        for (int i = 0; i < 3; ++i)
            m_edits[i].Create(*this, id++, {Column(i), RowY(4), Scaled(180), Scaled(26)});
        m_edits[0].SetText(L"Scan_0001");
        m_edits[1].SetText(L"A name far too long to be seen whole in the box & more");
        m_edits[2].SetText(L"300");
        EnableWindow(m_edits[2], FALSE);

        id = kFirstId + 50;
        const int comboY = RowY(5) + Scaled(18);
        m_features[0].Create(*this, id++, L"Job Reservation", {Column(0), comboY, Scaled(180), 0});
        m_features[0].SetValueText(L"Enabled");
        // The same caption in 80 units where its neighbours have 180, so the narrow case can be
        // compared with the wide one.
        m_features[1].Create(*this, id++, L"Job Reservation", {Column(1), comboY, Scaled(80), 0});
        m_features[1].SetValueText(L"Disabled");
        m_features[2].Create(*this, id++, L"Job Reservation", {Column(2), comboY, Scaled(180), 0});
        m_features[2].SetValueText(L"Disabled");
        EnableWindow(m_features[2], FALSE);

        id = kFirstId + 60;
        const int headerY = RowY(6) + Scaled(18);
        const wchar_t* values[] = {L"Letter (8.5 x 11 in)", L"Color, 24-bit, with automatic detection", L"300 dpi"};
        const wchar_t* titles[] = {L"Page Size", L"Color Mode", L"Resolution"};
        for (int i = 0; i < 3; ++i) {
            // Ownership of the rollout passes to the header here, and the dialog keeps no pointer
            // to it.
            m_headers[i].SetRollout(std::make_unique<CShownRollout>(values[i]));
            m_headers[i].Create(*this, id++, titles[i], false, {Column(i), headerY, Scaled(180), 0});
        }
        EnableWindow(m_headers[2], FALSE);

        id = kFirstId + 70;
        // The first picture is listed again at the end so that its disabled look can be seen
        // beside its normal one.
        const UINT strips[] = {IDB_ROTATE_LEFT_BUTTON, IDB_ROTATE_RIGHT_BUTTON, IDB_COLOR_PICK_BUTTON, IDB_CLOSE_BUTTON,
                               IDB_ROTATE_LEFT_BUTTON};
        for (int i = 0; i < 5; ++i)
            m_images[i].Create(*this, id++, strips[i], false, {Column(0) + i * Scaled(60), RowY(7) - Scaled(4)});
        m_images[4].EnableButton(false);

        id = kFirstId + 80;
        m_labels[0].Create(*this, id++, L"Brightness", false,
                           {Column(0), RowY(8) + Scaled(4), Scaled(180), Scaled(18)});
        m_labels[1].Create(*this, id++, L"Scan Settings", true, {Column(1), RowY(8), Scaled(180), Scaled(24)}, 14.0f);
        m_labels[2].Create(*this, id++, L"Not available", false,
                           {Column(2), RowY(8) + Scaled(4), Scaled(180), Scaled(18)});
        // This label is grey through its text colour alone; its window stays enabled.
        m_labels[2].SetTextColour(RGB(140, 140, 140));

        const int navWidth = Metric(MetricId::NavButtonWidth);
        const int navHeight = Metric(MetricId::NavButtonHeight);
        for (int i = 0; i < 4; ++i) {
            m_navs[i].Create(*this,
                             {Column(0) + i * (navWidth + Scaled(20)), RowY(9) + Scaled(6), navWidth, navHeight});
            // Buttons 0 and 1 get look 0, buttons 2 and 3 look 2. The second of each pair is
            // disabled below, so each look is seen in both states.
            m_navs[i].ShowLook(static_cast<NavLook>(i < 2 ? 0 : 2));
        }
        m_navs[1].EnableButton(false);
        m_navs[3].EnableButton(false);

        const int spin = Scaled(40);
        m_spinners[0].Create(*this, {Column(3), RowY(9), spin, spin});
        m_spinners[1].Create(*this, {Column(3) + Scaled(60), RowY(9), spin, spin});
        // Only the first spinner is started; the second shows the control at rest.
        m_spinners[0].Start();

        id = kFirstId + 90;
        const SliderKind kinds[] = {SliderKind::Straight, SliderKind::Wedge, SliderKind::Arch, SliderKind::Straight};
        const int sliderWidth = Scaled(170);
        for (int i = 0; i < 4; ++i) {
            m_sliders[i].Create(*this, id++, kinds[i],
                                {Column(0) + i * Scaled(180), RowY(10), sliderWidth, Scaled(30)});
            m_sliders[i].SetRange(0, 100);
            // The positions come to 35, 50, 80 and 80. The arch is set apart from the formula,
            // which would give it 65, so that it stands well away from the middle, where it does
            // not lean. The range is set before the position.
            m_sliders[i].SetPos(i == 2 ? 80 : 35 + 15 * i);
        }
        EnableWindow(m_sliders[3], FALSE);
        SetFocus(m_buttons[0]);
    }

    bool m_rightToLeft;
    std::array<CLumoraButton, 4> m_buttons;
    CLumoraButton m_iconButton;
    std::array<CLumoraCheckBox, 4> m_checks;
    // The size of this array also sets the range of ids that OnCommand takes for radios.
    std::array<CLumoraRadio, 4> m_radios;
    std::array<CLumoraComboBox, 3> m_combos;
    std::array<CLumoraEdit, 3> m_edits;
    std::array<FeatureCombo, 3> m_features;
    std::array<CLumoraFeatureDlg, 3> m_headers;
    std::array<CLumoraImgButton, 5> m_images;
    std::array<CLumoraLabel, 3> m_labels;
    std::array<CLumoraNavButton, 4> m_navs;
    std::array<CLumoraSpinner, 2> m_spinners;
    std::array<CLumoraSlider, 4> m_sliders;
};

} // namespace

int main(int argc, char** argv)
{
    // Declared before the dialog, so it is destroyed after it, and GDI+ is still running while the
    // controls are torn down.
    const CGdiplusSession gdiplus;
    // Must come before the dialog is created, because the layout in Build is computed through
    // Scaled and Metric.
    SetScreenDpi(argc > 1 ? std::atoi(argv[1]) : 96);
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 5;
    // The count is tested first, so argv[3] is read only when it exists. The std::string makes
    // this a comparison of characters, not of pointers.
    CGalleryDialog gallery(argc > 3 && std::string(argv[3]) == "rtl");
    if (!gallery.Create(nullptr))
        return 1;
    ShowWindow(gallery, SW_SHOW);
    // Widened before multiplying, so a long run does not overflow an int.
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    MSG message{};
    while (GetTickCount64() < end) {
        // Sleeps until input arrives or 50 ms pass. The timeout lets the outer loop check the
        // clock when nothing happens, and the wait keeps it from spinning.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        // Empties the queue before the next wait, since the wait wakes for newly arrived input and
        // not for messages already seen and left there. Only the clock ends the outer loop.
        while (Framework::PumpWaitingMessage(message, Framework::Translation::PreTranslated) ==
               Framework::PumpResult::Handled) {
        }
    }
    return 0;
}
