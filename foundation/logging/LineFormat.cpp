#include "foundation/logging/LineFormat.h"

#include "foundation/logging/LogFlags.h"
#include "foundation/utils/Text.h"
#include "foundation/winapi/ScopedHandle.h"

namespace TarnLogging {

namespace {

constexpr std::int64_t kCounterModulus = 10'000'000'000;

struct Tag
{
    std::uint32_t bit;
    const wchar_t* text;
};

// In the order in which they are written; the information and module tags carry numbers.
constexpr Tag kTagsBeforeInfo[] = {
    {kLineException, L"(EX) "}, {kLineFailure, L"(##) "}, {kLineWarning, L"(WN) "}, {kLineHeader, L"(++) "}};
constexpr Tag kTagsAfterInfo[] = {{kLineStatus, L"(ST) "}, {kLineDebug, L"(DB) "},  {kLineEntry, L"(->) "},
                                  {kLineExit, L"(<-) "},   {kLineMarked, L"(**) "}, {kLineLock, L"(LK) "},
                                  {kLineIp, L"(IP) "}};

void AppendTags(std::wstring& text, std::uint32_t flags, const auto& tags)
{
    for (const Tag& tag : tags)
        if (flags & tag.bit)
            text += tag.text;
}

std::wstring SystemMessage(DWORD code)
{
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    const TarnWinApi::CLocalMemory owner(buffer);
    std::wstring text = length ? std::wstring(buffer, length) : std::wstring();
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r'))
        text.pop_back();
    return text;
}

} // namespace

std::wstring FormatLineTags(std::uint32_t flags)
{
    std::wstring tags;
    AppendTags(tags, flags, kTagsBeforeInfo);
    if (flags & kLineInfo)
        tags += TarnUtils::Format(L"(I%d) ", static_cast<int>(flags & kLineInfoLevelMask));
    AppendTags(tags, flags, kTagsAfterInfo);
    if (const std::uint32_t module = (flags & kLineModuleMask) >> 12)
        tags += TarnUtils::Format(L"(M%d) ", static_cast<int>(module));
    return tags;
}

std::wstring FormatLinePrefix(const LinePrefixFields& fields)
{
    using TarnUtils::Format;
    const std::uint32_t options = fields.options;
    const bool compact = options & kOptionCompact;
    std::wstring prefix;
    if (fields.localTime) {
        const SYSTEMTIME& t = *fields.localTime;
        if (options & kOptionDate)
            prefix += Format(compact ? L"%04d%02d%02d" : L"%04d/%02d/%02d ", t.wYear, t.wMonth, t.wDay);
        if (options & kOptionTime)
            prefix += Format(compact ? L"%02d%02d%02d" : L"%02d:%02d:%02d ", t.wHour, t.wMinute, t.wSecond);
    }
    if (options & kOptionCounter) {
        if (compact)
            prefix += L':';
        prefix += Format(L"%10.10I64d ", static_cast<long long>(fields.counterMicroseconds % kCounterModulus));
    }
    if (options & kOptionSinceLastLine)
        prefix += Format(L"(%6.6I64d ms) ", static_cast<long long>(fields.millisecondsSinceLastLine));
    if (options & kOptionProcessId)
        prefix += fields.processIdText;
    if (options & kOptionThreadId)
        prefix += Format(L"{tid: 0x%04X} ", static_cast<unsigned>(fields.threadId));
    if (options & kOptionCounter)
        prefix += fields.line ? Format(L"%04d: ", fields.line) : std::wstring(6, L' ');
    return prefix + FormatLineTags(fields.flags);
}

std::wstring FormatErrorText(DWORD code)
{
    if (code == 0)
        return {};
    std::wstring text = TarnUtils::Format(L"[Err: 0x%08X] ", static_cast<unsigned>(code)) + SystemMessage(code);
    if (const DWORD lookupError = GetLastError(); lookupError != code)
        text += TarnUtils::Format(L", [GLE: 0x%08X] %s ", static_cast<unsigned>(lookupError),
                                  SystemMessage(lookupError).c_str());
    return text;
}

} // namespace TarnLogging
