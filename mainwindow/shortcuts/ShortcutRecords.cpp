/*
 * Reads shortcut records from the manager as copies and derives from them what the list shows and
 * what a new shortcut starts as. ShortcutRecord is the common way in for listing, searching and
 * save-as, and it clears the padding of each copy. The icon choice works on a record alone:
 * ChooseCell picks the cell for a left-to-right sheet and ShortcutIconCell then allows for
 * mirroring.
 */
#include "mainwindow/shortcuts/ShortcutRecords.h"

#include "uikit/Services.h"

#include <OrvanScanUI/SettingId.h>
#include <OrvanScanUI/Shortcuts.h>

#include <cstring>

using Quelto::CShortcutSettings;

namespace {

// The two bytes between userDefined and the next 32-bit field.
constexpr std::size_t kPaddingOffset = offsetof(CShortcutSettings, userDefined) + 1;
constexpr std::size_t kPaddingSize = offsetof(CShortcutSettings, value2068) - kPaddingOffset;

// Setting the members need not set the bytes between them, so without this a record handled as raw
// memory could carry indeterminate values.
void ZeroPadding(CShortcutSettings& record)
{
    std::memset(reinterpret_cast<unsigned char*>(&record) + kPaddingOffset, 0, kPaddingSize);
}

// The identifier up to its NUL, read within the field's capacity.
std::wstring_view BuiltInId(const CShortcutSettings& record)
{
    // If the field holds no NUL, find returns its end and the view covers the full capacity.
    const wchar_t* end = std::find(record.builtInId, record.builtInId + Quelto::kShortcutNameCapacity, L'\0');
    return {record.builtInId, static_cast<std::size_t>(end - record.builtInId)};
}

// The sheet's rows, top to bottom: a folder (and any kind without a row of its own), e-mail, the cloud
// and the other special destinations.
constexpr int kFirstCloudDestination = 4;

int RowOfDestination(int destination)
{
    // E-mail is tested first, so it keeps its own row whatever its number is.
    if (destination == Quelto::kDestinationEmail)
        return 1;
    if (destination >= kFirstCloudDestination)
        return 2;
    return 0;
}

// The sheet's columns, left to right: JPEG, PDF (and any type without a picture of its own), BMP, TIFF,
// PNG, RTF, TXT.
int ColumnOfFileType(int fileType)
{
    using Quelto::FileType;
    switch (fileType) {
    case static_cast<int>(FileType::Jpeg):
        return 0;
    case static_cast<int>(FileType::Bmp):
        return 2;
    case static_cast<int>(FileType::Png):
        return 4;
    case static_cast<int>(FileType::Tiff):
    case Quelto::kTiffFileTypeAlias:
        return 3;
    case static_cast<int>(FileType::Rtf):
        return 5;
    case static_cast<int>(FileType::Txt):
        return 6;
    default:
        return 1;
    }
}

// The order of the tests decides. The two built-in shortcuts keep their pictures in TWAIN mode
// too, and a user-defined record with the same identifier does not get them. Otherwise TWAIN mode
// looks at the item type alone. A user-defined PDF shortcut to e-mail outside TWAIN mode gets
// column 1 and row 1 + 3 = 4.
IconCell ChooseCell(const CShortcutSettings& record, bool twainMode)
{
    const bool builtIn = record.userDefined == 0;
    if (builtIn && BuiltInId(record) == Quelto::kGeneralScanShortcutId)
        return {1, 2};
    if (builtIn && BuiltInId(record) == Quelto::kSendToCloudShortcutId)
        return {0, 2};
    if (twainMode)
        return {record.itemType == Quelto::kDocumentItemType ? 2 : 3, 2};
    IconCell cell{ColumnOfFileType(record.fileType), RowOfDestination(record.destination)};
    if (!builtIn)
        cell.row += 3;
    return cell;
}

} // namespace

IconCell ShortcutIconCell(const CShortcutSettings& record, bool twainMode, bool mirrored)
{
    IconCell cell = ChooseCell(record, twainMode);
    // A mirrored sheet has its columns in reverse order, so column 1 becomes 7 - 1 - 1 = 5; rows
    // stay as they are.
    if (mirrored)
        cell.column = kIconSheetColumns - 1 - cell.column;
    return cell;
}

std::vector<std::wstring> ShortcutNamesByPosition()
{
    const int count = g_shortcuts->GetCount();
    // The records are copied once up front, since the search below goes through them again for
    // each place.
    std::vector<CShortcutSettings> records;
    records.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        records.push_back(ShortcutRecord(i));
    std::vector<std::wstring> names;
    // Three shortcuts with positions 0, 2 and 2 give two names: the first, then the second; place
    // 1 is skipped and the third is left out. A position outside 0 to count - 1 is not listed
    // either.
    for (int place = 0; place < count; ++place) {
        const auto claimant = std::find_if(records.begin(), records.end(),
                                           [place](const CShortcutSettings& r) { return r.position == place; });
        if (claimant != records.end())
            names.emplace_back(claimant->DisplayName());
    }
    return names;
}

std::optional<int> FindShortcutByName(std::wstring_view name)
{
    const int count = g_shortcuts->GetCount();
    for (int i = 0; i < count; ++i) {
        if (ShortcutRecord(i).DisplayName() == name)
            return i;
    }
    return std::nullopt;
}

CShortcutSettings ShortcutRecord(int index)
{
    CShortcutSettings record;
    g_shortcuts->GetShortcut(record, index);
    ZeroPadding(record);
    return record;
}

CShortcutSettings NewShortcutRecord(int basedOn, const std::wstring& name)
{
    CShortcutSettings record;
    if (basedOn == 0)
        g_shortcuts->GetCurrentShortcut(record);
    else
        g_shortcuts->GetBaseShortcut(record, basedOn - 1);
    // The name is set after the copy, which would otherwise overwrite it with the base's name.
    record.SetDisplayName(name);
    ZeroPadding(record);
    return record;
}

CShortcutSettings SaveAsShortcutRecord(int copyOf, const std::wstring& name)
{
    // ShortcutRecord has already cleared the padding. Apart from the display name, the copy keeps
    // the source's values.
    CShortcutSettings record = ShortcutRecord(copyOf);
    record.SetDisplayName(name);
    return record;
}
