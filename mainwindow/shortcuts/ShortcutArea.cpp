/*
 * Builds, paints and runs the shortcut panel, turning window messages and bus notices into calls
 * on the manager and back into list state. The size has to be set before creation, because
 * OnInitDialog lays out every child from it. A selection travels from a list item through
 * ShortcutIndexOfItem to the manager's current index, while SelectCurrentName goes the other way
 * by name. Notices that a shortcut or setting has changed end in RebuildButtons. The m_locked
 * flag, set while a rollout is open, makes clicks report ClickOutsideRollout instead of acting.
 */
#include "mainwindow/shortcuts/ShortcutArea.h"

#include "mainwindow/shortcuts/ReserveJobDlg.h"
#include "mainwindow/shortcuts/ShortcutGeometry.h"
#include "mainwindow/shortcuts/ShortcutRecords.h"

#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "uikit/Fonts.h"
#include "uikit/Painting.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Settings.h>
#include <OrvanScanUI/Shortcuts.h>

#include <algorithm>

using Quelto::Notice;
using Quelto::SettingId;
using namespace MainWindow::ShortcutGeometry;

namespace {

constexpr int kToolTipWidth = 300;
constexpr int kWheelLinesPerNotch = 3;

// Without WS_VISIBLE the area starts hidden. WS_CLIPCHILDREN keeps the bitmap copied in OnPaint
// from covering the child controls, and WS_EX_CONTROLPARENT lets Tab move into them.
DialogFrame AreaTemplate()
{
    DialogFrame frame;
    frame.style = WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_SHELLFONT;
    frame.exStyle = WS_EX_CONTROLPARENT;
    return frame;
}

} // namespace

// The list gets a reference to the area because it calls back for item drawing and the context
// menu. No window exists until CreateArea.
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

// Tests the same setting that decides in OnInitDialog whether the reservation row is created, so
// the list's height and the row's presence always agree.
int CShortcutArea::ListRows() const
{
    return g_settings->IsSupported(SettingId::JobReservationAvailable) ? kRowsWithReservation : kRowsWithoutReservation;
}

bool CShortcutArea::OnInitDialog()
{
    CSyncDialogEx::OnInitDialog();
    const HWND self = Handle();
    SetWindowPos(self, nullptr, 0, 0, m_width, m_height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The icons are loaded to suit the parent's reading direction, so the parent must already have
    // its layout style.
    const bool mirrored = (GetWindowLongW(GetParent(self), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    m_icons = LoadResourceBitmapKeyed(IDB_SHORTCUT_ICONS, mirrored);

    const int rows = ListRows();
    // Each term is scaled on its own and the row height is multiplied afterwards, so the list ends
    // on a whole number of scaled rows. The New button hangs from this same edge.
    const int listBottom = Scaled(kListTop) + rows * Scaled(kShortcutItemHeight);
    m_listFont = CreateUiGdiFont(Scaled(kListFontHeight), FontWeight::Bold);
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
        // The caption may widen the button but never past the list's margin on both sides. With a
        // metric of 200, a caption of 190 and padding of 30 the width is 220; where the panel
        // leaves only 210, it is 210.
        newWidth = std::min(std::max(newWidth, static_cast<int>(caption.cx) + Scaled(kNewButtonPadding)),
                            m_width - 2 * Scaled(kListLeft));
    }
    m_new.Create(
        self, kNewShortcutButtonId, newText, ButtonKind::Primary,
        {Scaled(kListLeft), listBottom + Scaled(kNewButtonBelowList), newWidth, Metric(MetricId::MainButtonHeight)});

    if (g_settings->IsSupported(SettingId::JobReservationAvailable)) {
        m_jobRow = std::make_unique<FeatureCombo>();
        m_jobRow->Create(self, kJobReservationRowId, Framework::LoadText(IDS_JOB_RESERVATION),
                         {Scaled(kListLeft), m_height - Scaled(kJobRowAboveBottom), Scaled(kJobRowWidth), 0});
        UpdateJobRow();
    }

    m_toolTip.Create(self, TTS_NOPREFIX);
    m_toolTip.SetMaxTipWidth(kToolTipWidth);
    m_toolTip.AddTool(m_new.Handle(), Framework::LoadText(IDS_TIP_NEW_SHORTCUT));
    m_toolTip.Activate(true);

    m_title.Create(self, kCaptionClickCommand, Framework::LoadText(IDS_SCAN_SHORTCUTS), false,
                   {Scaled(kListLeft), Scaled(kTitleTop), Scaled(kTitleWidth), Scaled(kCaptionHeight)}, 12.0f);
    m_hint.Create(self, kCaptionClickCommand, Framework::LoadText(IDS_SCAN_SHORTCUTS_HINT), false,
                  {Scaled(kListLeft), Scaled(kHintTop), Scaled(kHintWidth), Scaled(kCaptionHeight)}, 10.0f);
    m_hint.SetTextColour(kHintColour);
    m_modified.Create(self, kCaptionClickCommand, {}, false,
                      {Metric(MetricId::ShortcutModifiedX), Scaled(kHintTop), Metric(MetricId::ShortcutModifiedWidth),
                       Scaled(kModifiedHeight)},
                      10.0f);
    m_modified.SetTextColour(kHintColour);

    // Sent last, once the list and its texts exist, since OnMessage answers this notice by
    // rebuilding the item buttons.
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

// Moves only the list's selection and leaves the manager as it is. With no current shortcut, or a
// name the list does not hold, the selection stays as it was.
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

// A list item and a manager index are different numbers: the list follows the user's order, while
// a new shortcut takes the manager's last index. With six shortcuts, the newest may be item 0 and
// index 5. An item without an index is ignored, and a shortcut that is already current is not set
// again.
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

// Nothing is erased first because OnPaint covers the whole area. The list is a child and is
// clipped out, so callers that change its rows invalidate it separately.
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

// Also called by ShowContextMenu after a right click. The repaint moves the pointer that
// PaintPanel draws beside the selected item.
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

void CShortcutArea::OnJobReservation()
{
    CReserveJobDlg dialog(this);
    dialog.DoModal(Handle());
    // The row is read again whatever the dialog returned, because the dialog writes the setting
    // itself and puts it back on Cancel.
    UpdateJobRow();
}

// Does nothing where the device has no job reservation, as m_jobRow is then null.
void CShortcutArea::UpdateJobRow()
{
    if (!m_jobRow)
        return;
    const bool enabled = g_settings->GetValue(SettingId::JobReservation) != 0;
    m_jobRow->SetValueText(Framework::LoadText(enabled ? IDS_ENABLED : IDS_DISABLED));
    InvalidateRect(m_jobRow->Handle(), nullptr, TRUE);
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
        // Notices arrive even while the area is hidden, so keys must not change a list the user
        // cannot see.
        if (!IsWindowVisible(Handle()))
            break;
        // With nothing selected this is -1: Up does nothing and Down goes to item 0, unless the
        // list is empty.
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
            // The division comes first and drops part notches. An argument of 120 gives -3 lines
            // (up), -240 gives 6 (down), and 60 gives 0.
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

// Sees keys before the focused child does. Delete works from any child of the area, but Enter
// creates a shortcut only when the New button has the focus.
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
    // Windows sends mouse input for a disabled child to its parent, so clicks on the locked list
    // arrive here too.
    case WM_LBUTTONUP:
        if (m_locked)
            Broadcast(Notice::ClickOutsideRollout);
        break;
    case WM_RBUTTONUP:
        if (m_locked) {
            Broadcast(Notice::ClickOutsideRollout);
            // Returning here keeps the message from default handling, which would turn it into a
            // context menu request.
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

// Reports the background as done to avoid flicker; PaintPanel fills every pixel in the back
// buffer.
bool CShortcutArea::OnEraseBkgnd(HDC)
{
    return true;
}

void CShortcutArea::OnPaint()
{
    CPaintDC paint(Handle());
    const CMemoryDC memory(paint);
    // Made compatible with the paint DC, not the memory DC, whose initial bitmap is monochrome and
    // would give a bitmap without colour.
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
    // The label moves left when the list shows a scroll bar, to stay in line with the item
    // buttons' column. A metric of 250 and room of 20 put it at 230. It is worked out at each
    // paint because the bar comes and goes with the number of items.
    const int modifiedX = Metric(MetricId::ShortcutModifiedX) - (scrollBar ? Scaled(kScrollBarRoom) : 0);
    SetWindowPos(m_modified.Handle(), nullptr, modifiedX, Scaled(kHintTop), Metric(MetricId::ShortcutModifiedWidth),
                 Scaled(kModifiedHeight), SWP_NOZORDER | SWP_NOACTIVATE);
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
    // A selected item scrolled fully out of view gets no pointer, which would otherwise be drawn
    // above or below the list.
    if (item.bottom <= client.top || item.top >= client.bottom)
        return;
    MapWindowPoints(m_list.Handle(), Handle(), reinterpret_cast<POINT*>(&item), 2);
    // The pointer is a triangle with its base on the area's edge. For an item from 100 to 140, a
    // width of 300, a reach of 5 and a pointer width of 12, its corners are (300,95), (300,145)
    // and (288,120).
    const int height = item.bottom - item.top;
    const int pointerWidth = Scaled(kPointerWidth);
    const int reach = Scaled(kPointerReach);
    const int w = m_width;
    // In a window laid out right to left the DC itself mirrors x.
    const POINT corners[3] = {
        {w, item.top - reach}, {w, item.bottom + reach}, {w - pointerWidth, item.top + height / 2}};
    // Brush and pen are declared before their selections, so they are destroyed after the DC has
    // its old objects back.
    const CGdiBrush brush(CreateSolidBrush(kPointerColour));
    const CGdiPen pen(CreatePen(PS_SOLID, 1, kPointerColour));
    const CSelection selectBrush(dc, brush.Get());
    const CSelection selectPen(dc, pen.Get());
    Polygon(dc, corners, 3);
}
