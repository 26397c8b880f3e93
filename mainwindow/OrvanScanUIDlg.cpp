/*
 * Builds the main window once, then turns its input into calls. OnInitDialog gives the frame its
 * size, makes and hides the controls, sets the state the layout reads, and ends with Relayout and
 * BringToFront; m_initialised divides that phase from normal running, because OnMessage drops
 * notices until it is set. From then on PreTranslateMessage looks at keys and mouse messages
 * first, and OnCommand maps control ids to the methods that scan, save, go back or change pages.
 * The two detail panels stand outside the building phase: DetailPanel makes each at its first
 * request and hands out the same one afterwards.
 */
#include "mainwindow/OrvanScanUIDlg.h"

#include "mainwindow/HostQueries.h"
#include "mainwindow/WindowGeometry.h"

#include "foundation/logging/LogSource.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Images.h>
#include <OrvanScanUI/Instance.h>
#include <OrvanScanUI/Settings.h>

namespace {

const TarnLogging::CLogSourceFile kLogSource;

using Quelto::Notice;
using Quelto::ScreenMode;
using Quelto::SettingId;
namespace Geometry = MainWindow::Geometry;

constexpr LANGID kSimplifiedChinese = 2052;
constexpr float kHostTextPoints = 14.0f;
constexpr float kHostTextPointsChinese = 13.0f;
constexpr float kPageCounterPoints = 10.0f;
constexpr float kUpperHeadingPoints = 10.0f;
constexpr float kLowerHeadingPoints = 12.0f;
// Goes to the tip control as it is, while the separator and text offsets below pass through
// Scaled.
constexpr int kTipWidth = 300;
// The thin line between the product name and the host's text, and the gaps on either side of it.
constexpr int kSeparatorX = 180;
constexpr int kSeparatorGap = 10;
constexpr int kHostTextGap = 30;
constexpr COLORREF kStaticGround = RGB(240, 240, 240);

// The top of the bottom bar's controls of a given height, centred in the band above its separator.
int BottomBarTop(int height)
{
    // The band's top 4 scaled pixels are left out and the control is centred in the rest. With a
    // surface 600 high, a band of 64, no scaling and a control of 40: 600 - 40 - (64 - 4 - 40) / 2
    // = 550, so the control spans 550 to 590 with 10 pixels free on either side inside 540 to 600.
    return Metric(MetricId::MainSurfaceHeight) - height - (Metric(MetricId::ButtonBandHeight) - Scaled(4) - height) / 2;
}

} // namespace

COrvanScanUIDlg::COrvanScanUIDlg() : m_viewer(this)
{
    // Sizes are scaled to the screen's DPI, so it is read before OnInitDialog asks for any metric.
    RefreshScreenDpi();
}

// Members are destroyed in reverse order of declaration: m_viewer is declared first and so
// outlives the zoom slider, which was given its address.
COrvanScanUIDlg::~COrvanScanUIDlg() = default;

bool COrvanScanUIDlg::OnInitDialog()
{
    auto trace = kLogSource.Trace();
    CBorderlessDialog::OnInitDialog();
    if (g_director)
        SetText(g_director->GetTitle());
    if (const HICON icon = LoadIconW(Framework::ModuleInstance(), MAKEINTRESOURCEW(IDI_APP_ICON))) {
        // LoadIconW returns a shared icon, so one handle serves both sizes and is not destroyed
        // here.
        SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    }
    DrawPlaceholder();
    if (g_settings)
        g_settings->SetValue(SettingId::ScreenMode, static_cast<int>(ScreenMode::Home));
    // CreateControls subtracts m_panelWidth when it sizes the thumbnail strip, so the value must
    // be set before that call; at its initial 0 the strip would reach into the panel's space.
    m_panelWidth = Metric(MetricId::DetailPanelWidth);
    m_panelX = Metric(MetricId::DetailPanelX);
    // The frame has its final size before anything paints into its back buffer.
    SetFrameSize(Metric(MetricId::MainSurfaceWidth), Metric(MetricId::MainSurfaceHeight));

    CreateControls();
    RegisterTips();
    UpdateSaveButton();
    if (g_settings)
        g_settings->SetValue(SettingId::DetailView, static_cast<int>(Quelto::DetailView::Settings));
    if (g_images)
        g_images->SetProperty(Quelto::ImageProperty::DetailView, static_cast<int>(Quelto::DetailView::Settings));

    // Without a host the button counts as off, although the member itself starts as kAddPagesOn.
    m_addPagesEnabled = g_host && g_host->CanAddPages() ? kAddPagesOn : kAddPagesOff;
    // Set only now that the controls exist: a notice handled earlier could reach m_strip or the
    // buttons before they were made. It comes before Relayout, so notices raised by the layout are
    // heard.
    m_initialised = true;
    Relayout();
    if (g_images) {
        // Read after Relayout, so the images get the viewer's size as the layout left it. A client
        // rectangle starts at 0, 0, which makes right and bottom its width and height.
        const RECT viewer = m_viewer.ClientRect();
        g_images->SetArea(Quelto::ImageProperty::ViewerArea, {0, 0, viewer.right, viewer.bottom});
        const int side = Metric(MetricId::ThumbnailSize);
        g_images->SetArea(Quelto::ImageProperty::ThumbnailSize, {0, 0, side, side});
    }
    BringToFront();
    // The window is up: the start-up picture has done its work.
    if (g_director)
        g_director->StopBusy();
    return true;
}

void COrvanScanUIDlg::CreateControls()
{
    const HWND self = Handle();
    const int width = Metric(MetricId::MainSurfaceWidth);
    const int height = Metric(MetricId::MainSurfaceHeight);
    const int buttonHeight = Metric(MetricId::MainButtonHeight);
    const int imageTop = BottomBarTop(Metric(MetricId::MainImageButtonHeight));

    // The caption: the frame paints the product name and its mark; the host's own text stands beside them.
    const bool chinese = GetUserDefaultUILanguage() == kSimplifiedChinese;
    // The separator keeps its usual place unless the product name is too long for it. Unscaled, a
    // caption ending at 150 gives max(180, 160) = 180, and one ending at 200 gives max(180, 210) =
    // 210.
    m_captionSeparatorX = std::max(Scaled(kSeparatorX), CaptionEnd() + Scaled(kSeparatorGap));
    m_hostText.Create(self, kCaptionClickCommand, std::wstring(), false,
                      {m_captionSeparatorX + Scaled(kHostTextGap), Scaled(18), Scaled(600), Scaled(24)},
                      chinese ? kHostTextPointsChinese : kHostTextPoints);
    if (g_host)
        m_hostText.SetText(g_host->GetTitleText());
    m_pageCounter.Create(self, kCaptionClickCommand, std::wstring(), false,
                         {width / 2 - Scaled(Geometry::kPageCounterHalfWidth),
                          height - Scaled(Geometry::kPageCounterAboveBottom), Scaled(Geometry::kPageCounterWidth),
                          Scaled(Geometry::kPageCounterHeight)},
                         kPageCounterPoints);
    const int headingX = Metric(MetricId::DetailPanelX) + Scaled(Geometry::kHeadingIndent);
    const int headingHeight = Scaled(Geometry::kHeadingLineHeight);
    m_upperHeading.Create(
        self, kCaptionClickCommand, std::wstring(), false,
        {headingX, Scaled(Geometry::kUpperHeadingTop), Metric(MetricId::MainSubheadingWidth), headingHeight},
        kUpperHeadingPoints);
    m_lowerHeading.Create(
        self, kCaptionClickCommand, std::wstring(), true,
        {headingX, Scaled(Geometry::kLowerHeadingTopHome), Metric(MetricId::MainHeadingWidth), headingHeight},
        kLowerHeadingPoints);

    // The bottom bar. The plain offsets 37, 21 and 53 are not scaled.
    const int buttonTop = BottomBarTop(buttonHeight);
    // Save and Scan share this rectangle, so only one of them may be visible at a time. With a
    // width of 1000 and a step of 120, its left edge is 1000 - 240 - 37 = 723.
    const ControlBounds saveBounds{width - 2 * Metric(MetricId::MainSaveButtonStep) - 37, buttonTop,
                                   Metric(MetricId::MainSaveButtonWidth), buttonHeight};
    m_save.Create(self, kSaveCommand, Framework::LoadText(IDS_SAVE), ButtonKind::Primary, saveBounds);
    m_scan.Create(self, kScanCommand, Framework::LoadText(IDS_SCAN), ButtonKind::Primary, saveBounds);
    m_exit.Create(self, kExitCommand, Framework::LoadText(IDS_EXIT), ButtonKind::Secondary,
                  {width - Metric(MetricId::MainExitButtonWidth) - 21, buttonTop, Metric(MetricId::MainExitButtonWidth),
                   buttonHeight});
    m_back.Create(self, kBackCommand, Framework::LoadText(IDS_BACK), ButtonKind::Secondary,
                  {width - 3 * Metric(MetricId::MainBackButtonStep) - 53, buttonTop,
                   Metric(MetricId::MainBackButtonWidth), buttonHeight});
    // The 5 extra pixels widen the button to the right, not the left. Unscaled, with a surface of
    // 1000 and a button metric of 100, it starts at 880 and ends at 985, leaving 15 of the 20
    // pixels as margin.
    m_nav.Create(self, {width - Scaled(20) - Metric(MetricId::NavButtonWidth), Metric(MetricId::NavButtonTop),
                        Metric(MetricId::NavButtonWidth) + Scaled(5), Metric(MetricId::NavButtonHeight)});
    // Create takes no id for this button, so it is set on the window afterwards; OnCommand needs
    // it to recognise a click as kNavCommand.
    SetWindowLongPtrW(m_nav.Handle(), GWLP_ID, kNavCommand);
    // Makes Scan the dialog's default button, so that Enter leads to kScanCommand rather than to
    // IDOK.
    SendMessageW(self, DM_SETDEFID, kScanCommand, 0);
    const bool mirrored = MirrorPictures();
    m_addPages.Create(self, kAddPagesCommand, IDB_ADD_PAGES_BUTTON, mirrored,
                      {Scaled(Geometry::kAddPagesLeft), imageTop});
    m_delete.Create(self, kDeletePageCommand, IDB_DELETE_PAGES_BUTTON, mirrored,
                    {Scaled(Geometry::kDeletePagesLeft), imageTop});

    // The panels, all hidden until the layout shows the screen's own.
    m_shortcuts = std::make_unique<CShortcutArea>(this);
    m_shortcuts->SetPanelSize(Metric(MetricId::ShortcutAreaWidth), Metric(MetricId::ShortcutAreaHeight));
    if (m_shortcuts->CreateArea(self))
        m_shortcuts->Place({Metric(MetricId::ShortcutAreaLeft), Metric(MetricId::ShortcutAreaTop)});
    // The detail panels are made when they are first shown (DetailPanel).

    m_strip = std::make_unique<CThumbArea>(this);
    m_strip->Create(self, Metric(MetricId::ThumbStripTop), Metric(MetricId::ThumbStripRight) - m_panelWidth,
                    Metric(MetricId::ThumbStripHeight), Metric(MetricId::ThumbStripLeft));

    const int viewerLeft = Metric(MetricId::ViewerLeft);
    const int viewerTop = Metric(MetricId::ViewerTop);
    // The viewer takes edges (left, top, right, bottom), while the buttons take left, top, width
    // and height. The strip, the viewer and the zoom slider are created in the order Tab visits
    // them, which HandleViewerTab counts on.
    m_viewer.Create(self, {viewerLeft, viewerTop, viewerLeft + Metric(MetricId::ViewerWidth),
                           viewerTop + Metric(MetricId::ViewerHeight)});

    m_zoom = std::make_unique<CTavoSliderCtrl>(&m_viewer);
    m_zoom->Create(std::wstring(), SliderKind::Straight, true, self, std::wstring(), std::wstring(), 0,
                   SettingId::ViewerZoom, kZoomSliderId,
                   {Scaled(Geometry::kZoomLeft), imageTop + Scaled(Geometry::kZoomTopBelowButtons),
                    Scaled(Geometry::kZoomRight), imageTop + Scaled(Geometry::kZoomBottomBelowButtons)});

    // SWP_NOZORDER leaves each body where its creation put it in the tab order. DetailPanel omits
    // that flag because its late panels have to be slotted in.
    const auto place = [&](CWnd& panel, MetricId panelWidth, MetricId x) {
        SetWindowPos(panel.Handle(), nullptr, Metric(x), Metric(MetricId::MainPanelTop), Metric(panelWidth),
                     Metric(MetricId::MainPanelHeight), SWP_NOZORDER | SWP_NOACTIVATE);
    };
    m_settingsBody = std::make_unique<CSettingsBody>(this);
    if (m_settingsBody->Create(self))
        place(*m_settingsBody, MetricId::DetailPanelWidth, MetricId::DetailPanelX);
    m_adjustments = std::make_unique<CAdjustmentsBody>(this);
    if (m_adjustments->Create(self))
        place(*m_adjustments, MetricId::WideDetailPanelWidth, MetricId::WideDetailPanelX);

    const int captionTop = Scaled(Geometry::kCaptionButtonTop);
    const int captionRight = width - Scaled(Geometry::kCaptionButtonsRightMargin);
    m_minimize.Create(self, kMinimizeCommand, IDB_MINIMIZE_BUTTON, false,
                      {captionRight - Scaled(Geometry::kMinimizeFromRight), captionTop});
    m_selectDevice.Create(self, kSelectDeviceCommand, IDB_SELECT_DEVICE_BUTTON, false,
                          {captionRight - Scaled(Geometry::kSelectDeviceFromRight), captionTop});

    // Runs after all the areas are made, since the list dereferences the pointers to the shortcut
    // area and the strip.
    for (CWnd* control : std::initializer_list<CWnd*>{&m_scan, &m_back, &m_save, &m_exit, &m_addPages, &m_delete,
                                                      m_shortcuts.get(), &m_viewer, m_strip.get()})
        ShowWindow(control->Handle(), SW_HIDE);
    m_adjustments->ShowPanel(false);
    m_settingsBody->ShowPanel(false);
}

CDetailPanel& COrvanScanUIDlg::DetailPanel(CDetailPanel::Kind kind)
{
    const bool before = kind == CDetailPanel::Kind::BeforeScan;
    std::unique_ptr<CDetailPanel>& panel = before ? m_detailsBefore : m_detailsAfter;
    // The panel is stored before its window is created, so if Create fails the caller still gets a
    // valid object, without a window, and later calls return that same object without trying
    // again.
    if (panel)
        return *panel;
    panel = std::make_unique<CDetailPanel>(this);
    panel->kind = kind;
    panel->width = Metric(before ? MetricId::DetailPanelWidth : MetricId::WideDetailPanelWidth);
    panel->height = Metric(MetricId::MainPanelHeight);
    if (panel->Create(Handle())) {
        // In the tab order the panels follow the shortcut area, before panel first, as when the window
        // made every panel at its start.
        const CDetailPanel* other = before ? nullptr : m_detailsBefore.get();
        // The new panel goes directly behind this window. If the after panel was made first, a
        // later before panel is put right behind the shortcut area and so ahead of it; in the
        // other order, the after panel goes behind the before panel. Either way the tab order
        // comes out the same.
        const HWND after = other && other->Handle() ? other->Handle() : m_shortcuts->Handle();
        SetWindowPos(panel->Handle(), after, Metric(before ? MetricId::DetailPanelX : MetricId::WideDetailPanelX),
                     Metric(MetricId::MainPanelTop), panel->width, panel->height, SWP_NOACTIVATE);
    }
    return *panel;
}

void COrvanScanUIDlg::RegisterTips()
{
    // Needs the handles that CreateControls made. If the tip control can't be created the window
    // runs without tips: SetTip and PreTranslateMessage test the handle before they use it.
    if (!m_tips.Create(Handle()))
        return;
    const std::pair<CWnd*, UINT> tips[] = {
        {&m_scan, IDS_TIP_SCAN},
        {&m_addPages, IDS_TIP_ADD_PAGES},
        {&m_nav, IDS_TIP_MORE_SETTINGS},
        {&m_back, IDS_TIP_BACK},
        {&m_save, IDS_TIP_SAVE},
        {&m_exit, IDS_TIP_EXIT},
        {&m_delete, IDS_TIP_DELETE_SELECTED_PAGES},
        {&m_minimize, IDS_TIP_MINIMIZE},
        {&m_pageCounter, IDS_TIP_PAGE_COUNTER},
        {&m_selectDevice, IDS_SELECT_DEVICE},
    };
    for (const auto& [control, textId] : tips)
        m_tips.AddTool(control->Handle(), Framework::LoadText(textId));
    m_tips.SetMaxTipWidth(kTipWidth);
    m_tips.Activate(true);
}

void COrvanScanUIDlg::SetTip(HWND tool, UINT textId)
{
    if (!m_tips.Handle())
        return;
    // Removing the old entry first keeps one tip per tool, since RegisterTips may already have
    // added one for it.
    m_tips.RemoveTool(tool);
    m_tips.AddTool(tool, Framework::LoadText(textId));
}

void COrvanScanUIDlg::BringToFront()
{
    // Centred on the work area of its monitor before it shows, so that it never shows anywhere else.
    RECT window{};
    GetWindowRect(Handle(), &window);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(Handle(), MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& work = monitor.rcWork;
        // A window 1000 wide on a work area from 0 to 1920 lands at 460. One 2000 wide would land
        // at -40; the maximum below moves it to 0, so the caption and the left edge stay in view.
        const int x = work.left + (work.right - work.left - (window.right - window.left)) / 2;
        const int y = work.top + (work.bottom - work.top - (window.bottom - window.top)) / 2;
        SetWindowPos(Handle(), nullptr, std::max<int>(work.left, x), std::max<int>(work.top, y), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(Handle(), SW_SHOWNORMAL);
    SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // HWND_NOTOPMOST places the window above the other ordinary windows but clears any topmost
    // state, so it comes to the front without staying over other programs.
    SetWindowPos(Handle(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(Handle());
    SetActiveWindow(Handle());
}

bool COrvanScanUIDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // BN_CLICKED is 0, which is also the high word of a menu command, so the strip's menu entry
    // for deleting pages passes as a click of the button.
    const bool click = code == BN_CLICKED;
    switch (id) {
    case kNavCommand:
        if (click)
            OnToggleDetails();
        return true;
    case kScanCommand:
        if (click) {
            // Raised before the call, so a Back that is waiting sees the change even while the
            // command is still running. The settings toggle, Back and minimize leave the count
            // alone.
            ++m_commandSerial;
            OnScan();
        }
        return true;
    case kSaveCommand:
        if (click) {
            ++m_commandSerial;
            OnSave();
        }
        return true;
    case kBackCommand:
        // A quick second press can arrive as BN_DOUBLECLICKED instead of another click, and OnBack
        // is to hear of both.
        if (click || code == BN_DOUBLECLICKED)
            OnBack();
        return true;
    case kExitCommand:
        if (click) {
            ++m_commandSerial;
            OnExit();
        }
        return true;
    case kAddPagesCommand:
        if (click) {
            ++m_commandSerial;
            OnAddPage();
        }
        return true;
    case kDeletePageCommand:
        if (click) {
            ++m_commandSerial;
            OnDeletePage();
        }
        return true;
    case kSelectDeviceCommand:
        if (click) {
            ++m_commandSerial;
            OnSelectDevice();
        }
        return true;
    case kMinimizeCommand:
        ShowWindow(Handle(), SW_MINIMIZE);
        return true;
    case CAdjustmentsBody::kRotateLeftCommand:
    case CAdjustmentsBody::kRotateRightCommand:
        // Passed on whole, with notification code and control handle, so the adjustments body sees
        // the command as if it had been sent there directly.
        if (m_adjustments)
            SendMessageW(m_adjustments->Handle(), WM_COMMAND, wParam, lParam);
        return true;
    case CThumbArea::kPageCounterCommand:
        // OnPageAdded sends this once the host is on the new page. SendMessageW returns only after
        // the handler has run, so the counter is already repainted when OnPageAdded goes on to
        // UpdateControls.
        UpdatePageCounter();
        RepaintNow();
        return true;
    case CThumbArea::kUpdateControlsCommand:
        UpdateControls();
        return true;
    default:
        return CBorderlessDialog::OnCommand(wParam, lParam);
    }
}

// Enter never closes the window.
void COrvanScanUIDlg::OnOK() {}

LRESULT COrvanScanUIDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    static const UINT cancelOcr = RegisterWindowMessageW(L"CANCEL_OCR");
    // Windows gives the same number to every program that registers this name, so another process
    // can ask for the stop. A failed registration yields 0, which is also WM_NULL; the second test
    // keeps such harmless messages from cancelling text recognition.
    if (message == cancelOcr && cancelOcr != 0) {
        if (g_host)
            g_host->CancelOcr();
        return 0;
    }
    // Kept from the base class, so a change of display does not disturb a layout computed for the
    // DPI read at construction. PreTranslateMessage does the same for the message when it comes
    // through the queue.
    if (message == WM_DISPLAYCHANGE)
        return 0;
    return CBorderlessDialog::WindowProc(message, wParam, lParam);
}

HBRUSH COrvanScanUIDlg::OnCtlColor(HDC dc, HWND control, UINT message)
{
    if (message != WM_CTLCOLORSTATIC)
        return CBorderlessDialog::OnCtlColor(dc, control, message);
    SetBkColor(dc, kStaticGround);
    // DC_BRUSH is a stock brush that takes its colour from the device context, so there is no
    // brush to own or delete. The text background above uses the same colour, or the text would
    // stand in a visible box.
    SetDCBrushColor(dc, kStaticGround);
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

bool COrvanScanUIDlg::OnMouseWheel(UINT, short delta, POINT)
{
    // An open rollout makes the window busy, so the wheel does not scroll the lists behind it.
    if (m_busy)
        return false;
    // The shortcut list and the thumbnail strip scroll.
    Broadcast(Notice::MouseWheel, delta);
    return true;
}

// The Delete key marks pages only where the delete button would: visible, enabled, and not typed into an edit.
bool COrvanScanUIDlg::DeleteKeyApplies(const MSG& message) const
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_DELETE)
        return false;
    if (!IsWindowVisible(m_delete.Handle()) || !IsWindowEnabled(m_delete.Handle()))
        return false;
    // A longer class name is cut to 15 characters, which still cannot equal the four letters
    // compared below.
    wchar_t className[16] = {};
    GetClassNameW(message.hwnd, className, 16);
    return _wcsicmp(className, L"Edit") != 0 && MainWindow::PageCount() > 0;
}

// The viewer's close and undo buttons lie outside the dialog manager's reach: Tab and Shift+Tab are led
// through them by hand.
bool COrvanScanUIDlg::HandleViewerTab(const MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB || !IsWindowVisible(m_viewer.Handle()))
        return false;
    const bool back = GetKeyState(VK_SHIFT) < 0;
    const HWND focus = GetFocus();
    const HWND close = GetDlgItem(m_viewer.Handle(), CViewerArea::kCloseCommand);
    const HWND undo = GetDlgItem(m_viewer.Handle(), CViewerArea::kUndoCommand);
    const auto canFocus = [](HWND window) { return window && IsWindowVisible(window) && IsWindowEnabled(window); };
    // Going forward the order is strip, undo, close, zoom slider. Shift+Tab from the slider
    // therefore tries close first, then undo; when neither can take the focus, false leaves the
    // key to the dialog manager.
    if (back && m_zoom && focus == m_zoom->Handle()) {
        if (canFocus(close))
            SetFocus(close);
        else if (canFocus(undo))
            SetFocus(undo);
        else
            return false;
        return true;
    }
    if (!back && focus == undo && canFocus(close)) {
        SetFocus(close);
        return true;
    }
    if (back && focus == close && canFocus(undo)) {
        SetFocus(undo);
        return true;
    }
    // Tab from the strip enters the viewer by treating it as a dialog of its own, which lets the
    // dialog manager choose the control. This happens only if undo or close can take the focus.
    if (!back && m_strip && focus == m_strip->Handle() && (canFocus(undo) || canFocus(close)))
        return IsDialogMessageW(m_viewer.Handle(), const_cast<MSG*>(&message)) != FALSE;
    return false;
}

bool COrvanScanUIDlg::PreTranslateMessage(MSG& message)
{
    // The key is not consumed: after OnDeletePage the message still goes through the steps below.
    if (DeleteKeyApplies(message))
        OnDeletePage();
    // Comes before the base class, whose dialog handling would otherwise move the focus past the
    // viewer's buttons.
    if (HandleViewerTab(message))
        return true;
    if (message.message == WM_DISPLAYCHANGE)
        return true;
    if (m_tips.Handle() && message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST)
        m_tips.RelayEvent(message);
    return CBorderlessDialog::PreTranslateMessage(message);
}
