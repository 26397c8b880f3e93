/*
 * Ties a Win32 list box to the shortcut manager and to the area that owns it. Lookups go from a
 * row to its text and from there to a manager index, or back again, so a row carries no index that
 * could go stale when shortcuts move. Painting and the context menu are passed on to the area.
 * Mouse messages run through WindowProc, which moves one tooltip tool to the row under the pointer
 * and then lets the base class handle them.
 */
#include "mainwindow/shortcuts/ShortcutListBox.h"

#include "mainwindow/shortcuts/ShortcutArea.h"
#include "mainwindow/shortcuts/ShortcutRecords.h"

#include "uikit/CommonUI.h"

#include <vector>

namespace {

constexpr UINT_PTR kItemToolId = 1;

} // namespace

bool CShortcutListBox::Create(HWND parent, const RECT& rect)
{
    // LBS_HASSTRINGS makes the owner-drawn list keep its strings; without it LB_GETTEXT would
    // return item data and the lookups by name would fail. WS_CLIPCHILDREN keeps the list's
    // painting off the Save and Undo buttons, which are child windows of the list.
    const DWORD style = WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_OWNERDRAWFIXED |
                        LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
    if (!CListBox::Create(parent, kShortcutListId, style, rect))
        return false;
    // A tooltip that cannot be created does not fail the list; WindowProc tests its handle before
    // use. The tool starts with an empty rectangle and gets its place from UpdateToolTip.
    if (m_toolTip.Create(Handle(), TTS_NOPREFIX)) {
        m_toolTip.SetMaxTipWidth(300);
        m_toolTip.AddTool(Handle(), kItemToolId, RECT{}, {});
        m_toolTip.Activate(true);
    }
    return true;
}

std::wstring CShortcutListBox::ItemText(int item) const
{
    const LRESULT length = SendMessageW(Handle(), LB_GETTEXTLEN, static_cast<WPARAM>(item), 0);
    if (length == LB_ERR)
        return {};
    // LB_GETTEXTLEN leaves out the terminating NUL, so a text of 4 characters needs a buffer of 5.
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(Handle(), LB_GETTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(buffer.data()));
    return std::wstring(buffer.data());
}

std::optional<int> CShortcutListBox::ShortcutIndexOfItem(int item) const
{
    if (item < 0 || item >= GetCount())
        return std::nullopt;
    return FindShortcutByName(ItemText(item));
}

std::optional<int> CShortcutListBox::ItemOfShortcut(int index) const
{
    if (index < 0 || index >= GetCount())
        return std::nullopt;
    return ItemOfName(std::wstring(ShortcutRecord(index).DisplayName()));
}

std::optional<int> CShortcutListBox::ItemOfName(const std::wstring& name) const
{
    const int count = GetCount();
    for (int item = 0; item < count; ++item) {
        if (ItemText(item) == name)
            return item;
    }
    return std::nullopt;
}

void CShortcutListBox::InsertItem(int item, const std::wstring& text) const
{
    SendMessageW(Handle(), LB_INSERTSTRING, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text.c_str()));
}

void CShortcutListBox::DeleteItem(int item) const
{
    SendMessageW(Handle(), LB_DELETESTRING, static_cast<WPARAM>(item), 0);
}

void CShortcutListBox::ScrollItems(int count) const
{
    const int top = static_cast<int>(SendMessageW(Handle(), LB_GETTOPINDEX, 0, 0));
    // With 10 rows, top row 2 and a count of -5, the new top is clamp(-3, 0, 9) = 0. An empty list
    // gives last = 0, which keeps the upper bound from falling below the lower one.
    const int last = std::max(GetCount() - 1, 0);
    SendMessageW(Handle(), LB_SETTOPINDEX, static_cast<WPARAM>(std::clamp(top + count, 0, last)), 0);
    InvalidateRect(Handle(), nullptr, TRUE);
}

bool CShortcutListBox::DrawItem(DRAWITEMSTRUCT& item)
{
    m_area.DrawListItem(item);
    return true;
}

bool CShortcutListBox::MeasureItem(MEASUREITEMSTRUCT& item)
{
    // For LBS_OWNERDRAWFIXED the system asks for the height once, while the list is being created,
    // and uses it for each row.
    item.itemHeight = static_cast<UINT>(Scaled(kShortcutItemHeight));
    return true;
}

void CShortcutListBox::UpdateToolTip(POINT point)
{
    const int hit = ItemFromPoint(point);
    const std::optional<int> item = hit >= 0 ? std::optional<int>(hit) : std::nullopt;
    // Moves within one row stop here, so the tip is not reset with each mouse message.
    if (item == m_tipItem)
        return;
    m_tipItem = item;
    TOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.hwnd = Handle();
    info.uId = kItemToolId;
    info.rect = item ? ItemRect(*item) : RECT{};
    SendMessageW(m_toolTip.Handle(), TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
    // The whole name, also when the item shows it cut.
    const std::wstring text = item ? ItemText(*item) : std::wstring();
    // The cast is needed because lpszText is not const. The text has to live until SendMessageW
    // returns.
    info.lpszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(m_toolTip.Handle(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

LRESULT CShortcutListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        if (m_toolTip.Handle() != nullptr) {
            // The tool is moved before the message is relayed, so the tooltip tests the point
            // against the new row. The casts to short keep negative coordinates: 0xFFFF is -1, not
            // 65535.
            if (message == WM_MOUSEMOVE)
                UpdateToolTip({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            MSG relayed{Handle(), message, wParam, lParam, 0, {}};
            m_toolTip.RelayEvent(relayed);
        }
        break;
    case WM_VSCROLL:
    case WM_MOUSEWHEEL: {
        // The area's pointer at the selected item moves with the list.
        const LRESULT result = CListBox::WindowProc(message, wParam, lParam);
        InvalidateRect(GetParent(Handle()), nullptr, FALSE);
        InvalidateRect(Handle(), nullptr, TRUE);
        return result;
    }
    default:
        break;
    }
    return CListBox::WindowProc(message, wParam, lParam);
}

bool CShortcutListBox::OnEraseBkgnd(HDC dc)
{
    RECT client{};
    GetClientRect(Handle(), &client);
    const int count = GetCount();
    // The rows paint their own whole rectangle, so leaving them out here avoids flicker. Three
    // unscrolled rows of 42 pixels fill from y = 126 down; when the last row ends below the client
    // area nothing is filled.
    if (count > 0) {
        const RECT last = ItemRect(count - 1);
        client.top = last.bottom;
    }
    if (client.top < client.bottom)
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return true;
}

void CShortcutListBox::OnContextMenu(HWND, POINT screenPoint)
{
    m_area.ShowContextMenu(screenPoint);
}

void CShortcutListBox::OnSetFocus(HWND previous)
{
    CListBox::OnSetFocus(previous);
    // DrawListItem ignores a draw whose action is ODA_FOCUS alone, so gaining the focus would not
    // by itself bring up the focus frame. The selection is therefore set again after the base
    // class has handled the focus; a negative value means no row is selected.
    const int selected = GetCurSel();
    if (selected >= 0)
        SetCurSel(selected);
}
