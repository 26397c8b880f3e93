/*
 * Connects the page viewer's window to the host: it places the scroll bars and buttons, turns
 * mouse input into tracker calls and answers notices and setting changes. The stored selection is
 * the reference: a finished drag goes to StoreSelection, and LoadSelection reads it back, scales
 * it in zoom mode and gives it to the tracker, so an abandoned drag is undone by loading again.
 * m_newSelection (Armed, then Drawing) and m_picked put the mouse into other modes, which the
 * button, move and cursor handlers check. m_relativeScrollX and m_relativeScrollY carry the place
 * in view from one zoom step to the next.
 */
#include "mainwindow/viewer/ViewerArea.h"
#include "mainwindow/viewer/ViewerLayout.h"

#include "framework/Resources.h"
#include "mainwindow/HostQueries.h"
#include "resources/ResourceIds.h"
#include "uikit/CommonUI.h"
#include "uikit/Services.h"
#include "uikit/TextDrawer.h"
#include "uikit/bound/EditInput.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Images.h>
#include <OrvanScanUI/Settings.h>

#include <algorithm>
#include <cmath>

using Quelto::ImageProperty;
using Quelto::Notice;
using Quelto::SettingId;
using namespace MainWindow;
using namespace Selection;
using namespace ViewerLayout;

namespace {

constexpr wchar_t kClassName[] = L"DispWnd";
// The margin below the view, at 96 dpi.
constexpr int kBottomMargin = 20;
// A selection never stored reaches this far short of the view's bottom.
constexpr int kDefaultSelectionShortfall = 57;
constexpr int kScrollBarWidth = 15;
constexpr int kVerticalBarTop = 40;
constexpr int kUndoButtonFromRight = 50;
constexpr int kUndoButtonTop = 4;
constexpr int kNotZoomed = 100;

void RegisterWindowClass()
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    if (GetClassInfoExW(Framework::ModuleInstance(), kClassName, &windowClass))
        return;
    windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = Framework::ModuleInstance();
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
}

HCURSOR ModuleCursor(UINT id)
{
    HCURSOR cursor = LoadCursorW(Framework::ModuleInstance(), MAKEINTRESOURCEW(id));
    return cursor ? cursor : LoadCursorW(nullptr, IDC_ARROW);
}

} // namespace

CViewerArea::CViewerArea(CSync* parentNode) : CSync(parentNode)
{
    RegisterWindowClass();
}

CViewerArea::~CViewerArea()
{
    // The pick buffer and the tracker go with the members; the window first, while the object is whole.
    DestroyWindow();
}

// 150 percent gives 1.5. A setting of zero or below gives 1.0, so UpdateBaseSize can divide by the
// result.
double CViewerArea::Zoom()
{
    const int percent = Setting(SettingId::ViewerZoom);
    return percent > 0 ? percent / 100.0 : 1.0;
}

// LoadSelection treats the stored selection as belonging to the image at the reference zoom; this
// is the factor from there to the zoom now set. A setting of 150 over a reference of 75 gives 2.0.
// A reference of zero or below gives 1.0, which leaves the size as stored.
double CViewerArea::ZoomToReference()
{
    const int reference = ImageValue(ImageProperty::ReferenceZoom);
    if (reference <= 0)
        return 1.0;
    return static_cast<double>(Setting(SettingId::ViewerZoom)) / static_cast<double>(reference);
}

bool CViewerArea::Create(HWND parent, const RECT& rect)
{
    m_parent = parent;
    m_width = rect.right - rect.left;
    m_height = rect.bottom - rect.top;
    m_viewWidth = m_width - 2 * Scaled(kSideMargin);
    m_viewHeight = m_height - Scaled(kTopMargin) - Scaled(kBottomMargin);
    if (!CreateEx(0, kClassName, {}, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, kControlId))
        return false;
    const bool mirrored = MirrorPictures();
    m_undo.Create(*this, kUndoCommand, IDB_VIEWER_UNDO_BUTTON, mirrored,
                  {m_width - Scaled(kUndoButtonFromRight), kUndoButtonTop});
    ShowWindow(m_undo, SW_HIDE);
    m_close.Create(*this, kCloseCommand, IDB_VIEWER_CLOSE_BUTTON, mirrored,
                   {m_width - Scaled(kCloseButtonFromRight), kCloseButtonTop});
    m_verticalBar.Create(*this, kVerticalBarId, SBS_VERT, {});
    m_horizontalBar.Create(*this, kHorizontalBarId, SBS_HORZ, {});
    PlaceChildren();
    Sync();

    m_selection = MakeRect(20, 20, 100, 200);
    m_tracker = std::make_unique<CSelectionTracker>(
        m_selection, FloatRect{0, 0, static_cast<float>(m_width), static_cast<float>(m_height)});
    m_tracker->SetRightToLeft(RightToLeft(), m_width);

    m_toolTip.Create(*this);
    m_toolTip.AddTool(m_close, Framework::LoadText(IDS_TIP_CLOSE_VIEWER));
    m_toolTip.AddTool(m_undo, Framework::LoadText(IDS_TIP_UNDO_SELECTION));
    m_closePlate = LoadResourceBitmap(IDB_VIEWER_CLOSE_PLATE);
    return true;
}

bool CViewerArea::RightToLeft() const noexcept
{
    return (GetWindowLongW(Handle(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
}

// Mirroring is its own inverse: in a width of 800, x 100 becomes 700 and 700 becomes 100. The
// mouse handlers call this first, because OverImage, ImagePixel and the tracker expect the result.
POINT CViewerArea::Unmirrored(POINT point) const noexcept
{
    if (RightToLeft())
        point.x = m_width - point.x;
    return point;
}

void CViewerArea::PlaceChildren()
{
    const int bar = Scaled(kScrollBarWidth);
    MoveWindow(m_verticalBar, m_width - bar, Scaled(kVerticalBarTop), bar, m_height - bar - Scaled(kVerticalBarTop),
               FALSE);
    MoveWindow(m_horizontalBar, 0, m_height - bar, m_width - bar, bar, FALSE);
    SetWindowPos(m_undo, nullptr, m_width - Scaled(kUndoButtonFromRight), kUndoButtonTop, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(m_close, nullptr, m_width - Scaled(kCloseButtonFromRight), kCloseButtonTop, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CViewerArea::OnSize(UINT, int width, int height)
{
    // The tracker is made late in Create, so size messages that arrive during creation stop here;
    // Create has set the sizes itself.
    if (!m_tracker || (width == m_width && height == m_height))
        return;
    m_width = width;
    m_height = height;
    m_viewWidth = m_width - 2 * Scaled(kSideMargin);
    m_viewHeight = m_height - Scaled(kTopMargin) - Scaled(kBottomMargin);
    m_tracker->SetRightToLeft(RightToLeft(), m_width);
    PlaceChildren();
    if (Zoom() != 1.0)
        SetUpScrollBars(Zoom());
}

// Copies the stored record into m_selection and the tracker. SetSelection clears the tracker's
// drag flag, so this must run before a drag begins, not during it. Without a tracker only
// m_selection is filled.
void CViewerArea::LoadSelection()
{
    SelectionGeometry stored;
    if (g_settings && g_settings->GetRecord(SettingId::SelectionGeometry, &stored, sizeof stored)) {
        m_selection = stored;
    } else {
        m_selection = MakeRect(0, 0, m_viewWidth, m_viewHeight - Scaled(kDefaultSelectionShortfall));
        m_selection.x = 0.0;
        m_selection.y = 0.0;
        m_selection.width = m_viewWidth;
        m_selection.height = m_viewHeight;
    }
    // Only the copy is scaled, not the stored record, so repeated zoom steps start from the same
    // values and their rounding does not add up.
    if (m_zoomMode)
        Scale(m_selection, ZoomToReference());
    if (!m_tracker)
        return;
    m_tracker->SetSelection(m_selection);
    m_tracker->SetImageBounds({0, 0, static_cast<float>(m_displayedWidth), static_cast<float>(m_displayedHeight)});
}

void CViewerArea::StoreSelection(const SelectionGeometry& selection)
{
    if (g_settings)
        g_settings->SetRecord(SettingId::SelectionGeometry, &selection, sizeof selection);
}

void CViewerArea::UpdateBaseSize()
{
    Gdiplus::Bitmap* image = g_images ? g_images->GetCurrentImage() : nullptr;
    if (image) {
        const double zoom = Zoom();
        // The size the image would have at 100 percent: 1200 pixels at zoom 1.5 give 800. Without
        // an image the last base size stays.
        m_baseWidth = static_cast<int>(image->GetWidth() / zoom);
        m_baseHeight = static_cast<int>(image->GetHeight() / zoom);
    }
    m_userScrolled = false;
}

void CViewerArea::SetUpScrollBars(double zoom)
{
    const auto axis = [&](CScrollBar& bar, int base, int view, float relative, LONG& scroll) {
        const int full = static_cast<int>(base * zoom);
        if (full < view) {
            scroll = 0;
            ShowWindow(bar, SW_HIDE);
            return;
        }
        const double f = relative;
        // f is the point of the image to keep in view, and the second term is where in the view it
        // goes: near its own relative place at low zoom, nearer the middle as zoom grows. With
        // full 1600, view 600, zoom 2 and f 0.75 this is 1200 - 0.625 * 600 = 825. The clamp keeps
        // the view on the image; full is at least view here, so its range is valid.
        const int position = static_cast<int>(f * full) - static_cast<int>((f - (f - 0.5) * (zoom - 1) / zoom) * view);
        scroll = std::clamp(position, 0, full - view);
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL;
        info.nMin = 0;
        info.nMax = full;
        info.nPage = static_cast<UINT>(view);
        info.nPos = scroll;
        bar.SetScrollInfo(info);
        ShowWindow(bar, SW_SHOWNA);
    };
    axis(m_horizontalBar, m_baseWidth, m_viewWidth, m_relativeScrollX, m_scroll.x);
    axis(m_verticalBar, m_baseHeight, m_viewHeight, m_relativeScrollY, m_scroll.y);
}

void CViewerArea::ScrollBy(const CScrollBar& bar, UINT code, LONG& position, int range, float& relative)
{
    if (const std::optional<int> next = bar.Scroll(code, position)) {
        // Keeps OnUpdate from replacing the user's position with the centre of the selection.
        m_userScrolled = true;
        position = *next;
    }
    // 0 is the start and 1 the end of the scroll range: 250 of 1000 gives 0.25. An empty range
    // gives 0 instead of a division by zero.
    relative = range > 0 ? static_cast<float>(position) / range : 0.0f;
    Repaint(false);
}

void CViewerArea::OnHScroll(UINT code, int, HWND scrollBar)
{
    if (scrollBar == m_horizontalBar.Handle())
        ScrollBy(m_horizontalBar, code, m_scroll.x, m_displayedWidth - m_viewWidth, m_relativeScrollX);
}

void CViewerArea::OnVScroll(UINT code, int, HWND scrollBar)
{
    if (scrollBar == m_verticalBar.Handle())
        ScrollBy(m_verticalBar, code, m_scroll.y, m_displayedHeight - m_viewHeight, m_relativeScrollY);
}

void CViewerArea::Repaint(bool erase)
{
    InvalidateRect(Handle(), nullptr, erase ? TRUE : FALSE);
}

void CViewerArea::UpdateUndoButton()
{
    const bool show = ImageValue(ImageProperty::UndoableSelectionChanges) != 0;
    ShowWindow(m_undo, show ? SW_SHOWNA : SW_HIDE);
}

bool CViewerArea::OverImage(POINT point) const noexcept
{
    return PtInRect(&m_imageRect, point) != FALSE;
}

// Takes off the image's place and adds the scroll: client x 150, image left 40 and scroll 200 give
// 310. The origin handed to the tracker, m_imageRect.left - m_scroll.x, makes the same conversion:
// 150 - (40 - 200) = 310.
POINT CViewerArea::ImagePixel(POINT point) const noexcept
{
    return {point.x - m_imageRect.left + m_scroll.x, point.y - m_imageRect.top + m_scroll.y};
}

void CViewerArea::OnLButtonDown(UINT, POINT point)
{
    point = Unmirrored(point);
    if (g_settings && g_images)
        m_tracker->SetMinSize(EditInput::AddHalfAndTruncate(Setting(SettingId::ScanPixelsPerUnit) *
                                                            ImageValue(ImageProperty::ViewerScale) / 1000.0));
    if (m_newSelection == NewSelection::Armed) {
        // Releases the capture taken when the new selection was armed; BeginRubberBand takes it
        // again for the drag.
        ReleaseCapture();
        if (OverImage(point)) {
            m_newSelection = NewSelection::Drawing;
            PaintNow();
            const POINT p = ImagePixel(point);
            m_selection = MakeRect(p.x, p.y, 1, 1);
            // The 1 by 1 rectangle goes through the store because LoadSelection reads from there.
            // Loading has to come before BeginRubberBand: it clears the tracking flag, and the
            // band takes its starting point from the tracker's selection.
            StoreSelection(m_selection);
            UpdateBaseSize();
            LoadSelection();
            m_tracker->BeginRubberBand(*this, point.x, point.y, m_imageRect.left - m_scroll.x,
                                       m_imageRect.top - m_scroll.y);
        } else {
            if (g_host)
                g_host->DeleteSelection();
            Broadcast(Notice::Resync, 0);
            Broadcast(Notice::PageListChanged, 0);
            Broadcast(Notice::PageImageChanged, 0);
            Sync();
            m_newSelection = NewSelection::None;
            LoadSelection();
            Repaint(false);
        }
    } else if (!m_picked && PageCount() > 0 && !AddingPages()) {
        m_tracker->SetImageBounds({0, 0, static_cast<float>(m_displayedWidth), static_cast<float>(m_displayedHeight)});
        m_tracker->BeginTrack(*this, point.x, point.y, m_imageRect.left - m_scroll.x, m_imageRect.top - m_scroll.y);
    }
    m_pressPoint = point;
}

void CViewerArea::OnLButtonDblClk(UINT keys, POINT point)
{
    // The window class asks for double-clicks; a second quick press is still a press, not lost.
    OnLButtonDown(keys, point);
}

void CViewerArea::OnMouseMove(UINT keys, POINT point)
{
    point = Unmirrored(point);
    if (m_newSelection != NewSelection::None)
        SetCursor(OverImage(point) ? ModuleCursor(IDC_CROSSHAIR_CURSOR) : LoadCursorW(nullptr, IDC_ARROW));
    if (m_tracker->IsTracking()) {
        if (keys & MK_LBUTTON) {
            m_tracker->Track(point.x, point.y);
            const SelectionGeometry& s = m_tracker->GetSelection();
            // Only the live rectangle is written during the drag, cut to whole pixels; the stored
            // selection is not touched here, which is what lets a dropped drag be restored.
            if (g_settings)
                g_settings->SetRectValue(SettingId::LiveSelectionRect,
                                         {static_cast<int>(s.x), static_cast<int>(s.y), static_cast<int>(s.width),
                                          static_cast<int>(s.height)});
            Broadcast(Notice::SelectionFiguresChanged, 0);
        } else {
            // The release went elsewhere: the drag is dropped and the stored selection shown again.
            m_tracker->EndTrack();
            m_newSelection = NewSelection::None;
            LoadSelection();
            Repaint(false);
        }
        return;
    }
    // With no button down the colour under the pointer is only previewed; OnLButtonUp sends the
    // commit and ends the pick.
    if (m_picked && !(keys & MK_LBUTTON)) {
        SetCursor(ModuleCursor(IDC_EYEDROPPER_CURSOR));
        if (OverImage(point)) {
            const POINT p = ImagePixel(point);
            Broadcast(Notice::ColorPick, m_picked->MedianColour(p.x, p.y));
        }
    }
}

void CViewerArea::OnLButtonUp(UINT, POINT point)
{
    point = Unmirrored(point);
    if (m_tracker->IsTracking()) {
        // For a new selection an unmoved press still counts: EndTrack grows the 1 by 1 rectangle
        // to the smallest size, and it is stored. An existing selection clicked without moving is
        // left with the drag open.
        const bool same = point.x == m_pressPoint.x && point.y == m_pressPoint.y;
        if (same && m_newSelection == NewSelection::None) {
            // A click on the selection changes nothing; the next move without a button ends the drag.
        } else {
            const bool isNew = m_newSelection != NewSelection::None;
            m_tracker->EndTrack();
            SelectionGeometry result = m_tracker->GetSelection();
            if (isNew)
                Normalize(result);
            // Stored before it is loaded, because LoadSelection would otherwise bring back the old
            // selection.
            StoreSelection(result);
            UpdateBaseSize();
            LoadSelection();
            if (isNew) {
                // Earlier changes belong to the selection just replaced, so the undo count is
                // reset and the button hidden.
                if (g_images)
                    g_images->SetProperty(ImageProperty::UndoableSelectionChanges, 0);
                ShowWindow(m_undo, SW_HIDE);
                m_userScrolled = false;
            } else if (ImageValue(ImageProperty::UndoableSelectionChanges) > 0 && !AddingPages()) {
                ShowWindow(m_undo, SW_SHOWNA);
            }
            LoadSelection();
            Repaint(true);
        }
    } else if (m_picked) {
        if (OverImage(point)) {
            const POINT p = ImagePixel(point);
            Broadcast(Notice::ColorPick, m_picked->MedianColour(p.x, p.y));
        }
        Broadcast(Notice::ColorPick, Quelto::NoticeArg::ColorPickCommit);
        EndColourPick();
    }
    m_newSelection = NewSelection::None;
}

void CViewerArea::OnCaptureLost(HWND newCapture)
{
    // A capture released by EndTrack itself also arrives here, but the tracker has cleared its
    // flag by then. Below, the tracker's result is not stored, so loading shows the stored
    // selection instead of the half-finished one.
    if (newCapture == Handle() || !m_tracker || !m_tracker->IsTracking())
        return;
    // Someone else took the mouse mid-drag: the drag ends and the stored selection is shown again.
    m_tracker->EndTrack();
    m_newSelection = NewSelection::None;
    LoadSelection();
    Repaint(false);
}

void CViewerArea::StartColourPick()
{
    // m_picked is both the copy of the image and the flag for the pick mode. A second start keeps
    // the first copy, and without an image the mode does not begin.
    if (m_picked)
        return;
    Gdiplus::Bitmap* image = g_images ? g_images->GetCurrentImage() : nullptr;
    if (image)
        m_picked = CPickedImage::Copy(*image);
}

void CViewerArea::EndColourPick()
{
    m_picked.reset();
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

bool CViewerArea::OnSetCursor(HWND window, UINT hitTest)
{
    // True makes WindowProc stop with the cursor unchanged, so no selection cursor is chosen when
    // there is no page to edit.
    if (PageCount() == 0 || AddingPages())
        return true;
    if (window == Handle())
        return m_tracker->OnSetCursor(*this, hitTest, m_originOffset.x, m_originOffset.y);
    return false;
}

LRESULT CViewerArea::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETCURSOR:
        if (m_newSelection == NewSelection::None && !m_picked &&
            OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam)))
            return TRUE;
        // While a selection is being made or a colour picked, OnMouseMove chooses the cursor.
        // Passing the message on would let default handling set another one over it.
        if (m_newSelection != NewSelection::None || m_picked)
            return TRUE;
        break;
    case WM_CAPTURECHANGED:
        OnCaptureLost(reinterpret_cast<HWND>(lParam));
        return 0;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

bool CViewerArea::PreTranslateMessage(MSG& message)
{
    if (m_toolTip.Handle())
        m_toolTip.RelayEvent(message);
    return CWnd::PreTranslateMessage(message);
}

bool CViewerArea::OnCommand(WPARAM wParam, LPARAM)
{
    switch (LOWORD(wParam)) {
    case kCloseCommand:
        if (g_settings)
            g_settings->SetValue(SettingId::ViewerClosed, 1);
        return true;
    case kUndoCommand:
        if (g_images)
            g_images->UndoSelection();
        UpdateBaseSize();
        LoadSelection();
        if (ImageValue(ImageProperty::UndoableSelectionChanges) == 0)
            ShowWindow(m_undo, SW_HIDE);
        Repaint(false);
        Broadcast(Notice::PageImageChanged, Quelto::NoticeArg::PageImageReplaced);
        return true;
    default:
        return false;
    }
}

void CViewerArea::OnMessage(Notice code, int argument)
{
    switch (code) {
    case Notice::RolloutOpened:
        m_close.EnableButton(false);
        break;
    case Notice::RolloutClosed:
        m_close.EnableButton(true);
        break;
    case Notice::PageImageChanged:
        UpdateUndoButton();
        if (argument == Quelto::NoticeArg::PageImageReplaced) {
            UpdateBaseSize();
            if (Setting(SettingId::ViewerZoom) != kNotZoomed)
                SetUpScrollBars(Zoom());
        }
        LoadSelection();
        Repaint(true);
        break;
    case Notice::Resync:
        UpdateUndoButton();
        UpdateBaseSize();
        LoadSelection();
        Repaint(true);
        break;
    case Notice::ReloadPageImages:
        UpdateBaseSize();
        LoadSelection();
        Repaint(false);
        break;
    case Notice::PageActionFinished:
        if (argument != Quelto::NoticeArg::AllPagesDeselected)
            break;
        m_newSelection = NewSelection::Armed;
        // The capture brings the next press here even when it falls on another window of this
        // thread, so a press beside the image can end the mode. The 1 by 1 record goes only to
        // m_selection and the tracker and is not stored.
        SetCapture(*this);
        m_selection = MakeRect(0, 0, 1, 1);
        m_tracker->SetSelection(m_selection);
        Repaint(false);
        break;
    case Notice::PaintViewerNow:
        m_straightenPreview = true;
        PaintNow();
        m_straightenPreview = false;
        break;
    case Notice::ColorPick:
        if (argument == Quelto::NoticeArg::ColorPickStart)
            StartColourPick();
        break;
    default:
        break;
    }
}

void CViewerArea::OnUpdate(int settingId)
{
    if (settingId != static_cast<int>(SettingId::ViewerZoom))
        return;
    // The copy was taken at the old zoom, so pixel positions in the resized image would no longer
    // match it.
    if (m_picked) {
        Broadcast(Notice::ColorPick, Quelto::NoticeArg::ColorPickCancel);
        EndColourPick();
    }
    const double zoom = Zoom();
    const bool scalesItself = Setting(SettingId::SliderDragging) != 0;
    // The first step of a slider drag, while m_zoomMode is still false, takes the centre of the
    // selection as the point to keep in view: a box at x 100, 200 wide, in 800 displayed pixels
    // gives 0.25. Later steps keep that value, and after a scroll by the user the one from
    // ScrollBy stays.
    if (scalesItself && !m_zoomMode && !m_userScrolled && m_displayedWidth > 0 && m_displayedHeight > 0) {
        const FloatRect& b = m_selection.bounds;
        m_relativeScrollX = static_cast<float>((b.x + b.width * 0.5) / m_displayedWidth);
        m_relativeScrollY = static_cast<float>((b.y + b.height * 0.5) / m_displayedHeight);
    }
    // Set after the test above, which needs the old value, and before LoadSelection, which decides
    // by the new one whether to scale.
    m_zoomMode = scalesItself;
    if (zoom == 1.0) {
        ShowWindow(m_horizontalBar, SW_HIDE);
        ShowWindow(m_verticalBar, SW_HIDE);
        m_scroll = {0, 0};
        m_userScrolled = false;
    } else {
        SetUpScrollBars(zoom);
    }
    LoadSelection();
    Repaint(false);
}
