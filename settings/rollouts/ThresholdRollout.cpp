// Threshold for black-and-white scans: automatic or by hand, and content enhancement.
#include "settings/rollouts/RolloutCreators.h"

#include "resources/ResourceIds.h"
#include "settings/SettingControlIds.h"

namespace {

using Quelto::SettingId;

constexpr UINT kHeaderId = 1086;
constexpr UINT kEnhanceId = 1035;

class CThresholdRollout final : public CFeatureDlg
{
public:
    using CFeatureDlg::CFeatureDlg;

protected:
    void BuildRows() override
    {
        m_auto = AddCheckBox(IDS_AUTO_THRESHOLD, SettingId::AutoThreshold, kAutoThresholdId, 0, 0, 0);
        m_threshold = AddIconSlider(IDS_THRESHOLD, IDB_BRIGHTNESS_ICONS, SettingId::Threshold, kThresholdId, 0, 1, 4);
        m_enhance = AddCheckBox(IDS_ENHANCE_CONTENT, SettingId::EnhanceContent, kEnhanceId, 0, 2, 0);
        AddTooltip(m_enhance, IDS_TIP_ENHANCE_CONTENT);
        SetRefreshOrder({m_auto, m_threshold, m_enhance});
        PaintCaptionOf(m_threshold, true);
    }

    std::optional<bool> HeaderEnabled() const override { return ImageProcessingOn(); }

    void UpdateSummary() override
    {
        UINT base = IDS_CUSTOM_THRESHOLD;
        if (Value(SettingId::AutoThreshold) != 0 && Enabled(SettingId::AutoThreshold))
            base = IDS_AUTO_THRESHOLD;
        else if (Value(SettingId::Threshold) == 0)
            base = IDS_DEFAULT_THRESHOLD;
        m_headerText = Text(base);
        m_tabLine = Fitted(m_auto, m_headerText);
        if (Value(SettingId::EnhanceContent) != 0) {
            m_headerText += Text(IDS_SUMMARY_ENHANCE_CONTENT);
            m_tabLine += Fitted(m_auto, Text(IDS_ENHANCE_CONTENT));
        }
    }

private:
    CTavoCheckBox* m_auto = nullptr;
    CTavoSliderCtrl* m_threshold = nullptr;
    CTavoCheckBox* m_enhance = nullptr;
};

} // namespace

RolloutHeader CreateThresholdRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width)
{
    return MakeRollout<CThresholdRollout>(tabPage, kind, IDS_ROLLOUT_THRESHOLD, kHeaderId, column, row, width);
}
