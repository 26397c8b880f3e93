#include "mainwindow/thumbnails/ThumbArea.h"

#include "mainwindow/HostQueries.h"
#include "resources/ResourceIds.h"
#include "uikit/CommonUI.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Images.h>
#include <OrvanScanUI/Settings.h>

#include <algorithm>

using Quelto::Notice;
using Quelto::SettingId;
using namespace MainWindow;

namespace {

DialogFrame StripFrame()
{
    DialogFrame frame;
    frame.style = WS_CHILD | WS_CLIPCHILDREN | DS_SETFONT | DS_FIXEDSYS | DS_CONTROL;
    frame.exStyle = WS_EX_CONTROLPARENT;
    return frame;
}

} // namespace

CThumbArea::CThumbArea(CWnd* parent) : CSyncDialogEx(StripFrame(), parent), CMessenger()
{
    m_whiteBrush.Reset(CreateSolidBrush(RGB(255, 255, 255)));
    const bool mirrored = MirrorPictures();
    m_shadow = CStretchedPicture(LoadResourceBitmap(IDB_PAGE_SHADOW, mirrored));
    m_deletedMark = LoadResourceBitmap(IDB_DELETED_MARK, mirrored);
    ApplyResourceAlphaMask(m_deletedMark, IDB_DELETED_MARK_MASK);
    m_cellSize = Metric(MetricId::ThumbnailSize);
}

CThumbArea::~CThumbArea()
{
    Unhook();
    DestroyWindow();
}

bool CThumbArea::Create(HWND parent, int y, int wideWidth, int height, int narrowWidth)
{
    m_parent = parent;
    m_wideWidth = wideWidth;
    m_narrowWidth = narrowWidth;
    m_height = height;
    m_currentWidth = wideWidth;
    m_cellSize = Metric(MetricId::ThumbnailSize);
    if (!CSyncDialogEx::Create(parent))
        return false;
    SetWindowPos(Handle(), nullptr, 0, y, m_currentWidth, m_height, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(Handle(), SW_HIDE);
    return true;
}

bool CThumbArea::OnInitDialog()
{
    m_scrollBar.Create(*this, kScrollBarId, SBS_VERT, {0, 0, Scaled(kScrollBarWidth), m_height});
    ShowWindow(m_scrollBar, SW_HIDE);
    m_enlargement = Setting(SettingId::ThumbnailEnlargement);
    Sync();
    UpdateLayout();
    return false;
}

Gdiplus::Image* CThumbArea::Thumbnail(int index)
{
    if (!g_host || !g_images)
        return nullptr;
    return g_images->GetImage(g_host->GetPageImageKey(index + 1));
}

Thumbnails::Grid CThumbArea::CurrentGrid() const
{
    return Thumbnails::Grid::At(m_cellSize, m_currentWidth);
}

bool CThumbArea::RightToLeft() const noexcept
{
    return (GetWindowLongW(Handle(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
}

int CThumbArea::Mirrored(int x, int width) const noexcept
{
    return RightToLeft() ? m_currentWidth - x - width : x;
}

POINT CThumbArea::Unscrolled(POINT client) const noexcept
{
    return {client.x, client.y + m_scrollOffset};
}

int CThumbArea::PageAt(POINT client, bool grown) const
{
    return CurrentGrid().HitCell(Unscrolled(client), PageCount(), grown);
}

void CThumbArea::UpdateLayout()
{
    m_wide = Setting(SettingId::ViewerClosed) == 1;
    m_currentWidth = m_wide ? m_wideWidth : m_narrowWidth;
    SetWindowPos(Handle(), nullptr, 0, 0, m_currentWidth, m_height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const int bar = Scaled(kScrollBarWidth);
    MoveWindow(m_scrollBar, m_currentWidth - bar, 0, bar, m_height, FALSE);
    RecomputeScrollRange();
}

void CThumbArea::RefreshAnySelected()
{
    m_anySelected = false;
    if (!g_host)
        return;
    const int selectable = g_host->GetSelectablePageCount();
    for (int k = 0; k < selectable && !m_anySelected; ++k)
        m_anySelected = g_host->IsPageSelected(k);
}

void CThumbArea::ClearSelection()
{
    if (!g_host)
        return;
    const int count = PageCount();
    for (int k = 0; k < count; ++k) {
        if (g_host->IsPageSelected(k))
            g_host->SetPageSelected(k, false);
    }
    m_anySelected = false;
}

void CThumbArea::NotifyParent(UINT command, bool post) const
{
    if (!m_parent)
        return;
    if (post)
        PostMessageW(m_parent, WM_COMMAND, command, 0);
    else
        SendMessageW(m_parent, WM_COMMAND, command, 0);
}

void CThumbArea::SetScrollOffset(int offset)
{
    m_scrollOffset = offset;
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    info.nPos = offset;
    m_scrollBar.SetScrollInfo(info);
}

void CThumbArea::RecomputeScrollRange()
{
    const int visible = g_host ? PageCount() - g_host->GetHiddenPageCount() : 0;
    const Thumbnails::ScrollRange range =
        Thumbnails::ComputeScrollRange(CurrentGrid(), visible, std::max(0, CurrentPage()), m_height);
    m_scrollShown = range.shown;
    if (!range.shown) {
        ShowWindow(m_scrollBar, SW_HIDE);
        m_scrollOffset = 0;
        Repaint(false);
        return;
    }
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    info.nMin = 0;
    info.nMax = range.total;
    info.nPage = static_cast<UINT>(range.view);
    info.nPos = range.position;
    m_scrollBar.SetScrollInfo(info);
    m_scrollOffset = range.position;
    ShowWindow(m_scrollBar, SW_SHOWNA);
    Repaint(false);
}

void CThumbArea::OnVScroll(UINT code, int, HWND scrollBar)
{
    if (scrollBar != m_scrollBar.Handle())
        return;
    const std::optional<int> next = m_scrollBar.Scroll(code, m_scrollOffset);
    if (!next)
        return;
    m_scrollOffset = *next;
    Repaint(false);
}

void CThumbArea::Repaint(bool now)
{
    if (!Handle())
        return;
    InvalidateRect(Handle(), nullptr, FALSE);
    if (now)
        UpdateWindow(Handle());
}

LRESULT CThumbArea::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETFOCUS)
        return 0;
    return CSyncDialogEx::WindowProc(message, wParam, lParam);
}

void CThumbArea::OnMessage(Notice code, int argument)
{
    switch (code) {
    case Notice::RolloutOpened:
        m_busy = true;
        Unhook();
        Repaint(true);
        NotifyParent(kPageCounterCommand);
        break;
    case Notice::RolloutClosed:
        m_busy = false;
        Repaint(true);
        NotifyParent(kPageCounterCommand);
        break;
    case Notice::PageImageChanged:
        RefreshAnySelected();
        Repaint(true);
        NotifyParent(kPageCounterCommand);
        m_rememberedPage = CurrentPage();
        break;
    case Notice::Resync:
        RefreshAnySelected();
        Repaint(false);
        break;
    case Notice::PagePropertiesChanged:
        if (Setting(SettingId::ScreenMode) == static_cast<int>(Quelto::ScreenMode::Home))
            m_rememberedPage = 0;
        break;
    case Notice::ViewerShownOrHidden:
        UpdateLayout();
        break;
    case Notice::PageListChanged:
        if (!m_busy) {
            RefreshAnySelected();
            RecomputeScrollRange();
        }
        break;
    case Notice::SelectionFiguresChanged:
        PaintLiveCaption();
        break;
    case Notice::MouseWheel:
        if (IsWindowVisible(Handle()) && !m_busy && m_scrollShown)
            SendMessageW(Handle(), WM_VSCROLL, argument >= 0 ? SB_PAGEUP : SB_PAGEDOWN,
                         reinterpret_cast<LPARAM>(m_scrollBar.Handle()));
        break;
    case Notice::KeyPressed:
        OnKey(argument);
        break;
    default:
        break;
    }
}

void CThumbArea::OnUpdate(int settingId)
{
    if (settingId == static_cast<int>(SettingId::ThumbnailEnlargement))
        m_enlargement = Setting(SettingId::ThumbnailEnlargement);
}
