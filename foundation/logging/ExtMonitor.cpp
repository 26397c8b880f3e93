#include "foundation/logging/ExtMonitor.h"

#include "foundation/utils/Registry.h"

#include <objbase.h>

namespace TarnLogging {

namespace {

const wchar_t* const kUnknown = L"<unknown>";

} // namespace

CExtMonitorSettings::~CExtMonitorSettings() = default;

bool CExtMonitorSettings::HasMonitor()
{
    std::lock_guard lock(m_lock);
    return static_cast<bool>(m_monitor);
}

void CExtMonitorSettings::ReadSettings(HKEY processKey, const std::wstring& processFileName)
{
    std::lock_guard lock(m_lock);
    std::wstring classIdText;
    TarnUtils::ReadRegistryString(processKey, L"ExtMonitorCLSID", classIdText);
    if (classIdText.empty())
        return;
    TarnUtils::ReadRegistryDword(processKey, L"ExtMonitorFlags", m_flags);
    if (classIdText == m_classIdText)
        return;
    m_classIdText = classIdText;
    CLSID classId{};
    if (FAILED(CLSIDFromString(classIdText.c_str(), &classId)))
        return;
    if (!m_comInitialised && SUCCEEDED(CoInitialize(nullptr))) {
        m_comInitialised = true;
        m_comThread = GetCurrentThreadId();
    }
    Notify(Notice::Close, processFileName);
    TarnWinApi::CComPtr<IExtLogMonitor> monitor;
    if (FAILED(
            CoCreateInstance(classId, nullptr, CLSCTX_ALL, kIidExtLogMonitor, reinterpret_cast<void**>(monitor.Put()))))
        return;
    m_monitor = std::move(monitor);
    std::wstring parameterFile;
    TarnUtils::ReadRegistryString(processKey, L"ExtMonitorParmFile", parameterFile);
    Notify(Notice::Open, parameterFile);
}

void CExtMonitorSettings::Notify(Notice notice, const std::wstring& text)
{
    std::lock_guard lock(m_lock);
    if (!m_monitor)
        return;
    const TarnWinApi::CBstr shown(text.empty() ? kUnknown : text.c_str());
    if (!shown)
        return;
    switch (notice) {
    case Notice::Open: {
        const TarnWinApi::CBstr parameterFile(text.c_str());
        if (parameterFile)
            m_monitor->Open(parameterFile.Get(), shown.Get());
        break;
    }
    case Notice::Close:
        m_monitor->Close(shown.Get());
        m_monitor.Reset();
        break;
    case Notice::ClassChanged:
        if (text != m_lastClassName) {
            if (m_flags & kMonitorClassNotices)
                m_monitor->ClassChanged(shown.Get());
            m_lastClassName = text;
        }
        break;
    case Notice::Entered:
        if (m_flags & kMonitorEntryNotices)
            m_monitor->FunctionEntered(shown.Get());
        break;
    case Notice::Left:
        if (m_flags & kMonitorExitNotices)
            m_monitor->FunctionLeft(shown.Get());
        break;
    }
}

void CExtMonitorSettings::OnModuleClosing(bool unloading, bool lastHolder)
{
    std::lock_guard lock(m_lock);
    if (unloading) {
        if (lastHolder)
            m_monitor.Detach();
        return;
    }
    if (!m_comInitialised || GetCurrentThreadId() != m_comThread)
        return;
    m_monitor.Reset();
    m_classIdText.clear();
    CoUninitialize();
    m_comInitialised = false;
}

} // namespace TarnLogging
