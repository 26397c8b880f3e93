// Cleanup background: switch, remove or smooth, and how hard.
#include "settings/rollouts/RolloutCreators.h"

#include "resources/ResourceIds.h"

namespace {

using Quelto::SettingId;

constexpr UINT kHeaderId = 1120;
constexpr UINT kSwitchId = 1112;
constexpr UINT kModeId = 1113;
constexpr UINT kSensitivityId = 1849;
constexpr int kRemoveBackground = 1;
constexpr int kSmoothBackground = 2;

class CBkgndFilterRollout final : public CFeatureDlg
{
public:
    using CFeatureDlg::CFeatureDlg;

protected:
    void BuildRows() override
    {
        m_switch = AddCheckBox(IDS_CLEANUP_BACKGROUND, SettingId::CleanupBackground, kSwitchId, 0, 0, 0);
        // Caption id 0 makes AddRadioGroup pass an empty caption without loading a string.
        m_mode = AddRadioGroup(0, SettingId::BackgroundMode, kModeId, 0, 1, 2);
        m_sensitivity = AddSlider(IDS_SENSITIVITY, IDS_SLIDER_LESS, IDS_SLIDER_MORE, SettingId::BackgroundSensitivity,
                                  kSensitivityId, 0, 3, 4);
        AddTooltip(m_sensitivity, IDS_TIP_BACKGROUND_SENSITIVITY);
        // NeedsRefresh syncs the controls in this order on each refresh, the switch first.
        SetRefreshOrder({m_switch, m_sensitivity, m_mode});
        // True chooses the mirrored caption, which is drawn straight on the window's DC after the
        // back buffer has been shown.
        PaintCaptionOf(m_sensitivity, true);
    }

    // The base's NeedsRefresh greys the header while either kind of processing is off.
    std::optional<bool> HeaderEnabled() const override { return PageProcessingOn() && ImageProcessingOn(); }

    void UpdateSummary() override
    {
        // A switch that is on still reads as disabled while processing is off, because the stored
        // value is not changed by that.
        if (Value(SettingId::CleanupBackground) == 0 || !ImageProcessingOn() || !PageProcessingOn()) {
            m_headerText = Text(IDS_DISABLED);
            m_tabLine.clear();
            return;
        }
        // Another mode leaves the texts as they were.
        const int mode = Value(SettingId::BackgroundMode);
        if (mode != kRemoveBackground && mode != kSmoothBackground)
            return;
        // Mode 1 gives the remove text and mode 2 the smooth text; the tab line is the same text
        // with a line break.
        m_headerText = Text(mode == kRemoveBackground ? IDS_REMOVE_BACKGROUND : IDS_SMOOTH_BACKGROUND);
        m_tabLine = m_headerText + L"\n";
    }

private:
    // The control pointers are null until BuildRows has run.
    CTavoCheckBox* m_switch = nullptr;
    CTavoRadioGroup* m_mode = nullptr;
    CTavoSliderCtrl* m_sensitivity = nullptr;
};

} // namespace

RolloutHeader CreateBkgndFilterRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width)
{
    return MakeRollout<CBkgndFilterRollout>(tabPage, kind, IDS_ROLLOUT_CLEANUP_BACKGROUND, kHeaderId, column, row,
                                            width);
}
