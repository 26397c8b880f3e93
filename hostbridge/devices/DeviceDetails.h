// The details pane beside the device list: host name, address, serial number, services, network type, MAC,
// manufacturer and whether the device answered, as captions and value labels on a white ground. The model
// and the GUID are not shown (the model is in the row). The status icons are pictures, never buttons.
// A child of the configuration dialog, which places it, fills it and shows it. UI thread only.
#pragma once

#include "hostbridge/devices/DeviceRecord.h"
#include "uikit/controls/LumoraImgButton.h"
#include "uikit/controls/LumoraLabel.h"

#include "framework/Dialog.h"

#include <array>

class CDeviceDetails : public CDialog
{
public:
    CDeviceDetails();

    // Creates the pane at the given place and builds its labels and icons.
    bool Create(HWND parent, const RECT& place);
    void Show(const DeviceRecord& record);

    // The value label texts in row order (host, address, serial, services, network type, MAC, maker, status).
    std::wstring ValueText(int row) const;
    bool ShowsAvailable() const;

protected:
    void OnPaint() override;
    bool OnEraseBkgnd(HDC dc) override;

private:
    static constexpr int kRows = 8;
    std::array<CLumoraLabel, kRows> m_captions;
    std::array<CLumoraLabel, kRows> m_values;
    CLumoraImgButton m_availableIcon;
    CLumoraImgButton m_unavailableIcon;
};
