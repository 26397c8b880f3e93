// Remove noise: switch and sensitivity.
#include "settings/rollouts/RolloutCreators.h"

#include "resources/ResourceIds.h"

namespace {

using Quelto::SettingId;

constexpr UINT kHeaderId = 1084;
constexpr UINT kSwitchId = 1140;
constexpr UINT kSensitivityId = 1849;

class CRemoveNoiseRollout final : public CFeatureDlg
{
public:
    using CFeatureDlg::CFeatureDlg;

protected:
    void BuildRows() override
    {
        m_switch = AddCheckBox(IDS_ROLLOUT_REMOVE_NOISE, SettingId::RemoveNoise, kSwitchId, 0, 1, 0);
        m_sensitivity = AddSlider(IDS_SENSITIVITY, IDS_SLIDER_LESS, IDS_SLIDER_MORE, SettingId::NoiseSensitivity,
                                  kSensitivityId, 0, 2, 4);
        SetRefreshOrder({m_switch, m_sensitivity});
        PaintCaptionOf(m_sensitivity, false);
    }

    std::optional<bool> HeaderEnabled() const override { return Enabled(SettingId::RemoveNoise); }

    void UpdateSummary() override
    {
        if (Value(SettingId::RemoveNoise) != 0 && Enabled(SettingId::RemoveNoise)) {
            m_headerText = Text(IDS_ROLLOUT_REMOVE_NOISE);
            m_tabLine = m_headerText + L"\n";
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

RolloutHeader CreateRemoveNoiseRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width)
{
    return MakeRollout<CRemoveNoiseRollout>(tabPage, kind, IDS_ROLLOUT_REMOVE_NOISE, kHeaderId, column, row, width);
}
