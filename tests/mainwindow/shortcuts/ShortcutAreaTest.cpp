// The Scan Shortcuts area and its two dialogs on a real sample host's shortcut manager and settings store,
// in a window on the test display, driven by real mouse and keyboard input. Modal dialogs and menus are
// driven from a thread timer, which their own message loops dispatch.
#include <windows.h>

#include "BoundPanel.h"
#include "SampleHostServices.h"
#include "UserInput.h"
#include "mainwindow/shortcuts/ReserveJobDlg.h"
#include "mainwindow/shortcuts/ShortcutArea.h"
#include "mainwindow/shortcuts/ShortcutNameDlg.h"
#include "mainwindow/shortcuts/ShortcutRecords.h"
#include "resources/ResourceIds.h"
#include "uikit/Painting.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Shortcuts.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

namespace {

using OrvanTests::ClickClient;
using OrvanTests::PressKey;
using OrvanTests::PumpPreTranslatedUntil;
using OrvanTests::TypeText;
using Quelto::CShortcutSettings;
using Quelto::Notice;
using Quelto::SettingId;

// The panel is opened at this size and the area is given the same one, so the area fills the
// panel; SetUp fixes the screen at 96 dpi first.
constexpr SIZE kAreaSize{330, 600};

// Steps that run one after the other from a thread timer, each when its condition holds: what a user does
// inside a modal dialog or menu, which runs its own loop.
class CScript
{
public:
    // The condition is polled on every tick while the step stands first in the queue; the action
    // runs once, on the first tick that finds it true.
    struct Step
    {
        std::function<bool()> ready;
        std::function<void()> act;
    };

    // A thread timer's callback gets no context pointer, so Tick finds its script through this
    // static. Keep one script alive at a time: a second would take the ticks over, and the end of
    // either clears the pointer.
    CScript() { s_current = this; }
    ~CScript()
    {
        if (m_timer != 0)
            KillTimer(nullptr, m_timer);
        s_current = nullptr;
    }

    // Queues a step and starts the timer with the first one. Queue the steps before opening the
    // dialog or menu, because a modal loop keeps the test's own code from going on until it ends.
    CScript& When(std::function<bool()> ready, std::function<void()> act)
    {
        m_steps.push_back({std::move(ready), std::move(act)});
        // With no window the system ignores the id passed in and returns a new one, which
        // KillTimer needs later.
        if (m_timer == 0)
            m_timer = SetTimer(nullptr, 0, 30, &CScript::Tick);
        return *this;
    }
    // The last step leaves the queue before its action runs, and the keys it sends are handled
    // later still. A test that needs their effect must wait for that as well.
    bool Done() const { return m_steps.empty(); }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        CScript* script = s_current;
        // A tick may find no script, nothing queued, or an action still under way. The last
        // happens when an action pumps messages: without the flag the next step would start inside
        // it.
        if (script == nullptr || script->m_steps.empty() || script->m_running)
            return;
        if (!script->m_steps.front().ready())
            return;
        script->m_running = true;
        // The step is moved out and taken off the queue before it acts, so its function lives on
        // the stack while it runs and the action may queue further steps.
        Step step = std::move(script->m_steps.front());
        script->m_steps.pop_front();
        step.act();
        script->m_running = false;
    }

    static inline CScript* s_current = nullptr;
    std::deque<Step> m_steps;
    UINT_PTR m_timer = 0;
    bool m_running = false;
};

// The active window when it holds a control of this id: an open dialog of ours.
HWND ActiveDialogWith(UINT controlId)
{
    // GetActiveWindow knows the windows of the calling thread alone, so another program's window
    // in front gives null here, not a wrong match.
    const HWND active = GetActiveWindow();
    return active != nullptr && GetDlgItem(active, static_cast<int>(controlId)) != nullptr ? active : nullptr;
}

bool NameDialogOpen()
{
    return ActiveDialogWith(kShortcutNameEditId) != nullptr;
}

bool ReserveDialogOpen()
{
    return ActiveDialogWith(kReservePinId) != nullptr;
}

// Replaces the focused edit's text by typing.
void Retype(const std::wstring& text)
{
    // End, then Home with Shift held, selects the whole line whatever the caret's place. Shift is
    // let go before Delete, since Shift+Delete would cut to the clipboard.
    PressKey(VK_END);
    OrvanTests::Key(VK_SHIFT, false);
    PressKey(VK_HOME);
    OrvanTests::Key(VK_SHIFT, true);
    PressKey(VK_DELETE);
    TypeText(text);
}

RECT ClientRectIn(HWND child, HWND parent)
{
    RECT rect{};
    GetWindowRect(child, &rect);
    // Passing both corners as two points lets the system treat them as a rectangle, and swap left
    // and right where one window is mirrored. With the same window as child and parent this gives
    // its rectangle in its own client coordinates.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

POINT Centre(const RECT& rect)
{
    // Halves are cut off: {10, 4, 31, 24} gives (20, 14).
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Each test gets its own host services, panel and area. Real input takes effect only while
// messages are pumped, so tests act first and then wait with PumpPreTranslatedUntil for the
// result.
class ShortcutAreaTest : public ::testing::Test
{
protected:
    explicit ShortcutAreaTest(DWORD panelExStyle = 0) : panel(panelExStyle) {}

    void SetUp() override
    {
        SetScreenDpi(96);
        // A fatal failure in SetUp makes the test framework skip the test's body, so the tests can
        // count on an open panel and a created area.
        ASSERT_TRUE(panel.Open({20, 20}, kAreaSize));
        area.SetPanelSize(kAreaSize.cx, kAreaSize.cy);
        ASSERT_TRUE(area.CreateArea(panel.Handle()));
        area.Place({0, 0});
        ShowWindow(area.Handle(), SW_SHOW);
        // Paints at once instead of at the next pumped paint message.
        UpdateWindow(area.Handle());
    }

    CShortcutListBox& List() { return area.List(); }
    HWND ListWindow() { return area.List().Handle(); }
    Quelto::IScanShortcuts& Shortcuts() { return *g_shortcuts; }

    // Adds user-made shortcuts straight to the manager, at the end of the list.
    void AddShortcuts(int count)
    {
        // Each new record is a copy of the first with a name made from the count before it is
        // added: with 7 shortcuts present the next are "Task 7" and "Task 8". The delete test
        // relies on this numbering.
        for (int i = 0; i < count; ++i) {
            CShortcutSettings record = ShortcutRecord(0);
            record.SetDisplayName(L"Task " + std::to_wstring(Shortcuts().GetCount()));
            ASSERT_EQ(Shortcuts().AddShortcut(record), S_OK);
        }
        // The records went past the area, so its list is rebuilt here, once for the whole batch.
        area.RefreshList();
    }

    // Scrolls the item into view first.
    void ClickItem(int item)
    {
        // The list scrolls as far as it can, so near the end the item may stand below the top. Its
        // rectangle is therefore read after the scroll.
        SendMessageW(ListWindow(), LB_SETTOPINDEX, static_cast<WPARAM>(item), 0);
        ClickClient(ListWindow(), Centre(List().ItemRect(item)));
    }

    void ClickNew()
    {
        const HWND button = GetDlgItem(area.Handle(), kNewShortcutButtonId);
        ClickClient(area.Handle(), Centre(ClientRectIn(button, area.Handle())));
    }

    // Clicks New and types the name, then Enter, in the dialog that comes up; the dialog is left open.
    void CreateByName(CScript& script, const std::wstring& name)
    {
        // The step is queued before the click that opens the dialog, and holds the name by value
        // because it may run after this function has returned. The script belongs to the caller
        // and must outlive the dialog.
        script.When(NameDialogOpen, [name] {
            Retype(name);
            PressKey(VK_RETURN);
        });
        ClickNew();
    }

    std::vector<UINT> ShownIds()
    {
        // The ids stand in the order the messages were shown. A message can carry the id 0, as the
        // one for a duplicate name does; such a one is told by its text.
        std::vector<UINT> ids;
        for (const OrvanTests::ShownMessage& message : services.director.messages)
            ids.push_back(message.stringId);
        return ids;
    }

    // Members are destroyed in reverse order: the area goes before the panel it points to, both go
    // before the services, and the GDI+ session ends last.
    CGdiplusSession gdiplus;
    OrvanTests::CSampleHostServices services;
    OrvanTests::CBoundPanel panel;
    CShortcutArea area{&panel};
};

TEST_F(ShortcutAreaTest, ListsShortcutsByPlaceAndAClickMakesOneCurrent)
{
    const int count = Shortcuts().GetCount();
    ASSERT_GE(count, 2);
    ASSERT_EQ(List().GetCount(), count);
    // An item's place in the list and its shortcut's index in the manager are different numbers,
    // so every comparison goes through ShortcutIndexOfItem.
    for (int item = 0; item < count; ++item)
        EXPECT_EQ(List().ItemText(item), std::wstring(ShortcutRecord(*List().ShortcutIndexOfItem(item)).DisplayName()));
    EXPECT_EQ(List().GetCurSel(), 0);

    ClickItem(1);
    ASSERT_TRUE(
        PumpPreTranslatedUntil([&] { return Shortcuts().GetCurrentIndex() == *List().ShortcutIndexOfItem(1); }));
    EXPECT_EQ(List().GetCurSel(), 1);
}

// The style is given to the panel alone; child windows inherit the mirrored layout from their
// parent, which the test checks on the list before it measures.
class ShortcutAreaRightToLeftTest : public ShortcutAreaTest
{
protected:
    ShortcutAreaRightToLeftTest() : ShortcutAreaTest(WS_EX_LAYOUTRTL) {}
};

// The screen columns of an item that hold text-dark pixels, counted per column, left to right on the screen.
std::vector<int> DarkColumns(HWND list, const RECT& item)
{
    // The pixels are read from the screen itself, so the list must be painted and uncovered when
    // this is called.
    RECT onScreen = item;
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&onScreen), 2);
    // The smaller and the larger edge are taken, so the width is not negative even if the mapping
    // has exchanged them.
    const int left = std::min(onScreen.left, onScreen.right);
    const int right = std::max(onScreen.left, onScreen.right);
    std::vector<int> columns(static_cast<std::size_t>(right - left), 0);
    const HDC screen = GetDC(nullptr);
    for (int x = left; x < right; ++x) {
        for (int y = onScreen.top + 2; y < onScreen.bottom - 2; ++y) {
            const COLORREF pixel = GetPixel(screen, x, y);
            // A pixel counts when all three channels are below 96: a grey of 80 does, a pure blue
            // of 200 does not.
            if (GetRValue(pixel) < 96 && GetGValue(pixel) < 96 && GetBValue(pixel) < 96)
                ++columns[static_cast<std::size_t>(x - left)];
        }
    }
    ReleaseDC(nullptr, screen);
    return columns;
}

// In a right-to-left list an item is the mirror of its left-to-right self, but its name still reads as written:
// the glyphs are not turned round. An "L" shows its stem at its left, and the name ends short of the icon at the
// item's right; a click on the name chooses that item. The item covers its row to both edges.
TEST_F(ShortcutAreaRightToLeftTest, NamesReadAsWrittenAndStandAtTheRight)
{
    ASSERT_TRUE(GetWindowLongW(ListWindow(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
    CShortcutSettings record = ShortcutRecord(0);
    // One letter with a plain asymmetry: the stem gives the column with the most dark pixels, at
    // the left when read as written and at the right when mirrored.
    record.SetDisplayName(L"L");
    ASSERT_EQ(Shortcuts().AddShortcut(record), S_OK);
    area.RefreshList();
    int item = 0;
    while (item < List().GetCount() && List().ItemText(item) != L"L")
        ++item;
    // The search stops at the count when no item has the name, and that case fails here before the
    // index is used.
    ASSERT_LT(item, List().GetCount());
    SendMessageW(ListWindow(), LB_SETTOPINDEX, static_cast<WPARAM>(item), 0);
    // Forces the painting now, since DarkColumns reads what is already on the screen.
    RedrawWindow(ListWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const RECT rect = List().ItemRect(item);
    const int width = rect.right - rect.left;

    // Only the name's part of the item: the icon stands beyond it, at the right.
    std::vector<int> columns = DarkColumns(ListWindow(), rect);
    // The item's frame reaches both edges of its row: no column at either side is left unpainted.
    EXPECT_EQ(columns.front(), 0) << "the row's left edge is not the item's";
    EXPECT_EQ(columns.back(), 0) << "the row's right edge is not the item's";
    // Columns count from the left of the screen, so cutting the vector short drops the rightmost
    // 60. For a row 300 wide, 240 stay; the name must then begin after column 150 and end at
    // column 232 or later.
    const int nameEnd = width - 60;
    columns.resize(static_cast<std::size_t>(nameEnd));
    const auto first = std::find_if(columns.begin(), columns.end(), [](int dark) { return dark > 0; });
    ASSERT_NE(first, columns.end()) << "no name drawn";
    // The base of a reverse iterator points one past the element found, hence the step back: with
    // the last dark column at 236 the base is 237.
    const auto last = std::find_if(columns.rbegin(), columns.rend(), [](int dark) { return dark > 0; }).base() - 1;
    EXPECT_GT(first - columns.begin(), width / 2) << "the name stands at the left";
    EXPECT_GE(last - columns.begin(), nameEnd - 8) << "the name does not start beside the icon";
    // Of equal columns max_element gives the first, so a stem several columns wide passes too.
    EXPECT_EQ(std::max_element(first, last + 1), first) << "the L's stem is not at its left: mirrored glyphs";

    // Were the item selected already, the click below would prove nothing.
    ASSERT_NE(List().GetCurSel(), item);
    RECT onScreen = rect;
    MapWindowPoints(ListWindow(), nullptr, reinterpret_cast<POINT*>(&onScreen), 2);
    // The column offset is added to the row's left edge on the screen, less 2 to land within the
    // letter: a row at 100 with its last dark column at 236 gives 334.
    const int nameX = std::min(onScreen.left, onScreen.right) + static_cast<int>(last - columns.begin()) - 2;
    OrvanTests::MovePointerTo({nameX, (onScreen.top + onScreen.bottom) / 2});
    OrvanTests::MouseButton(MOUSEEVENTF_LEFTDOWN);
    OrvanTests::MouseButton(MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return List().GetCurSel() == item; }));
}

TEST_F(ShortcutAreaTest, TheWheelScrollsTheListOverItAndFromTheMainWindowsNotice)
{
    // Enough items to leave the list something to scroll.
    AddShortcuts(20);
    SendMessageW(ListWindow(), LB_SETTOPINDEX, 0, 0);
    const auto top = [&] { return static_cast<int>(SendMessageW(ListWindow(), LB_GETTOPINDEX, 0, 0)); };
    ASSERT_EQ(top(), 0);
    OrvanTests::MovePointerTo(OrvanTests::ScreenPoint(ListWindow(), Centre(List().ItemRect(1))));
    INPUT wheel{};
    wheel.type = INPUT_MOUSE;
    wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
    // A negative turn scrolls down. The field is unsigned, and the cast keeps the bits: -120 is
    // sent as 0xFFFFFF88.
    wheel.mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
    SendInput(1, &wheel, sizeof(wheel));
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return top() > 0; }));

    const int before = top();
    // The broadcast is checked straight after the call with no pumping between, so the area must
    // scroll before the call returns.
    CMessenger::BroadcastToAll(Notice::MouseWheel, -WHEEL_DELTA);
    EXPECT_GT(top(), before);
    // Two notches up after one down end above the earlier place. There is room for that because
    // the top item was found to be past 0.
    CMessenger::BroadcastToAll(Notice::MouseWheel, 2 * WHEEL_DELTA);
    EXPECT_LT(top(), before);
}

TEST_F(ShortcutAreaTest, NewShortcutIsTrimmedAddedAtTheTopAndMadeCurrent)
{
    const int count = Shortcuts().GetCount();
    CScript script;
    // The spaces at both ends must go, while the inner spaces and the ampersand must reach the
    // list and the manager unchanged.
    CreateByName(script, L"  Receipts & Bills  ");
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return Shortcuts().GetCount() == count + 1; }));
    EXPECT_EQ(List().ItemText(0), L"Receipts & Bills");
    EXPECT_EQ(List().GetCurSel(), 0);
    EXPECT_EQ(Shortcuts().GetCurrentName(), L"Receipts & Bills");
    EXPECT_TRUE(Shortcuts().IsCurrentUserDefined());
    EXPECT_TRUE(services.director.messages.empty());
}

TEST_F(ShortcutAreaTest, DuplicateAndEmptyNamesKeepTheDialogOpenAndCancelAddsNothing)
{
    const int count = Shortcuts().GetCount();
    const std::wstring existing(ShortcutRecord(1).DisplayName());
    std::wstring otherCase = existing;
    for (wchar_t& c : otherCase)
        c = static_cast<wchar_t>(std::towupper(c));
    // A name without small letters would come out the same, and the test would no longer show that
    // case is ignored.
    ASSERT_NE(otherCase, existing);

    CScript script;
    CreateByName(script, otherCase);
    // The message count ties each step to the answer to the step before, and the open dialog shows
    // that the refusal did not close it.
    script.When([&] { return services.director.messages.size() == 1 && NameDialogOpen(); },
                [] {
                    Retype(L"   ");
                    PressKey(VK_RETURN);
                });
    script.When([&] { return services.director.messages.size() == 2 && NameDialogOpen(); },
                [] { PressKey(VK_ESCAPE); });
    // The script is done as soon as Esc is being sent, so the closing of the dialog is awaited as
    // well.
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return script.Done() && !NameDialogOpen(); }));
    EXPECT_EQ(ShownIds(), (std::vector<UINT>{0, IDS_ERROR_SHORTCUT_NAME_LENGTH}));
    EXPECT_NE(services.director.messages[0].text.find(otherCase), std::wstring::npos);
    EXPECT_EQ(services.director.messages[0].style, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(Shortcuts().GetCount(), count);
    EXPECT_EQ(List().GetCount(), count);
}

TEST_F(ShortcutAreaTest, TheHundredAndFirstShortcutIsRefusedWithTheLimitMessage)
{
    // Fills the manager exactly to its limit, whatever number the sample host begins with.
    AddShortcuts(Quelto::kMaxShortcuts - Shortcuts().GetCount());
    ASSERT_EQ(Shortcuts().GetCount(), Quelto::kMaxShortcuts);
    CScript script;
    CreateByName(script, L"One too many");
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return !services.director.messages.empty(); }));
    const OrvanTests::ShownMessage& message = services.director.messages.front();
    EXPECT_NE(message.text.find(L"maximum of 100 Scan Shortcuts"), std::wstring::npos) << message.text;
    EXPECT_EQ(Shortcuts().GetCount(), Quelto::kMaxShortcuts);
    EXPECT_EQ(List().GetCount(), Quelto::kMaxShortcuts);
    EXPECT_FALSE(List().ItemOfName(L"One too many"));
}

TEST_F(ShortcutAreaTest, ASavedModificationLosesItsButtonsAfterTheirOwnClick)
{
    // A change of the current shortcut's settings makes it modified; the rebuild gives its row two buttons.
    services.Store().SetValue(SettingId::Brightness, services.Store().GetValue(SettingId::Brightness) + 10);
    const int current = Shortcuts().GetCurrentIndex();
    ASSERT_TRUE(Shortcuts().IsModified(current));
    // The setting was changed directly in the store; this notice makes the area rebuild the list
    // and create the buttons.
    CMessenger::BroadcastToAll(Notice::CurrentShortcutChanged);
    ASSERT_EQ(area.ButtonEntries().size(), 1u);
    ASSERT_TRUE(
        PumpPreTranslatedUntil([&] { return IsWindowVisible(area.ButtonEntries()[0].save->Handle()) != FALSE; }));

    // The handle is kept by value because the entry that holds the button is gone after the click.
    const HWND save = area.ButtonEntries()[0].save->Handle();
    ClickClient(save, {8, 8});
    ASSERT_TRUE(
        PumpPreTranslatedUntil([&] { return !Shortcuts().IsModified(current) && area.ButtonEntries().empty(); }));
    // A separate wait: the window may go later than its entry, since the click being handled is
    // the button's own.
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return IsWindow(save) == FALSE; }));
}

TEST_F(ShortcutAreaTest, DeleteAsksAndOnlyYesDeletesAUserShortcut)
{
    // A new shortcut goes to the top of the list.
    AddShortcuts(1);
    const int count = Shortcuts().GetCount();
    const int last = List().GetCount() - 1;
    // Another item is clicked first so that the click on item 0 changes the selection even when it
    // was selected already. The clicks also give the list the focus, which the Delete key needs.
    ClickItem(1);
    ClickItem(0);
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return Shortcuts().IsCurrentUserDefined(); }));

    services.director.answer = IDNO;
    PressKey(VK_DELETE);
    // With No nothing else changes, so the recorded question is the sign that the key was handled.
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return services.director.messages.size() == 1; }));
    EXPECT_EQ(Shortcuts().GetCount(), count);

    services.director.answer = IDYES;
    PressKey(VK_DELETE);
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return Shortcuts().GetCount() == count - 1; }));
    EXPECT_EQ(ShownIds(), (std::vector<UINT>{IDS_ASK_DELETE_SHORTCUT, IDS_ASK_DELETE_SHORTCUT}));
    EXPECT_EQ(List().GetCount(), count - 1);
    // The count was taken after the add, so the name holds one less: with 8 shortcuts the added
    // one is "Task 7".
    EXPECT_FALSE(FindShortcutByName(L"Task " + std::to_wstring(count - 1)));
    // The neighbour below took its place and is current.
    EXPECT_EQ(List().GetCurSel(), 0);
    EXPECT_EQ(Shortcuts().GetCurrentIndex(), *List().ShortcutIndexOfItem(0));

    // A built-in shortcut is not deleted.
    ClickItem(last - 1);
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return !Shortcuts().IsCurrentUserDefined(); }));
    // The answer is still Yes here, so the shortcut is kept by the refusal and not by the reply.
    PressKey(VK_DELETE);
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return services.director.messages.size() == 3; }));
    EXPECT_EQ(services.director.messages.back().stringId, static_cast<UINT>(IDS_ERROR_DEFAULT_SHORTCUT_UNDELETABLE));
    EXPECT_EQ(Shortcuts().GetCount(), count - 1);
}

TEST_F(ShortcutAreaTest, RenameFromTheContextMenuKeepsItsOwnNameInAnotherCase)
{
    AddShortcuts(1);
    // The item under test is the top one, where the list shows the added shortcut.
    const int last = 0;
    const std::wstring name = List().ItemText(last);
    std::wstring upper = name;
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(c));

    // "Task 7" becomes "TASK 7": names are compared without regard to case, so the shortcut's own
    // name must be left out of the search for duplicates.
    CScript script;
    // The menu: Restore, Rename, ...; the first Down lights Restore, the second Rename.
    script.When([] { return FindWindowW(L"#32768", nullptr) != nullptr; },
                [] {
                    PressKey(VK_DOWN);
                    PressKey(VK_DOWN);
                    PressKey(VK_RETURN);
                });
    script.When(NameDialogOpen, [upper] {
        Retype(upper);
        PressKey(VK_RETURN);
    });
    SendMessageW(ListWindow(), LB_SETTOPINDEX, static_cast<WPARAM>(last), 0);
    const RECT item = List().ItemRect(last);
    OrvanTests::MovePointerTo(OrvanTests::ScreenPoint(ListWindow(), Centre(item)));
    OrvanTests::MouseButton(MOUSEEVENTF_RIGHTDOWN);
    OrvanTests::MouseButton(MOUSEEVENTF_RIGHTUP);
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return Shortcuts().GetCurrentName() == upper; }));
    EXPECT_EQ(List().ItemText(last), upper);
    EXPECT_TRUE(services.director.messages.empty());
}

TEST_F(ShortcutAreaTest, AnOpenRolloutLocksTheListAndTheNewButtonAndMoveDownKeepsTheItemSelected)
{
    const HWND newButton = GetDlgItem(area.Handle(), kNewShortcutButtonId);
    CMessenger::BroadcastToAll(Notice::RolloutOpened);
    EXPECT_TRUE(area.IsLocked());
    EXPECT_FALSE(IsWindowEnabled(ListWindow()));
    EXPECT_FALSE(IsWindowEnabled(newButton));
    const int current = Shortcuts().GetCurrentIndex();
    ClickItem(1);
    // A click without effect gives nothing to wait for, so messages are pumped for a while before
    // the index is compared.
    OrvanTests::PumpAWhile();
    EXPECT_EQ(Shortcuts().GetCurrentIndex(), current);
    CMessenger::BroadcastToAll(Notice::RolloutClosed);
    EXPECT_TRUE(IsWindowEnabled(ListWindow()));
    EXPECT_TRUE(IsWindowEnabled(newButton));

    // Move Down, the last item of the menu, by keyboard: the item and its shortcut's place move together.
    const std::wstring first = List().ItemText(0);
    CScript script;
    script.When([] { return FindWindowW(L"#32768", nullptr) != nullptr; },
                [] {
                    // Up in a menu with nothing lit goes round to its last item.
                    PressKey(VK_UP);
                    PressKey(VK_RETURN);
                });
    ClickItem(0);
    // Waits until the left click has been handled, so that the right click comes to a list that
    // has the focus.
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return GetFocus() == ListWindow(); }));
    OrvanTests::MovePointerTo(OrvanTests::ScreenPoint(ListWindow(), Centre(List().ItemRect(0))));
    OrvanTests::MouseButton(MOUSEEVENTF_RIGHTDOWN);
    OrvanTests::MouseButton(MOUSEEVENTF_RIGHTUP);
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return List().ItemText(1) == first; }));
    EXPECT_EQ(List().GetCurSel(), 1);
    // The two neighbours have exchanged positions in the stored records, not just in the list's
    // display.
    EXPECT_EQ(ShortcutRecord(*FindShortcutByName(first)).position, 1);
    EXPECT_EQ(ShortcutRecord(*List().ShortcutIndexOfItem(0)).position, 0);
}

class ReserveJobTest : public ShortcutAreaTest
{
protected:
    std::wstring StoredPin()
    {
        std::wstring pin;
        services.Store().GetString(pin, SettingId::ReservationPin);
        return pin;
    }

    void TypeInPin(const std::wstring& text)
    {
        // The dialog is looked up again on each call, so this works from a script step while the
        // dialog is active. The click puts the focus in the edit, where Retype sends its keys.
        const HWND dialog = ActiveDialogWith(kReservePinId);
        const HWND pin = GetDlgItem(dialog, kReservePinId);
        ClickClient(pin, {10, 8});
        Retype(text);
    }
};

TEST_F(ReserveJobTest, OkChecksTheTypedPinFirstAndStoresAGoodOne)
{
    services.Store().SetValue(SettingId::JobReservation, 1);
    services.Store().SetValue(SettingId::ReservationUsePin, 1);
    const std::wstring original = StoredPin();
    CScript script;
    // Both steps are queued before DoModal, which returns only when the dialog has closed; its own
    // message loop delivers the timer ticks that run them.
    script.When(ReserveDialogOpen, [this] {
        TypeInPin(L"12");
        PressKey(VK_RETURN);
    });
    // The second step needs both the error and the dialog still open, so a dialog that took "12"
    // would leave it waiting.
    script.When([&] { return services.director.messages.size() == 1 && ReserveDialogOpen(); },
                [this] {
                    TypeInPin(L"4321");
                    PressKey(VK_RETURN);
                });
    CReserveJobDlg dialog(&area);
    EXPECT_EQ(dialog.DoModal(area.Handle()), IDOK);
    EXPECT_EQ(ShownIds(), std::vector<UINT>{IDS_ERROR_PIN_FOUR_DIGITS});
    EXPECT_EQ(StoredPin(), L"4321");
    // Had the store held this PIN from the start, finding it there would prove nothing.
    EXPECT_NE(original, L"4321");
}

TEST_F(ReserveJobTest, CancelAndEscPutEverythingBackAndStoreNoTypedPin)
{
    services.Store().SetValue(SettingId::JobReservation, 1);
    services.Store().SetValue(SettingId::ReservationUsePin, 1);
    const std::wstring original = StoredPin();
    const int hidden = services.Store().GetValue(SettingId::ReservationHidePin);
    // Both ways out must undo the same changes. The script is made anew each time round, so the
    // timer of one ends before the next begins.
    for (const UINT way : {static_cast<UINT>(VK_ESCAPE), kFrameCloseCommand}) {
        CScript script;
        script.When(ReserveDialogOpen, [] {
            ClickClient(GetDlgItem(ActiveDialogWith(kReservePinId), kReserveHideId), {6, 6});
        });
        // The hide setting reaches the store while the dialog is still open, so cancelling has to
        // write the old value back. The typed PIN must not reach the store at all.
        script.When([&] { return services.Store().GetValue(SettingId::ReservationHidePin) != hidden; },
                    [this, way] {
                        const HWND dialog = ActiveDialogWith(kReservePinId);
                        TypeInPin(L"5555");
                        if (way == VK_ESCAPE) {
                            PressKey(VK_ESCAPE);
                        } else {
                            const HWND cancel = GetDlgItem(dialog, static_cast<int>(kFrameCloseCommand));
                            // The button is mapped to itself, which gives its middle in its own
                            // client coordinates.
                            ClickClient(cancel, Centre(ClientRectIn(cancel, cancel)));
                        }
                    });
        CReserveJobDlg dialog(&area);
        EXPECT_EQ(dialog.DoModal(area.Handle()), IDCANCEL);
        EXPECT_EQ(StoredPin(), original);
        EXPECT_EQ(services.Store().GetValue(SettingId::ReservationHidePin), hidden);
        EXPECT_EQ(services.Store().GetValue(SettingId::JobReservation), 1);
    }
    // Cancelling asks and reports nothing, even with a newly typed PIN in the edit.
    EXPECT_TRUE(services.director.messages.empty());
}

} // namespace
