// The Scan Shortcuts area's changes to its list, as the user asks for them: create, rename, save as a new
// shortcut, delete and move, and the context menu that offers them. Each change goes to the manager first
// and is then mirrored in the list, which keeps its items in the manager's order.
#include "mainwindow/shortcuts/ShortcutArea.h"

#include "mainwindow/shortcuts/ShortcutNameDlg.h"
#include "mainwindow/shortcuts/ShortcutRecords.h"

#include "foundation/utils/Text.h"
#include "framework/Resources.h"
#include "framework/ScopedHandle.h"
#include "resources/ResourceIds.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Instance.h>
#include <OrvanScanUI/Results.h>
#include <OrvanScanUI/Settings.h>
#include <OrvanScanUI/Shortcuts.h>

#include <algorithm>

using Quelto::Notice;
using Quelto::SettingId;

namespace {

// A new shortcut goes to the top; rows from this place on lose their buttons (they are out of view).
constexpr int kRowsKeepingButtons = 9;

// No command may be 0, because TrackPopupMenu returns 0 when the menu is closed without a choice.
enum MenuCommand : UINT
{
    MenuRestore = 2,
    MenuRename = 3,
    MenuDelete = 4,
    MenuSaveAs = 5,
    MenuSave = 6,
    MenuMoveUp = 7,
    MenuMoveDown = 8,
};

// A name shown literally in a menu: every "&" doubled.
std::wstring MenuLiteral(const std::wstring& name)
{
    // "R&D" becomes "R&&D", which the menu shows as "R&D"; a single "&" would vanish and underline
    // the D.
    std::wstring out;
    for (wchar_t c : name) {
        out += c;
        if (c == L'&')
            out += L'&';
    }
    return out;
}

// A menu text with the shortcut's name in place of its %s; the name is never read as a format.
std::wstring MenuText(UINT textId, const std::wstring& name)
{
    return TarnUtils::Format(Framework::LoadText(textId).c_str(), MenuLiteral(name).c_str());
}

void ShowLimitMessage(HWND owner)
{
    g_director->MessageBox(
        owner, TarnUtils::Format(Framework::LoadText(IDS_ERROR_TOO_MANY_SHORTCUTS).c_str(), Quelto::kMaxShortcuts),
        nullptr, MB_ICONERROR);
}

// Callers test this before the general failure check, so that the limit gets its own message with
// the maximum number in it.
bool IsLimitStatus(HRESULT status)
{
    return status == Quelto::HostError::ShortcutLimitReached;
}

} // namespace

// The list is touched only after the manager has accepted the record, so a refused or failed
// creation leaves the rows as they were.
void CShortcutArea::OnNewShortcut()
{
    if (m_locked) {
        Broadcast(Notice::ClickOutsideRollout);
        return;
    }
    CShortcutNameDlg dialog(ShortcutNameMode::Create);
    if (dialog.DoModal(Handle()) != IDOK) {
        FocusList();
        return;
    }
    const Quelto::CShortcutSettings record =
        NewShortcutRecord(g_settings->GetValue(SettingId::NewShortcutBase), dialog.GetName());
    const HRESULT status = g_shortcuts->AddShortcut(record);
    if (IsLimitStatus(status)) {
        ShowLimitMessage(Handle());
        return;
    }
    if (status != S_OK) {
        g_director->ReportError(Handle(), status, IDS_ERROR_SHORTCUT_NOT_CREATED, nullptr);
        FocusList();
        Invalidate();
        return;
    }
    g_settings->Resync();
    g_shortcuts->SelectNewShortcut();
    m_list.InsertItem(0, dialog.GetName());
    // Runs after the insertion, which pushed every older row down by one: a shortcut in row 8 is
    // now in row 9 and loses its buttons. Going backwards keeps a removal from shifting entries
    // still to be visited.
    for (std::size_t i = m_entries.size(); i-- > 0;) {
        const std::optional<int> item = m_list.ItemOfName(m_entries[i].name);
        if (item && *item >= kRowsKeepingButtons)
            RemoveButtonEntry(i);
    }
    BroadcastToAll(Notice::ShortcutListChanged);
    BroadcastToAll(Notice::CurrentShortcutChanged);
    if (const std::optional<int> item = m_list.ItemOfName(dialog.GetName()))
        m_list.SetCurSel(*item);
    FocusList();
    Invalidate();
}

void CShortcutArea::ShowContextMenu(POINT screenPoint)
{
    const HWND list = m_list.Handle();
    std::optional<int> item;
    // Windows passes (-1, -1) when the menu is asked for from the keyboard. The menu then opens at
    // the middle of the selected item: a rectangle from (0,40) to (200,80) gives (100,60) before
    // conversion to screen coordinates. With no selection there is no menu.
    if (screenPoint.x == -1 && screenPoint.y == -1) {
        const int selected = m_list.GetCurSel();
        if (selected >= 0) {
            const RECT rect = m_list.ItemRect(selected);
            screenPoint = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
            ClientToScreen(list, &screenPoint);
            item = selected;
        }
    } else {
        POINT client = screenPoint;
        ScreenToClient(list, &client);
        const int hit = m_list.ItemFromPoint(client);
        if (hit < 0)
            return;
        item = hit;
    }
    if (!item)
        return;
    // The menu commands work on the manager's current shortcut, so the item under the pointer has
    // to become current before the menu is built.
    m_list.SetCurSel(*item);
    OnSelectionChange();
    if (m_locked)
        return;
    // Brings the list back in line with what the manager now holds as current, since the texts and
    // grey states below are taken from both.
    SelectCurrentName();
    const int selected = m_list.GetCurSel();
    const int last = m_list.GetCount() - 1;
    const int current = g_shortcuts->GetCurrentIndex();
    const std::wstring name = g_shortcuts->GetCurrentName();
    const bool userMade = g_shortcuts->IsCurrentUserDefined();
    const bool modified = current >= 0 && g_shortcuts->IsModified(current);

    const CMenuHandle menu(CreatePopupMenu());
    if (!menu)
        return;
    const auto add = [&menu](UINT command, const std::wstring& text, bool grey) {
        AppendMenuW(menu.Get(), MF_STRING | (grey ? MF_GRAYED : 0), command, text.c_str());
    };
    add(MenuRestore, Framework::LoadText(IDS_MENU_RESTORE_DEFAULTS), userMade);
    // Rename needs a user-made shortcut without unsaved changes, while Delete needs only a
    // user-made one. Restore is the reverse, offered for the built-in ones.
    add(MenuRename, MenuText(IDS_MENU_RENAME_SHORTCUT, name), !userMade || modified);
    add(MenuDelete, MenuText(IDS_MENU_DELETE_SHORTCUT, name), !userMade);
    add(MenuSave, MenuText(IDS_MENU_SAVE_SHORTCUT_SETTINGS, name), !g_shortcuts->CanSaveCurrent());
    add(MenuSaveAs, Framework::LoadText(IDS_MENU_SAVE_AS_NEW_SHORTCUT), false);
    add(MenuMoveUp, Framework::LoadText(IDS_MENU_MOVE_UP), selected <= 0);
    add(MenuMoveDown, Framework::LoadText(IDS_MENU_MOVE_DOWN), selected < 0 || selected >= last);

    // TPM_RETURNCMD hands the choice back as the result, so it is handled here and not in
    // OnCommand. A closed menu falls to the default case and still gets the focus and repaint
    // below.
    const UINT command = static_cast<UINT>(TrackPopupMenu(menu.Get(), TPM_RIGHTBUTTON | TPM_RETURNCMD, screenPoint.x,
                                                          screenPoint.y, 0, Handle(), nullptr));
    switch (command) {
    case MenuRestore:
        g_shortcuts->RestoreCurrentDefaults();
        BroadcastToAll(Notice::CurrentShortcutChanged);
        break;
    case MenuRename:
        RenameCurrent();
        break;
    case MenuDelete:
        DeleteCurrentShortcut();
        // Deleting and saving as new do their own notices, and a repaint after them here would
        // only repeat work.
        return;
    case MenuSave:
        g_shortcuts->SaveCurrentSettings();
        break;
    case MenuSaveAs:
        SaveCurrentAsNew();
        return;
    case MenuMoveUp:
    case MenuMoveDown:
        if (selected >= 0) {
            const int target = command == MenuMoveUp ? selected - 1 : selected + 1;
            // Redrawing is held back while the two rows are taken out and put in again, and must
            // be turned on afterwards or the list stays frozen.
            SendMessageW(list, WM_SETREDRAW, FALSE, 0);
            SwapItems(selected, target);
            // The moved shortcut is still the current one, so the selection follows it to its new
            // row.
            m_list.SetCurSel(target);
            SendMessageW(list, WM_SETREDRAW, TRUE, 0);
        }
        break;
    default:
        break;
    }
    FocusList();
    Invalidate();
    InvalidateRect(list, nullptr, TRUE);
    if (command == MenuRestore || command == MenuRename || command == MenuSave) {
        BroadcastToAll(Notice::CurrentShortcutChanged);
        BroadcastToAll(Notice::ShortcutListChanged);
    }
}

void CShortcutArea::RenameCurrent()
{
    const std::wstring oldName = g_shortcuts->GetCurrentName();
    CShortcutNameDlg dialog(ShortcutNameMode::Rename);
    dialog.SetName(oldName);
    if (dialog.DoModal(Handle()) != IDOK)
        return;
    const std::wstring& newName = dialog.GetName();
    // Button entries are found by shortcut name, so an entry left with the old name would no
    // longer match any row.
    for (ShortcutButtonEntry& entry : m_entries) {
        if (entry.name == oldName)
            entry.name = newName;
    }
    g_shortcuts->RenameCurrent(newName);
    const int selected = m_list.GetCurSel();
    if (selected < 0)
        return;
    SendMessageW(m_list.Handle(), WM_SETREDRAW, FALSE, 0);
    // A list box cannot change an item's text in place, so the row is replaced at the same
    // position. Deleting it drops the selection, which is then set again.
    m_list.DeleteItem(selected);
    m_list.InsertItem(selected, newName);
    m_list.SetCurSel(selected);
    SendMessageW(m_list.Handle(), WM_SETREDRAW, TRUE, 0);
}

void CShortcutArea::SaveCurrentAsNew()
{
    CShortcutNameDlg dialog(ShortcutNameMode::SaveAs);
    if (dialog.DoModal(Handle()) != IDOK)
        return;
    const int previous = g_shortcuts->GetCurrentIndex();
    if (previous < 0)
        return;
    const HRESULT status = g_shortcuts->AddShortcut(SaveAsShortcutRecord(previous, dialog.GetName()));
    if (IsLimitStatus(status)) {
        ShowLimitMessage(Handle());
        return;
    }
    if (status != S_OK) {
        g_director->ReportError(Handle(), status, IDS_ERROR_SHORTCUT_NOT_CREATED, nullptr);
        return;
    }
    g_shortcuts->SelectNewShortcut();
    // RevertCurrent acts on the current shortcut, so the source is made current for a moment
    // before the new one is selected for good.
    g_shortcuts->SetCurrentIndex(previous);
    // The shortcut it was copied from loses the changes that went into the new one.
    if (g_shortcuts->IsStored(previous))
        g_shortcuts->RevertCurrent();
    m_list.InsertItem(0, dialog.GetName());
    // The new shortcut has the highest index even though it stands in row 0: with six shortcuts
    // after the addition, it is index 5.
    g_shortcuts->SetCurrentIndex(g_shortcuts->GetCount() - 1);
    if (const std::optional<int> item = m_list.ItemOfName(dialog.GetName()))
        m_list.SetCurSel(*item);
    BroadcastToAll(Notice::ShortcutListChanged);
    FocusList();
    Invalidate();
}

// Reached from the context menu and from the Delete key. Built-in shortcuts are refused with a
// message, and user-made ones are deleted only after a Yes.
void CShortcutArea::DeleteCurrentShortcut()
{
    if (!g_shortcuts->IsCurrentUserDefined()) {
        g_director->MessageBoxId(Handle(), IDS_ERROR_DEFAULT_SHORTCUT_UNDELETABLE, nullptr, MB_ICONINFORMATION);
        FocusList();
        return;
    }
    if (g_director->MessageBoxId(Handle(), IDS_ASK_DELETE_SHORTCUT, nullptr, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
        FocusList();
        return;
    }
    // Index, name and row are all taken before the neighbour is selected, as that changes the
    // manager's current shortcut.
    const int current = g_shortcuts->GetCurrentIndex();
    const std::wstring name = g_shortcuts->GetCurrentName();
    const int selected = m_list.GetCurSel();
    if (current < 0 || selected < 0)
        return;
    // Another shortcut becomes current before the deletion: the next row, or the previous one when
    // the last row goes. Of five, row 1 gives 2 and row 4 gives 3. A sole shortcut gives -1 and
    // nothing is selected.
    const int neighbour = g_shortcuts->GetCount() > selected + 1 ? selected + 1 : selected - 1;
    if (neighbour >= 0)
        SelectListItem(neighbour);
    g_shortcuts->DeleteShortcut(current);
    if (const std::optional<int> item = m_list.ItemOfName(name)) {
        m_list.DeleteItem(*item);
        m_list.SetCurSel(std::max(*item - 1, 0));
    }
    InvalidateRect(m_list.Handle(), nullptr, TRUE);
    BroadcastToAll(Notice::ShortcutDeleted);
    BroadcastToAll(Notice::ShortcutListChanged);
    for (std::size_t i = m_entries.size(); i-- > 0;) {
        if (m_entries[i].name == name)
            RemoveButtonEntry(i);
    }
    // The next row has moved up into the freed place, so the same row number now shows the
    // neighbour chosen above. If the last of five was deleted, row 4 no longer exists and the
    // selection stays on row 3, set before.
    if (selected < m_list.GetCount())
        m_list.SetCurSel(selected);
    Invalidate();
    FocusList();
}

// Exchanges two rows in the list and their positions in the manager, leaving the selection to the
// caller. Rows out of range, or without a manager index, change nothing.
void CShortcutArea::SwapItems(int a, int b)
{
    const int count = m_list.GetCount();
    if (a < 0 || b < 0 || a >= count || b >= count)
        return;
    // Indexes and texts are all read before the first deletion, because afterwards row a already
    // shows the other shortcut.
    const std::optional<int> sa = m_list.ShortcutIndexOfItem(a);
    const std::optional<int> sb = m_list.ShortcutIndexOfItem(b);
    if (!sa || !sb)
        return;
    const std::wstring nameA = m_list.ItemText(a);
    const std::wstring nameB = m_list.ItemText(b);
    m_list.DeleteItem(a);
    // Each deletion is followed at once by an insertion at the same place, so the count is whole
    // again and b still means the same row.
    m_list.InsertItem(a, nameB);
    g_shortcuts->SetPosition(*sb, a);
    m_list.DeleteItem(b);
    m_list.InsertItem(b, nameA);
    g_shortcuts->SetPosition(*sa, b);
}

// The caller makes sure the target is an existing row. Manager and list are both changed before
// the notices go out, so listeners find the new current shortcut.
void CShortcutArea::MoveSelection(int target)
{
    SelectListItem(target);
    m_list.SetCurSel(target);
    FocusList();
    BroadcastToAll(Notice::CurrentShortcutChanged);
    BroadcastToAll(Notice::ShortcutListChanged);
}
