#include "mainwindow/shortcuts/ShortcutArea.h"

#include "mainwindow/shortcuts/ReserveJobDlg.h"
#include "mainwindow/shortcuts/ShortcutNameDlg.h"
#include "mainwindow/shortcuts/ShortcutRecords.h"

#include "foundation/utils/Text.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "uikit/Fonts.h"
#include "uikit/Painting.h"
#include "uikit/Services.h"
#include "uikit/TextDrawer.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Instance.h>
#include <OrvanScanUI/Results.h>
#include <OrvanScanUI/Settings.h>
#include <OrvanScanUI/Shortcuts.h>

#include <algorithm>

using Quelto::Notice;
using Quelto::SettingId;

namespace {

constexpr UINT kDestroyRetiredButtons = WM_APP + 1;
constexpr UINT kCaptionLabelId = 1066;

constexpr int kListLeft = 40;
constexpr int kListTop = 70;
constexpr int kRowsWithReservation = 7;
constexpr int kRowsWithoutReservation = 9;
// A new shortcut goes to the top; rows from this place on lose their buttons (they are out of view).
constexpr int kRowsKeepingButtons = 9;
constexpr int kNameRoomLess = 150;
constexpr int kNameLeft = 64;
constexpr int kIconLeft = 21;
constexpr int kItemButtonWidth = 24;
constexpr int kItemButtonHeight = 28;
constexpr int kToolTipWidth = 300;
constexpr int kWheelLinesPerNotch = 3;

constexpr COLORREF kItemFrame = RGB(200, 200, 200);
constexpr COLORREF kSelectedItem = RGB(194, 217, 241);
constexpr COLORREF kFocusFrame = RGB(100, 149, 237);
constexpr COLORREF kHintColour = RGB(0, 149, 214);
constexpr COLORREF kPointerColour = RGB(240, 240, 240);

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

struct MenuDeleter
{
    void operator()(HMENU menu) const noexcept { DestroyMenu(menu); }
};
using MenuPtr = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;

DialogFrame AreaTemplate()
{
    DialogFrame frame;
    frame.style = WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_SHELLFONT;
    frame.exStyle = WS_EX_CONTROLPARENT;
    return frame;
}

// A name shown literally in a menu: every "&" doubled.
std::wstring MenuLiteral(const std::wstring& name)
{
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

bool IsLimitStatus(HRESULT status)
{
    return status == Quelto::HostError::ShortcutLimitReached;
}

} // namespace

CShortcutArea::CShortcutArea(CWnd* parent) : CSyncDialogEx(AreaTemplate(), parent), m_list(*this) {}

CShortcutArea::~CShortcutArea() = default;

void CShortcutArea::SetPanelSize(int width, int height) noexcept
{
    m_width = width;
    m_height = height;
}

bool CShortcutArea::CreateArea(HWND parent)
{
    return Create(parent);
}

void CShortcutArea::Place(POINT topLeft) const
{
    SetWindowPos(Handle(), nullptr, topLeft.x, topLeft.y, m_width, m_height, SWP_NOZORDER | SWP_NOACTIVATE);
}

int CShortcutArea::ListRows() const
{
    return g_settings->IsSupported(SettingId::JobReservationAvailable) ? kRowsWithReservation : kRowsWithoutReservation;
}

bool CShortcutArea::OnInitDialog()
{
    CSyncDialogEx::OnInitDialog();
    const HWND self = Handle();
    SetWindowPos(self, nullptr, 0, 0, m_width, m_height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const bool mirrored = (GetWindowLongW(GetParent(self), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    m_icons = LoadResourceBitmapKeyed(IDB_SHORTCUT_ICONS, mirrored);

    const int rows = ListRows();
    const int listBottom = Scaled(kListTop) + rows * Scaled(kShortcutItemHeight);
    m_listFont = CreateUiGdiFont(Scaled(16), FontWeight::Bold);
    m_list.Create(self, {Scaled(kListLeft), Scaled(kListTop), m_width - Scaled(kListLeft), listBottom});
    SendMessageW(m_list.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(m_listFont.Get()), FALSE);
    FillList();

    const std::wstring newText = Framework::LoadText(IDS_TITLE_CREATE_SHORTCUT);
    // The language's width, or more when the bold caption would be cut in it.
    int newWidth = Metric(MetricId::ShortcutNewButtonWidth);
    {
        const CClientDC dc(self);
        const CSelection font(dc, m_listFont.Get());
        SIZE caption{};
        GetTextExtentPoint32W(dc, newText.c_str(), static_cast<int>(newText.size()), &caption);
        newWidth =
            std::min(std::max(newWidth, static_cast<int>(caption.cx) + Scaled(24)), m_width - 2 * Scaled(kListLeft));
    }
    m_new.Create(self, kNewShortcutButtonId, newText, ButtonKind::Primary,
                 {Scaled(kListLeft), listBottom + Scaled(35), newWidth, Metric(MetricId::MainButtonHeight)});

    if (g_settings->IsSupported(SettingId::JobReservationAvailable)) {
        m_jobRow = std::make_unique<FeatureCombo>();
        m_jobRow->Create(self, kJobReservationRowId, Framework::LoadText(IDS_JOB_RESERVATION),
                         {Scaled(kListLeft), m_height - Scaled(42), Scaled(200), 0});
        UpdateJobRow();
    }

    m_toolTip.Create(self, TTS_NOPREFIX);
    m_toolTip.SetMaxTipWidth(kToolTipWidth);
    m_toolTip.AddTool(m_new.Handle(), Framework::LoadText(IDS_TIP_NEW_SHORTCUT));
    m_toolTip.Activate(true);

    m_title.Create(self, kCaptionLabelId, Framework::LoadText(IDS_SCAN_SHORTCUTS), false,
                   {Scaled(kListLeft), Scaled(10), Scaled(400), Scaled(25)}, 12.0f);
    m_hint.Create(self, kCaptionLabelId, Framework::LoadText(IDS_SCAN_SHORTCUTS_HINT), false,
                  {Scaled(kListLeft), Scaled(35), Scaled(350), Scaled(25)}, 10.0f);
    m_hint.SetTextColour(kHintColour);
    m_modified.Create(
        self, kCaptionLabelId, {}, false,
        {Metric(MetricId::ShortcutModifiedX), Scaled(35), Metric(MetricId::ShortcutModifiedWidth), Scaled(23)}, 10.0f);
    m_modified.SetTextColour(kHintColour);

    BroadcastToAll(Notice::RebuildShortcutList);
    return true;
}

void CShortcutArea::FillList()
{
    m_list.ResetContent();
    for (const std::wstring& name : ShortcutNamesByPosition())
        m_list.AddString(name);
    SelectCurrentName();
}

void CShortcutArea::SelectCurrentName()
{
    if (g_shortcuts->GetCurrentIndex() < 0)
        return;
    if (const std::optional<int> item = m_list.ItemOfName(g_shortcuts->GetCurrentName()))
        m_list.SetCurSel(*item);
}

void CShortcutArea::RefreshList()
{
    FillList();
    RebuildButtons();
}

void CShortcutArea::SelectListItem(int item)
{
    const std::optional<int> index = m_list.ShortcutIndexOfItem(item);
    if (index && *index != g_shortcuts->GetCurrentIndex())
        g_shortcuts->SetCurrentIndex(*index);
}

void CShortcutArea::FocusList() const
{
    SetFocus(m_list.Handle());
}

void CShortcutArea::Invalidate() const
{
    InvalidateRect(Handle(), nullptr, FALSE);
}

bool CShortcutArea::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kShortcutListId && code == LBN_SELCHANGE) {
        OnSelectionChange();
        return true;
    }
    if (id == kNewShortcutButtonId && code == BN_CLICKED) {
        OnNewShortcut();
        return true;
    }
    if (id == kJobReservationRowId && code == BN_CLICKED) {
        OnJobReservation();
        return true;
    }
    return CSyncDialogEx::OnCommand(wParam, lParam);
}

void CShortcutArea::OnSelectionChange()
{
    if (m_locked) {
        Broadcast(Notice::ClickOutsideRollout);
        return;
    }
    const int selected = m_list.GetCurSel();
    if (selected >= 0)
        SelectListItem(selected);
    Invalidate();
}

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

void CShortcutArea::OnJobReservation()
{
    CReserveJobDlg dialog(this);
    dialog.DoModal(Handle());
    UpdateJobRow();
}

void CShortcutArea::UpdateJobRow()
{
    if (!m_jobRow)
        return;
    const bool enabled = g_settings->GetValue(SettingId::JobReservation) != 0;
    m_jobRow->SetValueText(Framework::LoadText(enabled ? IDS_ENABLED : IDS_DISABLED));
    InvalidateRect(m_jobRow->Handle(), nullptr, TRUE);
}

void CShortcutArea::ShowContextMenu(POINT screenPoint)
{
    const HWND list = m_list.Handle();
    std::optional<int> item;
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
    m_list.SetCurSel(*item);
    OnSelectionChange();
    if (m_locked)
        return;
    SelectCurrentName();
    const int selected = m_list.GetCurSel();
    const int last = m_list.GetCount() - 1;
    const int current = g_shortcuts->GetCurrentIndex();
    const std::wstring name = g_shortcuts->GetCurrentName();
    const bool userMade = g_shortcuts->IsCurrentUserDefined();
    const bool modified = current >= 0 && g_shortcuts->IsModified(current);

    const MenuPtr menu(CreatePopupMenu());
    if (!menu)
        return;
    const auto add = [&menu](UINT command, const std::wstring& text, bool grey) {
        AppendMenuW(menu.get(), MF_STRING | (grey ? MF_GRAYED : 0), command, text.c_str());
    };
    add(MenuRestore, Framework::LoadText(IDS_MENU_RESTORE_DEFAULTS), userMade);
    add(MenuRename, MenuText(IDS_MENU_RENAME_SHORTCUT, name), !userMade || modified);
    add(MenuDelete, MenuText(IDS_MENU_DELETE_SHORTCUT, name), !userMade);
    add(MenuSave, MenuText(IDS_MENU_SAVE_SHORTCUT_SETTINGS, name), !g_shortcuts->CanSaveCurrent());
    add(MenuSaveAs, Framework::LoadText(IDS_MENU_SAVE_AS_NEW_SHORTCUT), false);
    add(MenuMoveUp, Framework::LoadText(IDS_MENU_MOVE_UP), selected <= 0);
    add(MenuMoveDown, Framework::LoadText(IDS_MENU_MOVE_DOWN), selected < 0 || selected >= last);

    const UINT command = static_cast<UINT>(TrackPopupMenu(menu.get(), TPM_RIGHTBUTTON | TPM_RETURNCMD, screenPoint.x,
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
            SendMessageW(list, WM_SETREDRAW, FALSE, 0);
            SwapItems(selected, target);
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
    for (ShortcutButtonEntry& entry : m_entries) {
        if (entry.name == oldName)
            entry.name = newName;
    }
    g_shortcuts->RenameCurrent(newName);
    const int selected = m_list.GetCurSel();
    if (selected < 0)
        return;
    SendMessageW(m_list.Handle(), WM_SETREDRAW, FALSE, 0);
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
    g_shortcuts->SetCurrentIndex(previous);
    // The shortcut it was copied from loses the changes that went into the new one.
    if (g_shortcuts->IsStored(previous))
        g_shortcuts->RevertCurrent();
    m_list.InsertItem(0, dialog.GetName());
    g_shortcuts->SetCurrentIndex(g_shortcuts->GetCount() - 1);
    if (const std::optional<int> item = m_list.ItemOfName(dialog.GetName()))
        m_list.SetCurSel(*item);
    BroadcastToAll(Notice::ShortcutListChanged);
    FocusList();
    Invalidate();
}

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
    const int current = g_shortcuts->GetCurrentIndex();
    const std::wstring name = g_shortcuts->GetCurrentName();
    const int selected = m_list.GetCurSel();
    if (current < 0 || selected < 0)
        return;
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
    if (selected < m_list.GetCount())
        m_list.SetCurSel(selected);
    Invalidate();
    FocusList();
}

void CShortcutArea::SwapItems(int a, int b)
{
    const int count = m_list.GetCount();
    if (a < 0 || b < 0 || a >= count || b >= count)
        return;
    const std::optional<int> sa = m_list.ShortcutIndexOfItem(a);
    const std::optional<int> sb = m_list.ShortcutIndexOfItem(b);
    if (!sa || !sb)
        return;
    const std::wstring nameA = m_list.ItemText(a);
    const std::wstring nameB = m_list.ItemText(b);
    m_list.DeleteItem(a);
    m_list.InsertItem(a, nameB);
    g_shortcuts->SetPosition(*sb, a);
    m_list.DeleteItem(b);
    m_list.InsertItem(b, nameA);
    g_shortcuts->SetPosition(*sa, b);
}

void CShortcutArea::MoveSelection(int target)
{
    SelectListItem(target);
    m_list.SetCurSel(target);
    FocusList();
    BroadcastToAll(Notice::CurrentShortcutChanged);
    BroadcastToAll(Notice::ShortcutListChanged);
}

bool CShortcutArea::HasButtonsFor(const std::wstring& name) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&name](const ShortcutButtonEntry& entry) { return entry.name == name; });
}

void CShortcutArea::RebuildButtons()
{
    if (!m_list.Handle())
        return;
    const int count = g_shortcuts->GetCount();
    std::vector<std::wstring> modifiedNames;
    for (int i = 0; i < count; ++i) {
        const std::wstring name(ShortcutRecord(i).DisplayName());
        const bool modified = g_shortcuts->IsModified(i);
        if (modified)
            modifiedNames.push_back(name);
        if (modified && !HasButtonsFor(name))
            AddButtonEntry(name);
    }
    for (std::size_t i = m_entries.size(); i-- > 0;) {
        if (std::find(modifiedNames.begin(), modifiedNames.end(), m_entries[i].name) == modifiedNames.end())
            RemoveButtonEntry(i);
    }
    InvalidateRect(m_list.Handle(), nullptr, TRUE);
    Invalidate();
}

void CShortcutArea::AddButtonEntry(const std::wstring& name)
{
    const HWND list = m_list.Handle();
    const bool mirrored = (GetWindowLongW(list, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    ShortcutButtonEntry entry;
    entry.name = name;
    entry.saveId = m_nextButtonId++;
    entry.undoId = m_nextButtonId++;
    entry.save = std::make_unique<CLumoraImgButton>();
    entry.undo = std::make_unique<CLumoraImgButton>();
    // The item painter places them on their row.
    entry.save->Create(list, entry.saveId, IDB_SHORTCUT_SAVE_BUTTON, mirrored, {-100, -100});
    entry.undo->Create(list, entry.undoId, IDB_SHORTCUT_UNDO_BUTTON, mirrored, {-100, -100});
    entry.save->SetClickListener(this);
    entry.undo->SetClickListener(this);
    SetWindowTextW(entry.save->Handle(), (name + L"_Save").c_str());
    SetWindowTextW(entry.undo->Handle(), (name + L"_Undo").c_str());
    m_toolTip.AddTool(entry.save->Handle(), Framework::LoadText(IDS_TIP_SAVE_SHORTCUT));
    m_toolTip.AddTool(entry.undo->Handle(), Framework::LoadText(IDS_TIP_UNDO_SHORTCUT));
    m_entries.push_back(std::move(entry));
}

void CShortcutArea::RemoveButtonEntry(std::size_t index)
{
    ShortcutButtonEntry& entry = m_entries[index];
    for (std::unique_ptr<CLumoraImgButton>* button : {&entry.save, &entry.undo}) {
        m_toolTip.RemoveTool((*button)->Handle());
        (*button)->SetClickListener(nullptr);
        ShowWindow((*button)->Handle(), SW_HIDE);
        m_retired.push_back(std::move(*button));
    }
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    PostMessageW(Handle(), kDestroyRetiredButtons, 0, 0);
}

void CShortcutArea::DestroyRetiredButtons()
{
    m_retired.clear();
}

bool CShortcutArea::OnNotify(int controlId, int)
{
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(), [controlId](const ShortcutButtonEntry& e) {
        return static_cast<int>(e.saveId) == controlId || static_cast<int>(e.undoId) == controlId;
    });
    if (entry == m_entries.end())
        return true;
    const bool save = static_cast<int>(entry->saveId) == controlId;
    // The row's shortcut is found by its name now: indices move when shortcuts are added or deleted.
    const std::optional<int> index = FindShortcutByName(entry->name);
    if (!index)
        return true;
    if (save)
        g_shortcuts->SaveShortcut(*index);
    else
        g_shortcuts->RevertShortcut(*index);
    BroadcastToAll(Notice::CurrentShortcutChanged);
    return true;
}

void CShortcutArea::OnMessage(Notice code, int argument)
{
    switch (code) {
    case Notice::RolloutOpened:
    case Notice::RolloutClosed: {
        m_locked = code == Notice::RolloutOpened;
        EnableWindow(m_list.Handle(), m_locked ? FALSE : TRUE);
        m_new.EnableButton(!m_locked);
        break;
    }
    case Notice::CurrentShortcutChanged:
    case Notice::SettingChanged:
    case Notice::RebuildShortcutList:
        RebuildButtons();
        break;
    case Notice::KeyPressed: {
        if (!IsWindowVisible(Handle()))
            break;
        const int selected = m_list.GetCurSel();
        if (argument == VK_UP && selected > 0)
            MoveSelection(selected - 1);
        else if (argument == VK_DOWN && selected + 1 < m_list.GetCount())
            MoveSelection(selected + 1);
        else if (argument == VK_DELETE)
            DeleteCurrentShortcut();
        break;
    }
    case Notice::MouseWheel:
        if (IsWindowVisible(Handle()) && !m_locked) {
            m_list.ScrollItems(-argument / WHEEL_DELTA * kWheelLinesPerNotch);
            Invalidate();
        }
        break;
    case Notice::ShortcutListChanged:
        Invalidate();
        break;
    default:
        break;
    }
}

bool CShortcutArea::PreTranslateMessage(MSG& message)
{
    if (message.message == WM_KEYDOWN && IsChild(Handle(), message.hwnd)) {
        if (message.wParam == VK_DELETE) {
            DeleteCurrentShortcut();
            return true;
        }
        if (message.wParam == VK_RETURN && message.hwnd == m_new.Handle()) {
            OnNewShortcut();
            return true;
        }
    }
    if (m_toolTip.Handle() != nullptr && IsChild(Handle(), message.hwnd))
        m_toolTip.RelayEvent(message);
    return CSyncDialogEx::PreTranslateMessage(message);
}

LRESULT CShortcutArea::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kDestroyRetiredButtons:
        DestroyRetiredButtons();
        return 0;
    case WM_LBUTTONUP:
        if (m_locked)
            Broadcast(Notice::ClickOutsideRollout);
        break;
    case WM_RBUTTONUP:
        if (m_locked) {
            Broadcast(Notice::ClickOutsideRollout);
            return 0;
        }
        break;
    case WM_CTLCOLORDLG:
        return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    default:
        break;
    }
    return CSyncDialogEx::WindowProc(message, wParam, lParam);
}

HBRUSH CShortcutArea::OnCtlColor(HDC, HWND, UINT)
{
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

bool CShortcutArea::OnEraseBkgnd(HDC)
{
    return true;
}

void CShortcutArea::OnPaint()
{
    CPaintDC paint(Handle());
    const CMemoryDC memory(paint);
    const CGdiBitmap bitmap(CreateCompatibleBitmap(paint, m_width, m_height));
    const CSelection selectBitmap(memory, bitmap.Get());
    PaintPanel(memory);
    BitBlt(paint, 0, 0, m_width, m_height, memory, 0, 0, SRCCOPY);

    const bool anyModified = !m_entries.empty();
    m_modified.SetText(anyModified ? Framework::LoadText(IDS_MODIFIED) : std::wstring());
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof(bar);
    const bool scrollBar =
        GetScrollBarInfo(m_list.Handle(), OBJID_VSCROLL, &bar) && (bar.rgstate[0] & STATE_SYSTEM_INVISIBLE) == 0;
    const int modifiedX = Metric(MetricId::ShortcutModifiedX) - (scrollBar ? Scaled(16) : 0);
    SetWindowPos(m_modified.Handle(), nullptr, modifiedX, Scaled(35), Metric(MetricId::ShortcutModifiedWidth),
                 Scaled(23), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CShortcutArea::PaintPanel(HDC dc)
{
    const RECT whole{0, 0, m_width, m_height};
    FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const int selected = m_list.GetCurSel();
    if (selected < 0)
        return;
    RECT item = m_list.ItemRect(selected);
    RECT client{};
    GetClientRect(m_list.Handle(), &client);
    if (item.bottom <= client.top || item.top >= client.bottom)
        return;
    MapWindowPoints(m_list.Handle(), Handle(), reinterpret_cast<POINT*>(&item), 2);
    const int height = item.bottom - item.top;
    const int pointerWidth = Scaled(20);
    const int reach = Scaled(10);
    const int w = m_width;
    const bool mirrored = (GetWindowLongW(Handle(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    // In a window laid out right to left the DC itself mirrors x.
    (void)mirrored;
    const POINT corners[3] = {
        {w, item.top - reach}, {w, item.bottom + reach}, {w - pointerWidth, item.top + height / 2}};
    const CGdiBrush brush(CreateSolidBrush(kPointerColour));
    const CGdiPen pen(CreatePen(PS_SOLID, 1, kPointerColour));
    const CSelection selectBrush(dc, brush.Get());
    const CSelection selectPen(dc, pen.Get());
    Polygon(dc, corners, 3);
}

bool CShortcutArea::FitName(std::wstring& text, int width) const
{
    const CClientDC dc(Handle());
    const CSelection font(dc, m_listFont.Get());
    const FeatureCombo::TextMeasure measure = [&dc](std::wstring_view piece) {
        SIZE size{};
        GetTextExtentPoint32W(dc, piece.data(), static_cast<int>(piece.size()), &size);
        return static_cast<int>(size.cx);
    };
    return FeatureCombo::FitTextToWidth(text, width, measure);
}

void CShortcutArea::DrawListItem(const DRAWITEMSTRUCT& item)
{
    if (item.itemID == static_cast<UINT>(-1) || (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) == 0)
        return;
    const int itemIndex = static_cast<int>(item.itemID);
    const RECT& rect = item.rcItem;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;

    // The item is drawn as it reads into a memory DC that is not mirrored, and copied without a mirror: a
    // mirrored copy of a left-to-right drawing would turn the name's glyphs round. In a right-to-left list the
    // name's place along x is mirrored here instead, and the icon goes through the list's mirror transform, so
    // the icon stands at the right and the name reads from it.
    const bool rightToLeft = (GetLayout(item.hDC) & LAYOUT_RTL) != 0;
    const auto placed = [&](int x, int extent) { return rightToLeft ? width - x - extent : x; };
    const CMemoryDC memory(item.hDC);
    SetLayout(memory, 0);
    const CGdiBitmap bitmap(CreateCompatibleBitmap(item.hDC, width, height));
    {
        const CSelection selectBitmap(memory, bitmap.Get());
        const RECT local{0, 0, width, height};
        const CGdiPen framePen(CreatePen(PS_INSIDEFRAME, 1, kItemFrame));
        {
            const CSelection pen(memory, framePen.Get());
            const CSelection brush(memory, GetStockObject(WHITE_BRUSH));
            Rectangle(memory, 0, 0, width, height);
            MoveToEx(memory, 1, 0, nullptr);
            LineTo(memory, 1, height);
            MoveToEx(memory, width - 2, 0, nullptr);
            LineTo(memory, width - 2, height);
        }
        RECT inner{local.left + 2, local.top + 1, local.right - 2, local.bottom - 1};
        if (selected) {
            const CGdiBrush fill(CreateSolidBrush(kSelectedItem));
            FillRect(memory, &inner, fill.Get());
        }
        const std::optional<int> index = m_list.ShortcutIndexOfItem(itemIndex);
        const std::wstring itemText = m_list.ItemText(itemIndex);
        std::wstring name = index ? std::wstring(ShortcutRecord(*index).DisplayName()) : itemText;
        if (selected && (item.itemAction & ODA_SELECT) != 0)
            SetWindowTextW(m_list.Handle(), name.c_str());
        if (FitName(name, (inner.right - inner.left) - Scaled(kNameRoomLess)))
            name += L"...";
        const CSelection font(memory, m_listFont.Get());
        SetBkMode(memory, TRANSPARENT);
        SetTextColor(memory, RGB(0, 0, 0));
        SIZE textSize{};
        GetTextExtentPoint32W(memory, name.c_str(), static_cast<int>(name.size()), &textSize);
        const int textY = (inner.top + inner.bottom - textSize.cy) / 2;
        DrawGdiLine(memory, placed(Scaled(kNameLeft), textSize.cx), textY,
                    ETO_CLIPPED | (rightToLeft ? ETO_RTLREADING : 0), inner, name);

        if (index && m_icons) {
            const IconCell cell =
                ShortcutIconCell(ShortcutRecord(*index), g_host != nullptr && g_host->IsTwainMode(),
                                 (GetWindowLongW(m_list.Handle(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0);
            // The sheet is loaded mirrored; drawn through the mirror once more, its pictures read as drawn.
            Gdiplus::Graphics graphics(memory);
            const CRtlMirrorTransform mirror(m_list.Handle(), &graphics);
            const int size = Scaled(kIconCellSize);
            graphics.DrawImage(m_icons.get(), Gdiplus::Rect(Scaled(kIconLeft), inner.top, size, size),
                               cell.column * kIconCellSize, cell.row * kIconCellSize, kIconCellSize, kIconCellSize,
                               Gdiplus::UnitPixel);
        }
        const DWORD layout = GetLayout(item.hDC);
        if (rightToLeft)
            SetLayout(item.hDC, layout | LAYOUT_BITMAPORIENTATIONPRESERVED);
        BitBlt(item.hDC, rect.left, rect.top, width, height, memory, 0, 0, SRCCOPY);
        if (rightToLeft)
            SetLayout(item.hDC, layout);
    }

    for (const ShortcutButtonEntry& entry : m_entries) {
        if (entry.name != m_list.ItemText(itemIndex) || !entry.save || !entry.undo)
            continue;
        SetWindowPos(entry.save->Handle(), HWND_TOP, rect.right - Scaled(59), rect.top + Scaled(6),
                     Scaled(kItemButtonWidth), Scaled(kItemButtonHeight), SWP_NOACTIVATE | SWP_SHOWWINDOW);
        SetWindowPos(entry.undo->Handle(), HWND_TOP, rect.right - Scaled(31), rect.top + Scaled(6),
                     Scaled(kItemButtonWidth), Scaled(kItemButtonHeight), SWP_NOACTIVATE | SWP_SHOWWINDOW);
        InvalidateRect(entry.save->Handle(), nullptr, TRUE);
        InvalidateRect(entry.undo->Handle(), nullptr, TRUE);
        break;
    }

    if (selected && (item.itemState & ODS_FOCUS) != 0) {
        const int shift = rightToLeft ? 1 : 0;
        RECT inner{rect.left + 2 + shift, rect.top + 1, rect.right - 2 + shift, rect.bottom - 1};
        const CGdiPen focusPen(CreatePen(PS_INSIDEFRAME, 2, kFocusFrame));
        const CSelection pen(item.hDC, focusPen.Get());
        const CSelection brush(item.hDC, GetStockObject(HOLLOW_BRUSH));
        Rectangle(item.hDC, inner.left, inner.top, inner.right, inner.bottom);
    }
}
