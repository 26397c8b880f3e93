/*
 * Runs the settings panel that opens over a tab page when its header is clicked, and keeps header,
 * panel and settings store in step. CreateRollout makes the hidden body, and OnInitDialog has the
 * derived class add its rows, tooltips and refresh order. Expand begins an edit in the store and
 * swaps the page for the body; OK or Cancel leads to Collapse, which swaps them back. A changed
 * setting goes through OnUpdate: controls first, then the summary, then the header. Painting makes
 * two passes over the caption painters, one into a back buffer and one on the window.
 */
#include "settings/rollouts/FeatureDlg.h"

#include "resources/ResourceIds.h"
#include "settings/panels/PanelParts.h"
#include "uikit/CommonUI.h"
#include "uikit/Painting.h"
#include "uikit/Services.h"
#include "uikit/TextDrawer.h"

#include "framework/Focus.h"
#include "framework/Resources.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Settings.h>

#include <objidl.h>

#include <gdiplus.h>

#include <algorithm>
#include <array>

namespace {

using Quelto::Notice;

constexpr int kButtonRowMargin = 8;
constexpr int kTitleTop = 20;
constexpr float kTitlePoints = 12.0f;
constexpr int kFrameWidth = 3;
// Twelve steps of 10 ms make the reveal last at least 120 ms, during which the thread handles no
// input.
constexpr int kRevealSteps = 12;
constexpr DWORD kRevealStepMs = 10;
// In seconds, as std::time counts on Windows.
constexpr std::time_t kFlashInterval = 3;
const Gdiplus::Color kFlashBlue(0xFF3295D6);
const Gdiplus::Color kFlashWhite(0xFFFFFFFF);

bool IsRightToLeft(HWND window)
{
    return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
}

} // namespace

// The page is kept by reference and must outlive the rollout.
CFeatureDlg::CFeatureDlg(CWnd& tabPage) : CSyncDialogEx(ChildPanelFrame(), &tabPage), m_page(tabPage) {}

CFeatureDlg::~CFeatureDlg()
{
    // The controls' windows go before the body's, last made first.
    while (!m_controls.empty())
        m_controls.pop_back();
    // The buttons and the tooltip are children or tools of the body, so they go before its window
    // does.
    m_cancel.reset();
    m_ok.reset();
    m_tooltip.DestroyWindow();
    DestroyWindow();
}

// The fields are set before Create because OnInitDialog runs inside it, and a derived BuildRows
// may already ask whether this is after a scan. Returns false, with no buttons made, if the window
// cannot be created.
bool CFeatureDlg::CreateRollout(const std::wstring& title, bool afterScan, int x, int y, UINT headerId)
{
    m_headerId = headerId;
    m_title = title;
    m_afterScan = afterScan;
    m_x = x;
    m_y = y;
    RECT client{};
    GetClientRect(m_page.Handle(), &client);
    // A client rectangle starts at 0,0, so its right and bottom are the size.
    m_pageSize = {client.right, client.bottom};
    const bool created = Create(m_page.Handle());
    if (!created)
        return false;
    m_ok = CreateButton(this, ButtonKind::Primary, Framework::LoadText(IDS_OK), IDOK,
                        {LayoutKind::RolloutBody, 1, kRolloutButtonRow, 1});
    m_cancel = CreateButton(this, ButtonKind::Secondary, Framework::LoadText(IDS_CANCEL), IDCANCEL,
                            {LayoutKind::RolloutBody, 2, kRolloutButtonRow, 1});
    const RECT ok = ChildRectIn(m_ok->Handle(), Handle());
    const RECT cancel = ChildRectIn(m_cancel->Handle(), Handle());
    const int margin = Scaled(kButtonRowMargin);
    // The frame that FlashButtonRow draws: from OK's top left to Cancel's bottom right, widened by
    // the margin on each side. With a margin of 8, an OK button at 100 starts the frame at 92.
    m_buttonRow = {ok.left - margin, ok.top - margin, cancel.right + margin, ok.bottom + margin};
    return true;
}

// Only notes the header's place within the page; PlaceOverPage uses it the next time it runs.
void CFeatureDlg::SetRolloutPosition(int x, int y)
{
    m_x = x;
    m_y = y;
}

bool CFeatureDlg::OnInitDialog()
{
    CSyncDialogEx::OnInitDialog();
    // The rollout takes no bus messages until ShowOverPage has put it on screen.
    EnableMessages(false);
    InvalidateRect(Handle(), nullptr, FALSE);
    // Must come before the tooltip block, because the rows fill m_tooltipTools and that list is
    // read just once.
    BuildRows();
    if (!m_tooltipTools.empty() && m_tooltip.Create(Handle())) {
        // Setting a maximum width is also what lets a tooltip control break long text into several
        // lines.
        m_tooltip.SetMaxTipWidth(300);
        for (const auto& [control, textId] : m_tooltipTools)
            if (control != nullptr && control->Handle() != nullptr)
                m_tooltip.AddTool(control->Handle(), Framework::LoadText(textId));
        m_tooltip.Activate(true);
    }
    // The controls take their stored values before the summary is worked out, as a summary may use
    // a control or a state cached during a refresh.
    Sync();
    UpdateSummary();
    return true;
}

CTavoCheckBox* CFeatureDlg::AddCheckBox(UINT captionId, Quelto::SettingId setting, UINT controlId, double column,
                                        double row, double width)
{
    return Keep(
        CreateBoundCheckBox(this, Framework::LoadText(captionId), setting, controlId, Place(column, row, width)));
}

CTavoRadioGroup* CFeatureDlg::AddRadioGroup(UINT captionId, Quelto::SettingId setting, UINT firstControlId,
                                            double column, double row, double width)
{
    // Id 0 stands for no caption.
    const std::wstring caption = captionId != 0 ? Framework::LoadText(captionId) : std::wstring();
    return Keep(CreateBoundRadioGroup(this, caption, setting, firstControlId, Place(column, row, width)));
}

CTavoComboBox* CFeatureDlg::AddComboBox(UINT captionId, Quelto::SettingId setting, UINT controlId, double column,
                                        double row, double width)
{
    return Keep(
        CreateBoundComboBox(this, Framework::LoadText(captionId), setting, controlId, Place(column, row, width)));
}

CTavoEdit* CFeatureDlg::AddNumberEdit(UINT captionId, Quelto::SettingId setting, UINT controlId, double column,
                                      double row, double width)
{
    return Keep(
        CreateBoundNumberEdit(this, Framework::LoadText(captionId), setting, controlId, Place(column, row, width)));
}

CTavoSliderCtrl* CFeatureDlg::AddSlider(UINT captionId, UINT lowId, UINT highId, Quelto::SettingId setting,
                                        UINT controlId, double column, double row, double width)
{
    return Keep(CreateBoundSlider(this, Framework::LoadText(captionId), Framework::LoadText(lowId),
                                  Framework::LoadText(highId), setting, controlId, Place(column, row, width)));
}

// Takes one bitmap of icons for the slider's ends where AddSlider takes two texts.
CTavoSliderCtrl* CFeatureDlg::AddIconSlider(UINT captionId, UINT iconBitmapId, Quelto::SettingId setting,
                                            UINT controlId, double column, double row, double width)
{
    return Keep(CreateBoundSlider(this, Framework::LoadText(captionId), iconBitmapId, setting, controlId,
                                  Place(column, row, width)));
}

// Each painter is called twice per paint, once with the graphics and a null DC and once the other
// way round. The null test inside each lambda picks the pass it draws in: the mirrored caption
// needs the window's DC, the plain one the back buffer.
void CFeatureDlg::PaintCaptionOf(const CTavoSliderCtrl* slider, bool mirrored)
{
    if (slider == nullptr)
        return;
    if (mirrored)
        m_captionPainters.emplace_back([slider](Gdiplus::Graphics*, HDC dc) {
            if (dc != nullptr)
                slider->DrawCaptionMirrored(dc);
        });
    else
        m_captionPainters.emplace_back([slider](Gdiplus::Graphics* graphics, HDC) {
            if (graphics != nullptr)
                slider->DrawCaption(*graphics);
        });
}

void CFeatureDlg::PaintCaptionOf(const CTavoEdit* edit)
{
    if (edit == nullptr)
        return;
    // Captures the raw pointer, so the edit must live as long as the painter can be called.
    m_captionPainters.emplace_back([edit](Gdiplus::Graphics* graphics, HDC) {
        if (graphics != nullptr)
            edit->DrawCaption(*graphics);
    });
}

// Only takes note of the tool, so it has to be called from BuildRows; an entry added after
// OnInitDialog gets no tooltip.
void CFeatureDlg::AddTooltip(const CWnd* control, UINT textId)
{
    m_tooltipTools.emplace_back(control, textId);
}

std::wstring CFeatureDlg::Text(UINT id)
{
    return Framework::LoadText(id);
}

int CFeatureDlg::Value(Quelto::SettingId id)
{
    return g_settings->GetValue(id);
}

bool CFeatureDlg::Enabled(Quelto::SettingId id)
{
    return g_settings->IsEnabled(id);
}

bool CFeatureDlg::ImageProcessingOn()
{
    return !g_host->IsImageProcessingOff();
}

// Page processing can be switched off or blocked, and either one is enough to stop it.
bool CFeatureDlg::PageProcessingOn()
{
    return !g_host->IsPageProcessingOff() && !g_host->IsPageProcessingBlocked();
}

// Without a check box to measure by, the text is returned unfitted with a line break.
std::wstring CFeatureDlg::Fitted(const CTavoCheckBox* box, const std::wstring& text)
{
    return box != nullptr ? box->GetFittedText(text) : text + L"\n";
}

void CFeatureDlg::RepaintHeader() const
{
    if (m_header != nullptr && m_header->Handle() != nullptr)
        InvalidateRect(m_header->Handle(), nullptr, FALSE);
}

// An empty HeaderEnabled leaves the header's state alone. Otherwise the header is switched and
// repainted only when the state really differs, which avoids needless redraws on frequent
// refreshes.
bool CFeatureDlg::NeedsRefresh()
{
    if (const std::optional<bool> enabled = HeaderEnabled();
        enabled && m_header != nullptr && m_header->Handle() != nullptr) {
        // IsWindowEnabled returns a BOOL, so it is compared with FALSE to get a true bool before
        // the two are compared.
        if (*enabled != (IsWindowEnabled(m_header->Handle()) != FALSE)) {
            EnableWindow(m_header->Handle(), *enabled);
            RepaintHeader();
        }
    }
    // Follows the order given to SetRefreshOrder and skips controls that were not made.
    for (CSync* node : m_refreshOrder)
        if (node != nullptr)
            node->Sync();
    return RefreshesAlways();
}

// The refresh comes first because a summary may read what it caches, as the colour dropout's does,
// and the header is repainted last so that it shows the new text.
void CFeatureDlg::OnUpdate(int)
{
    NeedsRefresh();
    UpdateSummary();
    RepaintHeader();
}

void CFeatureDlg::Refresh()
{
    // The pending mark stays: the tab's next sync must still see that this rollout's summary moved.
    RefreshWith(0, PendingMark::Keep);
}

void CFeatureDlg::Expand()
{
    // Cleared here because OnCancel leaves it set, which would go on silencing clicks outside the
    // rollout.
    m_cancelling = false;
    // Opened before the controls can be used, so that CancelEdit in OnCancel has an edit to
    // withdraw.
    g_settings->BeginEdit();
    Sync();
    ShowOverPage();
    Broadcast(Notice::RolloutOpened, static_cast<int>(m_headerId));
}

// The body is placed while the page still covers it, so the move is not seen; only then does the
// page go and the body appear.
void CFeatureDlg::ShowOverPage()
{
    PlaceOverPage();
    ShowWindow(m_page.Handle(), SW_HIDE);
    ShowWindow(Handle(), SW_SHOW);
    AnimateReveal();
    // Messages start after the reveal, so neither a flash nor a re-anchoring can cut into it.
    EnableMessages(true);
    m_open = true;
    // The clicked header went with its page: the keys go to the rollout's first control.
    if (!Framework::FocusUsableIn(Handle()))
        Framework::FocusFirstUsable(Handle(), nullptr);
}

// The body goes where the page is, in the page's parent, directly behind the page.
void CFeatureDlg::PlaceOverPage()
{
    if (m_header != nullptr && m_header->Handle() != nullptr) {
        RECT header{};
        GetWindowRect(m_header->Handle(), &header);
        // Works back from the header to the page's origin on screen: a header at 340 with an
        // offset of 20 puts the page at 320.
        m_pageOrigin = {header.left - m_x, header.top - m_y};
    }
    RECT page{};
    GetClientRect(m_page.Handle(), &page);
    m_pageSize = {page.right, page.bottom};
    const HWND pageParent = GetParent(m_page.Handle());
    MapWindowPoints(m_page.Handle(), pageParent, reinterpret_cast<POINT*>(&page), 2);
    // Mapping between a mirrored and an unmirrored window can turn the sides round: 610 to 10
    // becomes 10 to 610 again.
    if (page.left > page.right)
        std::swap(page.left, page.right);
    if (GetParent(Handle()) != pageParent)
        SetParent(Handle(), pageParent);
    // Naming the page as the window to insert after puts the body right behind it. The body takes
    // the page's size without being activated.
    SetWindowPos(Handle(), m_page.Handle(), page.left, page.top, m_pageSize.cx, m_pageSize.cy, SWP_NOACTIVATE);
}

void CFeatureDlg::AnimateReveal()
{
    // Drops the pending paint of the whole body, which would otherwise appear at once and leave
    // nothing to reveal.
    ValidateRect(Handle(), nullptr);
    for (int i = 0; i < kRevealSteps; ++i) {
        // Each band ends where the next begins, whatever the rounding. With a height of 605 the
        // first bands are 0 to 50 and 50 to 100, and the last ends at 605.
        const RECT band{0, m_pageSize.cy * i / kRevealSteps, m_pageSize.cx, m_pageSize.cy * (i + 1) / kRevealSteps};
        InvalidateRect(Handle(), &band, TRUE);
        UpdateWindow(Handle());
        Sleep(kRevealStepMs);
    }
}

// Does nothing on a closed rollout. The summary is refreshed before the page returns, so the
// header comes back with its new text.
void CFeatureDlg::Collapse()
{
    if (!m_open)
        return;
    ShowWindow(Handle(), SW_HIDE);
    EnableMessages(false);
    Broadcast(Notice::RolloutClosed, static_cast<int>(m_headerId));
    m_open = false;
    Refresh();
    ShowWindow(m_page.Handle(), SW_SHOW);
    // The focus goes to the header only if it can be seen, as the page may sit on a tab that is
    // hidden by now.
    if (m_header != nullptr && m_header->Handle() != nullptr && IsWindowVisible(m_header->Handle()))
        SetFocus(m_header->Handle());
}

// Acceptance is announced after the rollout has closed, whereas Cancel is announced before.
void CFeatureDlg::OnOK()
{
    Collapse();
    Broadcast(Notice::SettingChanged, Quelto::NoticeArg::RolloutAccepted);
}

void CFeatureDlg::OnCancel()
{
    // Stays set until the next Expand and stops OnMessage from flashing the buttons while the
    // cancel runs.
    m_cancelling = true;
    // The edit is withdrawn before the message, so that receivers reading the store meet the state
    // after the cancel.
    g_settings->CancelEdit();
    Broadcast(Notice::SettingChanged, Quelto::NoticeArg::RolloutCancelled);
    Collapse();
}

// The tooltip sees mouse messages only if they are relayed. Escape and Enter are caught here,
// before the focused control can use them.
bool CFeatureDlg::PreTranslateMessage(MSG& message)
{
    if (m_tooltip.Handle() != nullptr)
        m_tooltip.RelayEvent(message);
    if (message.message == WM_KEYDOWN && m_ok && m_cancel) {
        if (message.wParam == VK_ESCAPE) {
            // Moving the focus first lets an edit that has it handle losing it before the command
            // closes the rollout.
            SetFocus(m_cancel->Handle());
            SendMessageW(Handle(), WM_COMMAND, IDCANCEL, 0);
            return true;
        }
        if (message.wParam == VK_RETURN) {
            // Enter means OK from anywhere except the Cancel button itself.
            const bool onCancel = message.hwnd == m_cancel->Handle();
            SetFocus(onCancel ? m_cancel->Handle() : m_ok->Handle());
            SendMessageW(Handle(), WM_COMMAND, onCancel ? IDCANCEL : IDOK, 0);
            return true;
        }
    }
    return CSyncDialogEx::PreTranslateMessage(message);
}

// Re-anchoring moves an open body after its page has moved. A click outside makes the buttons
// flash and puts the focus on OK.
void CFeatureDlg::OnMessage(Notice code, int)
{
    if (code == Notice::ReanchorRollout) {
        if (m_open)
            PlaceOverPage();
        return;
    }
    if (code != Notice::ClickOutsideRollout || m_cancelling)
        return;
    const std::time_t now = std::time(nullptr);
    // After a flash at second 100, clicks at 101 and 102 are ignored and one at 103 flashes again.
    // A clock set back also counts as too soon.
    if (now < m_lastFlash || now - m_lastFlash < kFlashInterval)
        return;
    m_lastFlash = now;
    FlashButtonRow();
    // With TRUE, WM_NEXTDLGCTL takes the handle in wParam; unlike a bare SetFocus it also updates
    // the default button.
    if (m_ok)
        SendMessageW(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_ok->Handle()), TRUE);
}

// Draws the frame round OK and Cancel blue, white, blue and white again, to point at the way out.
void CFeatureDlg::FlashButtonRow()
{
    const HDC dc = GetDC(Handle());
    if (dc == nullptr)
        return;
    const DWORD layout = GetLayout(dc);
    // Mirroring is switched off for the drawing, so the right-to-left case is worked out by hand
    // below.
    SetLayout(dc, 0);
    RECT row = m_buttonRow;
    if (IsRightToLeft(Handle())) {
        RECT client{};
        GetClientRect(Handle(), &client);
        // In a client width of 600, a row from 100 to 300 becomes 300 to 500.
        row = {client.right - m_buttonRow.right, m_buttonRow.top, client.right - m_buttonRow.left, m_buttonRow.bottom};
    }
    const auto draw = [&](const Gdiplus::Color& colour) {
        Gdiplus::Graphics graphics(dc);
        Gdiplus::Pen pen(colour, static_cast<Gdiplus::REAL>(Scaled(kFrameWidth)));
        graphics.DrawRectangle(&pen, static_cast<int>(row.left), static_cast<int>(row.top),
                               static_cast<int>(row.right - row.left), static_cast<int>(row.bottom - row.top));
    };
    // The last white step has no wait and leaves the frame in the colour of the background, so it
    // vanishes. The waits add up to 1.2 seconds on this thread.
    const std::array<std::pair<Gdiplus::Color, DWORD>, 4> steps{
        {{kFlashBlue, 500}, {kFlashWhite, 200}, {kFlashBlue, 500}, {kFlashWhite, 0}}};
    for (const auto& [colour, wait] : steps) {
        draw(colour);
        // GDI may hold drawing back in a batch; flushing shows the colour before the wait and not
        // after it.
        GdiFlush();
        if (wait != 0)
            Sleep(wait);
    }
    SetLayout(dc, layout);
    ReleaseDC(Handle(), dc);
}

void CFeatureDlg::Paint(Gdiplus::Graphics& graphics)
{
    RECT client{};
    GetClientRect(Handle(), &client);
    graphics.Clear(Gdiplus::Color(0xFFFFFFFF));
    const int frame = Scaled(kFrameWidth);
    Gdiplus::Pen pen(Grey(Metric(MetricId::FrameGrey)), static_cast<Gdiplus::REAL>(frame));
    // The pen is centred on its line, so half its width keeps the whole frame inside the window: a
    // frame of 3 is inset by 1.5.
    const float inset = frame / 2.0f;
    graphics.DrawRectangle(&pen, inset, inset, client.right - 2 * inset, client.bottom - 2 * inset);

    TextStyle style;
    style.points = kTitlePoints;
    style.weight = FontWeight::Bold;
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
    const float top = static_cast<float>(Scaled(kTitleTop));
    const float x = static_cast<float>(Metric(MetricId::RolloutX));
    if (IsRightToLeft(Handle())) {
        style.rightToLeft = true;
        // The title keeps the same margin on both sides. Its box is 40 high at 96 dpi and 60 at
        // 144.
        DrawUiText(graphics, m_title, {x, top, static_cast<float>(m_pageSize.cx) - 2 * x, 40.0f * ScreenDpi() / 96},
                   style);
    } else {
        DrawUiText(graphics, m_title, {x, top, static_cast<float>(client.right) - 2 * x, 40.0f * ScreenDpi() / 96},
                   style);
    }
    // The first pass, into the back buffer; the mirrored captions skip it because the DC is null.
    for (const auto& painter : m_captionPainters)
        painter(&graphics, nullptr);
    PaintExtras(graphics);
}

// Reports the background as erased, since Paint clears the whole surface itself; erasing first
// would flicker.
bool CFeatureDlg::OnEraseBkgnd(HDC)
{
    return true;
}

void CFeatureDlg::OnPaint()
{
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(Handle(), &paint);
    // The second pass must wait until the back buffer is on the window, or the copied image would
    // cover the captions it draws. It is skipped when that painting fails.
    if (PaintThroughBackBuffer(Handle(), dc, [this](Gdiplus::Graphics& graphics, const RECT&) { Paint(graphics); }))
        for (const auto& painter : m_captionPainters)
            painter(nullptr, dc);
    EndPaint(Handle(), &paint);
}

HBRUSH CFeatureDlg::OnCtlColor(HDC dc, HWND control, UINT message)
{
    // A stock brush belongs to the system, so nobody has to delete it.
    if (message == WM_CTLCOLORDLG)
        return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    return CSyncDialogEx::OnCtlColor(dc, control, message);
}

std::unique_ptr<CLumoraFeatureDlg> AddFeatureRollout(CWnd& tabPage, LayoutKind kind, const std::wstring& title,
                                                     UINT headerId, std::unique_ptr<CFeatureDlg> rollout, double column,
                                                     double row, double width)
{
    auto header = std::make_unique<CLumoraFeatureDlg>();
    // The rollout gets a plain pointer to its header before it is moved in. The header is on the
    // heap, so the pointer stays good when the unique_ptr is returned, and the header then owns
    // the rollout.
    rollout->AttachHeader(*header);
    header->SetRollout(std::move(rollout));
    const LayoutRect place = GetControlLayout(kind, column, row, width);
    header->Create(tabPage.Handle(), headerId, title, kind != LayoutKind::DetailTab, place);
    return header;
}

// Serves the detail tab's layout only. The width of 0 has no effect, because just the position is
// used.
void MoveFeatureRollout(CLumoraFeatureDlg& header, double row)
{
    const LayoutRect place = GetControlLayout(LayoutKind::DetailTab, 0, row, 0);
    header.SetPos(place.x, place.y);
}
