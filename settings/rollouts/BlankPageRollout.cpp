// Delete blank pages: switch and sensitivity.
#include "settings/rollouts/RolloutCreators.h"
#include "settings/rollouts/SwitchedSliderRollout.h"

#include "resources/ResourceIds.h"

namespace {

using Quelto::SettingId;

constexpr UINT kHeaderId = 1083;

// Designated initializers must follow the order in which SwitchedSliderRows declares its fields,
// so a new entry goes in at its declared place.
constexpr SwitchedSliderRows kRows{.switchCaptionId = IDS_DELETE_BLANK_PAGES,
                                   .switchSetting = SettingId::DeleteBlankPages,
                                   .switchId = 1131,
                                   .switchRow = 0,
                                   .sensitivitySetting = SettingId::BlankPageSensitivity,
                                   .sensitivityId = 1847,
                                   .mirroredCaption = true,
                                   .switchTipId = IDS_TIP_DELETE_BLANK_PAGES,
                                   .sensitivityTipId = IDS_TIP_BLANK_PAGE_SENSITIVITY,
                                   .sensitivityFollowsSwitch = true};

class CBlankPageRollout final : public CSwitchedSliderRollout
{
public:
    // kRows has static storage, so it outlives every dialog built from it.
    explicit CBlankPageRollout(CWnd& tabPage) : CSwitchedSliderRollout(tabPage, kRows) {}

private:
    // Sets both texts for the switched-on state only. The header just says that the feature is
    // enabled, while the tab line names it, since that line is read away from its rollout.
    void SummaryWhileOn() override
    {
        m_headerText = Text(IDS_ENABLED);
        m_tabLine = Fitted(Switch(), Text(IDS_SUMMARY_BLANK_PAGE_REMOVE)) + L"\n";
    }
};

} // namespace

RolloutHeader CreateBlankPageRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width)
{
    // The rollout's title and the switch's caption share one string.
    return MakeRollout<CBlankPageRollout>(tabPage, kind, IDS_DELETE_BLANK_PAGES, kHeaderId, column, row, width);
}
