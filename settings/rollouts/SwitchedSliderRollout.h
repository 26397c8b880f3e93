// The rollout of one switch over one sensitivity slider (Delete blank pages, Remove noise). The header is
// enabled as the switch's setting is; while the switch is on and enabled the rollout's own summary rule
// gives the two texts, otherwise the header says "Disabled" and the tab gets no line. UI thread only.
#pragma once

#include "settings/rollouts/FeatureDlg.h"

#include <OrvanScanUI/SettingId.h>

struct SwitchedSliderRows
{
    UINT switchCaptionId = 0;
    Quelto::SettingId switchSetting{};
    UINT switchId = 0;
    double switchRow = 0; // the slider takes the row below
    Quelto::SettingId sensitivitySetting{};
    UINT sensitivityId = 0;
    bool mirroredCaption = false; // the slider's caption painter
    UINT switchTipId = 0;         // 0: no tooltip
    UINT sensitivityTipId = 0;
    // A change of the switch's setting enables the slider, its edit and spin as their own setting is.
    bool sensitivityFollowsSwitch = false;
};

class CSwitchedSliderRollout : public CFeatureDlg
{
public:
    CSwitchedSliderRollout(CWnd& tabPage, const SwitchedSliderRows& rows) : CFeatureDlg(tabPage), m_rows(rows) {}

protected:
    // Sets m_headerText and m_tabLine while the switch is on and enabled.
    virtual void SummaryWhileOn() = 0;
    const CTavoCheckBox* Switch() const noexcept { return m_switch; }

private:
    void BuildRows() override;
    std::optional<bool> HeaderEnabled() const override;
    void OnUpdate(int settingId) override;
    void UpdateSummary() override;

    const SwitchedSliderRows& m_rows;
    CTavoCheckBox* m_switch = nullptr;
    CTavoSliderCtrl* m_sensitivity = nullptr;
};
