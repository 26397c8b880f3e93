#include "settings/rollouts/SwitchedSliderRollout.h"

#include "resources/ResourceIds.h"

void CSwitchedSliderRollout::BuildRows()
{
    m_switch = AddCheckBox(m_rows.switchCaptionId, m_rows.switchSetting, m_rows.switchId, 0, m_rows.switchRow, 0);
    m_sensitivity = AddSlider(IDS_SENSITIVITY, IDS_SLIDER_LESS, IDS_SLIDER_MORE, m_rows.sensitivitySetting,
                              m_rows.sensitivityId, 0, m_rows.switchRow + 1, 4);
    if (m_rows.switchTipId != 0)
        AddTooltip(m_switch, m_rows.switchTipId);
    if (m_rows.sensitivityTipId != 0)
        AddTooltip(m_sensitivity, m_rows.sensitivityTipId);
    SetRefreshOrder({m_switch, m_sensitivity});
    PaintCaptionOf(m_sensitivity, m_rows.mirroredCaption);
}

std::optional<bool> CSwitchedSliderRollout::HeaderEnabled() const
{
    return Enabled(m_rows.switchSetting);
}

void CSwitchedSliderRollout::OnUpdate(int settingId)
{
    if (m_rows.sensitivityFollowsSwitch && settingId == static_cast<int>(m_rows.switchSetting) &&
        m_sensitivity != nullptr)
        m_sensitivity->EnableAll(Enabled(m_rows.sensitivitySetting));
    CFeatureDlg::OnUpdate(settingId);
}

void CSwitchedSliderRollout::UpdateSummary()
{
    if (Value(m_rows.switchSetting) != 0 && Enabled(m_rows.switchSetting)) {
        SummaryWhileOn();
    } else {
        m_headerText = Text(IDS_DISABLED);
        m_tabLine.clear();
    }
}
