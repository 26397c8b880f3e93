// Exposure for colour and grey scans: automatic, or brightness, contrast and midtone by hand.
#include "settings/rollouts/RolloutCreators.h"

#include "resources/ResourceIds.h"
#include "settings/SettingControlIds.h"

namespace {

using Quelto::SettingId;

constexpr UINT kHeaderId = 1121;

class CExposureRollout final : public CFeatureDlg
{
public:
    using CFeatureDlg::CFeatureDlg;

protected:
    void BuildRows() override
    {
        m_auto = AddCheckBox(IDS_AUTO_EXPOSURE, SettingId::AutoExposure, kAutoExposureId, 0, 0, 0);
        m_brightness =
            AddIconSlider(IDS_BRIGHTNESS, IDB_BRIGHTNESS_ICONS, SettingId::Brightness, kBrightnessId, 0, 1, 4);
        m_contrast = AddIconSlider(IDS_CONTRAST, IDB_CONTRAST_ICONS, SettingId::Contrast, kContrastId, 0, 2, 4);
        m_midtone = AddIconSlider(IDS_MIDTONE, IDB_MIDTONE_ICONS, SettingId::Midtone, kMidtoneId, 0, 3, 4);
        // The sliders are synced before the automatic switch.
        SetRefreshOrder({m_brightness, m_contrast, m_midtone, m_auto});
        // False draws the caption with GDI+ into the back buffer, along with the title and frame.
        PaintCaptionOf(m_brightness, false);
        PaintCaptionOf(m_contrast, false);
        PaintCaptionOf(m_midtone, false);
    }

    // Exposure depends on image processing alone, not on page processing.
    std::optional<bool> HeaderEnabled() const override { return ImageProcessingOn(); }

    void OnUpdate(int settingId) override
    {
        // Auto exposure switches the sliders: they reread their enabled state first.
        if (settingId == static_cast<int>(SettingId::AutoExposure))
            NeedsRefresh();
        // The base refreshes again for any setting, then renews the summary and the header.
        CFeatureDlg::OnUpdate(settingId);
    }

    // Automatic wins only if it is both on and available. Otherwise the sliders decide: all three
    // at 0 read as default, and a contrast of 5 with the others at 0 reads as custom.
    void UpdateSummary() override
    {
        UINT text = IDS_CUSTOM_EXPOSURE;
        if (Value(SettingId::AutoExposure) != 0 && Enabled(SettingId::AutoExposure))
            text = IDS_AUTO_EXPOSURE;
        else if (Value(SettingId::Brightness) == 0 && Value(SettingId::Contrast) == 0 && Value(SettingId::Midtone) == 0)
            text = IDS_DEFAULT_EXPOSURE;
        m_headerText = Text(text);
        // The text is fitted with the help of the automatic switch's check box, so the tab line
        // can differ from the header's text in its breaks.
        m_tabLine = Fitted(m_auto, m_headerText);
    }

private:
    // Null until BuildRows has run; Fitted accepts a null check box.
    CTavoCheckBox* m_auto = nullptr;
    CTavoSliderCtrl* m_brightness = nullptr;
    CTavoSliderCtrl* m_contrast = nullptr;
    CTavoSliderCtrl* m_midtone = nullptr;
};

} // namespace

RolloutHeader CreateExposureRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width)
{
    return MakeRollout<CExposureRollout>(tabPage, kind, IDS_ROLLOUT_EXPOSURE, kHeaderId, column, row, width);
}
