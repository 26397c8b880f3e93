// Decisions over shortcut records, without a window: the order of the Scan Shortcuts list, finding a
// shortcut by its exact name, the icon cell of a record, and building the record of a new shortcut.
// They read the manager through g_shortcuts. UI thread.
#pragma once

#include <OrvanScanUI/ScanShortcut.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A cell of the icon sheet (7 columns of file types by 6 rows of destinations, the lower three with the
// user badge).
struct IconCell
{
    int column = 0;
    int row = 0;
    bool operator==(const IconCell&) const = default;
};

inline constexpr int kIconSheetColumns = 7;
inline constexpr int kIconCellSize = 40;

IconCell ShortcutIconCell(const Quelto::CShortcutSettings& record, bool twainMode, bool mirrored);

// The names in list order: for each place 0 to count - 1 the first shortcut (lowest index) that claims it.
// A place that no shortcut claims is skipped; a second claimant of a place is not listed.
std::vector<std::wstring> ShortcutNamesByPosition();

// The index of the first shortcut whose name equals the text exactly (case-sensitive); none when no
// shortcut has it.
std::optional<int> FindShortcutByName(std::wstring_view name);

// A copy of the manager's record, with the padding bytes zeroed.
Quelto::CShortcutSettings ShortcutRecord(int index);

// The record of a new shortcut: a copy of its base, the given name, padding zeroed. basedOn is the
// NewShortcutBase choice (0 the current shortcut, n the manager's base n - 1); a save-as copies the
// shortcut at copyOf instead.
Quelto::CShortcutSettings NewShortcutRecord(int basedOn, const std::wstring& name);
Quelto::CShortcutSettings SaveAsShortcutRecord(int copyOf, const std::wstring& name);
