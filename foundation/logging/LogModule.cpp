#include "foundation/logging/LogModule.h"

#include "foundation/logging/LogFlags.h"
#include "foundation/logging/LogSource.h"
#include "foundation/utils/Clock.h"
#include "foundation/utils/ModuleInfo.h"
#include "foundation/utils/Registry.h"
#include "foundation/utils/Text.h"
#include "foundation/utils/Win32Exception.h"
#include "foundation/winapi/ScopedHandle.h"

#include <shlwapi.h>

namespace TarnLogging {

namespace {

constexpr DWORD kDefaultPollMs = 30'000;
constexpr DWORD kMillisecondsPerSecond = 1000;
constexpr DWORD kMaxKeyName = 260;
const wchar_t* const kUnhandledExceptionMarker = L"   *** UNHANDLED EXCEPTION PENDING ***";

std::wstring WithoutExtension(std::wstring name)
{
    if (const size_t dot = name.rfind(L'.'); dot != std::wstring::npos)
        name.erase(dot);
    return name;
}

void ReadDword(HKEY key, const wchar_t* name, std::uint32_t& value)
{
    DWORD read = value;
    TarnUtils::ReadRegistryDword(key, name, read);
    value = read;
}

std::uint64_t FileTimeValue(const FILETIME& time)
{
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

void ReportTranslatedException(const wchar_t* where, const TarnUtils::CWin32Exception& exception)
{
    OutputDebugStringW((std::wstring(L"Exception Exit: ") + where + L" (").c_str());
    OutputDebugStringW(exception.GetDescription());
    OutputDebugStringW(L")\r\n");
}

// Holds a shared block's mutex for a scope.
template <class Block>
class CBlockLock
{
public:
    explicit CBlockLock(Block& block) : m_block(block), m_object(block.Lock()) {}
    CBlockLock(const CBlockLock&) = delete;
    CBlockLock& operator=(const CBlockLock&) = delete;
    ~CBlockLock()
    {
        if (m_object)
            m_block.Unlock();
    }
    auto* Object() const { return m_object; }

private:
    Block& m_block;
    decltype(std::declval<Block&>().Lock()) m_object;
};

} // namespace

LogFileEntry* CLogSettingsStore::GetOrCreateFileEntry(const std::wstring& configuredName)
{
    if (configuredName.empty())
        return nullptr;
    wchar_t expanded[MAX_PATH] = {};
    const DWORD length = ExpandEnvironmentStringsW(configuredName.c_str(), expanded, MAX_PATH);
    std::wstring name = length && length <= MAX_PATH ? std::wstring(expanded) : configuredName.substr(0, MAX_PATH);
    TarnUtils::ToLowerInPlace(name);
    for (const auto& entry : logFiles)
        if (entry->configuredName == name)
            return entry.get();
    auto entry = std::make_unique<LogFileEntry>();
    entry->configuredName = name;
    entry->name = name;
    logFiles.push_back(std::move(entry));
    return logFiles.back().get();
}

CLogModule::CLogModule(std::wstring_view name, std::wstring_view buildTime, ModuleLifetime lifetime)
    : m_lifetime(lifetime), m_pollIntervalMs(kDefaultPollMs), m_writer(m_identity)
{
    m_identity.buildStamp = TarnUtils::WidenAnsi(__DATE__) + L" " + std::wstring(buildTime);
    if (name.empty())
        TarnUtils::GetModuleBaseName(m_identity.name);
    else
        m_identity.name = name;
    m_identity.processIdText = TarnUtils::Format(L"[%ld] ", static_cast<long>(GetCurrentProcessId()));
    m_identity.processFileName = PathFindFileNameW(TarnUtils::GetExecutablePath().c_str());
    m_settingsBlock.Open(L"RegValues");
    m_monitorBlock.Open(L"ExtMonitor");
    m_defaultSettings = std::make_unique<LogSettings>();
    m_initialised = true;
}

CLogModule::~CLogModule()
{
    std::lock_guard lock(m_lock);
    m_defaultSettings.reset();
    if (CExtMonitorSettings* monitor = m_monitorBlock.Object())
        monitor->OnModuleClosing(m_lifetime == ModuleLifetime::UntilUnload, monitor->referenceCount == 1);
    m_settingsBlock.Detach();
    m_monitorBlock.Detach();
    m_initialised = false;
}

LogSettings& CLogModule::ResetDefaultSettings()
{
    LogSettings& settings = *m_defaultSettings;
    settings.keyWriteTime = 0;
    settings.infoDetailLevel = 0;
    settings.categories = 0;
    settings.options = 0;
    settings.logFile = nullptr;
    return settings;
}

CExtMonitorSettings* CLogModule::Monitor() const
{
    return m_monitorBlock.Object();
}

std::wstring& CLogModule::IndentationText()
{
    if (m_defaultSettings && m_defaultSettings->logFile)
        return m_defaultSettings->logFile->indentation;
    return m_settingsBlock.Object()->fallbackIndentation;
}

std::wstring CLogModule::GetIndentation()
{
    std::lock_guard lock(m_lock);
    CLogSettingsStore* store = m_settingsBlock.Object();
    if (!store)
        return {};
    std::lock_guard entries(store->entryLock);
    return IndentationText();
}

template <class Write>
void CLogModule::WriteIfEnabled(CLogFunction& trace, std::uint32_t flags, Write&& write)
{
    if (!m_initialised)
        return;
    CLastErrorRestore lastError;
    try {
        std::lock_guard lock(m_lock);
        LogSettings* record = nullptr;
        if (IsLineEnabled(trace.m_sourceFile, flags, record))
            write(record);
    } catch (...) {
        // Logging never reaches the traced function.
    }
}

void CLogModule::LogEntry(CLogFunction& trace)
{
    WriteIfEnabled(trace, kLineEntry, [&](LogSettings* record) {
        InternalLogSimpleString(record, trace, kLineEntry, trace.GetShortName(), true);
    });
}

void CLogModule::LogExit(CLogFunction& trace)
{
    WriteIfEnabled(trace, kLineExit, [&](LogSettings* record) {
        trace.m_line = 0;
        if (TarnUtils::CWin32Exception::LiveCount() > 0) {
            InternalLogSimpleString(record, trace, kLineExit, trace.GetShortName(), false);
            InternalLogSimpleString(record, trace, kLineExit, kUnhandledExceptionMarker, true);
        } else {
            InternalLogSimpleString(record, trace, kLineExit, trace.GetShortName(), true);
        }
    });
}

void CLogModule::LogString(CLogFunction& trace, std::uint32_t flags, std::wstring_view text, bool ended)
{
    WriteIfEnabled(trace, flags,
                   [&](LogSettings* record) { InternalLogSimpleString(record, trace, flags, text, ended); });
}

void CLogModule::LogFormat(CLogFunction& trace, std::uint32_t flags, const wchar_t* format, va_list arguments)
{
    WriteIfEnabled(trace, flags,
                   [&](LogSettings* record) { InternalLogFormattedString(record, trace, flags, format, arguments); });
}

bool CLogModule::IsLineEnabled(const CLogSourceFile* sourceFile, std::uint32_t flags, LogSettings*& record)
{
    const CBlockLock lock(m_settingsBlock);
    CLogSettingsStore* store = lock.Object();
    if (!store || !m_defaultSettings)
        return false;
    RefreshSettings(*store);
    record = m_defaultSettings.get();
    if (sourceFile) {
        const auto found = store->sourceSettings.find(sourceFile->Name());
        if (found != store->sourceSettings.end())
            record = found->second.get();
    }
    return (record->categories & flags) != 0;
}

void CLogModule::RefreshSettings(CLogSettingsStore& store)
{
    const DWORD now = GetTickCount();
    LogSettings& settings = *m_defaultSettings;
    const bool pending = settings.logFile ? settings.logFile->reopen : settings.dirty;
    if (!pending)
        m_pendingRefreshDone = false;
    const bool forced = pending && !m_pendingRefreshDone;
    if (!forced && now - m_lastPollTick <= m_pollIntervalMs)
        return;
    m_pendingRefreshDone = pending;
    m_lastPollTick = now;
    ResetDefaultSettings();

    TarnWinApi::CRegKey root;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kRootKey, 0, KEY_READ, root.Put()) != ERROR_SUCCESS) {
        m_lastPollTick = GetTickCount();
        return;
    }
    DWORD pollSeconds = m_pollIntervalMs / kMillisecondsPerSecond;
    TarnUtils::ReadRegistryDword(root.Get(), L"LogParmsPollTime", pollSeconds);
    m_pollIntervalMs = pollSeconds ? pollSeconds * kMillisecondsPerSecond : kDefaultPollMs;
    ReadLevelSettings(store, root.Get(), nullptr, settings);

    const std::wstring processPath = std::wstring(kRootKey) + L"\\" + m_identity.processFileName;
    const std::wstring modulePath = m_identity.name == WithoutExtension(m_identity.processFileName)
                                        ? processPath
                                        : processPath + L"\\" + m_identity.name;
    TarnWinApi::CRegKey moduleKey;
    if (settings.categories & kCategoryCreateModuleKey)
        RegCreateKeyExW(HKEY_CURRENT_USER, modulePath.c_str(), 0, nullptr, 0, KEY_READ, nullptr, moduleKey.Put(),
                        nullptr);
    else
        RegOpenKeyExW(HKEY_CURRENT_USER, modulePath.c_str(), 0, KEY_READ, moduleKey.Put());

    TarnWinApi::CRegKey processKey;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, processPath.c_str(), 0, KEY_READ, processKey.Put()) == ERROR_SUCCESS) {
        ReadLevelSettings(store, processKey.Get(), nullptr, settings);
        if (CExtMonitorSettings* monitor = Monitor())
            monitor->ReadSettings(processKey.Get(), m_identity.processFileName);
        if (moduleKey) {
            ReadLevelSettings(store, moduleKey.Get(), nullptr, settings);
            ReadSourceFileKeys(store, moduleKey.Get());
        }
    }
    m_lastPollTick = GetTickCount();
}

void CLogModule::ReadLevelSettings(CLogSettingsStore& store, HKEY key, const LogSettings* parent, LogSettings& record)
{
    ReadDword(key, L"LogInfoDetailLevel", record.infoDetailLevel);
    ReadDword(key, L"LogCategories", record.categories);
    record.categories |= kCategoriesAlways;
    ReadDword(key, L"LogOptions", record.options);
    std::wstring fileName = record.logFile ? record.logFile->configuredName : std::wstring();
    TarnUtils::ReadRegistryString(key, L"LogFileName", fileName);
    LogFileEntry* entry = store.GetOrCreateFileEntry(fileName);
    record.logFile = entry ? entry : (parent ? parent->logFile : nullptr);
}

void CLogModule::ReadSourceFileKeys(CLogSettingsStore& store, HKEY moduleKey)
{
    for (DWORD index = 0;; ++index) {
        wchar_t keyName[kMaxKeyName] = {};
        DWORD length = kMaxKeyName;
        FILETIME written{};
        if (RegEnumKeyExW(moduleKey, index, keyName, &length, nullptr, nullptr, nullptr, &written) != ERROR_SUCCESS)
            break;
        const std::wstring name = TarnUtils::ToLower(keyName);
        const std::uint64_t writeTime = FileTimeValue(written);
        const auto found = store.sourceSettings.find(name);
        std::unique_ptr<LogSettings> fresh;
        LogSettings* record = nullptr;
        if (found != store.sourceSettings.end()) {
            if (writeTime <= found->second->keyWriteTime)
                continue;
            record = found->second.get();
        } else {
            fresh = std::make_unique<LogSettings>(*m_defaultSettings);
            record = fresh.get();
        }
        TarnWinApi::CRegKey sourceKey;
        if (RegOpenKeyExW(moduleKey, keyName, 0, KEY_READ, sourceKey.Put()) != ERROR_SUCCESS)
            continue;
        ReadLevelSettings(store, sourceKey.Get(), m_defaultSettings.get(), *record);
        record->keyWriteTime = writeTime;
        if (fresh)
            store.sourceSettings.emplace(name, std::move(fresh));
    }
}

void CLogModule::InternalLogSimpleString(LogSettings* record, CLogFunction& trace, std::uint32_t flags,
                                         std::wstring_view text, bool ended)
{
    if (!record)
        return;
    if ((flags & kLineInfo) && record->infoDetailLevel < (flags & kLineInfoLevelMask))
        return;
    std::lock_guard lock(m_lock);
    const TarnUtils::CStructuredExceptionScope translate;
    try {
        trace.m_pending += text;
        std::lock_guard entries(m_settingsBlock.Object()->entryLock);
        if (m_writer.PrepareLogFile(*record, IndentationText()))
            m_pendingRefreshDone = false;
        if (!ended)
            return;
        const bool entry = flags & kLineEntry;
        const bool exit = flags & kLineExit;
        const bool indent = record->options & kOptionIndent;
        std::wstring& indentation = IndentationText();
        if (exit) {
            if (record->options & kOptionDurations)
                trace.m_pending += TarnUtils::Format(
                    L" (Dur: %I64d us) ", static_cast<long long>(TarnUtils::GetElapsedMicroseconds(trace.m_start)));
            if (indent)
                indentation.erase(indentation.size() < 2 ? 0 : indentation.size() - 2);
        }
        m_writer.EmitLine(*record, flags & record->categories, trace.m_line, trace.m_pending, indentation);
        trace.m_pending.clear();
        CExtMonitorSettings* monitor = Monitor();
        const bool notify = monitor && monitor->HasMonitor();
        if (entry) {
            if (notify) {
                monitor->Notify(CExtMonitorSettings::Notice::ClassChanged, trace.ClassName());
                monitor->Notify(CExtMonitorSettings::Notice::Entered, trace.GetShortName());
            }
            if (indent)
                indentation += L"  ";
        }
        if (exit && notify)
            monitor->Notify(CExtMonitorSettings::Notice::Left, trace.GetShortName());
    } catch (const TarnUtils::CWin32Exception& exception) {
        ReportTranslatedException(L"InternalLogSimpleString", exception);
        trace.m_pending.clear();
    } catch (const std::exception&) {
        trace.m_pending.clear();
    }
}

void CLogModule::InternalLogFormattedString(LogSettings* record, CLogFunction& trace, std::uint32_t flags,
                                            const wchar_t* format, va_list arguments)
{
    if (!record)
        return;
    if ((flags & kLineInfo) && record->infoDetailLevel < (flags & kLineInfoLevelMask))
        return;
    std::wstring text;
    {
        const TarnUtils::CStructuredExceptionScope translate;
        try {
            text = TarnUtils::FormatV(format, arguments);
        } catch (const TarnUtils::CWin32Exception& exception) {
            ReportTranslatedException(L"InternalLogFormattedString", exception);
            return;
        } catch (const std::exception&) {
            return;
        }
    }
    InternalLogSimpleString(record, trace, flags, text, true);
}

} // namespace TarnLogging
