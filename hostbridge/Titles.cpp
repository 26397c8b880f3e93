// The instance's title and the search for the window of a running copy of the application.
#include "hostbridge/Titles.h"

#include "foundation/logging/LogSource.h"
#include "hostbridge/Boundary.h"
#include "hostbridge/ScanAppUISide.h"

namespace Quelto {

namespace {

const TarnLogging::CLogSourceFile kLogSource;

} // namespace

std::wstring ComposeTitle(const std::wstring& baseTitle, bool fpMode, const std::wstring& deviceName)
{
    std::wstring title = baseTitle;
    if (fpMode)
        title += L" (FP)";
    if (!deviceName.empty())
        title += L" - " + deviceName;
    return title;
}

const std::wstring& CScanAppUISide::GetTitle()
{
    return m_fullTitle;
}

void CScanAppUISide::InitAppTitle()
{
    auto trace = kLogSource.Trace();
    m_fullTitle = ComposeTitle(m_baseTitle, m_host.IsFpMode(), m_host.GetCurrentDeviceName());
    trace.LogFormat(TarnLogging::kLineDebug, L"title: %s", m_fullTitle);
}

HWND CScanAppUISide::FindAppWindow(bool fpMode)
{
    auto trace = kLogSource.Trace();
    // The device's names are asked again on every round; a device without a name keeps the previous one.
    std::wstring name;
    std::wstring title;
    for (int index = 0; index < m_host.GetDeviceCount(); ++index) {
        if (auto deviceName = m_host.GetDeviceName(index))
            name = std::move(*deviceName);
        title = ComposeTitle(m_baseTitle, fpMode, name);
        if (const HWND window = FindWindowW(nullptr, title.c_str())) {
            trace.LogFormat(TarnLogging::kLineDebug, L"Found window: \"%s\"", title);
            return window;
        }
    }
    trace.LogFormat(TarnLogging::kLineDebug, L"Didn't find window: \"%s\"", title);
    return nullptr;
}

bool CScanAppUISide::BringAppToFront(bool skip)
{
    return Guarded("BringAppToFront", false, [&] {
        if (skip)
            return false;
        const HWND window = FindAppWindow(m_host.IsFpMode());
        if (!window)
            return false;
        if (IsIconic(window))
            ShowWindow(window, SW_RESTORE);
        SetForegroundWindow(window);
        return true;
    });
}

bool CScanAppUISide::CloseFpModeWindow()
{
    return Guarded("CloseFpModeWindow", false, [&] {
        const HWND window = FindAppWindow(true);
        if (!window)
            return false;
        SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    });
}

} // namespace Quelto
