/*
 * Converts the list of scan shortcuts to an ini-style text and back, and reads, replaces or
 * renames the file that holds such a text. FormatShortcutFile and ParseShortcutFile are a pair, so
 * a key, prefix or escape changed in one has to change in the other. Parsing goes in layers:
 * ParseSections splits the lines, ParseShortcut checks one section, and ParseShortcutFile checks
 * the numbering, names and positions across sections. A single bad line or value refuses the whole
 * text with nullopt, so callers do not get a partly read list. The disk functions know nothing of
 * the format and work on plain text.
 */
#include "samplehost/services/ShortcutFile.h"

#include "samplehost/imaging/Files.h"
#include "samplehost/services/SettingCatalog.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <map>
#include <set>

namespace SampleHost {

namespace {

constexpr wchar_t kListSection[] = L"Shortcuts";
constexpr wchar_t kShortcutSectionPrefix[] = L"Shortcut.";
// The setting's numeric id follows the prefix, as in Value.12=300. Stored files therefore depend
// on ids keeping their numbers.
constexpr wchar_t kIntegerPrefix[] = L"Value.";
constexpr wchar_t kFloatPrefix[] = L"Float.";
constexpr wchar_t kTextPrefix[] = L"Text.";

// Texts keep backslashes and line breaks as escapes, so that every value is one line.
std::wstring Escape(std::wstring_view text)
{
    std::wstring out;
    for (wchar_t c : text) {
        // The backslash must be doubled: C:\new is written as C:\\new, and would otherwise be read
        // back with a line break in place of \n.
        if (c == L'\\')
            out += L"\\\\";
        else if (c == L'\n')
            out += L"\\n";
        else if (c == L'\r')
            out += L"\\r";
        else
            out += c;
    }
    return out;
}

std::optional<std::wstring> Unescape(std::wstring_view text)
{
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'\\') {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash; a lone backslash at the end has none and
        // is refused.
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case L'\\':
            out += L'\\';
            break;
        case L'n':
            out += L'\n';
            break;
        case L'r':
            out += L'\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

std::optional<long long> ParseInteger(std::wstring_view text)
{
    // 20 characters are enough for the longest 64-bit value, -9223372036854775808. A longer number
    // that still fits the limit saturates in wcstoll, and ParseInt32 then refuses it.
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    // wcstoll needs a terminating null, which a string_view does not promise.
    const std::wstring copy(text);
    wchar_t* end = nullptr;
    const long long value = std::wcstoll(copy.c_str(), &end, 10);
    // The whole text must be consumed, so "12x" is refused instead of being read as 12.
    if (end != copy.c_str() + copy.size())
        return std::nullopt;
    return value;
}

std::optional<int> ParseInt32(std::wstring_view text)
{
    const auto value = ParseInteger(text);
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<float> ParseFloat(std::wstring_view text)
{
    const std::wstring copy(text);
    wchar_t* end = nullptr;
    const float value = std::wcstof(copy.c_str(), &end);
    // The empty check is needed because an empty text also leaves end at the end of the copy and
    // would pass as 0.
    if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::wstring FloatText(float value)
{
    wchar_t text[48];
    // Nine significant digits are enough to bring back the same float: 0.1f is written as
    // 0.100000001.
    std::swprintf(text, 48, L"%.9g", static_cast<double>(value));
    return text;
}

std::wstring Lower(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towlower(c); });
    return text;
}

std::wstring_view Trim(std::wstring_view text)
{
    while (!text.empty() && (text.front() == L' ' || text.front() == L'\t'))
        text.remove_prefix(1);
    // Dropping the carriage return at the end lets files with CRLF line ends parse like those with
    // LF.
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\t' || text.back() == L'\r'))
        text.remove_suffix(1);
    return text;
}

bool StartsWith(std::wstring_view text, std::wstring_view prefix)
{
    // substr stops at the end of a shorter text, which then compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

// A setting that a shortcut may hold, of the given kind.
bool IsShortcutSetting(int id, SettingKind kind)
{
    // The id comes from the file and can be any number, so it must be known to the catalogue,
    // allowed in shortcuts and of the kind that its prefix claims.
    const SettingDef* def = FindSetting(static_cast<SettingId>(id));
    return def && def->inShortcut && !def->windowState && def->kind == kind;
}

using Section = std::map<std::wstring, std::wstring>;

// The sections of an ini text in order of appearance; nullopt for a line that is neither a section,
// a key and value, a comment nor empty, and for a key that repeats.
std::optional<std::vector<std::pair<std::wstring, Section>>> ParseSections(std::wstring_view text)
{
    std::vector<std::pair<std::wstring, Section>> sections;
    while (!text.empty()) {
        const std::size_t end = text.find(L'\n');
        std::wstring_view line = Trim(text.substr(0, end));
        // A last line without a line break leaves end at npos; the remaining text is then emptied
        // so that the loop ends.
        text = end == std::wstring_view::npos ? std::wstring_view() : text.substr(end + 1);
        if (line.empty() || line.front() == L';')
            continue;
        if (line.front() == L'[') {
            // This also refuses a lone "[", so the line has at least two characters and size() - 2
            // below cannot wrap.
            if (line.back() != L']')
                return std::nullopt;
            sections.emplace_back(std::wstring(line.substr(1, line.size() - 2)), Section{});
            continue;
        }
        const std::size_t equals = line.find(L'=');
        // A key before the first section has nowhere to go and is refused.
        if (equals == std::wstring_view::npos || sections.empty())
            return std::nullopt;
        const std::wstring key(Trim(line.substr(0, equals)));
        // The line is split at its first equals sign, so Name=a=b gives the value a=b. Space after
        // the sign stays in the value. emplace answers false for a key that the section already
        // has.
        if (!sections.back().second.emplace(key, std::wstring(line.substr(equals + 1))).second)
            return std::nullopt;
    }
    return sections;
}

// Name and Position are required. BuiltInId, UserDefined and the setting values may be absent and
// then keep the defaults of StoredShortcut. Any other key refuses the section.
std::optional<StoredShortcut> ParseShortcut(const Section& section)
{
    StoredShortcut shortcut;
    bool haveName = false, havePosition = false;
    for (const auto& [key, value] : section) {
        if (key == L"BuiltInId") {
            auto text = Unescape(value);
            if (!text)
                return std::nullopt;
            shortcut.builtInId = *text;
        } else if (key == L"Name") {
            auto text = Unescape(value);
            // The length is checked after unescaping, so an escaped line break counts as one
            // character.
            if (!text || text->empty() || text->size() > 128)
                return std::nullopt;
            shortcut.name = *text;
            haveName = true;
        } else if (key == L"Position") {
            auto position = ParseInt32(value);
            if (!position)
                return std::nullopt;
            shortcut.position = *position;
            havePosition = true;
        } else if (key == L"UserDefined") {
            if (value != L"0" && value != L"1")
                return std::nullopt;
            shortcut.userDefined = value == L"1";
        } else if (StartsWith(key, kIntegerPrefix)) {
            // std::size counts the terminating null, hence the - 1: "Value." has 6 characters, so
            // Value.12 leaves "12".
            auto id = ParseInt32(key.substr(std::size(kIntegerPrefix) - 1));
            auto number = ParseInt32(value);
            if (!id || !number || !IsShortcutSetting(*id, SettingKind::Integer))
                return std::nullopt;
            shortcut.values.integers[static_cast<SettingId>(*id)] = *number;
        } else if (StartsWith(key, kFloatPrefix)) {
            auto id = ParseInt32(key.substr(std::size(kFloatPrefix) - 1));
            auto number = ParseFloat(value);
            if (!id || !number || !IsShortcutSetting(*id, SettingKind::Float))
                return std::nullopt;
            shortcut.values.floats[static_cast<SettingId>(*id)] = *number;
        } else if (StartsWith(key, kTextPrefix)) {
            auto id = ParseInt32(key.substr(std::size(kTextPrefix) - 1));
            auto text = Unescape(value);
            if (!id || !text || !IsShortcutSetting(*id, SettingKind::Text))
                return std::nullopt;
            shortcut.values.texts[static_cast<SettingId>(*id)] = *text;
        } else {
            return std::nullopt;
        }
    }
    if (!haveName || !havePosition)
        return std::nullopt;
    return shortcut;
}

} // namespace

// Checks nothing itself. For the text to be read back, the list needs at least one shortcut,
// current must be a valid index, names must differ without regard to case, and positions must be 0
// to count - 1 in some order.
std::wstring FormatShortcutFile(const ShortcutFileContent& content)
{
    std::wstring text = L"; The Scan Shortcuts of the sample host. Replaced whole on every change.\n";
    text += L"[" + std::wstring(kListSection) + L"]\n";
    text += L"Count=" + std::to_wstring(content.shortcuts.size()) + L"\n";
    text += L"Current=" + std::to_wstring(content.current) + L"\n";
    for (std::size_t i = 0; i < content.shortcuts.size(); ++i) {
        const StoredShortcut& s = content.shortcuts[i];
        // The number in the section name is the index in the list, not the shortcut's Position,
        // and the parser expects it to run from 0 without gaps.
        text += L"\n[" + std::wstring(kShortcutSectionPrefix) + std::to_wstring(i) + L"]\n";
        text += L"BuiltInId=" + Escape(s.builtInId) + L"\n";
        text += L"Name=" + Escape(s.name) + L"\n";
        text += L"Position=" + std::to_wstring(s.position) + L"\n";
        text += L"UserDefined=" + std::wstring(s.userDefined ? L"1" : L"0") + L"\n";
        for (const auto& [id, value] : s.values.integers)
            text += kIntegerPrefix + std::to_wstring(static_cast<int>(id)) + L"=" + std::to_wstring(value) + L"\n";
        for (const auto& [id, value] : s.values.floats)
            text += kFloatPrefix + std::to_wstring(static_cast<int>(id)) + L"=" + FloatText(value) + L"\n";
        for (const auto& [id, value] : s.values.texts)
            text += kTextPrefix + std::to_wstring(static_cast<int>(id)) + L"=" + Escape(value) + L"\n";
    }
    return text;
}

std::optional<ShortcutFileContent> ParseShortcutFile(std::wstring_view text)
{
    const auto sections = ParseSections(text);
    if (!sections || sections->empty() || sections->front().first != kListSection)
        return std::nullopt;
    const Section& list = sections->front().second;
    // A missing or malformed number becomes -1, which the checks below refuse.
    const int count = list.count(L"Count") ? ParseInt32(list.at(L"Count")).value_or(-1) : -1;
    const int current = list.count(L"Current") ? ParseInt32(list.at(L"Current")).value_or(-1) : -1;
    // Exactly Count and Current may appear here. Count=3 needs four sections in all, this one
    // included, and a Current of 0 to 2, so a file that lost whole sections is refused.
    if (list.size() != 2 || count < 1 || count != static_cast<int>(sections->size()) - 1 || current < 0 ||
        current >= count)
        return std::nullopt;

    ShortcutFileContent content;
    content.current = current;
    std::set<std::wstring> names;
    std::set<int> positions;
    for (std::size_t i = 1; i < sections->size(); ++i) {
        const auto& [name, section] = (*sections)[i];
        if (name != kShortcutSectionPrefix + std::to_wstring(i - 1))
            return std::nullopt;
        auto shortcut = ParseShortcut(section);
        // Both sets refuse a repeat; names are compared in lower case, so "Photo" and "photo"
        // clash.
        if (!shortcut || !names.insert(Lower(shortcut->name)).second || !positions.insert(shortcut->position).second)
            return std::nullopt;
        content.shortcuts.push_back(std::move(*shortcut));
    }
    // The positions are distinct and there are count of them, so a lowest of 0 and a highest of
    // count - 1 prove that none is left out. With three shortcuts, 0, 1 and 3 fail because the
    // highest should be 2. Count is at least 1, so the set is not empty here.
    if (*positions.begin() != 0 || *positions.rbegin() != count - 1)
        return std::nullopt;
    return content;
}

// Has three outcomes: exists is false when the bytes could not be read, exists is true without a
// text when they are not valid UTF-8, and otherwise the text is set.
TextFileRead ReadTextFile(const std::wstring& path)
{
    TextFileRead result;
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes)
        return result;
    result.exists = true;
    // Handled apart because MultiByteToWideChar fails on a length of 0, which would make an empty
    // file look undecodable.
    if (bytes->empty()) {
        result.text = std::wstring();
        return result;
    }
    const int size = static_cast<int>(bytes->size());
    // The first call measures and the second converts. The flag makes invalid bytes an error
    // instead of letting them turn into replacement characters.
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes->data(), size, nullptr, 0);
    if (length <= 0)
        return result;
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes->data(), size, text.data(), length);
    result.text = std::move(text);
    return result;
}

bool ReplaceTextFile(const std::wstring& path, const std::wstring& text)
{
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(std::max(length, 0)), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);

    // The new text is written in full beside the target and then moved over it, so a failed write
    // leaves the old file untouched. Being in the same folder, the move is a rename and not a
    // copy.
    const std::wstring temporary = path + L".new";
    if (!WriteWholeFile(temporary, bytes) ||
        !MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // Removes whatever was written, as the target was not replaced.
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

std::wstring SetFileAside(const std::wstring& path)
{
    // Tries path.damaged, then path.damaged-2 and so on up to -999.
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::wstring aside = path + L".damaged";
        if (attempt > 1)
            aside += L"-" + std::to_wstring(attempt);
        // Without the replace flag the move fails if the name is taken, so files set aside earlier
        // are kept.
        if (MoveFileExW(path.c_str(), aside.c_str(), 0))
            return aside;
        // Any other error, such as a missing source, would repeat under every name, so it ends the
        // search with an empty result.
        if (GetLastError() != ERROR_ALREADY_EXISTS && GetLastError() != ERROR_FILE_EXISTS)
            return {};
    }
    return {};
}

} // namespace SampleHost
