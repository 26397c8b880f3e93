/*
 * Runs the shared life of a settings page made of rows. Initialisation lets the derived page build
 * its rows, then attaches the tooltips noted meanwhile and reads the stored values into the
 * controls. After that, clicks and Enter are looked up in a list of actions, painting runs a list
 * of caption painters, and a refresh walks the nodes in the order the page gave. These lists hold
 * plain pointers to controls that the page owns, so a control must stay alive as long as the page
 * does.
 */
#include "settings/tabs/RowsTab.h"

#include "uikit/Painting.h"
#include "uikit/Services.h"

#include "framework/Resources.h"

#include <OrvanScanUI/Settings.h>

namespace {

constexpr int kTipWidth = 300;

} // namespace

CRowsTab::CRowsTab(CWnd& panel, int panelKind) : CDetailTab(panel, panelKind) {}

// Emptied by hand because a vector does not promise in which order it destroys its elements.
CRowsTab::~CRowsTab()
{
    // The rows' windows go before the page's, last made first.
    while (!m_rollouts.empty())
        m_rollouts.pop_back();
    while (!m_buttons.empty())
        m_buttons.pop_back();
    while (!m_controls.empty())
        m_controls.pop_back();
    m_tooltip.DestroyWindow();
}

LayoutKind CRowsTab::Kind() const noexcept
{
    return IsAfterScanPage() ? LayoutKind::DetailTabAfterScan : LayoutKind::DetailTab;
}

CTavoComboBox* CRowsTab::AddComboBox(UINT captionId, Quelto::SettingId setting, UINT controlId, double row)
{
    return Keep(CreateBoundComboBox(this, Framework::LoadText(captionId), setting, controlId, Place(0, row, 0)));
}

CTavoCheckBox* CRowsTab::AddCheckBox(UINT captionId, Quelto::SettingId setting, UINT controlId, double row)
{
    return Keep(CreateBoundCheckBox(this, Framework::LoadText(captionId), setting, controlId, Place(0, row, 0)));
}

CTavoRadioGroup* CRowsTab::AddRadioGroup(UINT captionId, Quelto::SettingId setting, UINT firstControlId, double row)
{
    return Keep(CreateBoundRadioGroup(this, Framework::LoadText(captionId), setting, firstControlId, Place(0, row, 0)));
}

CLumoraFeatureDlg* CRowsTab::AddRollout(RolloutMaker make, double row)
{
    m_rollouts.push_back(make(*this, Kind(), 0, row, 0));
    return m_rollouts.back().get();
}

// Null both for a missing header and for a header without a rollout, so the result can go straight
// into a refresh order.
CSync* CRowsTab::NodeOf(CLumoraFeatureDlg* header) noexcept
{
    return header != nullptr && header->Rollout() != nullptr ? &header->Rollout()->RolloutNode() : nullptr;
}

void CRowsTab::SyncRows()
{
    for (CSync* node : m_refreshOrder)
        if (node != nullptr)
            node->Sync();
}

void CRowsTab::PaintCaptionOf(const CTavoEdit* edit)
{
    // The painter keeps the pointer itself, and OnPaint calls it without a further check.
    if (edit != nullptr)
        m_captionPainters.emplace_back([edit](Gdiplus::Graphics& graphics) { edit->DrawCaption(graphics); });
}

void CRowsTab::PaintCaptionOf(const CTavoSliderCtrl* slider)
{
    if (slider != nullptr)
        m_captionPainters.emplace_back([slider](Gdiplus::Graphics& graphics) { slider->DrawCaption(graphics); });
}

void CRowsTab::AddTooltip(const CWnd* control, UINT textId)
{
    if (control != nullptr)
        m_tooltipTools.emplace_back(control, textId);
}

std::wstring CRowsTab::LineOf(CTavoComboBox* box)
{
    return box != nullptr ? box->GetFittedText() : std::wstring();
}

std::wstring CRowsTab::LineOf(const CLumoraFeatureDlg* header)
{
    return header != nullptr ? header->GetFittedText() : std::wstring();
}

std::wstring CRowsTab::LineOf(const CTavoCheckBox* box, UINT textId)
{
    return box != nullptr ? box->GetFittedText(Framework::LoadText(textId)) : std::wstring();
}

int CRowsTab::Value(Quelto::SettingId id)
{
    return g_settings->GetValue(id);
}

void CRowsTab::ShowRow(const CWnd* control, bool show)
{
    if (control != nullptr && control->Handle() != nullptr)
        ShowWindow(control->Handle(), show ? SW_SHOW : SW_HIDE);
}

bool CRowsTab::OnInitDialog()
{
    // The order matters: the page must have its place before rows are laid out, tooltips need the
    // finished controls, and the summary needs the values that Sync reads.
    CDetailTab::OnInitDialog();
    BuildRows();
    // A page without tooltips gets no tooltip window, and PreTranslateMessage then relays nothing.
    // A control that has no window is passed over.
    if (!m_tooltipTools.empty() && m_tooltip.Create(Handle())) {
        m_tooltip.SetMaxTipWidth(kTipWidth);
        for (const auto& [control, textId] : m_tooltipTools)
            if (control->Handle() != nullptr)
                m_tooltip.AddTool(control->Handle(), Framework::LoadText(textId));
        m_tooltip.Activate(true);
    }
    Sync();
    UpdateSummary();
    return true;
}

bool CRowsTab::NeedsRefresh()
{
    SyncRows();
    return false;
}

void CRowsTab::OnClick(const CWnd* button, std::function<void()> action, bool enterRuns)
{
    if (button != nullptr)
        m_clickActions.push_back({button, std::move(action), enterRuns});
}

bool CRowsTab::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The button is found by its window handle, so two buttons with the same id would still be
    // told apart. Clicks on anything not registered go on to the base class.
    if (HIWORD(wParam) == BN_CLICKED)
        for (const ClickAction& click : m_clickActions)
            if (reinterpret_cast<HWND>(lParam) == click.button->Handle()) {
                click.action();
                return true;
            }
    return CDetailTab::OnCommand(wParam, lParam);
}

bool CRowsTab::PreTranslateMessage(MSG& message)
{
    // The tooltip sees mouse messages only if they are relayed, and this must come before the
    // Enter check, which can return early.
    if (m_tooltip.Handle() != nullptr)
        m_tooltip.RelayEvent(message);
    // Only the button that has the focus and was registered with enterRuns answers; any other
    // Enter takes the usual way.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN)
        for (const ClickAction& click : m_clickActions)
            if (click.enterRuns && message.hwnd == click.button->Handle()) {
                click.action();
                return true;
            }
    return CDetailTab::PreTranslateMessage(message);
}

void CRowsTab::OnPaint()
{
    PAINTSTRUCT paint{};
    // BeginPaint and EndPaint run even without captions: they validate the window, and without
    // them Windows would keep sending WM_PAINT.
    const HDC dc = BeginPaint(Handle(), &paint);
    if (!m_captionPainters.empty()) {
        // The captions place themselves for a right-to-left page.
        CRtlPaintScope scope(Handle(), dc, CRtlPaintScope::Drawing::AsIs);
        for (const auto& painter : m_captionPainters)
            painter(scope.Graphics());
    }
    EndPaint(Handle(), &paint);
}
