#include "hostbridge/devices/DevicePicker.h"

#include "resources/ResourceIds.h"
#include "uikit/Services.h"

#include "framework/Resources.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Instance.h>

namespace {

constexpr int kListLeft = 10;
constexpr int kListTop = 70;
constexpr int kVisibleRows = 4;
constexpr int kButtonTop = 260;
constexpr int kMaxTipWidth = 300;

int HostDeviceCount()
{
    return g_host ? std::max(0, g_host->GetDeviceCount()) : 0;
}

} // namespace

CSelectDeviceDlg::CSelectDeviceDlg()
{
    RefreshScreenDpi();
}

std::wstring CSelectDeviceDlg::DeviceName(int index) const
{
    if (g_host == nullptr || index < 0)
        return {};
    return g_host->GetDeviceName(index).value_or(std::wstring());
}

bool CSelectDeviceDlg::OnInitDialog()
{
    CBorderlessDialog::OnInitDialog();
    const int width = Metric(MetricId::DevicePickerWidth);
    SetFrameSize(width, Metric(MetricId::DevicePickerHeight));
    SetCaption(Framework::LoadText(IDS_SELECT_SCAN_DEVICE));
    if (g_director)
        SetText(g_director->GetTitle());

    const RECT listRect{Scaled(kListLeft), Scaled(kListTop), width - Scaled(kListLeft),
                        Scaled(kListTop) + kVisibleRows * CDeviceListBox::RowHeight()};
    m_list.Create(
        Handle(), IDC_DEVICE_LIST, listRect, [this](int row, bool) { return DeviceName(row); }, CDeviceListBox::Look{});
    const int buttonHeight = Metric(MetricId::DialogButtonHeight);
    m_select.Create(Handle(), IDC_DEVICE_SELECT, Framework::LoadText(IDS_SELECT), ButtonKind::Primary,
                    {Metric(MetricId::DevicePickerSelectX), Scaled(kButtonTop),
                     Metric(MetricId::DevicePickerSelectWidth), buttonHeight});
    m_cancel.Create(
        Handle(), IDC_DEVICE_CANCEL, Framework::LoadText(IDS_CANCEL), ButtonKind::Secondary,
        {Metric(MetricId::DevicePickerCancelX), Scaled(kButtonTop), Metric(MetricId::DialogButtonWidth), buttonHeight});

    const int count = HostDeviceCount();
    for (int i = 0; i < count; ++i)
        m_list.AddString(DeviceName(i));
    m_list.SetCurSel(0);

    if (m_toolTip.Create(Handle())) {
        m_toolTip.AddTool(m_select, Framework::LoadText(IDS_TIP_SELECT_DEVICE));
        m_toolTip.AddTool(m_cancel, Framework::LoadText(IDS_TIP_EXIT));
        m_toolTip.SetMaxTipWidth(kMaxTipWidth);
        m_toolTip.Activate(true);
    }
    SetFocus(m_list);
    return false;
}

bool CSelectDeviceDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_DEVICE_SELECT:
    case IDOK:
        EndDialog(IDOK);
        return true;
    case IDC_DEVICE_CANCEL:
        EndDialog(IDCANCEL);
        return true;
    case IDC_DEVICE_LIST:
        if (HIWORD(wParam) == LBN_SELCHANGE) {
            m_picked = std::max(0, m_list.GetCurSel());
            return true;
        }
        break;
    default:
        break;
    }
    return CBorderlessDialog::OnCommand(wParam, lParam);
}

bool CSelectDeviceDlg::PreTranslateMessage(MSG& message)
{
    if (m_list.IsArrowKeyFor(message))
        OnMessage(Quelto::Notice::KeyPressed, static_cast<int>(message.wParam));
    if (m_toolTip.Handle())
        m_toolTip.RelayEvent(message);
    return CBorderlessDialog::PreTranslateMessage(message);
}

void CSelectDeviceDlg::OnMessage(Quelto::Notice code, int argument)
{
    if (code != Quelto::Notice::KeyPressed || !IsWindowVisible(Handle()))
        return;
    // The list moves its own highlight with the same key next; the pick moves with it.
    m_picked = m_list.FollowArrowKey(argument, m_picked, HostDeviceCount());
}
