// Merge: the two sides of a two-sided scan as one page, and where the front goes.
#include "settings/rollouts/RolloutCreators.h"

#include "resources/ResourceIds.h"

namespace {

using Quelto::SettingId;

constexpr UINT kHeaderId = 1119;
constexpr UINT kSwitchId = 1073;
constexpr UINT kSideId = 1074;

UINT FrontSideText(int mode)
{
    switch (mode) {
    case 1:
        return IDS_FRONT_ON_LEFT;
    case 2:
        return IDS_FRONT_ON_BOTTOM;
    case 3:
        return IDS_FRONT_ON_RIGHT;
    // Front on top is the answer for 0 and also for a value outside 1 to 3, so the summary has a
    // text for any mode.
    default:
        return IDS_FRONT_ON_TOP;
    }
}

class CMergeRollout final : public CFeatureDlg
{
public:
    using CFeatureDlg::CFeatureDlg;

protected:
    void BuildRows() override
    {
        m_switch = AddCheckBox(IDS_MERGE_SIDES, SettingId::MergeSides, kSwitchId, 0, 1, 0);
        // Caption id 0 leaves the radios without a caption of their own, directly under the check
        // box in row 1.
        m_side = AddRadioGroup(0, SettingId::MergeMode, kSideId, 0, 2, 0);
        SetRefreshOrder({m_switch, m_side});
    }

    std::optional<bool> HeaderEnabled() const override { return Enabled(SettingId::MergeSides); }
    bool RefreshesAlways() const override { return true; }

    void UpdateSummary() override
    {
        // Cleared before the test, so that the early return leaves no line from a time when
        // merging was on.
        m_tabLine.clear();
        // A value other than 0 is not enough: the store must also have the setting enabled.
        if (Value(SettingId::MergeSides) == 0 || !Enabled(SettingId::MergeSides)) {
            m_headerText = Text(IDS_DISABLED);
            return;
        }
        m_headerText = Text(FrontSideText(Value(SettingId::MergeMode)));
        // With mode 2 the header shows the IDS_FRONT_ON_BOTTOM text, and the tab line is the
        // rollout's title, a space and that same text, cut to the check box's caption width and
        // ended by a line break.
        m_tabLine = Fitted(m_switch, Text(IDS_ROLLOUT_MERGE) + L" " + m_headerText);
    }

private:
    CTavoCheckBox* m_switch = nullptr;
    CTavoRadioGroup* m_side = nullptr;
};

} // namespace

RolloutHeader CreateMergeRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width)
{
    return MakeRollout<CMergeRollout>(tabPage, kind, IDS_ROLLOUT_MERGE, kHeaderId, column, row, width);
}
