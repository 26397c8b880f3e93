#include "hostbridge/devices/DeviceDialogs.h"

#include "foundation/logging/LogSource.h"

namespace Quelto {

namespace {

const TarnLogging::CLogSourceFile kLogSource;

} // namespace

INT_PTR RunDevicePicker(int& chosenIndex, const ModalWindowListener& /*listener*/)
{
    auto trace = kLogSource.Trace();
    trace.LogFormat(TarnLogging::kLineWarning, L"the device picker is not available; nothing was chosen");
    chosenIndex = 0;
    return IDCANCEL;
}

INT_PTR RunDeviceConfiguration(const ModalWindowListener& /*listener*/)
{
    auto trace = kLogSource.Trace();
    trace.LogFormat(TarnLogging::kLineWarning, L"the device configuration dialog is not available");
    return IDCANCEL;
}

} // namespace Quelto
