// Erase edges: the width to erase at each edge (or one for all), the fill colour and the widths' unit. A
// change of unit converts the widths shown, in the user's decimal separator; the store keeps its own.
#include "settings/rollouts/RolloutCreators.h"

#include "foundation/utils/Text.h"
#include "resources/ResourceIds.h"
#include "settings/panels/PanelParts.h"
#include "uikit/Services.h"
#include "uikit/bound/EditInput.h"
#include "uikit/controls/NotifyHandler.h"

#include <array>
#include <cwchar>

namespace {

using Quelto::SettingId;

constexpr UINT kHeaderId = 1082;
constexpr UINT kEnableId = 1103;
constexpr UINT kSameEdgesId = 1102;
constexpr UINT kTopId = 1093;
constexpr UINT kLeftId = 1100;
constexpr UINT kRightId = 1098;
constexpr UINT kBottomId = 1096;
constexpr UINT kFillColorId = 1101;
constexpr UINT kUnitsId = 1848;
using EditInput::kCentimetresPerInch;
constexpr int kMarginTextLimit = 50;

class CEdgeEraseRollout final : public CFeatureDlg, public CNotifyHandler
{
public:
    // The decimal separator is read once, so reading and writing the widths agree for the life of
    // the rollout.
    explicit CEdgeEraseRollout(CWnd& tabPage) : CFeatureDlg(tabPage), m_separator(UserDecimalSeparator()) {}

    // The Units veto: converts the widths shown to the new unit, and always lets the choice be stored.
    bool OnNotify(int controlId, int value) override
    {
        // Choosing the unit already in force must not convert, or the widths would be scaled a
        // second time.
        if (controlId != static_cast<int>(kUnitsId) || value == Value(SettingId::EdgeEraseUnits))
            return true;
        // The new unit is stored here and read back, so the conversion follows what the store
        // holds.
        g_settings->SetValue(SettingId::EdgeEraseUnits, value);
        const int unit = Value(SettingId::EdgeEraseUnits);
        for (CTavoEdit* edit : {m_top, m_right, m_bottom, m_left}) {
            if (edit == nullptr || edit->Handle() == nullptr)
                continue;
            // Reads the number as text from the edit, still in the old unit. Going to centimetres
            // 1.00 becomes 2.54, going to inches 2.54 becomes 1.00.
            float width = MarginValue(*edit);
            if (unit == static_cast<int>(Quelto::MeasureUnit::Centimetres))
                width *= kCentimetresPerInch;
            else if (unit == static_cast<int>(Quelto::MeasureUnit::Inches))
                width /= kCentimetresPerInch;
            // Must be set before the text, because an edit control reports the change while
            // SetWindowTextW is still running.
            edit->skipNextChange = true;
            // Format writes a point, which is then replaced: with a comma as separator, 2.54 is
            // shown as 2,54.
            SetWindowTextW(edit->Handle(), ReplacedAll(TarnUtils::Format(L"%0.2f", width), L".", m_separator).c_str());
        }
        return true;
    }
    using CFeatureDlg::OnNotify;

protected:
    void BuildRows() override
    {
        m_enable = AddCheckBox(IDS_ENABLE_EDGE_ERASE, SettingId::EdgeErase, kEnableId, 0, -0.5, 0);
        m_sameEdges = AddCheckBox(IDS_SAME_EDGES, SettingId::SameEdges, kSameEdgesId, 0, 0, 0);
        m_top = AddNumberEdit(IDS_EDGE_TOP, SettingId::EdgeEraseTop, kTopId, 3, 1, 1);
        m_left = AddNumberEdit(IDS_EDGE_LEFT, SettingId::EdgeEraseLeft, kLeftId, 0, 2.5, 1);
        m_right = AddNumberEdit(IDS_EDGE_RIGHT, SettingId::EdgeEraseRight, kRightId, 2, 2.5, 1);
        m_bottom = AddNumberEdit(IDS_EDGE_BOTTOM, SettingId::EdgeEraseBottom, kBottomId, 3, 4, 1);
        m_fillColor = AddComboBox(IDS_FILL_COLOR, SettingId::EdgeEraseFillColor, kFillColorId, 0, 5, 3);
        m_units = AddComboBox(IDS_EDGE_UNITS, SettingId::EdgeEraseUnits, kUnitsId, 4, 5, 3);
        // Routes the unit choice through OnNotify above, which needs the old unit still in the
        // store when it is called.
        m_units->notifyHandler = this;
        AddTooltip(m_enable, IDS_TIP_ERASE_EDGES);
        SetRefreshOrder({m_enable, m_sameEdges, m_top, m_bottom, m_left, m_right, m_units, m_fillColor});
        // The body paints these captions, so a change in the edits' visibility needs a repaint of
        // the body too.
        for (CTavoEdit* edit : {m_top, m_bottom, m_left, m_right})
            PaintCaptionOf(edit);
    }

    std::optional<bool> HeaderEnabled() const override { return PageProcessingOn() && ImageProcessingOn(); }

    // Adds the summary to each refresh, so it also follows changes in page or image processing
    // that arrive without an OnUpdate.
    bool NeedsRefresh() override
    {
        CFeatureDlg::NeedsRefresh();
        UpdateSummary();
        return false;
    }

    // Runs in full whichever setting changed. With one width for all edges only the top edit stays
    // visible, and its value is written to the others.
    void OnUpdate(int) override
    {
        const bool same = Value(SettingId::SameEdges) != 0;
        for (CTavoEdit* edit : {m_bottom, m_left, m_right})
            if (edit != nullptr && edit->Handle() != nullptr)
                ShowWindow(edit->Handle(), same ? SW_HIDE : SW_SHOW);
        if (same) {
            // With a top value of 5, left, right and bottom become 5 as well. Their own widths are
            // overwritten, so they show the top's value when the switch is cleared again.
            const int top = Value(SettingId::EdgeEraseTop);
            for (SettingId edge : {SettingId::EdgeEraseLeft, SettingId::EdgeEraseRight, SettingId::EdgeEraseBottom})
                g_settings->SetValue(edge, top);
        }
        NeedsRefresh();
        UpdateSummary();
        RepaintHeader();
        // The whole body is invalidated because the captions of the hidden or shown edits are part
        // of its own painting.
        InvalidateRect(Handle(), nullptr, FALSE);
    }

    void UpdateSummary() override
    {
        // The feature counts as enabled only if its switch and both kinds of processing are on.
        if (Value(SettingId::EdgeErase) != 0 && PageProcessingOn() && ImageProcessingOn()) {
            m_headerText = Text(IDS_ENABLED);
            m_tabLine = Text(IDS_ROLLOUT_ERASE_EDGES) + L"\n";
        } else {
            m_headerText = Text(IDS_DISABLED);
            m_tabLine.clear();
        }
    }

private:
    // The width the edit shows, read with "." for the user's separator; an empty text is 0.
    float MarginValue(const CTavoEdit& edit) const
    {
        // Room for 50 characters and the terminator; longer text is cut.
        std::array<wchar_t, kMarginTextLimit + 1> text{};
        GetWindowTextW(edit.Handle(), text.data(), static_cast<int>(text.size()));
        const std::wstring plain = ReplacedAll(text.data(), m_separator, L".");
        float value = 0.0f;
        // Text that does not begin with a number counts as 0, while characters after a number are
        // ignored: "12x" reads as 12.
        if (plain.empty() || std::swscanf(plain.c_str(), L"%f", &value) != 1)
            return 0.0f;
        return value;
    }

    // Holds the user's separator as a string, as ReplacedAll needs it in both directions.
    std::wstring m_separator;
    // The control pointers are null until BuildRows has run, which is why the loops over the edits
    // test them.
    CTavoCheckBox* m_enable = nullptr;
    CTavoCheckBox* m_sameEdges = nullptr;
    CTavoEdit* m_top = nullptr;
    CTavoEdit* m_left = nullptr;
    CTavoEdit* m_right = nullptr;
    CTavoEdit* m_bottom = nullptr;
    CTavoComboBox* m_fillColor = nullptr;
    CTavoComboBox* m_units = nullptr;
};

} // namespace

RolloutHeader CreateEdgeEraseRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width)
{
    return MakeRollout<CEdgeEraseRollout>(tabPage, kind, IDS_ROLLOUT_ERASE_EDGES, kHeaderId, column, row, width);
}
