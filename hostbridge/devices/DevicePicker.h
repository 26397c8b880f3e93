// The device picker: a borderless card "Select Scan Device" that lists the host's devices by name, with
// Select and Cancel. It stores nothing: it ends with IDOK or IDCANCEL and leaves the chosen index in
// PickedIndex. The host's names are asked for whenever a row is drawn; a device without a name shows empty.
// Up and Down in the list move the highlight and the pick together; the mouse wheel notice is ignored.
// Modal on the host's thread.
#pragma once

#include "hostbridge/devices/DeviceListBox.h"
#include "uikit/DialogFrame.h"
#include "uikit/Messenger.h"
#include "uikit/controls/LumoraButton.h"

#include "framework/ToolTip.h"

inline constexpr UINT IDC_DEVICE_SELECT = 1839;
inline constexpr UINT IDC_DEVICE_CANCEL = 1125;
inline constexpr UINT IDC_DEVICE_LIST = 1854;

class CSelectDeviceDlg : public CBorderlessDialog, public CMessenger
{
public:
    CSelectDeviceDlg();

    // The chosen device's index in the host's list; 0 until the user picks.
    int PickedIndex() const noexcept { return m_picked; }
    const CDeviceListBox& List() const noexcept { return m_list; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool PreTranslateMessage(MSG& message) override;
    void OnMessage(Quelto::Notice code, int argument) override;

private:
    std::wstring DeviceName(int index) const;

    int m_picked = 0;
    CDeviceListBox m_list;
    CLumoraButton m_select;
    CLumoraButton m_cancel;
    CToolTip m_toolTip;
};
