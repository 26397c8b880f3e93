// The shortcut file: the saved state of every scan shortcut, their order and the current one, as
// a small UTF-8 ini text. The file is always replaced whole (written under a temporary name, then
// moved over the old one), so a crash leaves either the old file or the new one.
//
// Parsing is strict: a file that does not describe a sound list (no shortcut, a count that does not
// match, names that repeat, places that are not exactly 0 to count - 1, a value of an unknown
// setting) is damaged as a whole, and the caller sets it aside.
#pragma once

#include "samplehost/services/SettingValues.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SampleHost {

struct StoredShortcut
{
    std::wstring builtInId;
    std::wstring name;
    int position = 0;
    bool userDefined = false;
    SettingValues values;

    friend bool operator==(const StoredShortcut&, const StoredShortcut&) = default;
};

struct ShortcutFileContent
{
    std::vector<StoredShortcut> shortcuts;
    int current = 0;

    friend bool operator==(const ShortcutFileContent&, const ShortcutFileContent&) = default;
};

std::wstring FormatShortcutFile(const ShortcutFileContent& content);

// nullopt when the text is damaged.
std::optional<ShortcutFileContent> ParseShortcutFile(std::wstring_view text);

// Reading and writing the file itself. A file that is not UTF-8 exists but has no text.
struct TextFileRead
{
    bool exists = false;
    std::optional<std::wstring> text;
};
TextFileRead ReadTextFile(const std::wstring& path);
bool ReplaceTextFile(const std::wstring& path, const std::wstring& text);

// Moves a damaged file aside under a name that does not exist yet; answers that name, or empty.
std::wstring SetFileAside(const std::wstring& path);

} // namespace SampleHost
