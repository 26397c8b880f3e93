// The shortcut manager: its invariants, the modified state, and the file that keeps the user's
// shortcuts and their order across a restart (and what happens when it is damaged).
#include "samplehost/services/ShortcutFile.h"
#include "samplehost/services/ShortcutManager.h"

#include "RecordingBroadcaster.h"
#include "ScratchFolder.h"

#include <OrvanScanUI/Results.h>

#include <gtest/gtest.h>

#include <set>

namespace {

using OrvanTests::CRecordingBroadcaster;
using OrvanTests::CScratchFolder;
using Quelto::CShortcutSettings;
using Quelto::Notice;
using Quelto::SettingId;
using SampleHost::CSettingsStore;
using SampleHost::CShortcutManager;

constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// Takes a list index, not a display place; the two differ once shortcuts are moved. The name is
// copied into a string because the record it comes from ends with the function.
std::wstring NameOf(CShortcutManager& shortcuts, int index)
{
    CShortcutSettings record;
    shortcuts.GetShortcut(record, index);
    return std::wstring(record.DisplayName());
}

// Every shortcut's name by its list place.
std::vector<std::wstring> ListOrder(CShortcutManager& shortcuts)
{
    std::vector<std::wstring> order(shortcuts.GetCount());
    for (int i = 0; i < shortcuts.GetCount(); ++i) {
        CShortcutSettings record;
        shortcuts.GetShortcut(record, i);
        EXPECT_GE(record.position, 0);
        EXPECT_LT(record.position, shortcuts.GetCount());
        // The checks above don't stop the loop, so at() is used: a place outside the list throws
        // instead of writing past the vector. Two shortcuts sharing a place would leave an empty
        // name at another one.
        order.at(record.position) = std::wstring(record.DisplayName());
    }
    return order;
}

// Checks the rules that must hold after every change of the list: at least one shortcut, places
// without gaps or repeats, and names that differ by more than case.
void ExpectSoundList(CShortcutManager& shortcuts)
{
    // Leaves the function on an empty list, since the sets below would then be empty and begin()
    // could not be dereferenced. It ends only this helper; the calling test goes on.
    ASSERT_GE(shortcuts.GetCount(), 1);
    std::set<int> positions;
    std::set<std::wstring> names;
    for (int i = 0; i < shortcuts.GetCount(); ++i) {
        CShortcutSettings record;
        shortcuts.GetShortcut(record, i);
        positions.insert(record.position);
        std::wstring lower(record.DisplayName());
        CharLowerW(lower.data());
        names.insert(lower);
    }
    // As many different places as shortcuts, the lowest 0 and the highest count - 1, leaves only
    // one possibility: with three shortcuts the places are exactly 0, 1 and 2.
    EXPECT_EQ(positions.size(), static_cast<std::size_t>(shortcuts.GetCount()));
    EXPECT_EQ(*positions.begin(), 0);
    EXPECT_EQ(*positions.rbegin(), shortcuts.GetCount() - 1);
    EXPECT_EQ(names.size(), static_cast<std::size_t>(shortcuts.GetCount()));
}

// Adds a copy of the current shortcut that differs only in its name, so a refusal can come only
// from the name or from the limit. The result is handed back for the test to judge.
HRESULT AddNamed(CShortcutManager& shortcuts, const std::wstring& name)
{
    CShortcutSettings record;
    shortcuts.GetCurrentShortcut(record);
    record.SetDisplayName(name);
    return shortcuts.AddShortcut(record);
}

TEST(Shortcuts, NewShortcutsTakeTheTopPlaceAndNamesStayUnique)
{
    CSettingsStore store(kEnglish);
    CShortcutManager shortcuts(store, L"");
    const int builtIns = shortcuts.GetCount();
    ExpectSoundList(shortcuts);
    EXPECT_FALSE(shortcuts.IsCurrentUserDefined());

    ASSERT_EQ(AddNamed(shortcuts, L"Invoices"), S_OK);
    EXPECT_EQ(shortcuts.GetCount(), builtIns + 1);
    EXPECT_EQ(ListOrder(shortcuts).front(), L"Invoices");
    ExpectSoundList(shortcuts);
    EXPECT_EQ(AddNamed(shortcuts, L"INVOICES"), E_INVALIDARG) << "names are unique without regard to case";

    // Adding a shortcut does not make it current; this separate call does. The built-in that was
    // current until now is not user defined, the added copy is.
    shortcuts.SelectNewShortcut();
    EXPECT_EQ(shortcuts.GetCurrentName(), L"Invoices");
    EXPECT_TRUE(shortcuts.IsCurrentUserDefined());
    // RenameCurrent is given a built-in's name and reports nothing here, so the unchanged name is
    // the sign that it was refused.
    shortcuts.RenameCurrent(NameOf(shortcuts, 0));
    EXPECT_EQ(shortcuts.GetCurrentName(), L"Invoices") << "a rename to a taken name is refused";

    // The count grows with every success, so it makes each name unique. The ASSERT matters: after
    // a failed add the count would stay the same and the loop would never end.
    while (shortcuts.GetCount() < Quelto::kMaxShortcuts)
        ASSERT_EQ(AddNamed(shortcuts, L"Mine " + std::to_wstring(shortcuts.GetCount())), S_OK);
    // The name is not in use, so the limit is the only reason left for a refusal, and it has an
    // error code of its own.
    EXPECT_EQ(AddNamed(shortcuts, L"One too many"), Quelto::HostError::ShortcutLimitReached);
    ExpectSoundList(shortcuts);
}

TEST(Shortcuts, DeletingKeepsPlacesCompactAndNeverRemovesABuiltInOrTheLast)
{
    CSettingsStore store(kEnglish);
    CShortcutManager shortcuts(store, L"");
    const int builtIns = shortcuts.GetCount();
    shortcuts.DeleteShortcut(0);
    EXPECT_EQ(shortcuts.GetCount(), builtIns) << "built-in";
    ASSERT_EQ(AddNamed(shortcuts, L"A"), S_OK);
    ASSERT_EQ(AddNamed(shortcuts, L"B"), S_OK);
    // New shortcuts go to the end by index although they take the top place on display. A is
    // therefore at index builtIns and B right after it; this moves A to place 3, so the deletion
    // leaves a gap in the middle to close.
    shortcuts.SetPosition(builtIns, 3);
    ExpectSoundList(shortcuts);
    shortcuts.DeleteShortcut(builtIns);
    EXPECT_EQ(shortcuts.GetCount(), builtIns + 1);
    // B has moved down into the index A had. An index kept from before a deletion may thus point
    // to another shortcut.
    EXPECT_EQ(NameOf(shortcuts, builtIns), L"B");
    ExpectSoundList(shortcuts);
}

TEST(Shortcuts, ChangedSettingsModifyTheCurrentShortcutUntilSavedOrReverted)
{
    CSettingsStore store(kEnglish);
    CRecordingBroadcaster bus;
    store.SetBroadcaster(&bus);
    CShortcutManager shortcuts(store, L"");
    const int current = shortcuts.GetCurrentIndex();

    store.SetValue(SettingId::ViewerZoom, 300);
    store.SetValue(SettingId::ScreenMode, 1);
    EXPECT_FALSE(shortcuts.IsModified(current)) << "window state does not modify a shortcut";

    store.SetValue(SettingId::Brightness, 40);
    EXPECT_TRUE(shortcuts.IsModified(current));
    // Clears the notices of the edit, so that CurrentShortcutChanged, if seen below, was sent by
    // the revert. The same is done before saving and before switching.
    bus.Take();
    shortcuts.RevertCurrent();
    EXPECT_EQ(store.GetValue(SettingId::Brightness), 0);
    EXPECT_FALSE(shortcuts.IsModified(current));
    EXPECT_TRUE(bus.Saw(Notice::CurrentShortcutChanged));

    // Saving makes 40 the shortcut's own brightness, so it is still there after the switch away
    // and back below, together with the unsaved contrast.
    store.SetValue(SettingId::Brightness, 40);
    bus.Take();
    shortcuts.SaveShortcut(current);
    EXPECT_FALSE(shortcuts.IsModified(current));
    EXPECT_TRUE(bus.Saw(Notice::CurrentShortcutChanged));

    // Unsaved changes stay with their shortcut while another is current.
    store.SetValue(SettingId::Contrast, 25);
    bus.Take();
    // The next shortcut brings its own contrast, 0. The unsaved 25 is kept for the one left
    // behind, which still counts as modified and gets it back when it is current again.
    shortcuts.SetCurrentIndex(current + 1);
    EXPECT_TRUE(bus.Saw(Notice::CurrentShortcutChanged));
    EXPECT_EQ(store.GetValue(SettingId::Contrast), 0);
    EXPECT_TRUE(shortcuts.IsModified(current));
    shortcuts.SetCurrentIndex(current);
    EXPECT_EQ(store.GetValue(SettingId::Contrast), 25);
    EXPECT_EQ(store.GetValue(SettingId::Brightness), 40);
    // The bus was declared after the store and is destroyed before it, so it has to be detached
    // here.
    store.SetBroadcaster(nullptr);
}

TEST(Shortcuts, TheUsersShortcutsAndTheirOrderSurviveARestartButThePinNever)
{
    CScratchFolder folder;
    const std::wstring file = folder / L"shortcuts.ini";
    std::vector<std::wstring> order;
    {
        // The block ends the first store and manager before the second pair opens the file, which
        // is what a restart amounts to.
        CSettingsStore store(kEnglish);
        CShortcutManager shortcuts(store, file);
        ASSERT_EQ(AddNamed(shortcuts, L"Receipts"), S_OK);
        shortcuts.SelectNewShortcut();
        store.SetValue(SettingId::Resolution, 300);
        store.SetString(SettingId::ReservationPin, L"4242");
        shortcuts.SaveCurrentSettings();
        // The move comes after the settings are saved, and no further save is asked for, so the
        // manager itself has to see that the new order reaches the file.
        shortcuts.SetPosition(shortcuts.GetCurrentIndex(), 2);
        order = ListOrder(shortcuts);
    }
    const std::string bytes = OrvanTests::ReadBytes(file);
    // Neither the PIN the user typed nor the default may appear anywhere in the file, which is why
    // its raw bytes are searched and not its parsed values.
    EXPECT_EQ(bytes.find("4242"), std::string::npos);
    EXPECT_EQ(bytes.find("7395"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file + L".new"));

    CSettingsStore store(kEnglish);
    CShortcutManager shortcuts(store, file);
    EXPECT_TRUE(shortcuts.LoadMessage().empty());
    EXPECT_EQ(ListOrder(shortcuts), order);
    EXPECT_EQ(shortcuts.GetCurrentName(), L"Receipts");
    EXPECT_EQ(store.GetValue(SettingId::Resolution), 300);
    std::wstring pin;
    store.GetString(pin, SettingId::ReservationPin);
    // Since the PIN was not stored, the reloaded shortcut falls back to the default, while its
    // resolution comes back as saved.
    EXPECT_EQ(pin, L"7395");
}

TEST(Shortcuts, ADamagedFileIsSetAsideWithAMessageAndTheDefaultsLoad)
{
    CScratchFolder folder;
    const std::wstring file = folder / L"shortcuts.ini";
    // The header promises three shortcuts and none follows, so the file is refused as a whole
    // rather than read in part.
    ASSERT_TRUE(OrvanTests::WriteBytes(file, "[Shortcuts]\nCount=3\nthis is not a shortcut file\n"));

    CSettingsStore store(kEnglish);
    CShortcutManager shortcuts(store, file);
    EXPECT_FALSE(shortcuts.LoadMessage().empty());
    EXPECT_NE(shortcuts.LoadMessage().find(L".damaged"), std::wstring::npos);
    // The file is moved, not copied: its old name is free again, and the user still has the
    // contents under the name given in the message.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::exists(file + L".damaged"));
    EXPECT_EQ(shortcuts.GetCount(), CShortcutManager(store, L"").GetCount());
    ExpectSoundList(shortcuts);
}

TEST(ShortcutFile, ReadsBackWhatItWritesAndRejectsEveryUnsoundList)
{
    SampleHost::ShortcutFileContent content;
    content.current = 1;
    SampleHost::StoredShortcut first{L"GeneralScan", L"General Scan", 1, false, {}};
    first.values.integers[SettingId::Resolution] = 300;
    // The file holds one value a line, so a line break inside a text must be escaped, and then the
    // backslash as well, or the two could not be told apart on reading.
    first.values.texts[SettingId::BaseFileName] = L"line\\one\nline two";
    first.values.floats[SettingId::CustomWidth] = 7.25f;
    // A name may contain an equals sign, so a line has to be split at its first one. This shortcut
    // comes second in the list but has place 0: order in the file and place on display are
    // independent.
    SampleHost::StoredShortcut second{L"", L"Mine = yours", 0, true, {}};
    content.shortcuts = {first, second};
    const std::wstring text = SampleHost::FormatShortcutFile(content);
    // A refused text gives an empty optional, which never equals the content, so this one check
    // covers both acceptance and every field.
    EXPECT_EQ(SampleHost::ParseShortcutFile(text), content);

    // Changes the first match only. The text to replace must occur in the file: if find fails,
    // replace throws, so a case can't pass unnoticed after the format changes.
    auto replaced = [&text](const std::wstring& from, const std::wstring& to) {
        std::wstring changed = text;
        changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    // Apart from the empty text, each variant breaks one thing in a file that was just accepted.
    // With two shortcuts, indexes and places run from 0 to 1, so a current index or place of 2 is
    // out of range; "general scan" clashes with the first name despite its case.
    const std::wstring damaged[] = {
        L"",
        replaced(L"Count=2", L"Count=3"),
        replaced(L"Current=1", L"Current=2"),
        replaced(L"Name=Mine = yours", L"Name=general scan"),
        replaced(L"Position=0", L"Position=2"),
        replaced(L"Value.50=300", L"Value.50=three hundred"),
        replaced(L"Value.50=300", L"Value.66=1"),
        replaced(L"Value.50=300", L"Value.10=1"),
        replaced(L"[Shortcut.1]", L"[Shortcut.7]"),
        replaced(L"UserDefined=1", L"UserDefined=yes"),
        replaced(L"Position=0", L"Unknown=0"),
    };
    for (const std::wstring& variant : damaged)
        EXPECT_FALSE(SampleHost::ParseShortcutFile(variant).has_value()) << std::string(variant.begin(), variant.end());
}

} // namespace
