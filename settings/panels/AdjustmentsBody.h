// The strip of image adjustments that the main window shows while scanned pages are on screen: the two
// rotate buttons, the exposure group (or, for black-and-white scans, the threshold group) and File Type and
// Send To, in white cards "Rotate", "Exposure" and "Destination". The main window creates it once as a
// hidden child, places and sizes it, shows or hides it with ShowPanel, disables it while it has nothing to
// adjust, and forwards its own rotate commands here.
//
// A refresh node over its bound controls and a messenger (off while hidden, deaf until built). Controls
// left out in TWAIN mode are null and skipped. Pixel sizes are written for 96 dpi and scaled. UI thread.
#pragma once

#include "settings/panels/PanelParts.h"
#include "uikit/Messenger.h"
#include "uikit/Sync.h"
#include "uikit/bound/TavoCheckBox.h"
#include "uikit/bound/TavoComboBox.h"
#include "uikit/bound/TavoSlider.h"
#include "uikit/controls/LumoraImgButton.h"

#include "framework/ToolTip.h"

#include <OrvanScanUI/Host.h>

#include <memory>

class CAdjustmentsBody final : public CSyncDialogEx, public CMessenger
{
public:
    explicit CAdjustmentsBody(CWnd* parent);
    ~CAdjustmentsBody() override;

    void ShowPanel(bool show);
    // Disables every control until the next sync enables them again from the store.
    void DisableControls();
    // Rotates the current page and tells everybody that its image changed.
    void OnRotateLeft();
    void OnRotateRight();

    static constexpr UINT kRotateLeftCommand = 1079;
    static constexpr UINT kRotateRightCommand = 1110;

protected:
    bool OnInitDialog() override;
    bool PreTranslateMessage(MSG& message) override;
    bool NeedsRefresh() override;
    void OnUpdate(int settingId) override;
    void OnMessage(Quelto::Notice code, int argument) override;
    void OnPaint() override;
    bool OnEraseBkgnd(HDC dc) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Rotate(Quelto::RotateDirection direction);
    void PaintTitle(Gdiplus::Graphics& graphics, const Card& card, UINT textId, int clientWidth) const;

    CLumoraImgButton m_rotateRight;
    CLumoraImgButton m_rotateLeft;
    std::unique_ptr<CTavoCheckBox> m_autoExposure;
    std::unique_ptr<CTavoSliderCtrl> m_brightness;
    std::unique_ptr<CTavoSliderCtrl> m_contrast;
    std::unique_ptr<CTavoSliderCtrl> m_midtone;
    std::unique_ptr<CTavoCheckBox> m_autoThreshold;
    std::unique_ptr<CTavoSliderCtrl> m_threshold;
    std::unique_ptr<CTavoComboBox> m_sendTo;
    std::unique_ptr<CTavoComboBox> m_fileType;
    CToolTip m_tooltip;
    float m_titleX = 0;
    Card m_rotateCard;
    Card m_exposureCard;
    Card m_destinationCard;
    bool m_initialised = false;
};
