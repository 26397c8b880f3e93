// The thumbnail strip's mouse: a click makes a page current, Ctrl+click selects several, a drag moves a page
// to where it is let go, a double click opens the viewer on a page. While the left button is down on the
// strip a low-level keyboard hook swallows key presses, so that no key changes the pages under the drag.
#include "mainwindow/thumbnails/ThumbArea.h"

#include "framework/Resources.h"
#include "mainwindow/HostQueries.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Settings.h>

using Quelto::Notice;
using Quelto::SettingId;
using namespace MainWindow;

namespace {

constexpr int kDragThreshold = 5;

} // namespace

LRESULT CALLBACK CThumbArea::KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    // Presses are swallowed while the button is down on the strip; releases pass, so that no key stays down
    // for the rest of the desktop.
    if (code == HC_ACTION && (wParam == WM_KEYDOWN || wParam == WM_SYSKEYDOWN))
        return 1;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CThumbArea::Unhook() noexcept
{
    m_keyboardHook.Reset();
}

void CThumbArea::OnLButtonDown(UINT, POINT point)
{
    m_buttonCounter = 1;
    if (m_busy)
        return;
    SetFocus(Handle());
    m_pressedOnPage = false;
    const int page = CurrentGrid().HitCell(Unscrolled(point), PageCount(), false);
    if (page >= 0) {
        m_pressedPage = page;
        m_pressedOnPage = true;
        const Thumbnails::Grid grid = CurrentGrid();
        const POINT cell = grid.CellOrigin(page);
        int w = m_cellSize;
        int h = m_cellSize;
        if (Gdiplus::Image* thumbnail = Thumbnail(page)) {
            w = static_cast<int>(thumbnail->GetWidth());
            h = static_cast<int>(thumbnail->GetHeight());
        }
        const int left = cell.x + (m_cellSize - w) / 2;
        const int top = cell.y + (m_cellSize - h) / 2 - m_scrollOffset;
        m_grabOffset = {point.x - left, point.y - top};
        m_pressPoint = point;
    }
    if (!m_keyboardHook)
        m_keyboardHook.Reset(SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardHookProc, Framework::ModuleInstance(), 0));
}

void CThumbArea::OnMouseMove(UINT, POINT point)
{
    if (m_buttonCounter == 1 && m_pressedOnPage && !m_anySelected && !m_dragging) {
        const int dx = point.x - m_pressPoint.x;
        const int dy = point.y - m_pressPoint.y;
        if (dx < -kDragThreshold || dx >= kDragThreshold || dy < -kDragThreshold || dy >= kDragThreshold)
            m_dragging = true;
    }
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof(track);
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = Handle();
    TrackMouseEvent(&track);
    if (m_dragging) {
        m_dragImagePosition = {point.x - m_grabOffset.x, point.y - m_grabOffset.y};
        Repaint(false);
    }
}

void CThumbArea::OnMouseLeave()
{
    Unhook();
    m_buttonCounter = 0;
    m_dragging = false;
    Repaint(false);
}

void CThumbArea::OnKillFocus(HWND)
{
    Unhook();
}

void CThumbArea::OnLButtonUp(UINT keys, POINT point)
{
    ++m_buttonCounter;
    m_pressedOnPage = false;
    Unhook();
    if (m_busy)
        return;
    if (m_dragging) {
        Repaint(false);
        NotifyParent(kPageCounterCommand);
    }
    if (m_buttonCounter > 2)
        return;
    const bool adding = AddingPages();
    const bool withCtrl = (keys & MK_CONTROL) != 0;
    // The anchor of Ctrl+click as it was before this click: making the page current may make the host
    // broadcast a page change, which moves the remembered page.
    const int anchor = m_rememberedPage;
    const int hit = PageAt(point, true);
    if (hit < 0) {
        if (!withCtrl)
            ClearSelection();
        m_rememberedPage = CurrentPage();
    } else if (m_dragging && m_pressedPage >= 0 && m_pressedPage != hit) {
        g_host->MovePage(m_pressedPage, hit);
        if (!adding)
            g_host->SetCurrentPageIndex(hit);
        ClearSelection();
    } else if (!adding) {
        if (hit != CurrentPage())
            g_host->SetCurrentPageIndex(hit);
        if (!withCtrl) {
            ClearSelection();
            m_rememberedPage = CurrentPage();
        } else {
            int selected = 0;
            const int count = PageCount();
            for (int k = 0; k < count; ++k)
                selected += g_host->IsPageSelected(k) ? 1 : 0;
            if (selected == 0 && anchor != hit && anchor >= 0 && anchor < count)
                g_host->SetPageSelected(anchor, true);
            g_host->SetPageSelected(hit, !g_host->IsPageSelected(hit));
            m_rememberedPage = hit;
            if (selected == 1) {
                for (int k = 0; k < count; ++k) {
                    if (g_host->IsPageSelected(k)) {
                        g_host->SetPageSelected(k, false);
                        g_host->SetCurrentPageIndex(k);
                        m_rememberedPage = k;
                    }
                }
            }
            RefreshAnySelected();
        }
    }
    if (hit >= 0 && m_scrollShown) {
        const int bottom = CurrentGrid().CellOrigin(hit).y + CurrentGrid().RowPitch();
        if (bottom > m_height + m_scrollOffset)
            RecomputeScrollRange();
    }
    m_dragging = false;
    Repaint(false);
    NotifyParent(kPageCounterCommand);
    Broadcast(Notice::Resync, 0);
}

void CThumbArea::OnLButtonDblClk(UINT, POINT point)
{
    ++m_buttonCounter;
    if (m_busy || PageCount() == 0 || !m_wide)
        return;
    const int page = PageAt(point, false);
    if (page < 0)
        return;
    if (!AddingPages() && g_host->SetCurrentPageIndex(page) != 0)
        return;
    Broadcast(Notice::Resync, page);
    if (g_settings)
        g_settings->SetValue(SettingId::ViewerClosed, 0);
    Repaint(false);
    NotifyParent(kPageCounterCommand);
}

LRESULT CThumbArea::OnNcHitTest(POINT screenPoint)
{
    const LRESULT hit = CSyncDialogEx::OnNcHitTest(screenPoint);
    if (m_busy && hit == HTCLIENT && ((GetKeyState(VK_LBUTTON) & 0x8000) || (GetKeyState(VK_RBUTTON) & 0x8000))) {
        Broadcast(Notice::ClickOutsideRollout, 0);
        return HTNOWHERE;
    }
    return hit;
}
