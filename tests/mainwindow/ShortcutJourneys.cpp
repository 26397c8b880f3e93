// The Scan Shortcuts area on the home screen: a shortcut's life from New to Delete, the limit of a hundred,
// and the job reservation dialog with its PIN.
#include "Journey.h"
#include "mainwindow/shortcuts/ReserveJobDlg.h"
#include "mainwindow/shortcuts/ShortcutArea.h"
#include "mainwindow/shortcuts/ShortcutListBox.h"
#include "mainwindow/shortcuts/ShortcutNameDlg.h"

#include <OrvanScanUI/Shortcuts.h>

#include <optional>

namespace Journeys {
namespace {

// The home screen's Auto Orient check box, a setting of the current shortcut.
constexpr UINT kAutoOrientCheck = 2128;

// The user's own shortcuts from the list on the home screen: New asks for the name, the list's menu renames
// and moves it, a row's Undo takes back a change of its settings, and the Delete key deletes it after asking.
TEST_F(MainWindowJourney, AShortcutIsCreatedRenamedMovedUndoneAndDeleted)
{
    auto& session = Open();
    auto& shortcuts = session.host.Shortcuts();
    const int count = shortcuts.GetCount();
    const auto named = [&](const std::wstring& name) {
        for (int i = 0; i < shortcuts.GetCount(); ++i) {
            Quelto::CShortcutSettings record;
            shortcuts.GetShortcut(record, i);
            if (record.DisplayName() == std::wstring_view(name))
                return std::optional<Quelto::CShortcutSettings>(record);
        }
        return std::optional<Quelto::CShortcutSettings>();
    };
    std::optional<Quelto::CShortcutSettings> moved;
    bool deleted = false;
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(user.WaitFor([&] { return user.Usable(CWindowUser::kScan); }));
        const HWND list = user.PanelControl(kShortcutListId);
        ASSERT_NE(list, nullptr);
        const auto item = [&](int index) {
            RECT rect{};
            SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
            POINT middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
            ClientToScreen(list, &middle);
            return middle;
        };
        const auto nameDialog = [&] { return user.WaitFor([&] { return user.DialogWith(kShortcutNameEditId); }); };
        const auto currentName = [&] { return user.OnUi([&] { return shortcuts.GetCurrentName(); }); };

        CWindowUser::ClickWindow(user.PanelControl(kNewShortcutButtonId));
        ASSERT_TRUE(nameDialog());
        OrvanTests::TypeText(L"  Receipts  ");
        CWindowUser::Press(VK_RETURN);
        ASSERT_TRUE(user.WaitFor([&] { return currentName() == L"Receipts"; }));

        // The new shortcut heads the list. Its menu: Restore, Rename, ...; the second Down lights Rename.
        ASSERT_TRUE(OpenMenuAt(user, item(0)));
        CWindowUser::Press(VK_DOWN);
        CWindowUser::Press(VK_DOWN);
        CWindowUser::Press(VK_RETURN);
        ASSERT_TRUE(nameDialog());
        Retype(L"Invoices");
        CWindowUser::Press(VK_RETURN);
        ASSERT_TRUE(user.WaitFor([&] { return currentName() == L"Invoices"; }));

        // Move Down, the menu's last item.
        ASSERT_TRUE(OpenMenuAt(user, item(0)));
        CWindowUser::Press(VK_UP);
        CWindowUser::Press(VK_RETURN);
        ASSERT_TRUE(user.WaitFor(
            [&] { return user.OnUi([&] { return named(L"Invoices") && named(L"Invoices")->position == 1; }); }));
        moved = user.OnUi([&] { return named(L"Invoices"); });

        // A change of its settings gives its row a Save and an Undo button; Undo takes the change back.
        const HWND autoOrient = user.PanelControl(kAutoOrientCheck);
        ASSERT_NE(autoOrient, nullptr);
        const int orientBefore = user.OnUi([&] { return session.host.Settings().GetValue(S::AutoOrient); });
        CWindowUser::ClickWindow(autoOrient);
        HWND undo = nullptr;
        ASSERT_TRUE(user.WaitFor([&] {
            return user.OnUi([&] {
                for (HWND child = GetWindow(list, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                    if (CWindowUser::TextOf(child) == L"Invoices_Undo" && IsWindowVisible(child))
                        undo = child;
                // The item's painter puts the buttons in place.
                RECT placed{};
                GetWindowRect(undo, &placed);
                RECT shown{};
                GetWindowRect(list, &shown);
                if (IsRectEmpty(&placed) || !IntersectRect(&placed, &placed, &shown))
                    return false;
                return undo != nullptr && shortcuts.IsModified(shortcuts.GetCurrentIndex());
            });
        }));
        CWindowUser::ClickWindow(undo);
        ASSERT_TRUE(user.WaitFor([&] {
            return user.OnUi([&] {
                return !shortcuts.IsModified(shortcuts.GetCurrentIndex()) &&
                       session.host.Settings().GetValue(S::AutoOrient) == orientBefore;
            });
        }));

        CWindowUser::ClickAt(item(1));
        ASSERT_TRUE(user.WaitFor(
            [&] { return currentName() == L"Invoices" && user.OnUi([&] { return GetFocus(); }) == list; }));
        CWindowUser::Press(VK_DELETE);
        ASSERT_TRUE(user.Answer(L"delete the selected Scan Shortcut", IDOK));
        deleted = user.WaitFor([&] { return user.OnUi([&] { return shortcuts.GetCount() == count; }); });
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        EXPECT_TRUE(user.WindowClosed());
    });
    ASSERT_TRUE(moved.has_value());
    EXPECT_NE(moved->userDefined, 0);
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(named(L"Invoices"));
    EXPECT_FALSE(named(L"Receipts"));
}

// The list holds at most a hundred shortcuts: one more is refused with the limit's message.
TEST_F(MainWindowJourney, AHundredShortcutsAreTheLimit)
{
    auto& session = Open();
    auto& shortcuts = session.host.Shortcuts();
    while (shortcuts.GetCount() < Quelto::kMaxShortcuts) {
        Quelto::CShortcutSettings record;
        shortcuts.GetShortcut(record, 0);
        record.SetDisplayName(L"Task " + std::to_wstring(shortcuts.GetCount()));
        ASSERT_EQ(shortcuts.AddShortcut(record), S_OK);
    }
    std::wstring message;
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(user.WaitFor([&] { return user.Usable(CWindowUser::kScan); }));
        CWindowUser::ClickWindow(user.PanelControl(kNewShortcutButtonId));
        ASSERT_TRUE(user.WaitFor([&] { return user.DialogWith(kShortcutNameEditId); }));
        OrvanTests::TypeText(L"One too many");
        CWindowUser::Press(VK_RETURN);
        ASSERT_TRUE(user.Answer(L"maximum of 100 Scan Shortcuts", IDOK));
        message = user.lastMessage;
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(shortcuts.GetCount(), Quelto::kMaxShortcuts);
}

// Job Reservation from the Scan Shortcuts area: OK checks the typed PIN before it keeps anything, and a
// good one is stored; Esc puts every value back and stores no typed PIN.
TEST_F(MainWindowJourney, JobReservationKeepsAGoodPinOnOkAndNothingOnEsc)
{
    auto& session = Open();
    auto& settings = session.host.Settings();
    const int hideBefore = settings.GetValue(S::ReservationHidePin);
    const auto pin = [&] {
        std::wstring text;
        settings.GetString(text, S::ReservationPin);
        return text;
    };
    std::wstring pinAfterOk;
    Run([&](CWindowUser& user) {
        ASSERT_TRUE(user.WaitFor([&] { return user.Usable(CWindowUser::kScan); }));
        const HWND row = user.PanelControl(kJobReservationRowId);
        ASSERT_NE(row, nullptr);
        HWND dialog = nullptr;
        const auto open = [&] {
            // The row is looked up at each click: the area may have made it again since.
            return user.ClickAndSee([&] { return user.PanelControl(kJobReservationRowId); },
                                    [&] { return (dialog = user.DialogWith(kReservePinId)) != nullptr; });
        };
        const auto setting = [&](S id) { return user.OnUi([&] { return settings.GetValue(id); }); };
        const auto typePin = [&](std::wstring_view text) {
            CWindowUser::ClickWindow(GetDlgItem(dialog, kReservePinId));
            ASSERT_TRUE(user.WaitFor(
                [&] { return user.OnUi([&] { return GetFocus(); }) == GetDlgItem(dialog, kReservePinId); }));
            Retype(text);
        };

        ASSERT_TRUE(open());
        CWindowUser::ClickWindow(GetDlgItem(dialog, kReserveEnableId));
        ASSERT_TRUE(user.WaitFor([&] { return setting(S::JobReservation) == 1; }));
        CWindowUser::ClickWindow(GetDlgItem(dialog, kReserveUsePinId));
        ASSERT_TRUE(user.WaitFor([&] { return setting(S::ReservationUsePin) == 1; }));
        typePin(L"12");
        CWindowUser::Press(VK_RETURN);
        ASSERT_TRUE(user.Answer(L"four digit", IDOK));
        ASSERT_TRUE(user.WaitFor([&] { return user.DialogWith(kReservePinId) == dialog; }));
        typePin(L"4321");
        CWindowUser::Press(VK_RETURN);
        ASSERT_TRUE(user.WaitFor([&] { return !IsWindow(dialog); }));
        pinAfterOk = user.OnUi(pin);

        ASSERT_TRUE(open());
        CWindowUser::ClickWindow(GetDlgItem(dialog, kReserveHideId));
        ASSERT_TRUE(user.WaitFor([&] { return setting(S::ReservationHidePin) != hideBefore; }));
        typePin(L"5555");
        CWindowUser::Press(VK_ESCAPE);
        ASSERT_TRUE(user.WaitFor([&] { return !IsWindow(dialog); }));
        ASSERT_TRUE(user.Click(CWindowUser::kExit));
        EXPECT_TRUE(user.WindowClosed());
    });
    EXPECT_EQ(pinAfterOk, L"4321");
    EXPECT_EQ(pin(), L"4321");
    EXPECT_EQ(settings.GetValue(S::JobReservation), 1);
    EXPECT_EQ(settings.GetValue(S::ReservationUsePin), 1);
    EXPECT_EQ(settings.GetValue(S::ReservationHidePin), hideBefore);
}

} // namespace
} // namespace Journeys
