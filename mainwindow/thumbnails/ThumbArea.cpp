#include "mainwindow/thumbnails/ThumbArea.h"

#include "foundation/utils/Text.h"
#include "framework/Resources.h"
#include "mainwindow/HostQueries.h"
#include "resources/ResourceIds.h"
#include "uikit/CommonUI.h"
#include "uikit/Services.h"
#include "uikit/TextDrawer.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Images.h>
#include <OrvanScanUI/Settings.h>

#include <algorithm>

using Quelto::ImageProperty;
using Quelto::Notice;
using Quelto::SettingId;
using namespace MainWindow;

namespace {

constexpr int kScrollBarWidth = 15;
constexpr int kShadowGrowth = 8;
constexpr int kFrameGrowth = 6;
constexpr float kFrameWidth = 2.0f;
constexpr int kCaptionGap = 10;
constexpr int kLiveCaptionWidth = 80;
constexpr float kCaptionPoints = 10.0f;
constexpr int kMarkRight = 24;
constexpr int kMarkHeight = 26;
constexpr int kDragThreshold = 5;
// Swapped width and height of the live caption: a page turned by a quarter.
constexpr int kQuarterTurn = 1;
constexpr int kThreeQuarterTurn = 3;

const Gdiplus::Color kWhite(0xFFFFFFFF);
const Gdiplus::Color kCurrentFrame(0xFF0096D6);
const Gdiplus::Color kBusyFrame(0xFFB4B4B4);

DialogFrame StripFrame()
{
    DialogFrame frame;
    frame.style = WS_CHILD | WS_CLIPCHILDREN | DS_SETFONT | DS_FIXEDSYS | DS_CONTROL;
    frame.exStyle = WS_EX_CONTROLPARENT;
    return frame;
}

Gdiplus::Image* Thumbnail(int index)
{
    if (!g_host || !g_images)
        return nullptr;
    return g_images->GetImage(g_host->GetPageImageKey(index + 1));
}

} // namespace

CThumbArea::CThumbArea(CWnd* parent) : CSyncDialogEx(StripFrame(), parent), CMessenger()
{
    m_whiteBrush.Reset(CreateSolidBrush(RGB(255, 255, 255)));
    const bool mirrored = MirrorPictures();
    m_shadow = LoadResourceBitmap(IDB_PAGE_SHADOW, mirrored);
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

void CThumbArea::PaintBuffer(Gdiplus::Graphics& graphics, int height)
{
    const int count = PageCount();
    m_paintedFirst = m_paintedEnd = 0;
    if (count <= 0 || !g_host)
        return;
    const Thumbnails::Grid grid = CurrentGrid();
    const int current = CurrentPage();
    const int enlargement = Scaled(m_enlargement);
    // The rows in view, a row gap more on either side for the shadows and the enlarged current page.
    int first = 0;
    int end = 0;
    grid.VisibleRange(m_scrollOffset - grid.rowGap, height + 2 * grid.rowGap, count, first, end);
    m_paintedFirst = first;
    m_paintedEnd = end;
    const Gdiplus::Color frameColour = m_busy ? kBusyFrame : kCurrentFrame;
    Gdiplus::Pen frame(frameColour, kFrameWidth);
    const int pixelsPerUnit = Setting(SettingId::ScanPixelsPerUnit);
    for (int k = first; k < end; ++k) {
        if (g_host->IsPageHidden(k))
            continue;
        Gdiplus::Image* thumbnail = Thumbnail(k);
        if (!thumbnail)
            continue;
        int w = static_cast<int>(thumbnail->GetWidth());
        int h = static_cast<int>(thumbnail->GetHeight());
        if (k == current) {
            w += enlargement;
            h += enlargement;
        }
        const POINT cell = grid.CellOrigin(k);
        const int x = Mirrored(cell.x + (m_cellSize - w) / 2, w);
        const int y = cell.y + (m_cellSize - h) / 2 - m_scrollOffset;
        const Gdiplus::Rect t(x, y, w, h);
        if (m_shadow) {
            const int grow = Scaled(kShadowGrowth);
            graphics.DrawImage(m_shadow.get(),
                               Gdiplus::Rect(t.X - grow, t.Y - grow, t.Width + 2 * grow, t.Height + 2 * grow));
        }
        graphics.DrawImage(thumbnail, t, 0, 0, static_cast<INT>(thumbnail->GetWidth()),
                           static_cast<INT>(thumbnail->GetHeight()), Gdiplus::UnitPixel);
        const int grow = Scaled(kFrameGrowth);
        const Gdiplus::Rect framed(t.X - grow, t.Y - grow, t.Width + 2 * grow, t.Height + 2 * grow);
        const bool selected = g_host->IsPageSelected(k);
        if ((k == current && !m_anySelected) || selected)
            graphics.DrawRectangle(&frame, framed);
        if (k == current && !m_anySelected) {
            std::wstring caption;
            if (!AddingPages() && g_host->IsPageSizeShown()) {
                caption =
                    Thumbnails::SizeCaption(Framework::LoadText(IDS_PAGE_SIZE_CAPTION),
                                            Thumbnails::HundredthsOfUnit(g_host->GetPageWidth(k), pixelsPerUnit),
                                            Thumbnails::HundredthsOfUnit(g_host->GetPageHeight(k), pixelsPerUnit));
            }
            m_captionPosition = {t.X + t.Width / 2.0f, static_cast<float>(t.GetBottom() + Scaled(kCaptionGap))};
            TextStyle style;
            style.points = kCaptionPoints;
            style.horizontal = TextAlign::Center;
            const float half = static_cast<float>(Scaled(kLiveCaptionWidth));
            DrawUiText(graphics, caption, {m_captionPosition.X - half, m_captionPosition.Y, 2 * half, 40.0f}, style);
        }
        if (m_deletedMark && g_host->IsPageMarkedDeleted(k)) {
            const int bw = Scaled(static_cast<int>(m_deletedMark->GetWidth()));
            const int bh = Scaled(static_cast<int>(m_deletedMark->GetHeight()));
            graphics.DrawImage(m_deletedMark.get(),
                               Gdiplus::Rect(t.GetRight() + Scaled(kMarkRight) - bw, t.GetBottom() - bh,
                                             Scaled(kMarkRight), Scaled(kMarkHeight)),
                               0, 0, bw, bh, Gdiplus::UnitPixel);
        }
    }
    if (m_dragging && m_pressedPage >= 0) {
        if (Gdiplus::Image* dragged = Thumbnail(m_pressedPage)) {
            const int w = static_cast<int>(dragged->GetWidth());
            const int h = static_cast<int>(dragged->GetHeight());
            const int inset = Scaled(1);
            const int x = Mirrored(m_dragImagePosition.x, w + 2 * inset);
            const Gdiplus::Rect back(x, m_dragImagePosition.y, w + 2 * inset, h + 2 * inset);
            Gdiplus::SolidBrush grey(Grey(Metric(MetricId::FrameGrey)));
            graphics.FillRectangle(&grey, back);
            Gdiplus::Pen blue(kCurrentFrame, 1.0f);
            graphics.DrawRectangle(&blue, back);
            graphics.DrawImage(dragged, Gdiplus::Rect(back.X + inset, back.Y + inset, w, h), 0, 0, w, h,
                               Gdiplus::UnitPixel);
        }
    }
}

void CThumbArea::OnPaint()
{
    const CPaintDC dc(Handle());
    const int width = m_currentWidth - (m_scrollShown && !RightToLeft() ? Scaled(kScrollBarWidth) : 0);
    // The height the strip was made with: the main window gives it the strip-height metric.
    const int height = m_height;
    if (width <= 0 || height <= 0)
        return;
    if (!m_buffer || static_cast<int>(m_buffer->GetWidth()) != width ||
        static_cast<int>(m_buffer->GetHeight()) != height)
        m_buffer = CreateArgbBitmap(width, height);
    if (!m_buffer)
        return;
    const bool opaque = FillBitmap(*m_buffer, kWhite);
    {
        Gdiplus::Graphics graphics(m_buffer.get());
        PaintBuffer(graphics, height);
    }
    // Drawn already in place for either reading order: the pages themselves are never mirrored.
    if (opaque && CopyOpaqueBuffer(dc, *m_buffer))
        return;
    CRtlPaintScope scope(Handle(), dc, CRtlPaintScope::Drawing::AsIs);
    scope.Graphics().DrawImage(m_buffer.get(), 0, 0, width, height);
}

bool CThumbArea::OnEraseBkgnd(HDC)
{
    return true;
}

HBRUSH CThumbArea::OnCtlColor(HDC, HWND, UINT)
{
    return m_whiteBrush.Get();
}

void CThumbArea::PaintLiveCaption()
{
    if (!g_settings || !g_images)
        return;
    Quelto::PixelRect rect;
    g_settings->GetRectValue(rect, SettingId::LiveSelectionRect);
    const int turn = Setting(SettingId::PageRotation);
    if (Setting(SettingId::DetailView) == static_cast<int>(Quelto::DetailView::ManageImages) &&
        (turn == kQuarterTurn || turn == kThreeQuarterTurn))
        std::swap(rect.width, rect.height);
    // Viewer pixels per unit; nothing is shown for a host's 0.
    const double unit =
        Setting(SettingId::ScanPixelsPerUnit) * g_images->GetProperty(ImageProperty::ViewerScale) / 1000.0;
    if (unit <= 0.0)
        return;
    const std::wstring text =
        TarnUtils::Format(Framework::LoadText(IDS_PAGE_SIZE_CAPTION).c_str(), rect.width / unit, rect.height / unit);
    const CClientDC dc(Handle());
    CRtlPaintScope scope(Handle(), dc, CRtlPaintScope::Drawing::AsIs);
    const float half = Scaled(kLiveCaptionWidth) / 2.0f;
    const Gdiplus::RectF band(m_captionPosition.X - half, m_captionPosition.Y, 2 * half, 20.0f);
    Gdiplus::SolidBrush white(kWhite);
    scope.Graphics().FillRectangle(&white, band);
    TextStyle style;
    style.points = kCaptionPoints;
    style.horizontal = TextAlign::Center;
    DrawUiText(scope.Graphics(), text, band, style);
}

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
