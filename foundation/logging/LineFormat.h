// The prefix of a log line: the fields that LogOptions selects, then the tags of the line's flags.
// Pure functions over values, so that every field can be checked without a clock or a file.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace TarnLogging {

struct LinePrefixFields
{
    std::uint32_t options = 0;
    std::uint32_t flags = 0;               // already masked by LogCategories
    int line = 0;                          // 0 shows six blanks in the line-number field
    const SYSTEMTIME* localTime = nullptr; // none leaves date and time out
    std::int64_t counterMicroseconds = 0;
    std::int64_t millisecondsSinceLastLine = 0;
    std::wstring_view processIdText;
    DWORD threadId = 0;
};

std::wstring FormatLinePrefix(const LinePrefixFields& fields);
std::wstring FormatLineTags(std::uint32_t flags);

// "[Err: 0x%08X] " and the system's message for the code, and the thread's last error when the lookup
// changed it; nothing for 0.
std::wstring FormatErrorText(DWORD code);

} // namespace TarnLogging
