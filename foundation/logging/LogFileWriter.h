// Writes a log module's accepted lines: formats the prefix, copies the line to the debugger output
// when asked, and appends it to the log file of the line's settings record.
//
// The file is opened anew for every line and shared with no one while open, so several modules,
// threads and processes can write one file. While it cannot be opened, lines wait in a queue of at
// most 1,000 (the oldest go first) and are written ahead of the next line that gets through.
// A size limit ends the module's lines for that file, unless the options roll over to a new file.
// Called with the module's lock and the store's entry lock held.
#pragma once

#include "foundation/logging/LogSettings.h"

#include <windows.h>

#include <cstdint>
#include <deque>
#include <string>

namespace TarnLogging {

// What a module tells about itself in its lines and its file header.
struct LogModuleIdentity
{
    std::wstring name;
    std::wstring processFileName;
    std::wstring buildStamp;
    std::wstring processIdText;
};

class CLogFileWriter
{
public:
    static constexpr size_t kMaxQueuedLines = 1000;

    explicit CLogFileWriter(const LogModuleIdentity& identity) : m_identity(identity) {}

    void EmitLine(const LogSettings& record, std::uint32_t flags, int line, const std::wstring& text,
                  const std::wstring& indentation);
    // Opens the record's file anew when its entry (or, without one, the record) asks for it, and
    // starts it with the header when the categories ask for one. True when it did.
    bool PrepareLogFile(LogSettings& record, const std::wstring& indentation);

    size_t QueuedLineCount() const { return m_queue.empty() ? 0 : m_queue.size() - 1; }

private:
    void WriteLine(const LogSettings& record, const std::wstring& prefix, const std::wstring& indentation,
                   const std::wstring& text);
    void WriteHeader(const LogSettings& record, const std::wstring& indentation);
    DWORD FlushQueuedLines(HANDLE file);
    void QueueLine(std::wstring line);

    const LogModuleIdentity& m_identity;
    std::deque<std::wstring> m_queue; // the start marker, then the lines
    std::int64_t m_lastLineCounter = 0;
};

} // namespace TarnLogging
