// The Document tab: clean-up of the scanned pages. Straightening and blank-page removal exist only before a
// scan; edge erasing, noise removal and hole removal only where the store supports them. Remove noise shares
// the row after Cleanup background without moving the rows on, and Remove Holes keeps a fixed row.
#include "settings/tabs/DetailTabs.h"
#include "settings/tabs/RowsTab.h"

#include "resources/ResourceIds.h"
#include "uikit/Services.h"

#include "framework/Resources.h"

#include <OrvanScanUI/Settings.h>

namespace {

using Quelto::SettingId;

constexpr UINT kStraightenId = 1055;
constexpr UINT kRemoveHolesId = 1065;
// Fixed rows, independent of what is supported. Before a scan the full set fills rows 0 to 4 and
// this one follows at 5. After a scan it stays at 4, although the rows above end at 2.
constexpr double kRemoveHolesRowBefore = 5;
constexpr double kRemoveHolesRowAfter = 4;

// Adds the two style bits and keeps the others. WS_GROUP begins a new group for the arrow keys,
// and WS_TABSTOP lets Tab reach the control.
void StartTabOrder(const CWnd* control)
{
    const HWND window = control->Handle();
    SetWindowLongW(window, GWL_STYLE, GetWindowLongW(window, GWL_STYLE) | WS_GROUP | WS_TABSTOP);
}

// A null row pointer means the row is not on this page; the helpers of CRowsTab accept it, and
// direct uses check first.
class CPageDetail final : public CRowsTab
{
public:
    using CRowsTab::CRowsTab;

    void UpdateSummary() override
    {
        m_summary.clear();
        // A check box adds its line only when it is both ticked and enabled, so a ticked but
        // unavailable option is left out of the summary.
        if (m_straighten != nullptr && Value(SettingId::StraightenContent) != 0 &&
            g_settings->IsEnabled(SettingId::StraightenContent))
            m_summary += Framework::LoadText(IDS_STRAIGHTEN) + L"\n";
        m_summary += LineOf(m_blankPages) + LineOf(m_edgeErase) + LineOf(m_background) + LineOf(m_noise);
        if (m_removeHoles != nullptr && Value(SettingId::RemoveHoles) != 0 &&
            g_settings->IsEnabled(SettingId::RemoveHoles))
            m_summary += Framework::LoadText(IDS_REMOVE_HOLES) + L"\n";
    }

protected:
    void BuildRows() override
    {
        // Grows only when a row is really made, so the rows close up. Before a scan, without edge
        // erasing, the background row is 2 and the noise row 3.
        double row = 0;
        if (!IsAfterScanPage())
            m_straighten = AddCheckBox(IDS_STRAIGHTEN_CONTENT, SettingId::StraightenContent, kStraightenId, row++);
        if (!IsAfterScanPage())
            m_blankPages = AddRollout(CreateBlankPageRollout, row++);
        if (g_settings->IsSupported(SettingId::EdgeErase))
            m_edgeErase = AddRollout(CreateEdgeEraseRollout, row++);
        m_background = AddRollout(CreateBkgndFilterRollout, row++);
        if (g_settings->IsSupported(SettingId::RemoveNoise))
            m_noise = AddRollout(CreateRemoveNoiseRollout, row);
        if (g_settings->IsSupported(SettingId::RemoveHoles))
            m_removeHoles = AddCheckBox(IDS_REMOVE_HOLES, SettingId::RemoveHoles, kRemoveHolesId,
                                        IsAfterScanPage() ? kRemoveHolesRowAfter : kRemoveHolesRowBefore);

        // Finds the topmost row that exists: the check box before a scan, otherwise the first
        // rollout header present. Tab order has to start on a control that was created.
        const CWnd* first = m_straighten;
        for (const CWnd* header : {static_cast<const CWnd*>(m_blankPages), static_cast<const CWnd*>(m_edgeErase),
                                   static_cast<const CWnd*>(m_background)})
            if (first == nullptr)
                first = header;
        if (first != nullptr)
            StartTabOrder(first);
        if (m_straighten != nullptr) {
            AddTooltip(m_straighten, IDS_TIP_STRAIGHTEN_CONTENT);
            AddTooltip(m_removeHoles, IDS_TIP_REMOVE_HOLES);
        }
        // Missing rows go in as null and are skipped by SyncRows, so the order needs no cases of
        // its own.
        SetRefreshOrder({NodeOf(m_blankPages), NodeOf(m_edgeErase), NodeOf(m_background), NodeOf(m_noise), m_straighten,
                         m_removeHoles});
    }

    bool NeedsRefresh() override
    {
        // The rows must be reread first, because the summary is built from their values. False is
        // returned whatever changed.
        CRowsTab::NeedsRefresh();
        UpdateSummary();
        return false;
    }

private:
    CTavoCheckBox* m_straighten = nullptr;
    CLumoraFeatureDlg* m_blankPages = nullptr;
    CLumoraFeatureDlg* m_edgeErase = nullptr;
    CLumoraFeatureDlg* m_background = nullptr;
    CLumoraFeatureDlg* m_noise = nullptr;
    CTavoCheckBox* m_removeHoles = nullptr;
};

} // namespace

std::unique_ptr<CDetailTab> MakePageDetail(CWnd& panel, int panelKind)
{
    return std::make_unique<CPageDetail>(panel, panelKind);
}
