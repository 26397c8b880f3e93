// One named producer of log lines. It decides from registry settings which lines are written and how,
// re-reads the settings at most once per poll interval, serialises its writing, and hands accepted
// lines to its file writer and the external monitor.
//
// Settings come from four levels under HKEY_CURRENT_USER "Software\Orvan\Tarn\Logging": the root,
// the process key (the executable's file name), the module key (the module's name under the process
// key; the process key again when the module is named like the executable) and one sub-key of the
// module key per source file. The merged record of the first three is the module's own; the source
// records and the log file entries live in the store that all modules of this module file share.
//
// Any thread may log. Locks are taken in the order: module lock, then the settings block's mutex
// (only while settings are refreshed and looked up), then the store's entry lock (while writing).
#pragma once

#include "foundation/logging/ExtMonitor.h"
#include "foundation/logging/LogFileWriter.h"
#include "foundation/logging/LogSettings.h"
#include "foundation/logging/LogSettingsStore.h"
#include "foundation/logging/SharedMemBlock.h"

#include <windows.h>

#include <cstdarg>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace TarnLogging {

class CLogFunction;
class CLogSourceFile;

// A module made at load lives until the library unloads, when it must leave COM alone.
enum class ModuleLifetime
{
    Scoped,
    UntilUnload
};

class CLogModule
{
public:
    static constexpr const wchar_t* kRootKey = L"Software\\Orvan\\Tarn\\Logging";

    // An empty name names the module after this module file. The build time joins the library's build date.
    CLogModule(std::wstring_view name, std::wstring_view buildTime, ModuleLifetime lifetime = ModuleLifetime::Scoped);
    CLogModule(const CLogModule&) = delete;
    CLogModule& operator=(const CLogModule&) = delete;
    virtual ~CLogModule();
    // Clears the default record's values and file, leaving its dirty flag; returns it.
    virtual LogSettings& ResetDefaultSettings();

    const std::wstring& Name() const { return m_identity.name; }
    CLogSettingsStore* SettingsStore() const { return m_settingsBlock.Object(); }
    CExtMonitorSettings* MonitorSettings() const { return m_monitorBlock.Object(); }
    // The indentation text of the module's own log file (or of the store when it has none).
    std::wstring GetIndentation();

    // The line paths of a trace object.
    void LogEntry(CLogFunction& trace);
    void LogExit(CLogFunction& trace);
    void LogString(CLogFunction& trace, std::uint32_t flags, std::wstring_view text, bool ended);
    void LogFormat(CLogFunction& trace, std::uint32_t flags, const wchar_t* format, va_list arguments);

private:
    template <class Write>
    void WriteIfEnabled(CLogFunction& trace, std::uint32_t flags, Write&& write);
    bool IsLineEnabled(const CLogSourceFile* sourceFile, std::uint32_t flags, LogSettings*& record);
    void RefreshSettings(CLogSettingsStore& store);
    void ReadLevelSettings(CLogSettingsStore& store, HKEY key, const LogSettings* parent, LogSettings& record);
    void ReadSourceFileKeys(CLogSettingsStore& store, HKEY moduleKey);
    void InternalLogSimpleString(LogSettings* record, CLogFunction& trace, std::uint32_t flags, std::wstring_view text,
                                 bool ended);
    void InternalLogFormattedString(LogSettings* record, CLogFunction& trace, std::uint32_t flags,
                                    const wchar_t* format, va_list arguments);
    std::wstring& IndentationText();
    CExtMonitorSettings* Monitor() const;

    LogModuleIdentity m_identity;
    ModuleLifetime m_lifetime;
    DWORD m_pollIntervalMs;
    DWORD m_lastPollTick = 0;
    // A pending dirty or reopen flag forces one refresh; this remembers that it had it.
    bool m_pendingRefreshDone = false;
    std::unique_ptr<LogSettings> m_defaultSettings;
    CSharedBlockOf<CLogSettingsStore> m_settingsBlock;
    std::recursive_mutex m_lock;
    CSharedBlockOf<CExtMonitorSettings> m_monitorBlock;
    CLogFileWriter m_writer;
    bool m_initialised = false;
};

} // namespace TarnLogging
