// The thumbnail strip's context menu and keys.
#include "mainwindow/thumbnails/ThumbArea.h"

#include "framework/Resources.h"
#include "framework/ScopedHandle.h"
#include "mainwindow/HostQueries.h"
#include "resources/ResourceIds.h"
#include "settings/panels/AdjustmentsBody.h"
#include "uikit/CommonUI.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Settings.h>

#include <algorithm>

using Quelto::Notice;
using namespace MainWindow;

namespace {

// The Apps key opens the menu this far (at 96 dpi) right of and below the current page's cell origin.
constexpr int kMenuKeyOffset = 30;

bool CtrlHeld()
{
    return (GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

} // namespace

std::optional<UINT> CThumbArea::TrackMenu(const std::vector<MenuItem>& items, POINT screenPoint)
{
    const CMenuHandle menu(CreatePopupMenu());
    if (!menu)
        return std::nullopt;
    for (const MenuItem& item : items) {
        const std::wstring text = Framework::LoadText(item.textId);
        AppendMenuW(menu.Get(), MF_STRING | (item.enabled ? MF_ENABLED : MF_GRAYED), item.command, text.c_str());
    }
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, screenPoint.x,
                                                         screenPoint.y, 0, Handle(), nullptr));
    if (chosen == 0)
        return std::nullopt;
    return chosen;
}

void CThumbArea::OnContextMenu(HWND, POINT screenPoint)
{
    if (m_busy || !g_host)
        return;
    POINT client = screenPoint;
    ScreenToClient(Handle(), &client);
    int page = PageAt(client, false);
    if (page < 0) {
        ClearSelection();
        Repaint(false);
        NotifyParent(kPageCounterCommand);
        return;
    }
    const bool adding = AddingPages();
    if (adding && page != CurrentPage())
        return;
    if (!adding) {
        g_host->SetCurrentPageIndex(page);
        OnMessage(Notice::PageImageChanged, 0);
        NotifyParent(kUpdateControlsCommand, true);
    }
    // The selection is settled before the menu is built from it.
    RefreshAnySelected();
    if (!g_host->IsPageSelected(page))
        ClearSelection();
    const int count = PageCount();
    bool allMarked = true;
    if (m_anySelected) {
        for (int k = 0; k < count; ++k) {
            if (g_host->IsPageSelected(k) && !g_host->IsPageMarkedDeleted(k))
                allMarked = false;
        }
    } else {
        allMarked = g_host->IsPageMarkedDeleted(page);
    }
    const std::vector<MenuItem> items = {
        {MoveNext, m_wide ? IDS_MENU_MOVE_RIGHT : IDS_MENU_MOVE_DOWN, page != count - 1 && !m_anySelected},
        {MovePrevious, m_wide ? IDS_MENU_MOVE_LEFT : IDS_MENU_MOVE_UP, page != 0 && !m_anySelected},
        allMarked ? MenuItem{Undelete, IDS_MENU_UNDELETE, !adding} : MenuItem{Delete, IDS_MENU_DELETE, !adding},
        {RotateLeft, IDS_MENU_ROTATE_LEFT, !adding},
        {RotateRight, IDS_MENU_ROTATE_RIGHT, !adding},
    };
    const std::optional<UINT> chosen = TrackMenu(items, screenPoint);
    if (chosen) {
        switch (*chosen) {
        case MoveNext:
            if (page != count - 1) {
                g_host->MovePage(page, page + 1);
                ++page;
            }
            break;
        case MovePrevious:
            if (page != 0) {
                g_host->MovePage(page, page - 1);
                --page;
            }
            break;
        case Delete:
            if (m_anySelected) {
                NotifyParent(kDeleteSelectedCommand, true);
            } else {
                g_host->MarkPageDeleted(page, true);
                NotifyParent(kUpdateControlsCommand, true);
            }
            break;
        case Undelete:
            if (m_anySelected) {
                for (int k = 0; k < count; ++k) {
                    if (g_host->IsPageSelected(k))
                        g_host->MarkPageDeleted(k, false);
                }
            } else {
                g_host->MarkPageDeleted(page, false);
            }
            NotifyParent(kUpdateControlsCommand, true);
            break;
        case RotateLeft:
            NotifyParent(CAdjustmentsBody::kRotateLeftCommand);
            break;
        case RotateRight:
            NotifyParent(CAdjustmentsBody::kRotateRightCommand);
            break;
        default:
            break;
        }
    }
    Repaint(false);
    NotifyParent(kPageCounterCommand);
    if (!adding)
        g_host->SetCurrentPageIndex(page);
    if (chosen) {
        RecomputeScrollRange();
        if (*chosen != Delete && *chosen != Undelete)
            Broadcast(Notice::Resync, 0);
    }
}

bool CThumbArea::PreTranslateMessage(MSG& message)
{
    if (message.message != WM_KEYDOWN)
        return CSyncDialogEx::PreTranslateMessage(message);
    const auto key = static_cast<int>(message.wParam);
    const int count = PageCount();
    if (key == 'A' && CtrlHeld()) {
        if (count > 1 && g_host) {
            for (int k = 0; k < count; ++k)
                g_host->SetPageSelected(k, true);
            m_anySelected = true;
        }
        Repaint(false);
        NotifyParent(kPageCounterCommand);
        Broadcast(Notice::Resync, 0);
        return true;
    }
    switch (key) {
    case VK_DELETE:
        if (count > 0)
            return false;
        OnKey(key);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_APPS:
        OnKey(key);
        return true;
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
        return false;
    default:
        return CSyncDialogEx::PreTranslateMessage(message);
    }
}

void CThumbArea::OnKey(int key)
{
    const int count = PageCount();
    if (!IsWindowVisible(Handle()) || m_busy || count == 0 || !g_host)
        return;
    const int current = CurrentPage();
    if (AddingPages() && key != VK_APPS)
        return;
    const int columns = CurrentGrid().Columns();
    int next = current;
    switch (key) {
    case VK_LEFT:
        next = current > 0 ? current - 1 : current;
        break;
    case VK_RIGHT:
        next = current < count - 1 ? current + 1 : current;
        break;
    case VK_UP:
        next = m_wide ? (current - columns >= 0 ? current - columns : current) : (current > 0 ? current - 1 : current);
        break;
    case VK_DOWN:
        next = m_wide ? (current + columns < count ? current + columns : current)
                      : (current < count - 1 ? current + 1 : current);
        break;
    case VK_APPS: {
        POINT at = GetCellOrigin(std::max(0, current));
        at.x += Scaled(kMenuKeyOffset);
        at.y += Scaled(kMenuKeyOffset) - m_scrollOffset;
        ClientToScreen(Handle(), &at);
        SendMessageW(Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Handle()), MAKELPARAM(at.x, at.y));
        break;
    }
    default:
        break;
    }
    if (next != current)
        g_host->SetCurrentPageIndex(next);
    RecomputeScrollRange();
    Broadcast(Notice::Resync, 0);
    Repaint(false);
    NotifyParent(kPageCounterCommand);
}
