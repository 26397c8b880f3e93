// Page Orientation: automatic orientation, the orientation of the originals, and how pages lie in the
// feeder and on the flatbed; the placement boxes shown, and where, follow the source.
#include "settings/rollouts/RolloutCreators.h"

#include "resources/ResourceIds.h"
#include "settings/SettingControlIds.h"
#include "uikit/Services.h"

#include <array>

namespace {

using Quelto::SettingId;

constexpr UINT kHeaderId = 1172;
constexpr UINT kOrientationId = 1069;
constexpr UINT kFeederId = 1075;
constexpr UINT kFlatbedId = 1024;
constexpr int kAutomaticSource = 0;
constexpr int kFlatbedSource = 1;
constexpr int kFeederSource = 2;

// The string ids for one placement value: one for the end of the header text, one for the tab
// line. A header id of 0 makes UpdateSummary add neither.
struct EdgeTexts
{
    UINT header; // 0: no edge part
    UINT tabLine;
};

// By placement value 0 to 5.
constexpr std::array<EdgeTexts, 6> kFeederEdges{{{IDS_SUMMARY_TOP_EDGE, IDS_TOP_EDGE_FIRST},
                                                 {IDS_SUMMARY_LEFT_EDGE, IDS_LEFT_EDGE_FIRST},
                                                 {IDS_SUMMARY_BOTTOM_EDGE, IDS_BOTTOM_EDGE_FIRST},
                                                 {IDS_SUMMARY_RIGHT_EDGE, IDS_RIGHT_EDGE_FIRST},
                                                 {IDS_SUMMARY_SHORT_EDGE, IDS_SHORT_EDGE_FIRST},
                                                 {IDS_SUMMARY_LONG_EDGE, IDS_LONG_EDGE_FIRST}}};
// Values 1 and 2 have no text for the flatbed. Their empty entries must stay, because the stored
// value is the index: 3 has to reach the top right entry.
constexpr std::array<EdgeTexts, 6> kFlatbedEdges{{{IDS_SUMMARY_TOP_LEFT, IDS_TOP_LEFT_IN_CORNER},
                                                  {0, 0},
                                                  {0, 0},
                                                  {IDS_SUMMARY_TOP_RIGHT, IDS_TOP_RIGHT_IN_CORNER},
                                                  {IDS_SUMMARY_SHORT_EDGE, IDS_SHORT_EDGE_TO_TOP},
                                                  {IDS_SUMMARY_LONG_EDGE, IDS_LONG_EDGE_TO_TOP}}};

// How many placements the store offers.
std::size_t OptionCount(SettingId id)
{
    // A list of allowed values, when the store gives one, counts before the full list of choices.
    // UpdateSummary names an edge only from two options up.
    if (const auto allowed = g_settings->GetAllowedValues(id))
        return allowed->size();
    return g_settings->GetChoices(id).size();
}

// The box must not be null; PlaceSourceCombos tests for that before each call.
void Show(CTavoComboBox* box, bool show)
{
    ShowWindow(box->Handle(), show ? SW_SHOW : SW_HIDE);
    // The caption is a window of its own, so hiding the box alone would leave its text standing.
    if (CLumoraLabel* label = box->CaptionLabel())
        ShowWindow(label->Handle(), show ? SW_SHOW : SW_HIDE);
}

// The source steers this rollout twice: PlaceSourceCombos shows and moves the placement boxes by
// it, and UpdateSummary picks by it which placement to name. Both read the store afresh, so they
// agree after an update, which runs the pull first and the summary second.
class COrientationRollout final : public CFeatureDlg
{
public:
    using CFeatureDlg::CFeatureDlg;

protected:
    void BuildRows() override
    {
        m_autoOrient = AddCheckBox(IDS_AUTO_ORIENT, SettingId::AutoOrient, kAutoOrientId, 0, 0, 0);
        m_orientation =
            AddRadioGroup(IDS_ORIGINAL_PAGE_ORIENTATION, SettingId::OriginalOrientation, kOrientationId, 0, 1, 0);
        // An unsupported placement gets no box and its pointer stays null. The refresh order skips
        // missing controls, and PlaceSourceCombos tests both pointers.
        if (g_settings->IsSupported(SettingId::FeederPlacement))
            m_feeder = AddComboBox(IDS_ADF_PAGES_LOADED, SettingId::FeederPlacement, kFeederId, 0, 3, 0);
        if (g_settings->IsSupported(SettingId::FlatbedPlacement))
            m_flatbed = AddComboBox(IDS_FLATBED_PAGES_PLACED, SettingId::FlatbedPlacement, kFlatbedId, 0, 4, 0);
        SetRefreshOrder({m_autoOrient, m_orientation, m_feeder, m_flatbed});
    }

    std::optional<bool> HeaderEnabled() const override { return Enabled(SettingId::AutoOrient); }

    bool NeedsRefresh() override
    {
        // The boxes are placed on every pull, before the base rereads them, so a changed source
        // shows at once.
        PlaceSourceCombos();
        return CFeatureDlg::NeedsRefresh();
    }

    void OnUpdate(int) override
    {
        Sync();
        NeedsRefresh();
        UpdateSummary();
        RepaintHeader();
    }

    void UpdateSummary() override
    {
        m_headerText.clear();
        m_tabLine.clear();
        if (!Enabled(SettingId::AutoOrient)) {
            // With the setting disabled the header gives a fixed text, portrait with the top edge,
            // without reading the stored orientation or placement; the tab line stays empty.
            m_headerText = Text(IDS_PORTRAIT) + Text(IDS_SUMMARY_TOP_EDGE);
            return;
        }
        UINT orientation = IDS_AUTO_ORIENT;
        // The stored orientation counts only while automatic orientation is off; then 0 is
        // portrait and any other value landscape.
        if (Value(SettingId::AutoOrient) == 0)
            orientation = Value(SettingId::OriginalOrientation) == 0 ? IDS_PORTRAIT : IDS_LANDSCAPE;
        m_headerText = Text(orientation);
        m_tabLine = Fitted(m_autoOrient, m_headerText);

        // The flatbed source never takes the feeder's placement. The automatic and feeder sources
        // take it only when FeederPlacementUsed is not 0, and otherwise fall back to the
        // flatbed's.
        const bool feeder = Value(SettingId::Source) != kFlatbedSource && Value(SettingId::FeederPlacementUsed) != 0;
        const SettingId placement = feeder ? SettingId::FeederPlacement : SettingId::FlatbedPlacement;
        const auto& edges = feeder ? kFeederEdges : kFlatbedEdges;
        const int value = Value(placement);
        // The range test guards the index below, with the negative case caught before the cast to
        // an unsigned type. Returning here keeps the orientation already written to both texts.
        if (OptionCount(placement) < 2 || value < 0 || value >= static_cast<int>(edges.size()))
            return;
        const EdgeTexts& edge = edges[static_cast<std::size_t>(value)];
        if (edge.header == 0)
            return;
        m_headerText += Text(edge.header);
        // Each fitted part ends in a line break, so the tab line becomes two lines. With automatic
        // orientation off, orientation 0, source 2, FeederPlacementUsed 1 and feeder placement 1,
        // the header is portrait plus the IDS_SUMMARY_LEFT_EDGE text, and the tab line has
        // portrait above IDS_LEFT_EDGE_FIRST.
        m_tabLine += Fitted(m_autoOrient, Text(edge.tabLine));
    }

private:
    void PlaceSourceCombos()
    {
        const int source = Value(SettingId::Source);
        // For a source other than these three the boxes keep their present place and visibility.
        if (source != kAutomaticSource && source != kFlatbedSource && source != kFeederSource)
            return;
        if (m_feeder != nullptr)
            Show(m_feeder, source != kFlatbedSource);
        if (m_flatbed != nullptr) {
            if (source == kFeederSource) {
                Show(m_flatbed, false);
                return;
            }
            // On the flatbed source the feeder box is hidden and the flatbed box moves up into its
            // row 3; on the automatic source both show, with the flatbed box in row 4.
            const LayoutRect place = GetControlLayout(Place(0, source == kFlatbedSource ? 3 : 4, 0));
            // Moved before it is shown, so that a hidden box does not appear in its old row first.
            m_flatbed->SetPos(place.x, place.y);
            Show(m_flatbed, true);
        }
    }

    CTavoCheckBox* m_autoOrient = nullptr;
    CTavoRadioGroup* m_orientation = nullptr;
    CTavoComboBox* m_feeder = nullptr;
    CTavoComboBox* m_flatbed = nullptr;
};

} // namespace

RolloutHeader CreateOrientationRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width)
{
    return MakeRollout<COrientationRollout>(tabPage, kind, IDS_ROLLOUT_PAGE_ORIENTATION, kHeaderId, column, row, width);
}
