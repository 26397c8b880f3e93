// Misfeed (multipick) detection: switch, exclusion area and its length. It adds no line to its tab.
#include "settings/rollouts/RolloutCreators.h"

#include "resources/ResourceIds.h"

namespace {

using Quelto::SettingId;

constexpr UINT kHeaderId = 1081;
constexpr UINT kSwitchId = 1141;
constexpr UINT kExclusionId = 1143;
constexpr UINT kLengthId = 1145;
constexpr UINT kUnitsId = 1147;
constexpr int kFlatbedSource = 1;

// Everything shown here hangs on the detection setting: the header rule joins its enabled state
// with the source, while the summary joins it with the stored value. The controls follow through
// the base's pull.
class CMisfeedRollout final : public CFeatureDlg
{
public:
    using CFeatureDlg::CFeatureDlg;

protected:
    void BuildRows() override
    {
        m_switch = AddCheckBox(IDS_MISFEED_DETECTION, SettingId::MisfeedDetection, kSwitchId, 0, 0, 0);
        m_exclusion = AddCheckBox(IDS_EXCLUSION_AREA, SettingId::MisfeedExclusionArea, kExclusionId, 0, 1, 0);
        m_length = AddNumberEdit(IDS_MISFEED_LENGTH, SettingId::MisfeedLength, kLengthId, 0, 2, 3);
        // The length and its units share row 2: the length starts at column 0 with width 3, the
        // units at column 4, which leaves one column between them.
        m_units = AddComboBox(IDS_MISFEED_UNITS, SettingId::MisfeedLengthUnits, kUnitsId, 4, 2, 3);
        SetRefreshOrder({m_switch, m_exclusion, m_length, m_units});
        PaintCaptionOf(m_length);
    }

    std::optional<bool> HeaderEnabled() const override
    {
        // Source 1, the flatbed, disables the header even when the store has the detection setting
        // enabled.
        return Value(SettingId::Source) != kFlatbedSource && Enabled(SettingId::MisfeedDetection);
    }

    void OnUpdate(int settingId) override
    {
        CFeatureDlg::OnUpdate(settingId);
        // After the base's update the whole body is erased and redrawn, with it the length's
        // caption, which is painted on the body.
        InvalidateRect(Handle(), nullptr, TRUE);
    }

    void UpdateSummary() override
    {
        const bool on = Value(SettingId::MisfeedDetection) != 0 && Enabled(SettingId::MisfeedDetection);
        // The tab line is not touched and so stays empty, as it began.
        m_headerText = Text(on ? IDS_ENABLED : IDS_DISABLED);
    }

private:
    CTavoCheckBox* m_switch = nullptr;
    CTavoCheckBox* m_exclusion = nullptr;
    CTavoEdit* m_length = nullptr;
    CTavoComboBox* m_units = nullptr;
};

} // namespace

RolloutHeader CreateMisfeedRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width)
{
    return MakeRollout<CMisfeedRollout>(tabPage, kind, IDS_ROLLOUT_MISFEED, kHeaderId, column, row, width);
}
