// What each screen shows and where, the basic and detailed panels with their slide, the enable states that
// follow the pages, the Save button's caption by destination, and the window's own painting over the frame:
// the caption's separator, the heading band and the zoom slider's caption.
#include "mainwindow/OrvanScanUIDlg.h"

#include "mainwindow/HostQueries.h"
#include "mainwindow/WindowGeometry.h"

#include "framework/Focus.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "settings/panels/PanelParts.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Settings.h>
#include <OrvanScanUI/Shortcuts.h>

#include <optional>

namespace {

using Quelto::ScreenMode;
using Quelto::SettingId;
namespace Geometry = MainWindow::Geometry;

// The slide draws kSlideSteps + 1 positions, steps 0 to 12, so the first one lies a full panel
// width away and the last one exactly on the panel's place.
constexpr int kSlideSteps = 12;
constexpr DWORD kSlidePauseMs = 5;
constexpr COLORREF kHeadingGround = RGB(240, 240, 240);

// A control whose window does not exist yet is passed over, so the layout code can name controls
// without checking each one.
void Show(const CWnd& control, bool show)
{
    if (control.Handle())
        ShowWindow(control.Handle(), show ? SW_SHOW : SW_HIDE);
}

// IsWindowVisible also looks at the parents, so this answers false for every child while the main
// window itself is hidden.
bool Visible(const CWnd* control)
{
    return control && control->Handle() && IsWindowVisible(control->Handle());
}

// Moves a heading label to its place, and sizes it when a size is given, unless it stands so already. The
// heading is laid out on every paint of the window, and a move of a hidden label, even to where it stands,
// has every child of the window erased at once, in the middle of the paint.
void PlaceLabel(HWND label, int x, int y, std::optional<SIZE> size = std::nullopt)
{
    const RECT now = ChildRectIn(label, GetParent(label));
    // Without a size only the position is compared, and SWP_NOSIZE below makes the two zeros
    // passed as the size count for nothing.
    const bool sized = !size || (now.right - now.left == size->cx && now.bottom - now.top == size->cy);
    if (now.left == x && now.top == y && sized)
        return;
    SetWindowPos(label, nullptr, x, y, size ? size->cx : 0, size ? size->cy : 0,
                 (size ? 0 : SWP_NOSIZE) | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void COrvanScanUIDlg::SetMode(ScreenMode mode)
{
    // The member is set before the store is written, because the store may broadcast on a write
    // and a handler that reads m_mode must find the new screen. Nothing is laid out here; the
    // caller follows with Relayout or SwitchPanelsAnimated.
    m_mode = mode;
    if (g_settings)
        g_settings->SetValue(SettingId::ScreenMode, static_cast<int>(mode));
}

// Returns a reference into one of two flags, so each screen remembers its own choice of basic or
// detailed panel; adding pages shares the home screen's flag. A reference kept across a change of
// mode would still point at the old screen's flag.
bool& COrvanScanUIDlg::DetailsShown()
{
    return PagesShownMode() ? m_detailsPages : m_detailsHome;
}

// With no settings store the setting reads as 0, and then only m_keptAfterSendAtOnce decides. The
// page counter and the enable states both depend on this answer.
bool COrvanScanUIDlg::KeepsPages() const
{
    return MainWindow::Setting(SettingId::ShowViewerAfterScan) == 1 || m_keptAfterSendAtOnce;
}

void COrvanScanUIDlg::SetCaptionIfChanged(CWnd& control, const std::wstring& text)
{
    // An unchanged caption causes no repaint, so the layout can run again and again without making
    // the buttons flicker.
    if (control.Handle() && control.Text() != text) {
        SetWindowTextW(control.Handle(), text.c_str());
        InvalidateRect(control.Handle(), nullptr, FALSE);
    }
}

void COrvanScanUIDlg::Relayout()
{
    if (!m_initialised)
        return;
    // Placement comes first because it sets m_panelX and m_panelWidth, which InvalidatePageCounter
    // uses for its band. The focus is checked last, once every control has its final visibility.
    PlaceControlsForMode(false);
    ShowPanels();
    RedrawBottomButtons();
    InvalidatePageCounter();
    KeepFocusShown();
}

// Sets the panel's place and width and shows the controls that belong to m_mode, but leaves the
// panels themselves to ShowPanels. When animated is true, a switch to the home screen leaves the
// Save button in save mode and the zoom controls as they stand.
void COrvanScanUIDlg::PlaceControlsForMode(bool animated)
{
    const bool twain = g_host && g_host->IsTwainMode();
    const bool saveMode = g_host && g_host->IsSaveMode();
    if (m_mode == ScreenMode::Home) {
        m_panelWidth = Metric(MetricId::DetailPanelWidth);
        m_panelX = Metric(MetricId::DetailPanelX);
        const UINT defaultButton = saveMode ? kSaveCommand : kScanCommand;
        if (!(animated && saveMode))
            Show(m_save, saveMode);
        Show(m_scan, !saveMode);
        // The default button is the one that Enter presses, and KeepFocusShown later asks the
        // dialog for the same id to choose where a lost focus goes. It therefore has to name a
        // button that this screen shows.
        SendMessageW(Handle(), DM_SETDEFID, defaultButton, 0);
        if (saveMode)
            SetCaptionIfChanged(m_save, Framework::LoadText(IDS_SAVE));
        Show(*m_shortcuts, true);
        SetCaptionIfChanged(m_exit, Framework::LoadText(twain ? IDS_CANCEL : IDS_EXIT));
        Show(m_exit, true);
        for (const CWnd* control : {static_cast<const CWnd*>(&m_back), static_cast<const CWnd*>(&m_addPages),
                                    static_cast<const CWnd*>(&m_delete), static_cast<const CWnd*>(&m_viewer),
                                    static_cast<const CWnd*>(m_strip.get())})
            Show(*control, false);
        if (!animated && m_zoom)
            m_zoom->ShowAll(false);
    } else {
        m_panelWidth = Metric(MetricId::WideDetailPanelWidth);
        m_panelX = Metric(MetricId::WideDetailPanelX);
        Show(m_scan, false);
        Show(*m_shortcuts, false);
        // With no store the setting reads as 0, so the viewer counts as open.
        const bool viewerOpen = MainWindow::Setting(SettingId::ViewerClosed) == 0;
        Show(m_viewer, viewerOpen);
        // While pages are being added the viewer may stay open, but its zoom controls are hidden.
        if (m_zoom)
            m_zoom->ShowAll(viewerOpen && PagesShownMode());
        SetWindowPos(m_strip->Handle(), nullptr, Metric(MetricId::ThumbStripLeftWithoutViewer),
                     Metric(MetricId::ThumbStripTop), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The strip is moved and laid out before it is shown, so it does not appear first in its
        // old arrangement.
        m_strip->UpdateLayout();
        InvalidateRect(m_strip->Handle(), nullptr, FALSE);
        Show(*m_strip, true);
        if (PagesShownMode()) {
            SetTip(m_back.Handle(), IDS_TIP_BACK);
            SetCaptionIfChanged(m_back, Framework::LoadText(IDS_BACK));
            Show(m_back, true);
            SetCaptionIfChanged(m_save, Framework::LoadText(twain ? IDS_DONE : IDS_SAVE));
            Show(m_save, true);
            // Outside TWAIN mode the destination has the last word on the caption just set: for
            // e-mail, IDS_SAVE is replaced by IDS_SEND.
            if (!twain)
                UpdateSaveButton();
            SendMessageW(Handle(), DM_SETDEFID, kSaveCommand, 0);
            SetCaptionIfChanged(m_exit, Framework::LoadText(twain ? IDS_CANCEL : IDS_EXIT));
            Show(m_exit, true);
            Show(m_addPages, true);
            Show(m_delete, true);
            // The host is asked here and the answer kept; UpdateEnableStates applies the stored
            // value and does not ask again. This line must therefore run before the UpdateControls
            // call at the end.
            m_addPagesEnabled = g_host && g_host->CanAddPages() ? kAddPagesOn : kAddPagesOff;
        } else {
            SetTip(m_back.Handle(), IDS_TIP_RETURN_TO_VIEWER);
            for (const CWnd* control : {static_cast<const CWnd*>(&m_save), static_cast<const CWnd*>(&m_exit),
                                        static_cast<const CWnd*>(&m_addPages), static_cast<const CWnd*>(&m_delete)})
                Show(*control, false);
            Show(m_back, true);
            SendMessageW(Handle(), DM_SETDEFID, kScanCommand, 0);
            Show(m_scan, true);
        }
    }
    ShowNavLook();
    if (PagesShownMode())
        UpdateControls();
}

// Chooses the one panel that the mode and its details flag call for. Adding pages is not
// PagesShown, so it uses the home screen's pair of panels.
CWnd* COrvanScanUIDlg::IncomingPanel()
{
    if (m_mode == ScreenMode::PagesShown)
        return m_detailsPages ? static_cast<CWnd*>(&DetailPanel(CDetailPanel::Kind::AfterScan)) : m_adjustments.get();
    return m_detailsHome ? static_cast<CWnd*>(&DetailPanel(CDetailPanel::Kind::BeforeScan)) : m_settingsBody.get();
}

void COrvanScanUIDlg::ShowPanels()
{
    // This call comes before the loop below reads the two detail pointers, because asking for a
    // detail panel may be what makes it.
    const CWnd* incoming = IncomingPanel();
    m_adjustments->ShowPanel(incoming == m_adjustments.get());
    m_settingsBody->ShowPanel(incoming == m_settingsBody.get());
    // A detail panel not made yet has never shown.
    for (CDetailPanel* details : {m_detailsBefore.get(), m_detailsAfter.get()})
        if (details)
            details->ShowPanel(incoming == details);
}

// The caller sets the mode and the details flag first, since IncomingPanel reads both. The
// outgoing panels are hidden before the slide, so only the incoming one moves.
void COrvanScanUIDlg::SwitchPanelsAnimated(int direction)
{
    PlaceControlsForMode(true);
    CWnd* incoming = IncomingPanel();
    if (incoming != m_adjustments.get())
        m_adjustments->ShowPanel(false);
    if (incoming != m_settingsBody.get())
        m_settingsBody->ShowPanel(false);
    for (CDetailPanel* details : {m_detailsBefore.get(), m_detailsAfter.get()})
        if (details && incoming != details)
            details->ShowPanel(false);
    const HWND panel = incoming->Handle();
    const int top = Metric(MetricId::MainPanelTop);
    const int height = Metric(MetricId::MainPanelHeight);
    // Slides in from the right (0) or from the left (1), ending at the panel's place.
    const auto placeAt = [&](int step) {
        // Multiplying before dividing keeps the rounding small and makes step 12 travel the full
        // width. With a width of 300, step 1 travels 25 pixels and step 12 travels 300, which
        // gives m_panelX in both directions.
        const int travelled = m_panelWidth * step / kSlideSteps;
        return direction == 1 ? m_panelX - m_panelWidth + travelled : m_panelX + m_panelWidth - travelled;
    };
    // The sliding panel clips its siblings and children for the slide only; its other style bits (its
    // visibility above all) are its own.
    constexpr LONG_PTR kSlideClipping = WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    const LONG_PTR ownClipping = GetWindowLongPtrW(panel, GWL_STYLE) & kSlideClipping;
    // The panel is put at its starting place while still hidden; shown first, it would flash at
    // its final place before the slide.
    SetWindowPos(panel, nullptr, placeAt(0), top, m_panelWidth, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    ShowPanels();
    SetWindowLongPtrW(panel, GWL_STYLE, GetWindowLongPtrW(panel, GWL_STYLE) | kSlideClipping);
    // Raised above its siblings, because with WS_CLIPSIBLINGS set it would not paint where a
    // sibling lies over it.
    SetWindowPos(panel, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    for (int step = 0; step <= kSlideSteps; ++step) {
        MoveWindow(panel, placeAt(step), top, m_panelWidth, height, TRUE);
        InvalidateRect(panel, nullptr, TRUE);
        // The loop handles no queued messages, so each step has to be painted at once; otherwise
        // only the last position would appear.
        UpdateWindow(panel);
        UpdateWindow(Handle());
        // Only the slide from the right is slowed, by thirteen pauses; the slide from the left
        // runs as fast as the window paints.
        if (direction == 0)
            Sleep(kSlidePauseMs);
    }
    // The style is read afresh and only the two clipping bits are put back. Restoring a whole copy
    // saved before ShowPanels would also undo the visible bit set since then.
    SetWindowLongPtrW(panel, GWL_STYLE, (GetWindowLongPtrW(panel, GWL_STYLE) & ~kSlideClipping) | ownClipping);
    RedrawBottomButtons();
    InvalidateRect(Handle(), nullptr, FALSE);
    KeepFocusShown();
}

void COrvanScanUIDlg::OnToggleDetails()
{
    if (m_busy)
        return;
    // The old value is read before the flip: a panel that was detailed is closing, so the basic
    // one comes in from the left (1), and an opening one comes from the right (0).
    bool& details = DetailsShown();
    const bool closing = details;
    details = !details;
    UpdateDetailsButton();
    SwitchPanelsAnimated(closing ? 1 : 0);
    InvalidatePageCounter();
}

// The button describes what a press will do, not what is on show: with the basic panel showing, it
// offers more.
void COrvanScanUIDlg::UpdateDetailsButton()
{
    const bool basic = !DetailsShown();
    const bool pages = PagesShownMode();
    const UINT tip = basic ? (pages ? IDS_TIP_MORE_ADJUSTMENTS : IDS_TIP_MORE_SETTINGS)
                           : (pages ? IDS_TIP_FEWER_ADJUSTMENTS : IDS_TIP_FEWER_SETTINGS);
    SetTip(m_nav.Handle(), tip);
    ShowNavLook();
}

void COrvanScanUIDlg::ShowNavLook()
{
    const bool basic = !DetailsShown();
    const bool pages = PagesShownMode();
    m_nav.ShowLook(basic ? (pages ? NavLook::MoreAdjustments : NavLook::MoreSettings)
                         : (pages ? NavLook::LessAdjustments : NavLook::LessSettings));
    InvalidateRect(m_nav.Handle(), nullptr, FALSE);
}

void COrvanScanUIDlg::UpdateSaveButton()
{
    UINT caption = IDS_SAVE;
    UINT tip = IDS_TIP_SAVE;
    if (g_host && g_host->IsTwainMode()) {
        // The TWAIN data source hands the pages over: Done on the page screen whatever the destination.
        caption = PagesShownMode() ? IDS_DONE : IDS_SAVE;
    } else {
        switch (MainWindow::Setting(SettingId::Destination)) {
        // The file destination keeps the Save caption and tip set at the top. A missing store also
        // ends here, because its answer of 0 equals kDestinationFile.
        case Quelto::kDestinationFile:
            break;
        case Quelto::kDestinationEmail:
            caption = IDS_SEND;
            tip = IDS_TIP_SEND_TO_EMAIL;
            break;
        case Quelto::kDestinationApplication:
            caption = IDS_UPLOAD;
            tip = IDS_TIP_SEND_TO_APPLICATION;
            break;
        default:
            caption = IDS_UPLOAD;
            tip = IDS_TIP_UPLOAD;
            break;
        }
    }
    SetCaptionIfChanged(m_save, Framework::LoadText(caption));
    SetTip(m_save.Handle(), tip);
    InvalidateRect(m_save.Handle(), nullptr, FALSE);
}

void COrvanScanUIDlg::UpdateControls()
{
    UpdateEnableStates();
    // A control disabled here, or one that the dialog manager gave the focus back to when the window came
    // back from a message box or the scan's progress, may hold the focus.
    KeepFocusShown();
}

// The steps run from general to specific and a later one overrides an earlier one, so their order
// matters. If the current page is marked deleted but another selected page is not, Delete is
// switched off for the current page and then on again by the selection loop.
void COrvanScanUIDlg::UpdateEnableStates()
{
    // Nothing while a rollout is open (it keeps the window's controls locked), and nothing while the pages
    // were meant to be delivered at once.
    if (!m_initialised || m_busy || !g_host || !KeepsPages())
        return;
    const int count = MainWindow::PageCount();
    const int transfer = g_host->GetTransferPageCount();
    // A control that is disabled gives the focus away to a visible one.
    const auto giveFocusTo = [this](const CWnd* target) {
        if (Framework::FocusStrandedIn(Handle()))
            Framework::FocusFirstUsable(Handle(), target->Handle());
    };

    m_delete.EnableButton(transfer != 0);
    if (transfer == 0)
        giveFocusTo(m_strip.get());
    m_addPages.EnableButton(m_addPagesEnabled != 0);

    const bool nothingToShow = PagesShownMode() && (count == 0 || m_scanInProgress);
    if (nothingToShow) {
        // Switches Delete off again, since the transfer count above may have enabled it while a
        // scan is still running.
        m_delete.EnableButton(false);
        m_save.EnableButton(false);
        m_adjustments->DisableControls();
        m_nav.EnableButton(false);
        if (m_zoom)
            m_zoom->EnableAll(false);
        // WM_NEXTDLGCTL lets the dialog manager move the focus and keep the default button's look
        // in step, which a bare SetFocus would not do. TRUE says that the first parameter is a
        // window handle.
        if (Visible(&m_addPages) && IsWindowEnabled(m_addPages.Handle()))
            SendMessageW(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_addPages.Handle()), TRUE);
    } else {
        m_save.EnableButton(true);
        m_nav.EnableButton(true);
        if (m_zoom)
            m_zoom->EnableAll(true);
    }

    if (!m_scanInProgress) {
        const int current = MainWindow::CurrentPage();
        // The index is checked against both ends because it is -1 when no page is current.
        if (current >= 0 && current < count && g_host->IsPageMarkedDeleted(current)) {
            m_delete.EnableButton(false);
            giveFocusTo(m_strip.get());
        } else if (transfer > 0 && !nothingToShow) {
            m_delete.EnableButton(true);
        }
    }

    bool anySelected = false;
    for (int i = 0; i < count; ++i) {
        if (!g_host->IsPageSelected(i))
            continue;
        anySelected = true;
        // One selected page that is not marked deleted is enough to decide, so the search stops
        // there. nothingToShow still wins, which keeps Delete off during a scan.
        if (!g_host->IsPageMarkedDeleted(i)) {
            m_delete.EnableButton(!nothingToShow);
            return;
        }
    }
    // Reached only when no selected page is left unmarked. With no selection at all, the state set
    // from the current page stands.
    if (anySelected) {
        m_delete.EnableButton(false);
        giveFocusTo(m_strip.get());
    }
}

// A screen change hides controls and a rollout's opening disables them: a focus left on one of them (or on
// the window itself, where Wine puts a hidden focus) goes to the open rollout, else to the screen's default
// button, else to the first control that takes Tab.
void COrvanScanUIDlg::KeepFocusShown()
{
    if (!m_initialised || !Framework::FocusStrandedIn(Handle()))
        return;
    // If nothing in the open rollout can take the focus, the search goes on in the main window.
    if (const HWND rollout = m_busy ? OpenRollout() : nullptr; rollout && Framework::FocusFirstUsable(rollout, nullptr))
        return;
    // The high word tells whether the dialog has a default button and the low word holds its id.
    // Without one, preferred stays null and no button is favoured.
    const LRESULT defaultId = SendMessageW(Handle(), DM_GETDEFID, 0, 0);
    const HWND preferred = HIWORD(defaultId) == DC_HASDEFID ? GetDlgItem(Handle(), LOWORD(defaultId)) : nullptr;
    Framework::FocusFirstUsable(Handle(), preferred);
}

void COrvanScanUIDlg::RedrawBottomButtons()
{
    for (const CWnd* button :
         {static_cast<const CWnd*>(&m_exit), static_cast<const CWnd*>(&m_back), static_cast<const CWnd*>(&m_save)})
        RedrawWindow(button->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// The band stops short of the navigation button at its right end. Invalidating it leads to a
// paint, and PaintContent then refreshes the counter's text through UpdatePageCounter.
void COrvanScanUIDlg::InvalidatePageCounter() const
{
    const RECT band{m_panelX, Metric(MetricId::CaptionHeight),
                    m_panelX + m_panelWidth - Metric(MetricId::NavButtonWidth),
                    Metric(MetricId::CaptionHeight) + Metric(MetricId::MainHeadingHeight)};
    InvalidateRect(Handle(), &band, FALSE);
}

void COrvanScanUIDlg::UpdatePageCounter()
{
    std::wstring text;
    const int count = MainWindow::PageCount();
    // Page indices start at 0, so the first of three pages reads "1/3". An empty text hides the
    // label.
    if (count > 0 && KeepsPages() && m_mode != ScreenMode::Home)
        text = std::to_wstring(MainWindow::CurrentPage() + 1) + L"/" + std::to_wstring(count);
    m_pageCounter.SetText(text);
    Show(m_pageCounter, !text.empty());
}

// Runs on every paint. It fills the band first and then brings the two label windows up to date,
// so a changed mode or shortcut name shows after a plain invalidation.
void COrvanScanUIDlg::PaintHeading(Gdiplus::Graphics& graphics)
{
    const int caption = Metric(MetricId::CaptionHeight);
    const Gdiplus::SolidBrush ground(
        Gdiplus::Color(255, GetRValue(kHeadingGround), GetGValue(kHeadingGround), GetBValue(kHeadingGround)));
    graphics.FillRectangle(&ground, m_panelX, caption, m_panelWidth, Metric(MetricId::MainHeadingHeight));

    const bool basic = !DetailsShown();
    UINT heading = basic ? IDS_HEADING_SETTINGS : IDS_HEADING_DETAILED_SETTINGS;
    if (m_mode == ScreenMode::PagesShown)
        heading = basic ? IDS_HEADING_ADJUSTMENTS : IDS_HEADING_DETAILED_ADJUSTMENTS;
    else if (m_mode == ScreenMode::AddingPages)
        heading = basic ? IDS_HEADING_ADDING_IMAGES : IDS_HEADING_DETAILED_ADDING_IMAGES;

    std::wstring upper;
    std::wstring lower = Framework::LoadText(heading);
    int lowerTop = Scaled(Geometry::kLowerHeadingTopPages);
    if (m_mode == ScreenMode::Home) {
        // On the home screen the heading moves to the upper line and the shortcut's name takes the
        // lower one; on the other screens the upper line stays empty and hidden.
        upper = std::move(lower);
        lower = g_shortcuts ? g_shortcuts->GetCurrentName() : std::wstring();
        // The name may use the window's width less the panel and three navigation button widths.
        // The dots are added only when FitName returns true.
        const int room = Metric(MetricId::MainSurfaceWidth) - m_panelWidth - 3 * Metric(MetricId::NavButtonWidth);
        if (m_shortcuts && m_shortcuts->FitName(lower, room))
            lower += L"...";
        lowerTop = Scaled(Geometry::kLowerHeadingTopHome);
    }
    const int x = m_panelX + Scaled(Geometry::kHeadingIndent);
    // The labels are windows of their own and need the band's colour, or they would stand out
    // against it.
    for (CLumoraLabel* label : {&m_upperHeading, &m_lowerHeading})
        label->SetBackgroundColour(kHeadingGround);
    m_upperHeading.SetText(upper);
    Show(m_upperHeading, !upper.empty());
    PlaceLabel(m_upperHeading.Handle(), x, Scaled(Geometry::kUpperHeadingTop));
    m_lowerHeading.SetText(lower);
    PlaceLabel(m_lowerHeading.Handle(), x, lowerTop,
               SIZE{Metric(MetricId::MainHeadingWidth), Scaled(Geometry::kHeadingLineHeight)});
}

void COrvanScanUIDlg::PaintContent(Gdiplus::Graphics& graphics)
{
    if (!m_initialised)
        return;
    // The thin line between the product name and the host's text.
    const Gdiplus::Pen line(Grey(Metric(MetricId::FrameGrey)), 1.0f);
    graphics.DrawLine(&line, m_captionSeparatorX, Scaled(16), m_captionSeparatorX,
                      Metric(MetricId::CaptionHeight) - Scaled(16));
    PaintHeading(graphics);
    // The zoom caption is drawn on the main window's own surface, so it has to be left out here
    // whenever the slider is hidden.
    if (Visible(m_zoom.get()))
        m_zoom->DrawCaption(graphics);
    UpdatePageCounter();
}
