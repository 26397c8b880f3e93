// The settings-bound controls on a real sample host's settings store, in a panel on the test display,
// under real mouse and keyboard input. Messages are recorded by the fixture's director, which takes the
// focus while one shows, as a modal box does.
#include <windows.h>

#include "BoundPanel.h"
#include "SampleHostServices.h"
#include "ScratchFolder.h"
#include "UserInput.h"
#include "resources/ResourceIds.h"
#include "uikit/Painting.h"
#include "uikit/Services.h"
#include "uikit/bound/TavoCheckBox.h"
#include "uikit/bound/TavoComboBox.h"
#include "uikit/bound/TavoEdit.h"
#include "uikit/bound/TavoRadioGroup.h"
#include "uikit/bound/TavoSlider.h"
#include "uikit/bound/TavoSpin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using OrvanTests::ClickClient;
using OrvanTests::PressKey;
using OrvanTests::PressWithControl;
using OrvanTests::PumpAWhile;
using OrvanTests::PumpPreTranslatedUntil;
using OrvanTests::TypeText;
using Quelto::SettingId;

constexpr ControlBounds kField{40, 60, 120, 28};
// Starts below the first field, which ends at 60 + 28 = 88, so a click into one cannot land on the
// other.
constexpr ControlBounds kOtherField{40, 140, 120, 28};

// Gives each test a new store, message recorder and open panel, so a setting changed in one test
// is not seen by the next. Controls are locals of the tests and are gone before the panel is
// destroyed.
class BoundControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The client coordinates that the tests click and read are written for 96 dpi.
        SetScreenDpi(96);
        ASSERT_TRUE(panel.Open({40, 40}, {420, 260}));
    }

    SampleHost::CSettingsStore& Store() { return services.Store(); }
    std::wstring StoredText(SettingId id)
    {
        std::wstring text;
        Store().GetString(text, id);
        return text;
    }

    // The sync after creation loads the stored value, so Text() can be compared at once. Two edits
    // made in one test share the control id 1700; the tests tell them apart by their handles.
    std::unique_ptr<CTavoEdit> MakeEdit(EditKind kind, SettingId setting, const ControlBounds& at = kField)
    {
        auto edit = std::make_unique<CTavoEdit>(&panel, kind);
        edit->Create(L"Field", panel.Handle(), setting, 1700, at);
        edit->Sync();
        return edit;
    }

    // Clicks into the field and puts the caret after its text.
    static void EnterAtEnd(CTavoEdit& edit)
    {
        ClickClient(edit.Handle(), {6, 8});
        // Keys go to whichever window has the focus, so End may be pressed only after the click
        // has been handled.
        PumpPreTranslatedUntil([&] { return GetFocus() == edit.Handle(); });
        PressKey(VK_END);
    }

    // Selects the whole text and pastes over it.
    void PasteOver(CTavoEdit& edit, const std::wstring& text)
    {
        // A failed assertion leaves just this helper; the calling test goes on.
        ASSERT_TRUE(OrvanTests::SetClipboardText(text));
        ClickClient(edit.Handle(), {6, 8});
        PumpPreTranslatedUntil([&] { return GetFocus() == edit.Handle(); });
        SendMessageW(edit.Handle(), EM_SETSEL, 0, -1);
        // The keystroke is real input and takes effect when messages are pumped, so a caller has
        // to pump before it looks at the field or the store.
        PressWithControl('V');
    }

    // Searches everything recorded so far. A test that expects the same message a second time has
    // to clear the list first.
    bool MessageShown(UINT id)
    {
        for (const OrvanTests::ShownMessage& message : services.director.messages) {
            if (message.stringId == id)
                return true;
        }
        return false;
    }

    // Members are destroyed in reverse order: the panel goes first, then the services, and GDI+
    // shuts down last, when nothing that draws with it is left.
    CGdiplusSession gdiplus;
    OrvanTests::CSampleHostServices services;
    OrvanTests::CBoundPanel panel;
};

TEST_F(BoundControlsTest, CheckBoxOfADisabledSettingIsEmptyUntilTheSettingIsEnabledAndStoresClicks)
{
    Store().SetValue(SettingId::ReservationUsePin, 1);
    CTavoCheckBox box(&panel);
    box.Create(L"Use PIN", panel.Handle(), SettingId::ReservationUsePin, 1710, kField);
    // The stored value is 1 already, but the setting counts as disabled until job reservation is
    // on, and a disabled box shows no mark.
    EXPECT_FALSE(IsWindowEnabled(box.Handle()));
    EXPECT_FALSE(box.IsChecked());

    Store().SetValue(SettingId::JobReservation, 1);
    // The box picks up the new enabled state and the stored 1 here; the test writes to the store
    // directly and then has to sync.
    box.Sync();
    EXPECT_TRUE(IsWindowEnabled(box.Handle()));
    EXPECT_TRUE(box.IsChecked());

    ClickClient(box.Handle(), {6, 12});
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return Store().GetValue(SettingId::ReservationUsePin) == 0; }));
    EXPECT_FALSE(box.IsChecked());
    // The fitted text ends with a line feed, whether or not it was shortened. 200 letters cannot
    // fit into the field's width of 120, so they are cut and get dots before the line feed.
    EXPECT_EQ(box.GetFittedText(L"Fits"), L"Fits\n");
    EXPECT_EQ(box.GetFittedText(std::wstring(200, L'w')).substr(0, 1), L"w");
    EXPECT_TRUE(box.GetFittedText(std::wstring(200, L'w')).ends_with(L"...\n"));
}

TEST_F(BoundControlsTest, ComboBoxOfADisabledSettingComesUpDisabledWithItsItems)
{
    // The time format depends on this switch. Turned off, it disables the box, but the two choices
    // are still filled in and the first is selected.
    Store().SetValue(SettingId::FileNameUseTime, 0);
    CTavoComboBox box(&panel, true);
    box.Create(L"Time format", panel.Handle(), SettingId::FileNameTimeFormat, 1720, kField);
    EXPECT_FALSE(IsWindowEnabled(box.Handle()));
    EXPECT_EQ(box.GetCount(), 2);
    EXPECT_EQ(box.GetCurSel(), 0);
}

// Turns down each change it is asked about and keeps the last question. asked starts at zero, so a
// control id in it proves that the handler was called.
class CRefusal final : public CNotifyHandler
{
public:
    bool OnNotify(int controlId, int value) override
    {
        asked = {controlId, value};
        return false;
    }
    std::pair<int, int> asked{};
};

TEST_F(BoundControlsTest, ComboBoxStoresAKeyboardPickUnlessItsHandlerRefuses)
{
    CTavoComboBox box(&panel, true);
    box.Create(L"Source", panel.Handle(), SettingId::Source, 1730, kField);
    ASSERT_EQ(box.GetCurSel(), 0);
    SetFocus(box.Handle());
    PressKey(VK_DOWN);
    // Compares with the item's value, because the store holds values and not list positions.
    const int second = box.Items()[1].value;
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return Store().GetValue(SettingId::Source) == second; }));

    CRefusal refusal;
    box.notifyHandler = &refusal;
    // The first pick has already told the panel, so the list is emptied to make the check at the
    // end speak for the refused pick.
    panel.updates.clear();
    PressKey(VK_DOWN);
    // A refused pick leaves the store as it was, so the wait watches the handler instead.
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return refusal.asked.first == 1730; }));
    EXPECT_EQ(refusal.asked.second, box.Items()[2].value);
    EXPECT_EQ(Store().GetValue(SettingId::Source), second);
    // The ancestors are told all the same.
    EXPECT_FALSE(panel.updates.empty());
}

TEST_F(BoundControlsTest, SliderPlacesItsThumbAtTheFirstReloadWhateverIsStored)
{
    // Stored before the control exists: the position must be right from Create alone, with no Sync
    // in the test.
    Store().SetValue(SettingId::ScanAreaX, 1000);
    CTavoSliderCtrl area(&panel);
    area.Create(L"Left", SliderKind::Straight, false, panel.Handle(), {}, {}, 0, SettingId::ScanAreaX, 1740,
                {40, 60, 300, 88});
    EXPECT_EQ(area.GetPos(), 1000);

    // Straighten works in tenths of the stored thousandths of a degree.
    Store().SetValue(SettingId::StraightenAngle, 12345);
    CTavoSliderCtrl angle(&panel);
    angle.Create(L"Straighten", SliderKind::Arch, true, panel.Handle(), L"-45", L"45", 0, SettingId::StraightenAngle,
                 1741, {40, 140, 300, 168});
    // 12345 thousandths become 1234 steps; the last digit is dropped.
    EXPECT_EQ(angle.GetPos(), 1234);
    EXPECT_EQ(angle.Low(), -4500);
    SetFocus(angle.Handle());
    PressKey(VK_RIGHT);
    // One key step goes from 1234 to 1235 and is stored as 1235 * 10 = 12350, so the 5 that the
    // slider could not show is lost with the first move.
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return Store().GetValue(SettingId::StraightenAngle) == 12350; }));
    EXPECT_FALSE(angle.Dragging()); // the key's end of scroll ended the drag it began
    EXPECT_EQ(Store().GetValue(SettingId::SliderDragging), 0);
}

TEST_F(BoundControlsTest, SpinStepsWholeDegreesFromTheExactAngle)
{
    Store().SetValue(SettingId::StraightenAngle, 12345);
    CTavoSpinCtrl spin(&panel);
    spin.Create(L"", panel.Handle(), SettingId::StraightenAngle, 1750, {40, 60, 14, 28});
    // The spin shows whole degrees, 12345 / 1000 = 12, but steps from the stored angle: up gives
    // 12345 + 1000 = 13345, and down returns to 12345 with the fraction intact.
    EXPECT_EQ(spin.GetPos(), 12);
    EXPECT_EQ(spin.High(), 45);
    // The control is 28 high, so its halves meet at 14: a click at 5 steps up and one at 23 steps
    // down.
    ClickClient(spin.Handle(), {7, 5});
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return Store().GetValue(SettingId::StraightenAngle) == 13345; }));
    ClickClient(spin.Handle(), {7, 23});
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return Store().GetValue(SettingId::StraightenAngle) == 12345; }));
}

TEST_F(BoundControlsTest, SpinArrowsAreDrawnFlatAndGreyWhenTheSettingIsDisabled)
{
    // Brightness is on; the first colour range waits for its dropout colour to be switched on.
    CTavoSpinCtrl spin(&panel);
    spin.Create(L"", panel.Handle(), SettingId::Brightness, 1750, {40, 60, 14, 28});
    CTavoSpinCtrl idle(&panel);
    idle.Create(L"", panel.Handle(), SettingId::DropoutFirstRange, 1751, {80, 60, 14, 28});
    const auto pixel = [](HWND window, POINT at) {
        // Paints at once, without waiting for the message loop, so that the pixel read next is up
        // to date.
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const HDC dc = GetDC(window);
        const COLORREF colour = GetPixel(dc, at.x, at.y);
        ReleaseDC(window, dc);
        return colour;
    };
    const COLORREF blue = RGB(0x01, 0x96, 0xD6);
    // The middle of each half's triangle, and the border.
    EXPECT_EQ(pixel(spin.Handle(), {7, 7}), blue);
    // Each half is 14 high, which puts the middles at 7 and 7 + 14 = 21. The white pixel at 3, 3
    // below lies beside the triangle but inside the border.
    EXPECT_EQ(pixel(spin.Handle(), {7, 21}), blue);
    EXPECT_EQ(pixel(spin.Handle(), {0, 7}), RGB(200, 200, 200));
    EXPECT_EQ(pixel(spin.Handle(), {3, 3}), RGB(255, 255, 255));
    // Grey arrows mean something just when the control is disabled, so the test stops here if it
    // is not.
    ASSERT_FALSE(IsWindowEnabled(idle.Handle()));
    EXPECT_EQ(pixel(idle.Handle(), {7, 7}), RGB(200, 200, 200));
}

TEST_F(BoundControlsTest, WhileAMessageShowsTheLostFocusCommitsNothing)
{
    auto edit = MakeEdit(EditKind::WholeNumber, SettingId::Brightness);
    PasteOver(*edit, L"12x");
    // The range message carries its text and no string id, so it is looked up as 0.
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return MessageShown(0) && !services.director.messages.empty(); }));
    // Leaves time for a second message, which the message taking the focus from the field could
    // bring on; the count below must still be one.
    PumpAWhile();
    ASSERT_EQ(services.director.messages.size(), 1u);
    EXPECT_NE(services.director.messages[0].text.find(L"between -100 and 100"), std::wstring::npos);
    EXPECT_EQ(Store().GetValue(SettingId::Brightness), 0);
    EXPECT_EQ(edit->Text(), L"0");

    // A bad folder answered at Enter: the message takes the focus while the field still holds the bad path.
    // Committing it then would check it again and say so a second time, over the first message.
    OrvanTests::CScratchFolder scratch;
    const std::wstring root = scratch.Path().wstring();
    // Stored before the field is made, so the field opens with a good path to which the bad part
    // is added.
    Store().SetString(SettingId::SaveToFolder, root);
    auto folder = MakeEdit(EditKind::Text, SettingId::SaveToFolder, kOtherField);
    services.director.messages.clear();
    EnterAtEnd(*folder);
    // NUL is a reserved device name in Windows, so no folder of that name can be made.
    TypeText(L"\\NUL");
    PressKey(VK_RETURN);
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return MessageShown(IDS_ERROR_SAVE_FOLDER_PATH); }));
    PumpAWhile();
    EXPECT_EQ(services.director.messages.size(), 1u);
    EXPECT_EQ(StoredText(SettingId::SaveToFolder), root);
    // The refused path is replaced by the stored folder in the field as well.
    EXPECT_EQ(folder->Text(), root);
}

TEST_F(BoundControlsTest, AStoreBroadcastDoesNotOverwriteWhatIsBeingTyped)
{
    auto edit = MakeEdit(EditKind::WholeNumber, SettingId::Brightness);
    // Makes the edit a follower of the panel, so it is in reach of the store change that its own
    // typing causes.
    panel.followers = {edit.get()};
    EnterAtEnd(*edit);
    TypeText(L"5");
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return Store().GetValue(SettingId::Brightness) == 5; }));
    PumpAWhile();
    // The field held 0 and the 5 went in after it. The store has the number 5, so a reload would
    // have turned the text into 5 and moved the caret under the user's hands.
    EXPECT_EQ(edit->Text(), L"05");
}

TEST_F(BoundControlsTest, LeavingAnUnchangedFieldStoresAndChecksNothing)
{
    Store().SetValue(SettingId::EdgeErase, 1);
    Store().SetValue(SettingId::EdgeEraseUnits, 1);
    Store().SetValue(SettingId::EdgeEraseTop, 250);
    auto margin = MakeEdit(EditKind::Measurement, SettingId::EdgeEraseTop);
    auto folder = MakeEdit(EditKind::Text, SettingId::SaveToFolder, kOtherField);
    // The margin is stored in thousandths of an inch and shown here in centimetres: 250 is 0.25 *
    // 2.54 = 0.635, shown as 0.63. Written back, 0.63 would give 248, so an untouched field must
    // not be stored when it is left.
    EXPECT_EQ(margin->Text(), L"0.63");
    ClickClient(margin->Handle(), {6, 8});
    ClickClient(folder->Handle(), {6, 8});
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return GetFocus() == folder->Handle(); }));
    EXPECT_EQ(Store().GetValue(SettingId::EdgeEraseTop), 250);

    // An empty folder is the user's Documents: Tab leaves it without a word.
    PressKey(VK_TAB);
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return GetFocus() != folder->Handle(); }));
    EXPECT_TRUE(services.director.messages.empty());
}

TEST_F(BoundControlsTest, RangeMessagesKeepFractionalEndsAndPageSizeFieldsKnowTheirInches)
{
    auto length = MakeEdit(EditKind::Measurement, SettingId::MisfeedLength);
    // The message comes from the paste itself: the test does not leave the field before waiting
    // for it.
    PasteOver(*length, L"99");
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return !services.director.messages.empty(); }));
    EXPECT_NE(services.director.messages[0].text.find(L"between 0.50 and 14.00"), std::wstring::npos)
        << services.director.messages[0].text;
    // The refused 99 reaches neither the store nor the field: 2000 thousandths of an inch stay and
    // show as 2.00.
    EXPECT_EQ(Store().GetValue(SettingId::MisfeedLength), 2000);
    EXPECT_EQ(length->Text(), L"2.00");

    auto width = MakeEdit(EditKind::PageSize, SettingId::CustomWidth, kOtherField);
    EXPECT_FLOAT_EQ(width->InchFloat(), 8.5f);
}

TEST_F(BoundControlsTest, FolderFieldStoresTheWholeCheckedPathAndRefusesDevices)
{
    // A stored folder longer than the field lets anyone type: shortening it still stores all of it, as
    // the check cleaned it (no trailing dots), and the check made the folder.
    OrvanTests::CScratchFolder scratch;
    const std::wstring root = scratch.Path().wstring();
    const std::wstring longFolder = root + L"\\" + std::wstring(205, L'f');
    Store().SetString(SettingId::SaveToFolder, longFolder + L"...");
    auto folder = MakeEdit(EditKind::Text, SettingId::SaveToFolder);
    auto other = MakeEdit(EditKind::Text, SettingId::BaseFileName, kOtherField);
    EnterAtEnd(*folder);
    // Removes one of the three trailing dots. That makes the field changed, so leaving it checks
    // the path, and the check takes off the other two.
    PressKey(VK_BACK);
    ClickClient(other->Handle(), {6, 8});
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return StoredText(SettingId::SaveToFolder) == longFolder; }))
        << StoredText(SettingId::SaveToFolder).size();
    // The scratch path plus 206 characters may exceed the usual path limit, which this prefix
    // lifts. It also switches off the clean-up of names, so the folder has to exist under exactly
    // this name.
    EXPECT_NE(GetFileAttributesW((L"\\\\?\\" + longFolder).c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(folder->Text(), longFolder);
    EXPECT_TRUE(services.director.messages.empty());

    Store().SetString(SettingId::SaveToFolder, root);
    // The store was changed behind the field's back, so the field has to reload before anything is
    // typed after its text.
    folder->Sync();
    EnterAtEnd(*folder);
    TypeText(L"\\NUL");
    PressKey(VK_TAB);
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return MessageShown(IDS_ERROR_SAVE_FOLDER_PATH); }));
    EXPECT_EQ(StoredText(SettingId::SaveToFolder), root);
    EXPECT_EQ(folder->Text(), root);
}

TEST_F(BoundControlsTest, ABadFolderLeavesTheDialogsEditStateAlone)
{
    // The dialog around the field began an edit that its Cancel would undo.
    Store().BeginEdit();
    Store().SetValue(SettingId::Brightness, 5);
    auto folder = MakeEdit(EditKind::Text, SettingId::SaveToFolder);
    EnterAtEnd(*folder);
    // Relies on there being no drive Q: on the machine, so the folder can be neither found nor
    // made.
    TypeText(L"Q:\\missing\\deeper");
    PressKey(VK_TAB);
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return MessageShown(IDS_ERROR_SAVE_FOLDER_PATH); }));
    PumpAWhile();
    EXPECT_EQ(folder->Text(), L"");
    EXPECT_EQ(StoredText(SettingId::SaveToFolder), L"");
    Store().CancelEdit();
    // Back from 5 to its value before BeginEdit, which shows that the outer edit was still open
    // after the refusal.
    EXPECT_EQ(Store().GetValue(SettingId::Brightness), 0);
}

TEST_F(BoundControlsTest, APinIsFourDigitsTypedOrPasted)
{
    auto pin = MakeEdit(EditKind::Code, SettingId::ReservationPin);
    auto other = MakeEdit(EditKind::Text, SettingId::BaseFileName, kOtherField);
    ASSERT_EQ(pin->Text(), L"7395");
    // A paste puts the letter into the field unchanged, so it is found when the field is left: the
    // message appears and the old PIN stays stored.
    PasteOver(*pin, L"12a4");
    ClickClient(other->Handle(), {6, 8});
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return MessageShown(IDS_ERROR_PIN_FOUR_DIGITS); }));
    EXPECT_EQ(StoredText(SettingId::ReservationPin), L"7395");

    // The refusal above is still on record and would spoil the check for no messages at the end.
    services.director.messages.clear();
    ClickClient(pin->Handle(), {6, 8});
    PumpPreTranslatedUntil([&] { return GetFocus() == pin->Handle(); });
    SendMessageW(pin->Handle(), EM_SETSEL, 0, -1);
    TypeText(L"12a4");
    // Typed key by key, the same characters end up as four digits: the letter leaves a 0 in its
    // place, so the field can be left without a message.
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return pin->Text() == L"1204"; })) << pin->Text();
    ClickClient(other->Handle(), {6, 8});
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return StoredText(SettingId::ReservationPin) == L"1204"; }));
    EXPECT_TRUE(services.director.messages.empty());
}

TEST_F(BoundControlsTest, TypedTextIsStoredAndForbiddenFileNameCharactersAreRefused)
{
    auto name = MakeEdit(EditKind::Text, SettingId::BaseFileName);
    PasteOver(*name, L"Report");
    // The name is stored while the field still has the focus; the test does not leave it.
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return StoredText(SettingId::BaseFileName) == L"Report"; }))
        << StoredText(SettingId::BaseFileName);
    // Goes in after the pasted text, since the field keeps the focus. The refusal takes the colon
    // out and leaves the name as stored.
    TypeText(L":");
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return MessageShown(IDS_ERROR_FILENAME_CHARACTERS); }));
    EXPECT_EQ(StoredText(SettingId::BaseFileName), L"Report");
    EXPECT_EQ(name->Text(), L"Report");
}

TEST_F(BoundControlsTest, RadioGroupKeepsItsMarkWhileTheSettingIsDisabledAndStoresEveryClick)
{
    // The time format counts only while the file name takes the time.
    Store().SetValue(SettingId::FileNameUseTime, 1);
    Store().SetValue(SettingId::FileNameTimeFormat, 0);
    CTavoRadioGroup group(&panel);
    std::vector<std::unique_ptr<CTavoRadio>> buttons;
    ControlBounds at{40, 60, 200, 24};
    for (const Quelto::Choice& choice : Store().GetChoices(SettingId::FileNameTimeFormat)) {
        auto radio = std::make_unique<CTavoRadio>(group, choice.value);
        // The button's position in the list gives its id, 1760 and 1761, and the flag is true for
        // the first button alone, as the list is still empty then.
        ASSERT_TRUE(
            radio->Create(panel.Handle(), 1760 + static_cast<UINT>(buttons.size()), choice.text, buttons.empty(), at));
        buttons.push_back(std::move(radio));
        at.y += 25;
    }
    ASSERT_EQ(buttons.size(), 2u);
    // Hands the buttons over to the group. The local list must not be used from here on, so the
    // rest of the test goes through group.Buttons().
    group.Create(L"Time", SettingId::FileNameTimeFormat, std::move(buttons), panel.Handle(), {40, 60, 200, 50});
    // Asks the window itself for its mark, independent of what the group believes is selected.
    const auto checked = [&](int index) {
        return SendMessageW(group.Buttons()[index]->Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
    };
    EXPECT_EQ(group.Selected(), 0);
    EXPECT_TRUE(checked(0));

    // Disabled, the buttons follow the enabled state but not the stored value.
    Store().SetValue(SettingId::FileNameUseTime, 0);
    // Stored while the setting is disabled: the mark stays on the first button through the next
    // sync and moves to the second once the setting is enabled again.
    Store().SetValue(SettingId::FileNameTimeFormat, 1);
    group.Sync();
    EXPECT_FALSE(IsWindowEnabled(group.Buttons()[1]->Handle()));
    EXPECT_TRUE(checked(0));
    EXPECT_FALSE(checked(1));

    Store().SetValue(SettingId::FileNameUseTime, 1);
    group.Sync();
    EXPECT_TRUE(IsWindowEnabled(group.Buttons()[1]->Handle()));
    EXPECT_FALSE(checked(0));
    EXPECT_TRUE(checked(1));
    // Only the checked button is a tab stop, so Tab enters the group at its mark.
    EXPECT_EQ(GetWindowLongW(group.Buttons()[0]->Handle(), GWL_STYLE) & WS_TABSTOP, 0);
    EXPECT_NE(GetWindowLongW(group.Buttons()[1]->Handle(), GWL_STYLE) & WS_TABSTOP, 0);

    // A click on the button that is checked already stores its value again and tells the panel again.
    panel.updates.clear();
    ClickClient(group.Buttons()[1]->Handle(), {8, 12});
    // The stored value is 1 before and after the click, so the panel's record is the sign that the
    // click was handled.
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return !panel.updates.empty(); }));
    EXPECT_EQ(panel.updates.front(), static_cast<int>(SettingId::FileNameTimeFormat));
    EXPECT_EQ(Store().GetValue(SettingId::FileNameTimeFormat), 1);
}

TEST_F(BoundControlsTest, SliderStoresEveryThumbMoveAndClipsItsStepsAtTheEnds)
{
    // Straighten reports its drags; its range is -4500 to 4500 tenths, a page step 1800.
    Store().SetValue(SettingId::StraightenAngle, 0);
    CTavoSliderCtrl angle(&panel);
    angle.Create(L"Straighten", SliderKind::Arch, true, panel.Handle(), L"-45", L"45", 0, SettingId::StraightenAngle,
                 1741, {40, 60, 300, 88});
    struct Move
    {
        UINT code;
        // Read for the two thumb codes; the other rows leave it at 0.
        int position;
        int stored;    // thousandths of a degree
        bool dragging; // after the move
    };
    // The rows run in order, each from where the last one ended. Pages go 0, 1800, 3600, then 5400
    // is clipped to 4500. A line right stays there and a line left gives 4499, stored as 44990.
    // From -4000 a page left would reach -5800 and is clipped to -4500. Thumb positions 1 and 0
    // change nothing and leave the drag on; 200 moves the thumb and ends it. The end of scroll
    // closes the drag that the jump to the right end began.
    const Move moves[] = {
        {SB_PAGERIGHT, 0, 18000, true},       {SB_PAGERIGHT, 0, 36000, true},      {SB_PAGERIGHT, 0, 45000, true},
        {SB_LINERIGHT, 0, 45000, true},       {SB_LINELEFT, 0, 44990, true},       {SB_THUMBTRACK, -4000, -40000, true},
        {SB_PAGELEFT, 0, -45000, true},       {SB_THUMBPOSITION, 1, -45000, true}, {SB_THUMBPOSITION, 0, -45000, true},
        {SB_THUMBPOSITION, 200, 2000, false}, {SB_RIGHT, 0, 45000, true},          {SB_ENDSCROLL, 0, 45000, false},
        {SB_LEFT, 0, -45000, true},
    };
    for (const Move& move : moves) {
        // Sent to the panel with the slider's handle, the way a trackbar notifies its parent, and
        // handled before the call returns, so no pumping is needed. The position travels in 16
        // bits: -4000 goes out as 61536 and has to be read back as a signed value.
        SendMessageW(panel.Handle(), WM_HSCROLL, MAKEWPARAM(move.code, static_cast<WORD>(move.position)),
                     reinterpret_cast<LPARAM>(angle.Handle()));
        EXPECT_EQ(Store().GetValue(SettingId::StraightenAngle), move.stored) << move.code << " " << move.position;
        EXPECT_EQ(angle.Dragging(), move.dragging) << move.code << " " << move.position;
        EXPECT_EQ(Store().GetValue(SettingId::SliderDragging), move.dragging ? 1 : 0) << move.code;
        // The thumb follows the clipped value: 44990 thousandths put it at 4499.
        EXPECT_EQ(angle.GetPos(), move.stored / 10) << move.code;
    }
}

} // namespace
