// Delete blank pages: switch and sensitivity.
#include "settings/rollouts/RolloutCreators.h"

#include "resources/ResourceIds.h"

namespace {

using Quelto::SettingId;

constexpr UINT kHeaderId = 1083;
constexpr UINT kSwitchId = 1131;
constexpr UINT kSensitivityId = 1847;

class CBlankPageRollout final : public CFeatureDlg
{
public:
    using CFeatureDlg::CFeatureDlg;

protected:
    void BuildRows() override
    {
        m_switch = AddCheckBox(IDS_DELETE_BLANK_PAGES, SettingId::DeleteBlankPages, kSwitchId, 0, 0, 0);
        m_sensitivity = AddSlider(IDS_SENSITIVITY, IDS_SLIDER_LESS, IDS_SLIDER_MORE, SettingId::BlankPageSensitivity,
                                  kSensitivityId, 0, 1, 4);
        AddTooltip(m_switch, IDS_TIP_DELETE_BLANK_PAGES);
        AddTooltip(m_sensitivity, IDS_TIP_BLANK_PAGE_SENSITIVITY);
        SetRefreshOrder({m_switch, m_sensitivity});
        PaintCaptionOf(m_sensitivity, true);
    }

    std::optional<bool> HeaderEnabled() const override { return Enabled(SettingId::DeleteBlankPages); }

    void OnUpdate(int settingId) override
    {
        if (settingId == static_cast<int>(SettingId::DeleteBlankPages) && m_sensitivity != nullptr)
            m_sensitivity->EnableAll(Enabled(SettingId::BlankPageSensitivity));
        CFeatureDlg::OnUpdate(settingId);
    }

    void UpdateSummary() override
    {
        if (Value(SettingId::DeleteBlankPages) != 0 && Enabled(SettingId::DeleteBlankPages)) {
            m_headerText = Text(IDS_ENABLED);
            m_tabLine = Fitted(m_switch, Text(IDS_SUMMARY_BLANK_PAGE_REMOVE)) + L"\n";
        } else {
            m_headerText = Text(IDS_DISABLED);
            m_tabLine.clear();
        }
    }

private:
    CTavoCheckBox* m_switch = nullptr;
    CTavoSliderCtrl* m_sensitivity = nullptr;
};

} // namespace

RolloutHeader CreateBlankPageRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width)
{
    return MakeRollout<CBlankPageRollout>(tabPage, kind, IDS_DELETE_BLANK_PAGES, kHeaderId, column, row, width);
}
