#include "foundation/logging/LogFileWriter.h"

#include "foundation/logging/LineFormat.h"
#include "foundation/logging/LogFlags.h"
#include "foundation/utils/Clock.h"
#include "foundation/utils/FileVersionInfo.h"
#include "foundation/utils/ModuleInfo.h"
#include "foundation/utils/Text.h"
#include "foundation/winapi/ScopedHandle.h"

#include <shlobj.h>
#include <shlwapi.h>

namespace TarnLogging {

namespace {

constexpr DWORD kOpenDeadlineMs = 120;
constexpr DWORD kOpenRetryMs = 30;
constexpr std::uint32_t kBytesPerKiB = 1024;
const wchar_t* const kLineBreak = L"\r\n";

TarnWinApi::CFileHandle OpenLogFileForAppend(const std::wstring& name)
{
    const DWORD deadline = GetTickCount() + kOpenDeadlineMs;
    for (;;) {
        TarnWinApi::CFileHandle file(
            CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file) {
            SetFilePointer(file.Get(), 0, nullptr, FILE_END);
            return file;
        }
        if (GetLastError() != ERROR_SHARING_VIOLATION || static_cast<LONG>(GetTickCount() - deadline) >= 0)
            return file;
        Sleep(kOpenRetryMs);
    }
}

// Only bytes actually written count.
DWORD WriteText(HANDLE file, const std::wstring& text)
{
    if (text.empty())
        return 0;
    DWORD written = 0;
    if (!WriteFile(file, text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &written, nullptr))
        return 0;
    return written;
}

DWORD FileEndPosition(HANDLE file)
{
    LARGE_INTEGER size{};
    return GetFileSizeEx(file, &size) ? static_cast<DWORD>(size.QuadPart) : 0;
}

std::wstring FolderForBareNames()
{
    wchar_t folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA | CSIDL_FLAG_CREATE, nullptr, 0, folder)))
        return {};
    return folder;
}

} // namespace

void CLogFileWriter::EmitLine(const LogSettings& record, std::uint32_t flags, int line, const std::wstring& text,
                              const std::wstring& indentation)
{
    SYSTEMTIME localTime{};
    GetLocalTime(&localTime);
    LinePrefixFields fields;
    fields.options = record.options;
    fields.flags = flags;
    fields.line = line;
    fields.localTime = &localTime;
    if (record.options & kOptionCounter)
        fields.counterMicroseconds = TarnUtils::GetElapsedMicroseconds(0);
    if (record.options & kOptionSinceLastLine)
        fields.millisecondsSinceLastLine = TarnUtils::GetElapsedMicroseconds(m_lastLineCounter) / 1000;
    fields.processIdText = m_identity.processIdText;
    fields.threadId = GetCurrentThreadId();
    const std::wstring prefix = FormatLinePrefix(fields);

    if ((flags & kLineToDebugger) || (record.options & kOptionToDebugger)) {
        OutputDebugStringW(prefix.c_str());
        OutputDebugStringW(indentation.c_str());
        OutputDebugStringW(text.c_str());
        OutputDebugStringW(kLineBreak);
    }
    if (record.logFile)
        WriteLine(record, prefix, indentation, text);
    if (record.options & kOptionSinceLastLine)
        m_lastLineCounter = TarnUtils::PerformanceCounter();
}

void CLogFileWriter::WriteLine(const LogSettings& record, const std::wstring& prefix, const std::wstring& indentation,
                               const std::wstring& text)
{
    LogFileEntry& entry = *record.logFile;
    if (entry.name.empty())
        return;
    const std::uint32_t limit = (record.options & kOptionSizeLimitKiB) * kBytesPerKiB;
    if (limit && entry.size >= limit)
        return;
    TarnWinApi::CFileHandle file = OpenLogFileForAppend(entry.name);
    if (!file) {
        const DWORD error = GetLastError();
        QueueLine(prefix + indentation + text + kLineBreak);
        OutputDebugStringW(L"Unable to open log file:\r\n<");
        OutputDebugStringW(entry.name.c_str());
        OutputDebugStringW(L">\r\n");
        OutputDebugStringW(FormatErrorText(error).c_str());
        OutputDebugStringW(kLineBreak);
        return;
    }
    DWORD position = FileEndPosition(file.Get());
    if (limit && position >= limit)
        return;
    position += FlushQueuedLines(file.Get());
    position += WriteText(file.Get(), prefix);
    position += WriteText(file.Get(), indentation);
    position += WriteText(file.Get(), text);
    if (!text.empty())
        position += WriteText(file.Get(), kLineBreak);
    if (limit && position >= limit) {
        position +=
            WriteText(file.Get(), TarnUtils::Format(L"*** FILE SIZE LIMIT REACHED, LOGGING DISABLED FOR %s MODULE ***",
                                                    m_identity.name.c_str()));
        if ((record.options & kOptionCreateEmpty) && (record.options & kOptionUniqueName)) {
            entry.reopen = true;
            position = 0;
        }
    }
    entry.size = position;
}

void CLogFileWriter::QueueLine(std::wstring line)
{
    if (m_queue.empty())
        m_queue.emplace_back(L"--- Queued Lines Start ---\r\n");
    m_queue.push_back(std::move(line));
    if (QueuedLineCount() > kMaxQueuedLines)
        m_queue.erase(m_queue.begin() + 1);
}

DWORD CLogFileWriter::FlushQueuedLines(HANDLE file)
{
    if (m_queue.empty())
        return 0;
    m_queue.emplace_back(L"--- Queued Lines End ---\r\n");
    DWORD written = 0;
    for (const std::wstring& line : m_queue)
        written += WriteText(file, line);
    m_queue.clear();
    return written;
}

bool CLogFileWriter::PrepareLogFile(LogSettings& record, const std::wstring& indentation)
{
    LogFileEntry* entry = record.logFile;
    if (entry ? !entry->reopen : !record.dirty)
        return false;
    if (entry) {
        std::wstring name = entry->configuredName;
        std::wstring folder;
        std::wstring prefix;
        if (PathIsFileSpecW(name.c_str())) {
            folder = FolderForBareNames();
            prefix = name;
        } else {
            prefix = PathFindFileNameW(name.c_str());
            folder = name.substr(0, name.size() - prefix.size());
        }
        if (record.options & kOptionUniqueName) {
            wchar_t unique[MAX_PATH] = {};
            wchar_t longForm[MAX_PATH] = {};
            if (GetTempFileNameW(folder.c_str(), prefix.c_str(), 0, unique))
                name = GetLongPathNameW(unique, longForm, MAX_PATH) ? longForm : unique;
        }
        entry->name = name;
        if (!name.empty()) {
            const DWORD disposition = (record.options & kOptionCreateEmpty) ? CREATE_ALWAYS : OPEN_ALWAYS;
            const TarnWinApi::CFileHandle file(
                CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
            wchar_t found[MAX_PATH] = {};
            if (file && SearchPathW(nullptr, name.c_str(), nullptr, MAX_PATH, found, nullptr))
                entry->name = found;
        }
    }
    if (record.categories & kCategoryHeader)
        WriteHeader(record, indentation);
    if (entry)
        entry->reopen = false;
    else
        record.dirty = false;
    return true;
}

void CLogFileWriter::WriteHeader(const LogSettings& record, const std::wstring& indentation)
{
    using TarnUtils::Format;
    const std::wstring executable = TarnUtils::GetExecutablePath();
    std::wstring moduleLine = L"Module File Name: " + executable;
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    if (GetFileAttributesExW(executable.c_str(), GetFileExInfoStandard, &attributes))
        moduleLine += Format(L" (%ld bytes)", static_cast<long>(attributes.nFileSizeLow));
    const TarnUtils::CFileVersionInfo version(executable.c_str());
    const wchar_t* fileVersion = version.GetFileVersion();
    const std::wstring lines[] = {
        moduleLine,
        std::wstring(L"    Command Line: ") + GetCommandLineW(),
        std::wstring(L"    File Version: ") + (fileVersion ? fileVersion : L"<no version info>"),
        L"      Process ID: " + m_identity.processIdText,
        L"        Built on: " + m_identity.buildStamp,
        L"   Log File Name: <" + (record.logFile ? record.logFile->name : std::wstring()) + L">",
    };
    for (const std::wstring& line : lines)
        EmitLine(record, kLineHeader, 0, line, indentation);
}

} // namespace TarnLogging
