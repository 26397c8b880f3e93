// The factories on a real sample host's settings store, in a panel on the test display, driven by real
// mouse and keyboard input.
#include <windows.h>

#include "BoundPanel.h"
#include "SampleHostServices.h"
#include "UserInput.h"
#include "resources/ResourceIds.h"
#include "settings/ControlFactories.h"
#include "uikit/Painting.h"
#include "uikit/Services.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using OrvanTests::ClickClient;
using OrvanTests::PressKey;
using OrvanTests::PumpPreTranslatedUntil;
using OrvanTests::TypeText;
using Quelto::SettingId;

constexpr POINT kPanelAt{40, 40};
constexpr SIZE kPanelSize{520, 420};

// A child's rectangle in its parent's client coordinates.
RECT ClientRectIn(HWND child, HWND parent)
{
    // GetWindowRect answers in screen coordinates. Mapping from nullptr (the screen) to the parent
    // turns both corners at once, because a RECT is laid out as two POINTs, hence the count of 2.
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

class ControlFactoriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests spell out pixel distances for 96 dpi, so the scale is set before the panel or
        // a control is made.
        SetScreenDpi(96);
        ASSERT_TRUE(panel.Open(kPanelAt, kPanelSize));
    }

    // Reads the store afresh at each call, so a wait condition built on it sees the change as soon
    // as it is stored.
    int Stored(SettingId id) { return services.Store().GetValue(id); }

    // Members are destroyed in reverse order: the panel goes first, while the services and the
    // GDI+ session are still there.
    CGdiplusSession gdiplus;
    OrvanTests::CSampleHostServices services;
    OrvanTests::CBoundPanel panel;
};

TEST_F(ControlFactoriesTest, SliderEditAndSpinKeepOneSettingInStepUnderRealInput)
{
    const Placement place{LayoutKind::RolloutBody, 0, 1, 0};
    auto slider = CreateBoundSlider(&panel, L"Brightness", IDB_BRIGHTNESS_ICONS, SettingId::Brightness, 1300, place);
    // The slider hands out its companions in a fixed order, the edit first and the spin second.
    // The casts below are to references, so a companion of another type throws and fails the test.
    ASSERT_EQ(slider->Companions().size(), 2u);
    auto& edit = dynamic_cast<CTavoEdit&>(*slider->Companions()[0]);
    auto& spin = dynamic_cast<CTavoSpinCtrl&>(*slider->Companions()[1]);
    // The panel gets a raw pointer and the painter a captured reference, so both are good only
    // while this local slider lives.
    panel.followers = {slider.get()};
    panel.painters = {[&](Gdiplus::Graphics& g) { slider->DrawCaption(g); }};
    InvalidateRect(panel.Handle(), nullptr, TRUE);

    // The row is 282 wide at 96 dpi: the slider (icons included) to x + 232, the field from x + 242, the spin
    // 14 wide at the row's end; the ids follow the slider's.
    const LayoutRect row = GetControlLayout(place);
    EXPECT_EQ(slider->WholeArea().left, row.x);
    EXPECT_EQ(slider->WholeArea().right, row.x + 232);
    const RECT field = ClientRectIn(edit.Handle(), panel.Handle());
    EXPECT_EQ(field.left, row.x + 242);
    EXPECT_EQ(field.right, row.x + 282);
    const RECT arrows = ClientRectIn(spin.Handle(), panel.Handle());
    EXPECT_EQ(arrows.left, row.x + 282);
    EXPECT_LE(arrows.right - arrows.left, 16); // half the row's height, or the arrows' least width
    EXPECT_EQ(arrows.bottom - arrows.top, 28);
    EXPECT_EQ(GetDlgCtrlID(edit.Handle()), 1301);
    EXPECT_EQ(GetDlgCtrlID(spin.Handle()), 1302);

    // True only when all four agree: the store, the slider's position, the field's text and the
    // spin's position. Waiting on it therefore also catches a change that reached the store but
    // not one of the controls.
    const auto inStep = [&](int value) {
        return Stored(SettingId::Brightness) == value && slider->GetPos() == value &&
               edit.Text() == std::to_wstring(value) && spin.GetPos() == value;
    };
    ASSERT_TRUE(inStep(0));

    // A click on the channel right of the thumb moves a page (a fifth of -100..100).
    RECT channel{};
    SendMessageW(slider->Handle(), TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    // At 0 the thumb stands in the middle of -100..100, so a point 6 pixels short of the channel's
    // right end lies to the right of it. One page is 200 / 5 = 40, which takes the value from 0 to
    // 40.
    ClickClient(slider->Handle(), {channel.right - 6, (channel.top + channel.bottom) / 2});
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return inStep(40); })) << Stored(SettingId::Brightness);

    // The keyboard moves it by one.
    PressKey(VK_LEFT);
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return inStep(39); })) << Stored(SettingId::Brightness);

    // Typing in the field stores at each keystroke; slider and spin follow.
    ClickClient(edit.Handle(), {4, 6});
    // The field holds "39" here. End puts the caret behind it and two Backspaces empty it, so the
    // typed text makes up the whole value and is not added to the old digits.
    PressKey(VK_END);
    PressKey(VK_BACK);
    PressKey(VK_BACK);
    TypeText(L"-25");
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return inStep(-25); })) << Stored(SettingId::Brightness);

    // A click on the spin's upper arrow steps up.
    ClickClient(spin.Handle(), {7, 5});
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return inStep(-24); })) << Stored(SettingId::Brightness);
    // Typing passed through an empty field and a lone "-" on the way to -25. No message may have
    // been raised for these half-typed states.
    EXPECT_TRUE(services.director.messages.empty());
    // The panel must also have been told of the setting, besides the controls being in step.
    EXPECT_NE(std::find(panel.updates.begin(), panel.updates.end(), static_cast<int>(SettingId::Brightness)),
              panel.updates.end());
}

TEST_F(ControlFactoriesTest, RadioGroupStacksItsChoicesAndStoresThePick)
{
    const Placement place{LayoutKind::RolloutBody, 0, 0, 0};
    auto group = CreateBoundRadioGroup(&panel, L"Color Mode", SettingId::ColorMode, 1400, place);
    const LayoutRect r = GetControlLayout(place);
    ASSERT_EQ(group->Buttons().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const HWND radio = group->Buttons()[i]->Handle();
        // With a step of 25 pixels the three buttons stand 5, 30 and 55 pixels below the top of
        // the row.
        EXPECT_EQ(ClientRectIn(radio, panel.Handle()).top, r.y + 5 + 25 * i);
        EXPECT_EQ(GetDlgCtrlID(radio), 1400 + i);
        // Only the first button carries WS_GROUP. Windows moves the arrow keys within a group, so
        // a second button with that style would cut the choices apart.
        EXPECT_EQ((GetWindowLongW(radio, GWL_STYLE) & WS_GROUP) != 0, i == 0);
    }
    EXPECT_EQ(group->Selected(), group->IndexOfValue(Stored(SettingId::ColorMode)));

    // The store holds the button's value and not its index, so the expected number is read from
    // the button, while Selected() below is compared with the index.
    const int second = group->Buttons()[1]->Value();
    ClickClient(group->Buttons()[1]->Handle(), {8, 12});
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return Stored(SettingId::ColorMode) == second; }));
    EXPECT_EQ(group->Selected(), 1);
    EXPECT_EQ(SendMessageW(group->Buttons()[1]->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);

    // Moving onto the next button with an arrow key picks it.
    const int third = group->Buttons()[2]->Value();
    // The click above left the focus on the second button, and the arrow key starts from there.
    PressKey(VK_DOWN);
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return Stored(SettingId::ColorMode) == third; }));
}

TEST_F(ControlFactoriesTest, FileNameRowsBindThePartThatTheirBoxSwitches)
{
    const Placement place{LayoutKind::RolloutBody, 0, 2, 0};
    auto time = CreateCheckedComboBox(&panel, L"Time:", SettingId::FileNameUseTime, 1500, place);
    ASSERT_EQ(time->Companions().size(), 1u);
    auto& format = dynamic_cast<CTavoComboBox&>(*time->Companions()[0]);
    // The caller names only the check box's setting. The factory finds the format setting that
    // belongs to it.
    EXPECT_EQ(format.Setting(), SettingId::FileNameTimeFormat);
    EXPECT_EQ(format.CaptionLabel(), nullptr);
    // The format box stands half a row under its check box. With the pitch of 56 at 96 dpi that is
    // 28 pixels.
    EXPECT_EQ(ClientRectIn(format.Handle(), panel.Handle()).top,
              GetControlLayout({LayoutKind::RolloutBody, 0, 2.5, 0}).y);
    EXPECT_TRUE(IsWindowEnabled(format.Handle()));

    // Switching the part off disables its format at once.
    ClickClient(time->Handle(), {6, 12});
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return !IsWindowEnabled(format.Handle()); }));
    EXPECT_EQ(Stored(SettingId::FileNameUseTime), 0);

    auto other =
        CreateCheckedEdit(&panel, L"Other", SettingId::SaveLocalCopy, 1510, {LayoutKind::RolloutBody, 0, 4, 0});
    // A check box setting with no text setting of its own gives an edit bound to setting 0,
    // whereas FileNameUseBase below leads to BaseFileName.
    EXPECT_EQ(dynamic_cast<CTavoEdit&>(*other->Companions()[0]).Setting(), static_cast<SettingId>(0));
    auto base =
        CreateCheckedEdit(&panel, L"Base Name:", SettingId::FileNameUseBase, 1520, {LayoutKind::RolloutBody, 0, 5, 0});
    EXPECT_EQ(dynamic_cast<CTavoEdit&>(*base->Companions()[0]).Setting(), SettingId::BaseFileName);
}

TEST_F(ControlFactoriesTest, EditsGetTheirKindBeforeTheirWindowAndANullParentStillMakesTheObjects)
{
    auto width = CreateBoundEdit(&panel, EditKind::PageSize, L"Width", SettingId::CustomWidth, 1600,
                                 {LayoutKind::PageSizeDialog, 0, 1, 0});
    // The page-size kind shows two decimals. The text is already right when the factory returns,
    // with no message pumped in between.
    EXPECT_EQ(width->Text(), L"8.50");
    auto margin =
        CreateBoundNumberEdit(&panel, L"Top", SettingId::EdgeEraseTop, 1610, {LayoutKind::RolloutBody, 0, 3, 0});
    EXPECT_EQ(margin->Kind(), EditKind::Measurement);
    EXPECT_EQ(margin->Text(), L"0.00");
    // The limit is asked of the window itself, which shows that the kind chosen by the factory
    // reached the control. "0.00" takes four of the five characters.
    EXPECT_EQ(SendMessageW(margin->Handle(), EM_GETLIMITTEXT, 0, 0), 5);

    // Without a parent the object still exists and knows its setting, but it hangs under no node.
    auto orphan = CreateBoundCheckBox(nullptr, L"Orphan", SettingId::ReduceMoire, 1620, {});
    EXPECT_EQ(orphan->ParentNode(), nullptr);
    EXPECT_EQ(orphan->Setting(), SettingId::ReduceMoire);
}

} // namespace
