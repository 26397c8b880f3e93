// The decisions over shortcut records: the icon cell of a record, and the record of a new shortcut as the
// manager receives it.
#include <windows.h>

#include "SampleHostServices.h"
#include "mainwindow/shortcuts/ShortcutPrompt.h"
#include "mainwindow/shortcuts/ShortcutRecords.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Settings.h>
#include <OrvanScanUI/Shortcuts.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Quelto::CShortcutSettings;

// Checks the icon choice on records built by hand, then the making of new records and the save
// prompt against a sample host. The icon test needs no host; the other two create
// CSampleHostServices before they touch g_shortcuts. Record fills only the fields that the icon
// cases vary, and its copy of builtInId has no bounds check, so an id must fit the array.
CShortcutSettings Record(int fileType, int destination, bool userMade, std::wstring_view builtInId = {})
{
    CShortcutSettings record;
    record.fileType = fileType;
    record.destination = destination;
    record.userDefined = userMade ? 1 : 0;
    std::copy(builtInId.begin(), builtInId.end(), record.builtInId);
    return record;
}

TEST(ShortcutIcon, CellFollowsBuiltInIdTwainModeFileTypeAndDestination)
{
    struct Case
    {
        CShortcutSettings record;
        bool twain;
        bool mirrored;
        IconCell cell;
    };
    CShortcutSettings photo = Record(16, 0, true);
    photo.itemType = 2;
    // A built-in id wins over TWAIN mode: "SendToCloud" with twain set gives {0, 2}, not the
    // document picture {2, 2}. Without either, the file type picks the first number and the
    // destination the second, so type 2 with destination 1 gives {0, 1}.
    const Case cases[] = {
        {CShortcutSettings{}, false, false, {1, 0}},                  // the defaults: PDF to a folder
        {Record(16, 0, false, L"GeneralScan"), false, false, {1, 2}}, // built-in pictures
        {Record(16, 0, false, L"SendToCloud"), true, false, {0, 2}},  // also in TWAIN mode
        {Record(16, 0, true, L"GeneralScan"), false, false, {1, 3}},  // a user's copy gets the badge
        {Record(32, 0, false), false, false, {1, 0}},                 // searchable PDF as PDF
        {Record(2, 1, false), false, false, {0, 1}},                  // JPEG by e-mail
        {Record(1, 2, false), false, false, {2, 0}},                  // destinations 2 and 3: folder
        {Record(8, 3, false), false, false, {3, 0}},
        {Record(256, 5, true), false, false, {3, 5}}, // 256 as TIFF; 4 and above: cloud
        {Record(128, -1, false), false, false, {6, 0}},
        {Record(64, 0, true), true, false, {2, 2}}, // TWAIN: the document picture
        {photo, true, false, {3, 2}},               // or the photo
        {Record(4, 0, false), false, true, {2, 0}}, // PNG (4), mirrored: 6 - 4
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortcutIconCell(c.record, c.twain, c.mirrored), c.cell)
            << c.record.fileType << " " << c.record.destination << " " << int(c.record.userDefined);
    }
}

TEST(ShortcutRecord, ANewShortcutCopiesItsBaseWholeWithTheNameAndZeroedPadding)
{
    OrvanTests::CSampleHostServices services;
    // Shortcut 1 is current while 0 is passed below; the comparisons expect the bytes of the
    // current record.
    g_shortcuts->SetCurrentIndex(1);
    CShortcutSettings current;
    g_shortcuts->GetCurrentShortcut(current);

    const std::wstring longName(200, L'x');
    const CShortcutSettings made = NewShortcutRecord(0, longName);
    // The 200 characters are cut to the capacity less one, which leaves room for the terminating
    // null.
    EXPECT_EQ(made.DisplayName(), std::wstring(Quelto::kShortcutNameCapacity - 1, L'x'));
    EXPECT_EQ(std::memcmp(made.builtInId, current.builtInId, sizeof(made.builtInId)), 0);
    // Compares 2064 - 1668 = 396 bytes from position onwards as raw memory, so the fields in that
    // run need not be named one by one.
    EXPECT_EQ(std::memcmp(&made.position, &current.position, 2064 - 1668), 0);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&made);
    // Padding has no member to read it through, hence the view as bytes.
    EXPECT_EQ(bytes[2066], 0);
    EXPECT_EQ(bytes[2067], 0);

    const CShortcutSettings copy = SaveAsShortcutRecord(0, L"Copy");
    EXPECT_EQ(copy.DisplayName(), L"Copy");
    EXPECT_EQ(g_shortcuts->AddShortcut(copy), S_OK);
    EXPECT_EQ(FindShortcutByName(L"Copy"), g_shortcuts->GetCount() - 1);
    EXPECT_FALSE(FindShortcutByName(L"copy")); // exact, case-sensitive
}

} // namespace

namespace {

TEST(ShortcutPrompt, AsksAboutModifiedShortcutsOnlyAndCancelChangesNothing)
{
    OrvanTests::CSampleHostServices services;
    int asked = 0;
    // Makes a callback that counts its calls in asked. The button is captured by value, because
    // the parameter is gone by the time the prompt calls back.
    const auto answer = [&asked](int button) {
        return [&asked, button](const std::vector<std::wstring>&) {
            ++asked;
            return button;
        };
    };
    // IDOK although the callback would say IDNO: with nothing modified it is not called at all.
    EXPECT_EQ(PromptSaveShortcuts(answer(IDNO)), IDOK);
    EXPECT_EQ(asked, 0);

    const int current = g_shortcuts->GetCurrentIndex();
    const int brightness = services.Store().GetValue(Quelto::SettingId::Brightness);
    services.Store().SetValue(Quelto::SettingId::Brightness, brightness + 10);
    // An assertion that stops the test, since the steps below mean nothing without a modified
    // shortcut.
    ASSERT_TRUE(g_shortcuts->IsModified(current));
    std::vector<std::wstring> names;
    EXPECT_EQ(PromptSaveShortcuts([&names](const std::vector<std::wstring>& n) {
                  names = n;
                  return IDCANCEL;
              }),
              IDCANCEL);
    EXPECT_EQ(names, std::vector<std::wstring>{g_shortcuts->GetCurrentName()});
    EXPECT_TRUE(g_shortcuts->IsModified(current));
    const int count = g_shortcuts->GetCount();

    // Works on the change that the cancelled prompt left in place; No drops it, and the store goes
    // back to the first brightness.
    EXPECT_EQ(PromptSaveShortcuts(answer(IDNO)), IDNO);
    EXPECT_FALSE(g_shortcuts->IsModified(current));
    EXPECT_EQ(services.Store().GetValue(Quelto::SettingId::Brightness), brightness);

    // A different step from the + 10 above, so a value left over from the dropped change cannot
    // pass for the saved one.
    services.Store().SetValue(Quelto::SettingId::Brightness, brightness + 20);
    EXPECT_EQ(PromptSaveShortcuts(answer(IDOK)), IDOK);
    EXPECT_FALSE(g_shortcuts->IsModified(current));
    EXPECT_EQ(g_shortcuts->GetShortcutValue(Quelto::SettingId::Brightness), brightness + 20);
    EXPECT_EQ(g_shortcuts->GetCount(), count);
}

} // namespace
