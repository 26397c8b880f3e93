// Remove noise: switch and sensitivity.
#include "settings/rollouts/RolloutCreators.h"
#include "settings/rollouts/SwitchedSliderRollout.h"

#include "resources/ResourceIds.h"

namespace {

using Quelto::SettingId;

constexpr UINT kHeaderId = 1084;

constexpr SwitchedSliderRows kRows{.switchCaptionId = IDS_ROLLOUT_REMOVE_NOISE,
                                   .switchSetting = SettingId::RemoveNoise,
                                   .switchId = 1140,
                                   .switchRow = 1,
                                   .sensitivitySetting = SettingId::NoiseSensitivity,
                                   .sensitivityId = 1849};

class CRemoveNoiseRollout final : public CSwitchedSliderRollout
{
public:
    explicit CRemoveNoiseRollout(CWnd& tabPage) : CSwitchedSliderRollout(tabPage, kRows) {}

private:
    void SummaryWhileOn() override
    {
        m_headerText = Text(IDS_ROLLOUT_REMOVE_NOISE);
        m_tabLine = m_headerText + L"\n";
    }
};

} // namespace

RolloutHeader CreateRemoveNoiseRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width)
{
    return MakeRollout<CRemoveNoiseRollout>(tabPage, kind, IDS_ROLLOUT_REMOVE_NOISE, kHeaderId, column, row, width);
}
