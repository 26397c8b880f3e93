// The device selection road: with no device known the configuration dialog opens, one device is opened
// without asking, and with several the user picks one first. Whatever dialog runs, the modal dialog that
// ran before it is the modal dialog again afterwards.
#include "hostbridge/ScanAppUISide.h"

#include "foundation/logging/LogSource.h"
#include "hostbridge/Boundary.h"
#include "hostbridge/devices/DeviceDialogs.h"
#include "resources/ResourceIds.h"

namespace Quelto {

namespace {

const TarnLogging::CLogSourceFile kLogSource;

} // namespace

HRESULT CScanAppUISide::SelectDevice(const std::wstring& /*text*/, bool showBusyBox)
{
    return Guarded("SelectDevice", kUnexpectedFailure, [&]() -> HRESULT {
        auto trace = kLogSource.Trace();
        const int count = m_host.GetDeviceCount();
        int index = 0;
        if (count <= 0) {
            const INT_PTR result = RunDeviceConfiguration();
            trace.LogFormat(TarnLogging::kLineDebug, L"IDCANCEL");
            return result == 0 ? RoadResult::Stopped : static_cast<HRESULT>(result);
        }
        if (count > 1) {
            InitAppTitle();
            const HWND previous = m_modalDialog;
            const INT_PTR picked =
                RunDevicePicker(index, [&](HWND window) { m_modalDialog = window ? window : previous; });
            m_modalDialog = previous;
            if (picked != IDOK) {
                trace.LogFormat(TarnLogging::kLineDebug, L"IDCANCEL");
                return RoadResult::Stopped;
            }
        }
        if (showBusyBox)
            StartBusy();
        const HRESULT opened = m_host.OpenDevice(index);
        if (opened == 0) {
            trace.LogFormat(TarnLogging::kLineDebug, L"IDOK");
            // The busy box keeps running: the main window stops it once it is set up, or the host does.
            InitAppTitle();
            return RoadResult::Success;
        }
        StopBusyBox();
        const auto name = m_host.GetDeviceName(index);
        if (name && !name->empty() && !m_host.SuppressOpenErrors())
            ReportError(nullptr, opened, IDS_ERROR_SCANNER_UNREACHABLE, nullptr);
        trace.LogFormat(TarnLogging::kLineDebug, L"IDCANCEL");
        return opened;
    });
}

INT_PTR CScanAppUISide::RunDeviceConfiguration()
{
    const HWND previous = m_modalDialog;
    const INT_PTR result =
        Quelto::RunDeviceConfiguration([&](HWND window) { m_modalDialog = window ? window : previous; });
    m_modalDialog = previous;
    return result;
}

void CScanAppUISide::ConfigureDevices()
{
    Guarded("ConfigureDevices", [&] { RunDeviceConfiguration(); });
}

} // namespace Quelto
