// The Scan tab: what is scanned and from where, then the output page size, orientation, merge and misfeed
// rollouts. Rows follow one another; a feature the store does not support takes no row.
#include "settings/SettingControlIds.h"
#include "settings/tabs/DetailTabs.h"
#include "settings/tabs/RowsTab.h"

#include "resources/ResourceIds.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Settings.h>

namespace {

using Quelto::Notice;
using Quelto::SettingId;

bool Supported(SettingId id)
{
    return g_settings->IsSupported(id);
}

// Rows the store does not support leave their pointers null, so code that uses them outside
// BuildRows must expect null. Any setting change ends in a new summary.
class CScanDetail final : public CRowsTab
{
public:
    using CRowsTab::CRowsTab;

    void Show(bool show) override
    {
        // The base class acts first. The resync does not look at show, so with the screen mode at
        // AddingPages it happens on hiding as well as on showing.
        CDetailTab::Show(show);
        if (Value(SettingId::ScreenMode) == static_cast<int>(Quelto::ScreenMode::AddingPages))
            g_settings->Resync();
    }

    void UpdateSummary() override
    {
        // The lines join in the order of the rows. The misfeed rollout adds nothing here.
        m_summary = LineOf(m_itemType) + LineOf(m_source) + LineOf(m_pageSides) + LineOf(m_inputSize) +
                    LineOf(m_pageSize) + LineOf(m_orientation) + LineOf(m_merge);
    }

protected:
    void BuildRows() override
    {
        // The counter advances only when a row is added, which is why no gap appears: without
        // Source and PageSides the item type takes row 0, the input size 1, the page size 2 and
        // the orientation 3.
        double row = 0;
        m_itemType = AddComboBox(IDS_ITEM_TYPE, SettingId::ItemType, kItemTypeId, row++);
        if (Supported(SettingId::Source))
            m_source = AddComboBox(IDS_SOURCE, SettingId::Source, kSourceId, row++);
        if (Supported(SettingId::PageSides))
            m_pageSides = AddComboBox(IDS_PAGE_SIDES, SettingId::PageSides, kPageSidesId, row++);
        m_inputSize = AddComboBox(IDS_INPUT_PAGE_SIZE, SettingId::InputPageSize, kInputPageSizeId, row++);
        m_pageSize = AddRollout(CreatePageSizeRollout, row++);
        m_orientation = AddRollout(CreateOrientationRollout, row++);
        if (Supported(SettingId::MergeSides))
            m_merge = AddRollout(CreateMergeRollout, row++);
        if (Supported(SettingId::MisfeedDetection))
            m_misfeed = AddRollout(CreateMisfeedRollout, row++);
        // This comes last because the list takes the pointers as they are now; a row created after
        // it would be passed as null.
        SetRefreshOrder({m_itemType, m_source, m_pageSides, m_inputSize, NodeOf(m_pageSize), NodeOf(m_orientation),
                         NodeOf(m_merge), NodeOf(m_misfeed)});
    }

    void OnUpdate(int settingId) override
    {
        // A new source also announces a page size change to all, before this tab refreshes and
        // rebuilds its summary.
        if (settingId == static_cast<int>(SettingId::Source))
            BroadcastToAll(Notice::PageSizeChanged);
        NeedsRefresh();
        UpdateSummary();
    }

    void OnMessage(Notice code, int argument) override
    {
        CDetailTab::OnMessage(code, argument);
        // The base class has seen the notice by now, even when no rows exist yet.
        if (!IsBuilt() || code != Notice::SettingChanged)
            return;
        // Both settings are changed elsewhere than in the control synced here. The null test on
        // the source is needed because that row may not exist.
        if (argument == static_cast<int>(SettingId::AutoOrient) && m_orientation != nullptr)
            m_orientation->SyncRollout();
        else if (argument == static_cast<int>(SettingId::JobReservation) && m_source != nullptr)
            m_source->Sync();
    }

private:
    CTavoComboBox* m_itemType = nullptr;
    CTavoComboBox* m_source = nullptr;
    CTavoComboBox* m_pageSides = nullptr;
    CTavoComboBox* m_inputSize = nullptr;
    CLumoraFeatureDlg* m_pageSize = nullptr;
    CLumoraFeatureDlg* m_orientation = nullptr;
    CLumoraFeatureDlg* m_merge = nullptr;
    CLumoraFeatureDlg* m_misfeed = nullptr;
};

} // namespace

std::unique_ptr<CDetailTab> MakeScanDetail(CWnd& panel, int panelKind)
{
    return std::make_unique<CScanDetail>(panel, panelKind);
}
