// One record of logging settings, and one log file that records point to.
#pragma once

#include <cstdint>
#include <string>

namespace TarnLogging {

// One per distinct configured log file name; owned by the settings store and shared by its modules.
// Its texts change only under the store's entry lock.
struct LogFileEntry
{
    // The lookup key: the configured name after environment expansion, lower-cased. It never changes,
    // so a later refresh that names the same file finds this entry again.
    std::wstring configuredName;
    // Where lines go: the configured name until the file is prepared, then the opened file's path.
    std::wstring name;
    bool reopen = true;
    std::uint32_t size = 0;
    // Two blanks per open traced call of the module that owns it.
    std::wstring indentation;
};

struct LogSettings
{
    std::uint64_t keyWriteTime = 0; // of the registry key last read into this record (source records)
    std::uint32_t infoDetailLevel = 0;
    std::uint32_t categories = 0;
    std::uint32_t options = 0;
    LogFileEntry* logFile = nullptr;
    // Set on a new module record; without a log file entry it stands in for the entry's reopen flag.
    bool dirty = true;
};

} // namespace TarnLogging
