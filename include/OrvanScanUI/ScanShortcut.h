// CShortcutSettings: the fixed-layout record of one scan shortcut as it passes between the user
// interface and the host's shortcut manager (IScanShortcuts).
//
// The manager owns every shortcut; the user interface only holds copies, and writes nothing but
// displayName, in a record that it then hands to IScanShortcuts::AddShortcut. The manager reads and
// writes the same bytes, so the layout is binding byte for byte: 2,600 bytes, little-endian, every
// 32-bit field on a 4-byte boundary, texts as NUL-terminated UTF-16 arrays of fixed capacity. The
// fields the user interface does not read are named by their offset; their meaning is the manager's
// and they are carried unchanged. The record is copied whole, never field by field.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace Quelto {

// Capacity, NUL included, of the identifier and name fields.
inline constexpr std::size_t kShortcutNameCapacity = 131;
// The longest name the user interface gives a shortcut.
inline constexpr std::size_t kMaxShortcutNameLength = 128;

// Identifiers of the built-in shortcuts that have pictures of their own in the shortcut list.
inline constexpr std::wstring_view kGeneralScanShortcutId = L"GeneralScan";
inline constexpr std::wstring_view kSendToCloudShortcutId = L"SendToCloud";

struct CShortcutSettings
{
    // Identifier of a built-in shortcut.
    wchar_t builtInId[kShortcutNameCapacity] = {};
    // The name shown in the list, tooltips, menus and prompts; unique among the shortcuts, compared
    // without regard to case.
    wchar_t displayName[kShortcutNameCapacity] = {};
    wchar_t text524[48] = {};
    wchar_t text620[260] = L"Base";
    wchar_t text1140[260] = {};
    std::int32_t values1660[2] = {};
    // Place in the Scan Shortcuts list, 0 at the top.
    std::int32_t position = 0;
    // A FileType value (256 is also drawn, as TIFF); chooses the icon column.
    std::int32_t fileType = 16;
    // Destination kind: 0 folder, 1 e-mail, 4 and above cloud and special; chooses the icon row.
    std::int32_t destination = 0;
    std::int32_t values1680[16] = {1};
    // 1 a document, any other value a photo; chooses the picture in TWAIN mode.
    std::int32_t itemType = 1;
    std::int32_t values1748[8] = {1, 2};
    std::int32_t values1780[19] = {200, 2};
    std::int32_t values1856[4] = {1000, 1000, 1000, 1000};
    std::int32_t values1872[12] = {0, 0, 1, 16, 50, 0, 1, 0, 0, 50, 0, 1};
    std::int32_t pairs1920[4] = {50, 0, 50, 0};
    std::int32_t values1936[2] = {};
    std::int32_t pairs1944[4] = {1, 0, 1, 0};
    std::int32_t values1960[2] = {};
    std::int32_t colors1968[3] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    std::int32_t values1980[3] = {50, 50, 50};
    std::int32_t values1992[2] = {0, 50};
    std::int32_t quads2000[8] = {0, 1, 0, 0, 0, 1, 0, 0};
    std::int32_t values2032[4] = {};
    std::int32_t values2048[4] = {200, 0, 0, 1};
    std::uint8_t flag2064 = 0;
    // Nonzero: the user made this shortcut (it can be renamed and deleted, and its icon carries the
    // user badge rather than a built-in picture).
    std::uint8_t userDefined = 0;
    // Two bytes of padding lie here, at 2066.
    std::int32_t value2068 = 1;
    wchar_t text2072[260] = {};
    std::int32_t values2592[2] = {};

    // Copies name into displayName, cut to the field's capacity and always NUL-terminated.
    void SetDisplayName(std::wstring_view name)
    {
        const std::size_t length = std::min(name.size(), kShortcutNameCapacity - 1);
        std::copy_n(name.data(), length, displayName);
        std::fill(displayName + length, displayName + kShortcutNameCapacity, L'\0');
    }

    // displayName up to its terminating NUL (or the whole field when the manager left none).
    std::wstring_view DisplayName() const
    {
        return {displayName, std::find(displayName, displayName + kShortcutNameCapacity, L'\0')};
    }
};

static_assert(sizeof(wchar_t) == 2, "the record's texts are UTF-16");
static_assert(std::is_standard_layout_v<CShortcutSettings> && std::is_trivially_copyable_v<CShortcutSettings>);
static_assert(sizeof(CShortcutSettings) == 2600);
static_assert(offsetof(CShortcutSettings, builtInId) == 0);
static_assert(offsetof(CShortcutSettings, displayName) == 262);
static_assert(offsetof(CShortcutSettings, text524) == 524);
static_assert(offsetof(CShortcutSettings, text620) == 620);
static_assert(offsetof(CShortcutSettings, text1140) == 1140);
static_assert(offsetof(CShortcutSettings, values1660) == 1660);
static_assert(offsetof(CShortcutSettings, position) == 1668);
static_assert(offsetof(CShortcutSettings, fileType) == 1672);
static_assert(offsetof(CShortcutSettings, destination) == 1676);
static_assert(offsetof(CShortcutSettings, values1680) == 1680);
static_assert(offsetof(CShortcutSettings, itemType) == 1744);
static_assert(offsetof(CShortcutSettings, values1748) == 1748);
static_assert(offsetof(CShortcutSettings, values1780) == 1780);
static_assert(offsetof(CShortcutSettings, values1856) == 1856);
static_assert(offsetof(CShortcutSettings, values1872) == 1872);
static_assert(offsetof(CShortcutSettings, pairs1920) == 1920);
static_assert(offsetof(CShortcutSettings, values1936) == 1936);
static_assert(offsetof(CShortcutSettings, pairs1944) == 1944);
static_assert(offsetof(CShortcutSettings, values1960) == 1960);
static_assert(offsetof(CShortcutSettings, colors1968) == 1968);
static_assert(offsetof(CShortcutSettings, values1980) == 1980);
static_assert(offsetof(CShortcutSettings, values1992) == 1992);
static_assert(offsetof(CShortcutSettings, quads2000) == 2000);
static_assert(offsetof(CShortcutSettings, values2032) == 2032);
static_assert(offsetof(CShortcutSettings, values2048) == 2048);
static_assert(offsetof(CShortcutSettings, flag2064) == 2064);
static_assert(offsetof(CShortcutSettings, userDefined) == 2065);
static_assert(offsetof(CShortcutSettings, value2068) == 2068);
static_assert(offsetof(CShortcutSettings, text2072) == 2072);
static_assert(offsetof(CShortcutSettings, values2592) == 2592);

} // namespace Quelto
