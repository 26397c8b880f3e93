// What the settings pages of a detail panel share: a page is a list of rows plus a summary rule. BuildRows
// creates the page's controls and rollout headers through the Add... helpers (which own them and place
// them on the page's layout: DetailTab before a scan, DetailTabAfterScan after one), names the refresh order,
// the captions painted and the tooltips; UpdateSummary rebuilds the tab header's text from the rows.
//
// A page ignores the bus until its initialisation has ended, and every helper and step skips a row that
// the store does not support (a null pointer). Coordinates are the page's client pixels. UI thread only.
#pragma once

#include "settings/ControlFactories.h"
#include "settings/panels/PanelParts.h"
#include "settings/rollouts/RolloutCreators.h"
#include "settings/tabs/DetailTab.h"

#include "framework/ToolTip.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CRowsTab : public CDetailTab
{
public:
    CRowsTab(CWnd& panel, int panelKind);
    ~CRowsTab() override;

    bool IsAfterScanPage() const noexcept { return PanelKind() == 1; }

protected:
    // The page's rows: called once from OnInitDialog, after the page has its place.
    virtual void BuildRows() = 0;

    // The page's layout kind, and a place on it.
    LayoutKind Kind() const noexcept;
    Placement Place(double column, double row, double width) const noexcept { return {Kind(), column, row, width}; }

    // Row helpers: each creates one control at column 0, width choice 0 of the page's layout unless given,
    // with its caption loaded by string id, keeps it and returns it.
    CTavoComboBox* AddComboBox(UINT captionId, Quelto::SettingId setting, UINT controlId, double row);
    CTavoCheckBox* AddCheckBox(UINT captionId, Quelto::SettingId setting, UINT controlId, double row);
    CTavoRadioGroup* AddRadioGroup(UINT captionId, Quelto::SettingId setting, UINT firstControlId, double row);
    using RolloutMaker = RolloutHeader (*)(CWnd&, LayoutKind, double, double, double);
    CLumoraFeatureDlg* AddRollout(RolloutMaker make, double row);
    template <typename Control>
    Control* Keep(std::unique_ptr<Control> control)
    {
        Control* kept = control.get();
        m_controls.push_back(std::move(control));
        return kept;
    }
    CLumoraButton* KeepButton(std::unique_ptr<CLumoraButton> button)
    {
        CLumoraButton* kept = button.get();
        m_buttons.push_back(std::move(button));
        return kept;
    }

    // What a sync of the page rereads, in order: bound controls and rollouts (through their headers).
    void SetRefreshOrder(std::vector<CSync*> order) { m_refreshOrder = std::move(order); }
    static CSync* NodeOf(CLumoraFeatureDlg* header) noexcept;
    void SyncRows();
    // Captions the page paints, in order (nothing for a hidden field).
    void PaintCaptionOf(const CTavoEdit* edit);
    void PaintCaptionOf(const CTavoSliderCtrl* slider);
    // A tooltip over a control's whole window (text by string id); none for a missing control.
    void AddTooltip(const CWnd* control, UINT textId);

    // What a click on a button of the page does; with enterRuns, Enter on the focused button does it too
    // (and is not passed on to the dialog).
    void OnClick(const CWnd* button, std::function<void()> action, bool enterRuns = false);

    // Summary lines: a combo box's fitted text, a rollout's fitted tab line, a fitted caption; nothing for
    // a missing row.
    static std::wstring LineOf(CTavoComboBox* box);
    static std::wstring LineOf(const CLumoraFeatureDlg* header);
    static std::wstring LineOf(const CTavoCheckBox* box, UINT textId);

    static int Value(Quelto::SettingId id);
    static void ShowRow(const CWnd* control, bool show);

    bool OnInitDialog() override;
    bool NeedsRefresh() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool PreTranslateMessage(MSG& message) override;
    void OnPaint() override;

private:
    struct ClickAction
    {
        const CWnd* button;
        std::function<void()> action;
        bool enterRuns;
    };
    std::vector<ClickAction> m_clickActions;
    std::vector<std::unique_ptr<CBoundNode>> m_controls;
    std::vector<std::unique_ptr<CLumoraButton>> m_buttons;
    std::vector<RolloutHeader> m_rollouts;
    std::vector<CSync*> m_refreshOrder;
    std::vector<std::function<void(Gdiplus::Graphics&)>> m_captionPainters;
    std::vector<std::pair<const CWnd*, UINT>> m_tooltipTools;
    CToolTip m_tooltip;
};
