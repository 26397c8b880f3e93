// Color Dropout: up to three colours that the scan drops, each with its switch, its colour range and a pick
// button that takes the colour from the page in the viewer; after a scan, Save Colors keeps them in the
// current shortcut. The pick runs over the bus (Notice::ColorPick): the rollout starts it, the viewer sends
// the colour under the pointer while it moves, then a commit or a cancel. Opening shows the page in colour
// and the viewer; closing puts the image mode back.
#include "settings/rollouts/RolloutCreators.h"

#include "foundation/utils/Text.h"
#include "resources/ResourceIds.h"
#include "settings/panels/PanelParts.h"
#include "uikit/CommonUI.h"
#include "uikit/Painting.h"
#include "uikit/Services.h"
#include "uikit/controls/LumoraImgButton.h"
#include "uikit/dialogs/LumoraMessageDlg.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/ScanShortcut.h>
#include <OrvanScanUI/Settings.h>
#include <OrvanScanUI/Shortcuts.h>

#include <objidl.h>

#include <gdiplus.h>

#include <array>

namespace {

using Quelto::Notice;
using Quelto::SettingId;

constexpr UINT kHeaderId = 1085;
constexpr UINT kSaveColorsId = 1902;
constexpr int kColorCount = 3;
// Colours are held as 0xRRGGBB, the layout that PaintExtras takes apart.
constexpr int kWhite = 0xFFFFFF;
constexpr int kColorImageMode = 1;
constexpr int kSwatchWidth = 50;
constexpr BYTE kFrameGrey = 200;

// One dropout colour's row: switch, range and pick button, its settings and its place.
struct DropoutRow
{
    SettingId enabled;
    SettingId color;
    SettingId range;
    UINT switchId;
    UINT rangeId;
    UINT pickId;
    // The switch sits half a row above the range, pick button and swatch of its colour: -0.5
    // against 0, 1.5 against 2, 3.5 against 4.
    double switchRow;
    double row;
};

// A row's index here is also its index in the control, swatch and colour arrays and in m_pick, so
// the order must agree throughout.
constexpr std::array<DropoutRow, kColorCount> kRows{{
    {SettingId::DropoutFirstEnabled, SettingId::DropoutFirstColor, SettingId::DropoutFirstRange, 1889, 1892, 1899, -0.5,
     0},
    {SettingId::DropoutSecondEnabled, SettingId::DropoutSecondColor, SettingId::DropoutSecondRange, 1890, 1895, 1900,
     1.5, 2},
    {SettingId::DropoutThirdEnabled, SettingId::DropoutThirdColor, SettingId::DropoutThirdRange, 1891, 1898, 1901, 3.5,
     4},
}};

// The summary by the number of colours switched on.
constexpr std::array<UINT, kColorCount + 1> kSummaries{IDS_DISABLED, IDS_DROPOUT_ONE_COLOR, IDS_DROPOUT_TWO_COLORS,
                                                       IDS_DROPOUT_THREE_COLORS};

// True for the three switch settings alone; a colour or range setting gives false.
bool IsSwitch(int settingId)
{
    for (const DropoutRow& row : kRows)
        if (settingId == static_cast<int>(row.enabled))
            return true;
    return false;
}

class CColorDropoutRollout final : public CFeatureDlg
{
public:
    using CFeatureDlg::CFeatureDlg;

    // Takes down the windows this class made itself while the body still exists, because the
    // base's destructor destroys the body afterwards.
    ~CColorDropoutRollout() override
    {
        m_saveColors.reset();
        for (auto& pick : m_picks)
            pick.DestroyWindow();
    }

    // The user's image mode must be read before colour mode overwrites it. Both writes come before
    // the base calls BeginEdit, and Collapse puts the mode back itself instead of leaving that to
    // a cancelled edit.
    void Expand() override
    {
        m_savedImageMode = Value(SettingId::ImageMode);
        g_settings->SetValue(SettingId::ImageMode, kColorImageMode);
        g_settings->SetValue(SettingId::ViewerClosed, 0);
        CFeatureDlg::Expand();
    }

    // OK and Cancel both end here, so the image mode returns either way. On Cancel this runs after
    // CancelEdit, which makes the saved mode the last one written. ViewerClosed is not put back.
    void Collapse() override
    {
        // A closed rollout leaves the image mode alone.
        if (!IsOpen())
            return;
        // Without the test above, a call on a closed rollout would write a mode saved at some
        // earlier opening over the user's present one.
        g_settings->SetValue(SettingId::ImageMode, m_savedImageMode);
        CFeatureDlg::Collapse();
    }

protected:
    void BuildRows() override
    {
        std::vector<CSync*> order;
        for (int i = 0; i < kColorCount; ++i)
            m_switches[i] = AddCheckBox(0, kRows[i].enabled, kRows[i].switchId, 0, kRows[i].switchRow, 1);
        for (int i = 0; i < kColorCount; ++i) {
            m_ranges[i] = Keep(CreateBoundSpinEdit(this, Text(IDS_COLOR_RANGE), kRows[i].range, kRows[i].rangeId,
                                                   Place(5, kRows[i].row, 6)));
            PaintCaptionOf(m_ranges[i]);
        }
        for (int i = 0; i < kColorCount; ++i) {
            const LayoutRect at = GetControlLayout(Place(6, kRows[i].row, 1));
            m_picks[i].Create(Handle(), kRows[i].pickId, IDB_COLOR_PICK_BUTTON, false, {at.x, at.y});
            const LayoutRect swatch = GetControlLayout(Place(0, kRows[i].row, 1));
            // The swatch is one pixel lower and two pixels shorter than its layout place, which
            // leaves a pixel free above and below: a height of 20 gives 18.
            m_swatches[i] = {swatch.x, swatch.y + 1, Scaled(kSwatchWidth), swatch.height - 2};
        }
        // Before a scan this button is never made, so each use of m_saveColors tests it for null
        // first.
        if (IsAfterScan())
            m_saveColors =
                CreateButton(this, ButtonKind::Secondary, Text(IDS_SAVE_COLORS), kSaveColorsId, Place(5, 5.5, 6));
        for (int i = 0; i < kColorCount; ++i) {
            AddTooltip(m_switches[i], IDS_TIP_DROPOUT_SWITCH);
            AddTooltip(&m_picks[i], IDS_TIP_DROPOUT_PICK);
        }
        if (m_saveColors)
            AddTooltip(m_saveColors.get(), IDS_TIP_SAVE_COLORS);
        // The switches come before the ranges, so a switch has been synced by the time its range
        // is.
        SetRefreshOrder({m_switches[0], m_switches[1], m_switches[2], m_ranges[0], m_ranges[1], m_ranges[2]});
    }

    std::optional<bool> HeaderEnabled() const override
    {
        // Before a scan only image processing counts; after one, DropoutAfterScan must be 1 as
        // well.
        return ImageProcessingOn() && (!IsAfterScan() || Value(SettingId::DropoutAfterScan) == 1);
    }

    // Reloads the colours from the store, syncs the controls, then takes over the switch states
    // that the pick buttons, the painting and the summary use. A colour previewed but not
    // committed is lost here, which is what a cancelled pick relies on.
    bool NeedsRefresh() override
    {
        for (int i = 0; i < kColorCount; ++i)
            m_colors[i] = Value(kRows[i].color);
        CFeatureDlg::NeedsRefresh();
        for (int i = 0; i < kColorCount; ++i) {
            m_switchedOn[i] = Value(kRows[i].enabled) != 0;
            m_picks[i].EnableButton(m_switchedOn[i]);
        }
        // Saving is offered only while no page is selected.
        if (m_saveColors)
            m_saveColors->EnableButton(!AnyPageSelected());
        return false;
    }

    // A switch changes how its swatch is drawn, framed or crossed out, and the base repaints only
    // the header, so the swatches are invalidated here.
    void OnUpdate(int settingId) override
    {
        if (IsSwitch(settingId)) {
            NeedsRefresh();
            RepaintSwatches();
        }
        CFeatureDlg::OnUpdate(settingId);
    }

    // Counts the cached m_switchedOn and not the store, so NeedsRefresh has to run first; the
    // base's OnUpdate keeps that order. Two switches on give on = 2 and the two-colour text.
    void UpdateSummary() override
    {
        int on = 0;
        for (const bool switched : m_switchedOn)
            on += switched ? 1 : 0;
        m_headerText = Text(kSummaries[static_cast<std::size_t>(on)]);
        m_tabLine = on == 0 ? std::wstring() : m_headerText + L"\n";
    }

    // The pick and save buttons are told apart by window handle. The command that Enter or Escape
    // sends carries no handle, so it passes on to the base.
    bool OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == BN_CLICKED) {
            for (int i = 0; i < kColorCount; ++i)
                if (reinterpret_cast<HWND>(lParam) == m_picks[i].Handle()) {
                    OnPickColor(i);
                    return true;
                }
            if (m_saveColors && reinterpret_cast<HWND>(lParam) == m_saveColors->Handle()) {
                OnSaveColors();
                return true;
            }
        }
        return CFeatureDlg::OnCommand(wParam, lParam);
    }

    // The argument of ColorPick is either one of the start, commit and cancel marks or a colour.
    // The base goes first because it handles re-anchoring and clicks outside the rollout.
    void OnMessage(Notice code, int argument) override
    {
        CFeatureDlg::OnMessage(code, argument);
        if (code != Notice::ColorPick)
            return;
        switch (argument) {
        // Start is this rollout's own message; without a case of its own it would fall to the
        // default and be taken for a colour.
        case Quelto::NoticeArg::ColorPickStart:
            break;
        case Quelto::NoticeArg::ColorPickCommit:
            // Stores the last colour previewed. If the pointer sent none, this is the colour the
            // row already had.
            g_settings->SetValue(kRows[m_pick].color, m_colors[m_pick]);
            break;
        case Quelto::NoticeArg::ColorPickCancel:
            // Rereading the store replaces the preview with the colour from before the pick.
            NeedsRefresh();
            InvalidateRect(Handle(), nullptr, TRUE);
            break;
        default:
            // A preview changes only the cached colour and its swatch; the setting stays as it was
            // until the commit.
            m_colors[m_pick] = argument;
            RepaintSwatch(m_pick);
            break;
        }
    }

    void PaintExtras(Gdiplus::Graphics& graphics) override
    {
        // Applied before any swatch is drawn, so that the drawing lands in the mirrored places in
        // a right-to-left window.
        CRtlMirrorTransform mirror(Handle(), &graphics);
        const Gdiplus::Color frame(255, kFrameGrey, kFrameGrey, kFrameGrey);
        for (int i = 0; i < kColorCount; ++i) {
            const LayoutRect& r = m_swatches[i];
            const int c = m_colors[i];
            // Splits 0xRRGGBB into bytes with full opacity: 0x3366CC gives red 0x33, green 0x66
            // and blue 0xCC.
            Gdiplus::SolidBrush fill(Gdiplus::Color(255, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
            graphics.FillRectangle(&fill, r.x, r.y, r.width, r.height);
            if (m_switchedOn[i]) {
                Gdiplus::Pen pen(frame, static_cast<Gdiplus::REAL>(Scaled(2)));
                graphics.DrawRectangle(&pen, r.x, r.y, r.width, r.height);
            } else {
                // Crossed out.
                Gdiplus::Pen pen(frame, static_cast<Gdiplus::REAL>(Scaled(5)));
                // A pen draws centred on its line, so the inset of 2 keeps most of the thick frame
                // within the swatch.
                graphics.DrawRectangle(&pen, r.x + 2, r.y + 2, r.width - 4, r.height - 4);
                // Runs from the top right to the bottom left corner of the inset frame.
                graphics.DrawLine(&pen, r.x + 2 + r.width - 4, r.y + 2, r.x + 2, r.y + 2 + r.height - 4);
            }
        }
    }

private:
    // A colour can only be taken from a scanned page, so before a scan the user gets a message and
    // no pick starts.
    void OnPickColor(int index)
    {
        if (!IsAfterScan()) {
            CLumoraMessageDlg message(Text(IDS_DROPOUT_NEEDS_SAMPLE), MB_OK | MB_ICONEXCLAMATION);
            message.DoModal(Handle());
            return;
        }
        // Set before the start is announced, because the colours, commit and cancel that follow do
        // not name a row and are applied to m_pick.
        m_pick = index;
        Tell(Notice::ColorPick, Quelto::NoticeArg::ColorPickStart);
    }

    void OnSaveColors()
    {
        // The colours are saved before the message is put together, so an empty message text drops
        // only the confirmation.
        g_shortcuts->SaveDropoutColors();
        Quelto::CShortcutSettings record;
        g_shortcuts->GetCurrentShortcut(record);
        const std::wstring format = Text(IDS_COLORS_SAVED);
        if (format.empty())
            return;
        const std::wstring name(record.DisplayName());
        CLumoraMessageDlg message(TarnUtils::Format(format.c_str(), name.c_str()), MB_OK | MB_ICONINFORMATION);
        message.DoModal(Handle());
    }

    // The client coordinates of a right-to-left window are mirrored as the swatches' drawing is.
    void RepaintSwatch(int index)
    {
        const LayoutRect& r = m_swatches[index];
        const RECT rect{r.x, r.y, r.x + r.width, r.y + r.height};
        InvalidateRect(Handle(), &rect, FALSE);
    }

    void RepaintSwatches()
    {
        for (int i = 0; i < kColorCount; ++i)
            RepaintSwatch(i);
    }

    std::array<CTavoCheckBox*, kColorCount> m_switches{};
    std::array<CTavoEdit*, kColorCount> m_ranges{};
    std::array<CLumoraImgButton, kColorCount> m_picks;
    std::array<LayoutRect, kColorCount> m_swatches{};
    // The colours on show, which differ from the store while a pick is running.
    std::array<int, kColorCount> m_colors{kWhite, kWhite, kWhite};
    // The switch states as of the last NeedsRefresh.
    std::array<bool, kColorCount> m_switchedOn{};
    std::unique_ptr<CLumoraButton> m_saveColors;
    // The row that the running pick, or the last one, belongs to.
    int m_pick = 0;
    // The image mode found by Expand, for Collapse to restore.
    int m_savedImageMode = kColorImageMode;
};

} // namespace

RolloutHeader CreateColorDropoutRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width)
{
    return MakeRollout<CColorDropoutRollout>(tabPage, kind, IDS_ROLLOUT_COLOR_DROPOUT, kHeaderId, column, row, width);
}
