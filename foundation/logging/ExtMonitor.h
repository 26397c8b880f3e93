// The optional external monitor of traced calls: a COM object whose class id an administrator puts
// under the process's logging key ("ExtMonitorCLSID"). It hears of class changes, entries and exits,
// each kind when its bit of "ExtMonitorFlags" is set. Its answers are ignored.
//
// The monitor state is the "ExtMonitor" shared block's object. Notices are sent under the sending
// module's lock and this object's own. COM is initialised by the first refresh that creates a monitor,
// on that thread; it is uninitialised only on that thread, and never while the library unloads, when
// the monitor is let go without a call (its server may be gone by then).
#pragma once

#include "foundation/logging/SharedMemBlock.h"
#include "foundation/winapi/ComPtr.h"

#include <windows.h>

#include <oaidl.h>

#include <mutex>
#include <string>

namespace TarnLogging {

// {46C071BD-4AB9-4CED-B72B-9976370F007E}; slots 3-6 (IDispatch) are not called.
struct IExtLogMonitor : public IDispatch
{
    virtual HRESULT STDMETHODCALLTYPE Open(BSTR parameterFile, BSTR parameterFileOrUnknown) = 0;
    virtual HRESULT STDMETHODCALLTYPE Close(BSTR processFileName) = 0;
    virtual HRESULT STDMETHODCALLTYPE ClassChanged(BSTR className) = 0;
    virtual HRESULT STDMETHODCALLTYPE FunctionEntered(BSTR shortName) = 0;
    virtual HRESULT STDMETHODCALLTYPE FunctionLeft(BSTR shortName) = 0;
};

constexpr IID kIidExtLogMonitor = {0x46C071BD, 0x4AB9, 0x4CED, {0xB7, 0x2B, 0x99, 0x76, 0x37, 0x0F, 0x00, 0x7E}};

constexpr DWORD kMonitorClassNotices = 0x1;
constexpr DWORD kMonitorEntryNotices = 0x2;
constexpr DWORD kMonitorExitNotices = 0x4;

class CExtMonitorSettings : public CSharedMemBlockBase
{
public:
    enum class Notice
    {
        Open,
        Close,
        ClassChanged,
        Entered,
        Left
    };

    ~CExtMonitorSettings() override;

    // Reads the monitor values from the process key; a new class id replaces the monitor.
    void ReadSettings(HKEY processKey, const std::wstring& processFileName);
    void Notify(Notice notice, const std::wstring& text);
    bool HasMonitor();

    // A module is going away: on the thread that initialised COM, and not at unload, the monitor is
    // released and COM uninitialised. At unload the last module lets the monitor go without a call.
    void OnModuleClosing(bool unloading, bool lastHolder);

private:
    std::recursive_mutex m_lock;
    TarnWinApi::CComPtr<IExtLogMonitor> m_monitor;
    bool m_comInitialised = false;
    DWORD m_comThread = 0;
    std::wstring m_classIdText;
    std::wstring m_lastClassName;
    DWORD m_flags = 0;
};

} // namespace TarnLogging
