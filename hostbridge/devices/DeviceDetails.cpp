#include "hostbridge/devices/DeviceDetails.h"

#include "resources/ResourceIds.h"
#include "uikit/Services.h"

#include "framework/Gdi.h"
#include "framework/Resources.h"

#include <algorithm>

namespace {

constexpr int kStatusRow = 7;
constexpr UINT kStatusIconId = 4;
constexpr int kStatusIconX = 130;
constexpr int kClosestStep = 25;

DialogFrame PaneFrame()
{
    DialogFrame frame;
    frame.style = WS_CHILD | WS_CLIPCHILDREN | DS_SETFONT;
    frame.exStyle = WS_EX_CONTROLPARENT;
    frame.width = 310;
    frame.height = 177;
    return frame;
}

struct DetailRow
{
    UINT caption;
    int step; // from the row above, at 96 dpi
};

// In the pane's order; the status row is last.
constexpr std::array<DetailRow, 8> kDetailRows = {{
    {IDS_DEVICE_HOST_NAME, 0},
    {IDS_DEVICE_IP_ADDRESS, 35},
    {IDS_DEVICE_SERIAL_NUMBER, 25},
    {IDS_DEVICE_SERVICES, 35},
    {IDS_DEVICE_NETWORK_TYPE, 40},
    {IDS_DEVICE_MAC_ADDRESS, 25},
    {IDS_DEVICE_MANUFACTURER, 25},
    {IDS_DEVICE_STATUS, 25},
}};

} // namespace

CDeviceDetails::CDeviceDetails() : CDialog(PaneFrame()) {}

bool CDeviceDetails::Create(HWND parent, const RECT& place)
{
    if (!CDialog::Create(parent))
        return false;
    SetWindowPos(Handle(), nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    const int captionX = Metric(MetricId::DeviceDetailsCaptionX);
    const int valueX = Metric(MetricId::DeviceDetailsValueX);
    const int captionWidth = Metric(MetricId::DeviceDetailsCaptionWidth);
    const int valueWidth = Metric(MetricId::DeviceDetailsValueWidth);
    // The rows lie closer than the layout's label height; a label no taller than the closest step keeps its
    // ground off the next row's text and the status icons.
    const int rowHeight = std::min(Metric(MetricId::DeviceDetailsRowHeight), Scaled(kClosestStep));
    int y = Metric(MetricId::DeviceDetailsFirstRowY);
    for (int row = 0; row < kRows; ++row) {
        y += Scaled(kDetailRows[row].step);
        const bool status = row == kStatusRow;
        m_captions[row].Create(
            Handle(), kCaptionClickCommand, Framework::LoadText(kDetailRows[row].caption), false,
            {captionX, y, captionWidth, status ? Metric(MetricId::DeviceDetailsStatusRowHeight) : rowHeight});
        const ControlBounds value = status ? ControlBounds{Metric(MetricId::DeviceDetailsStatusTextX), y + Scaled(2),
                                                           Metric(MetricId::DeviceDetailsStatusTextWidth), rowHeight}
                                           : ControlBounds{valueX, y, valueWidth, rowHeight};
        m_values[row].Create(Handle(), kCaptionClickCommand, std::wstring(), false, value);
    }
    const int statusY = y;
    for (CLumoraImgButton* icon : {&m_availableIcon, &m_unavailableIcon}) {
        icon->Create(Handle(), kStatusIconId, icon == &m_availableIcon ? IDB_DEVICE_AVAILABLE : IDB_DEVICE_UNAVAILABLE,
                     false, POINT{Scaled(kStatusIconX), statusY});
        icon->EnableButton(false);
        SetWindowPos(*icon, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ShowWindow(*icon, SW_HIDE);
    }
    return true;
}

void CDeviceDetails::Show(const DeviceRecord& record)
{
    const std::array<const std::wstring*, 7> values = {&record.hostName,    &record.ipAddress,   &record.serialNo,
                                                       &record.services,    &record.networkType, &record.mac,
                                                       &record.manufacturer};
    for (std::size_t row = 0; row < values.size(); ++row)
        m_values[row].SetText(*values[row]);
    m_values[kStatusRow].SetText(Framework::LoadText(record.available ? IDS_DEVICE_AVAILABLE : IDS_DEVICE_UNAVAILABLE));
    ShowWindow(m_availableIcon, record.available ? SW_SHOWNA : SW_HIDE);
    ShowWindow(m_unavailableIcon, record.available ? SW_HIDE : SW_SHOWNA);
}

std::wstring CDeviceDetails::ValueText(int row) const
{
    if (row < 0 || row >= kRows || !m_values[row].Handle())
        return {};
    std::wstring text = m_values[row].Text();
    // Labels of a mirrored window carry embedding marks; the value is what lies between them.
    std::erase_if(text, [](wchar_t c) { return c == 0x202A || c == 0x202B || c == 0x202C; });
    return text;
}

bool CDeviceDetails::ShowsAvailable() const
{
    return IsWindowVisible(m_availableIcon) != FALSE && IsWindowVisible(m_unavailableIcon) == FALSE;
}

bool CDeviceDetails::OnEraseBkgnd(HDC)
{
    return true;
}

void CDeviceDetails::OnPaint()
{
    const CPaintDC dc(Handle());
    const RECT client = ClientRect();
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}
