// The Image tab: resolution (before a scan), colour mode and the rows that belong to it (automatic colour
// detection, exposure, halftone, black-and-white threshold), then colour dropout and moire reduction. The
// colour-mode rows are re-arranged under the colour mode at every change of it, of the automatic output
// modes and of the current shortcut; the resolution is guarded against values the host finds too high.
#include "settings/SettingControlIds.h"
#include "settings/tabs/DetailTabs.h"
#include "settings/tabs/RowsTab.h"

#include "resources/ResourceIds.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Instance.h>
#include <OrvanScanUI/Settings.h>
#include <OrvanScanUI/Shortcuts.h>

#include <optional>

namespace {

using Quelto::Notice;
using Quelto::SettingId;

constexpr UINT kResolutionId = 1011;
constexpr UINT kHalftoneId = 1052;
constexpr UINT kReduceMoireId = 1013;

// Colour-mode values as the page reads them.
constexpr int kColorMode = 1;
constexpr int kGrayMode = 4;
constexpr int kBlackAndWhiteMode = 16;
constexpr int kHalftoneMode = 128;
constexpr int kAutoColorMode = 256;

// Which colour-mode rows show, for a colour mode; none: leave them as they are.
struct ColorModeRows
{
    bool autoColor = false;
    bool exposure = false;
    bool halftone = false;
    bool threshold = false;
};

std::optional<ColorModeRows> RowsFor(int mode, int colorOutput, int noColorOutput)
{
    switch (mode) {
    case kColorMode:
    case kGrayMode:
        return ColorModeRows{false, true, false, false};
    case kBlackAndWhiteMode:
        return ColorModeRows{false, false, false, true};
    case kHalftoneMode:
        return ColorModeRows{false, true, true, false};
    case kAutoColorMode:
        return ColorModeRows{true, true, colorOutput == kHalftoneMode || noColorOutput == kHalftoneMode,
                             noColorOutput == kBlackAndWhiteMode};
    default:
        return std::nullopt;
    }
}

class CImageDetail final : public CRowsTab, public CNotifyHandler
{
public:
    using CRowsTab::CRowsTab;

    void UpdateSummary() override
    {
        m_summary.clear();
        if (g_host->IsImageProcessingOff())
            return;
        m_summary = LineOf(m_resolution) + LineOf(m_colorMode);
        const int mode = Value(ModeSetting());
        if (mode == kAutoColorMode) {
            m_summary += LineOf(m_exposure);
            if (Value(SettingId::ColorDetectedOutputMode) == kHalftoneMode ||
                Value(SettingId::NoColorOutputMode) == kHalftoneMode)
                m_summary += LineOf(m_halftone);
            if (Value(SettingId::NoColorOutputMode) == kBlackAndWhiteMode)
                m_summary += LineOf(m_threshold);
        } else if (mode == kBlackAndWhiteMode) {
            m_summary += LineOf(m_threshold);
        } else {
            m_summary += LineOf(m_exposure);
            if (mode == kHalftoneMode)
                m_summary += LineOf(m_halftone);
        }
        m_summary += LineOf(m_dropout);
        if (Value(SettingId::ReduceMoire) != 0 && m_reduceMoire != nullptr)
            m_summary += LineOf(m_reduceMoire, IDS_REDUCE_MOIRE);
    }

    // The resolution guard: a value the host finds too high is kept only when the user wants it.
    bool OnNotify(int controlId, int value) override
    {
        if (controlId != static_cast<int>(kResolutionId) || !g_host->IsResolutionTooHigh(value))
            return true;
        if (g_director->MessageBoxId(Handle(), IDS_ASK_RESET_HIGH_RESOLUTION, nullptr, MB_YESNO | MB_ICONEXCLAMATION) !=
            IDYES)
            return true;
        int resolution = g_shortcuts->GetShortcutValue(SettingId::Resolution);
        if (g_host->IsResolutionTooHigh(resolution)) {
            const auto type = g_host->IsTwainMode()
                                  ? Quelto::FileType::Bmp
                                  : static_cast<Quelto::FileType>(g_shortcuts->GetShortcutValue(SettingId::FileType));
            resolution = g_host->GetDefaultResolution(type);
        }
        g_settings->SetValue(SettingId::Resolution, resolution);
        m_resolution->Sync();
        return false;
    }

protected:
    void BuildRows() override
    {
        const double first = IsAfterScanPage() ? 0 : 1;
        if (!IsAfterScanPage()) {
            m_resolution = Keep(CreateBoundComboBox(this, Framework::LoadText(IDS_RESOLUTION), SettingId::Resolution,
                                                    kResolutionId, {LayoutKind::DetailTab, 0, 0, 0}));
            m_resolution->notifyHandler = this;
        }
        g_settings->SetValue(SettingId::ImagePageInitialized, 1);
        m_colorModeRow = first;
        m_colorMode = AddComboBox(IDS_COLOR_MODE, ModeSetting(), kColorModeId, first);
        m_autoColor = AddRollout(CreateAutoColorRollout, first + 1);
        m_exposure = AddRollout(CreateExposureRollout, first + 2);
        m_halftone = AddComboBox(IDS_MODE_HALFTONE, SettingId::Halftone, kHalftoneId, first + 3);
        m_threshold = AddRollout(CreateThresholdRollout, first + 4);
        m_dropout = AddRollout(CreateColorDropoutRollout, first + 5);
        if (g_settings->IsSupported(SettingId::ReduceMoire))
            m_reduceMoire = AddCheckBox(IDS_REDUCE_MOIRE, SettingId::ReduceMoire, kReduceMoireId, first + 6);
        SetRefreshOrder({m_resolution, m_colorMode, NodeOf(m_autoColor), NodeOf(m_exposure), m_halftone,
                         NodeOf(m_threshold), NodeOf(m_dropout), m_reduceMoire});
        ArrangeByColorMode();
    }

    bool NeedsRefresh() override
    {
        ShowRow(m_reduceMoire, Value(SettingId::ScreenMode) != static_cast<int>(Quelto::ScreenMode::PagesShown));
        return CRowsTab::NeedsRefresh();
    }

    void OnUpdate(int settingId) override
    {
        switch (static_cast<SettingId>(settingId)) {
        case SettingId::ColorMode:
        case SettingId::ImageMode:
        case SettingId::ColorDetectedOutputMode:
        case SettingId::NoColorOutputMode:
            ArrangeByColorMode();
            break;
        default:
            break;
        }
        UpdateSummary();
        Sync();
    }

    void OnMessage(Notice code, int argument) override
    {
        if (!IsBuilt())
            return;
        if (code == Notice::CurrentShortcutChanged) {
            Sync();
            ArrangeByColorMode();
            UpdateSummary();
        } else if (code == Notice::PagePropertiesChanged && Handle() != nullptr) {
            Sync();
            ArrangeByColorMode();
            InvalidateRect(Handle(), nullptr, FALSE);
        }
        static_cast<void>(argument);
    }

private:
    SettingId ModeSetting() const noexcept { return IsAfterScanPage() ? SettingId::ImageMode : SettingId::ColorMode; }

    void ArrangeByColorMode()
    {
        const std::optional<ColorModeRows> rows = RowsFor(
            Value(ModeSetting()), Value(SettingId::ColorDetectedOutputMode), Value(SettingId::NoColorOutputMode));
        if (!rows)
            return;
        double row = m_colorModeRow + 1;
        const auto place = [&](CLumoraFeatureDlg* header, bool shown) {
            if (header == nullptr)
                return;
            if (shown)
                MoveFeatureRollout(*header, row++);
            ShowRow(header, shown);
        };
        place(m_autoColor, rows->autoColor);
        place(m_exposure, rows->exposure);
        if (m_halftone != nullptr) {
            if (rows->halftone) {
                const LayoutRect at = GetControlLayout(LayoutKind::DetailTab, 0, row++, 0);
                m_halftone->SetPos(at.x, at.y);
            }
            ShowRow(m_halftone, rows->halftone);
        }
        place(m_threshold, rows->threshold);
        InvalidateRect(Handle(), nullptr, TRUE);
    }

    CTavoComboBox* m_resolution = nullptr;
    CTavoComboBox* m_colorMode = nullptr;
    CLumoraFeatureDlg* m_autoColor = nullptr;
    CLumoraFeatureDlg* m_exposure = nullptr;
    CTavoComboBox* m_halftone = nullptr;
    CLumoraFeatureDlg* m_threshold = nullptr;
    CLumoraFeatureDlg* m_dropout = nullptr;
    CTavoCheckBox* m_reduceMoire = nullptr;
    double m_colorModeRow = 0;
};

} // namespace

std::unique_ptr<CDetailTab> MakeImageDetail(CWnd& panel, int panelKind)
{
    return std::make_unique<CImageDetail>(panel, panelKind);
}
