// The settings store as the windows meet it: what it broadcasts and when, its ranges, choices and
// dependencies, the settings it derives, and the edit snapshot.
#include "samplehost/services/SettingsStore.h"
#include "samplehost/services/SelectionShape.h"

#include "RecordingBroadcaster.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace {

using OrvanTests::CRecordingBroadcaster;
using Quelto::Notice;
using Quelto::SettingId;
using SampleHost::CSettingsStore;
using Notices = std::vector<CRecordingBroadcaster::Notice>;

// Passed to the store explicitly, so that expected texts such as "Document" don't depend on the
// language of the machine the tests run on.
constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// Gives each test a fresh store wired to a recording bus. The bus is attached in the constructor
// body, when both members exist, so whatever the store does while it is being built is not in the
// record.
class SettingsStore : public ::testing::Test
{
protected:
    SettingsStore() { store.SetBroadcaster(&bus); }
    // Members are destroyed in reverse order, so the bus goes before the store. Detaching it here,
    // while both are still alive, keeps the store from holding a pointer to a dead bus.
    ~SettingsStore() override { store.SetBroadcaster(nullptr); }

    CSettingsStore store{kEnglish};
    CRecordingBroadcaster bus;
};

// The whole expected record when a change sends nothing but its own notice: one entry, with the
// setting's number as the argument.
Notices Changed(SettingId id)
{
    return {{Notice::SettingChanged, static_cast<int>(id)}};
}

TEST_F(SettingsStore, BroadcastsEachRealChangeWithItsOwnNotices)
{
    struct Case
    {
        SettingId id;
        int value;
        Notices expected;
    };
    const int replaced = Quelto::NoticeArg::PageImageReplaced;
    // Every value has to differ from what the store holds at that point, or the first SetValue
    // would count as no change. Arguments written as plain numbers (16, 13, 131) also pin the
    // numeric ids, so renumbering SettingId fails here.
    const Case cases[] = {
        {SettingId::Brightness, 10, Changed(SettingId::Brightness)},
        {SettingId::ViewerClosed, 1, {{Notice::SettingChanged, 16}, {Notice::ViewerShownOrHidden, 0}}},
        {SettingId::Destination, 1, {{Notice::SettingChanged, 13}, {Notice::DestinationChanged, 0}}},
        {SettingId::ViewerZoom, 150, {{Notice::SettingChanged, 131}, {Notice::PageImageChanged, replaced}}},
    };
    for (const Case& c : cases) {
        store.SetValue(c.id, c.value);
        // Take empties the record as it returns it. The second Take below therefore sees only what
        // the repeated value sent, which must be nothing.
        EXPECT_EQ(bus.Take(), c.expected) << "setting " << static_cast<int>(c.id);
        store.SetValue(c.id, c.value);
        EXPECT_TRUE(bus.Take().empty()) << "the same value again is no change: " << static_cast<int>(c.id);
    }
}

TEST_F(SettingsStore, ZoomNeverAsksForAResyncAndWaitsForTheEndOfADrag)
{
    // The drag flag has to be up before the zoom changes. With it up, a new zoom sends
    // SettingChanged alone; without it, as in the table above, PageImageChanged follows at once.
    store.SetValue(SettingId::SliderDragging, 1);
    bus.Take();
    store.SetValue(SettingId::ViewerZoom, 200);
    EXPECT_EQ(bus.Take(), Changed(SettingId::ViewerZoom));
    store.SetValue(SettingId::SliderDragging, 0);
    const Notices end = bus.Take();
    // Searched for rather than compared with a full list, because lowering the flag may send other
    // notices too. Only the delayed page image notice is required, and the two costly ones are
    // ruled out below.
    EXPECT_NE(std::find(end.begin(), end.end(), CRecordingBroadcaster::Notice{Notice::PageImageChanged, 1}), end.end());
    for (const auto& [code, argument] : end)
        EXPECT_TRUE(code != Notice::Resync && code != Notice::ReloadPageImages);
}

TEST_F(SettingsStore, TextFloatRectAndRecordChangesAreBroadcastOnce)
{
    store.SetString(SettingId::BaseFileName, L"Invoice");
    store.SetString(SettingId::BaseFileName, L"Invoice");
    store.SetFloat(SettingId::CustomWidth, 5.0f);
    store.SetFloat(SettingId::CustomWidth, 5.0f);
    store.SetRectValue(SettingId::LiveSelectionRect, {1, 2, 3, 4});
    store.SetRectValue(SettingId::LiveSelectionRect, {1, 2, 3, 4});
    // Both SetRecord calls get this same object, so even the padding bytes agree and the second
    // call can't pass for a change.
    const Quelto::SelectionGeometry record = SampleHost::MakeSelection(10, 20, 100, 50, 0);
    store.SetRecord(SettingId::SelectionGeometry, &record, sizeof(record));
    store.SetRecord(SettingId::SelectionGeometry, &record, sizeof(record));
    // Every setter ran twice before this one check, so a repeated broadcast or a different order
    // would show as an extra or misplaced entry. The live rectangle (15) brings no page image
    // notice; the selection record (123) does.
    const Notices expected = {{Notice::SettingChanged, 85},
                              {Notice::SettingChanged, 98},
                              {Notice::SettingChanged, 15},
                              {Notice::SettingChanged, 123},
                              {Notice::PageImageChanged, 123}};
    EXPECT_EQ(bus.Take(), expected);

    Quelto::SelectionGeometry back{};
    ASSERT_TRUE(store.GetRecord(SettingId::SelectionGeometry, &back, sizeof(back)));
    // The store hands back the bytes it was given, padding and all.
    EXPECT_EQ(std::memcmp(&back, &record, sizeof(record)), 0); // NOLINT(bugprone-suspicious-memory-comparison)
    // A size that differs from the stored record's is refused, so a caller built with another
    // layout gets false instead of part of a record.
    EXPECT_FALSE(store.GetRecord(SettingId::SelectionGeometry, &back, sizeof(back) - 8));
}

TEST_F(SettingsStore, SendsNothingAfterTheBroadcasterIsTakenAwayNorFromAnotherThread)
{
    // The value set on the worker is stored but not broadcast. The join comes before any read, so
    // the two threads never touch the store at the same time.
    std::thread worker([this] { store.SetValue(SettingId::Contrast, 30); });
    worker.join();
    EXPECT_EQ(store.GetValue(SettingId::Contrast), 30);
    EXPECT_TRUE(bus.Take().empty());

    store.SetBroadcaster(nullptr);
    store.SetValue(SettingId::Contrast, 40);
    // With a broadcaster attached this change sends two notices, so an empty record shows that the
    // second one is held back as well.
    store.SetValue(SettingId::ViewerClosed, 1);
    EXPECT_TRUE(bus.Take().empty());
}

TEST_F(SettingsStore, AnswersRangesForSlidersAndNumberFieldsOnly)
{
    struct Case
    {
        SettingId id;
        bool ranged;
        int low;
        int high;
    };
    // Where ranged is false, low and high are not looked at. The angle is counted in thousandths
    // of a degree, so -45000 to 45000 is 45 degrees either way.
    const Case cases[] = {
        {SettingId::ViewerZoom, true, 100, 400},  {SettingId::StraightenAngle, true, -45000, 45000},
        {SettingId::Brightness, true, -100, 100}, {SettingId::EdgeEraseTop, true, 0, 2000},
        {SettingId::ReservationPin, false, 0, 0}, {SettingId::BaseFileName, false, 0, 0},
        {SettingId::SaveToFolder, false, 0, 0},   {SettingId::CustomWidth, false, 0, 0},
        {SettingId::CustomHeight, false, 0, 0},   {SettingId::FileNamePreview, false, 0, 0},
    };
    for (const Case& c : cases) {
        // None of the expected limits is -1, so the start value tells both cases apart: a ranged
        // setting must overwrite it, an unranged one must leave it.
        int low = -1, high = -1;
        EXPECT_EQ(store.GetRange(c.id, low, high), c.ranged) << static_cast<int>(c.id);
        if (c.ranged) {
            EXPECT_EQ(low, c.low);
            EXPECT_EQ(high, c.high);
        } else {
            EXPECT_EQ(low, -1) << "left alone";
        }
    }
    // SetValue pulls a value outside the range to the nearest limit instead of refusing it: 5000
    // is stored as 400.
    store.SetValue(SettingId::ViewerZoom, 5000);
    EXPECT_EQ(store.GetValue(SettingId::ViewerZoom), 400);
}

TEST_F(SettingsStore, AllowedValuesFollowTheSourceAndTheTokenChangesWithThem)
{
    store.SetValue(SettingId::Resolution, 600);
    const Quelto::ChoiceListToken automatic = store.GetValueList(SettingId::Resolution);
    EXPECT_NE(automatic, 0u);
    // No value means no restriction, which is different from an empty list. The 600 set above is
    // therefore kept until the source changes.
    EXPECT_FALSE(store.GetAllowedValues(SettingId::Resolution).has_value());

    bus.Take();
    // Changing the source alone does three things checked below: it limits the list, changes the
    // token that stands for it, and lowers the stored 600 to the feeder's maximum. The last is
    // broadcast as a change of setting 50, the resolution.
    store.SetValue(SettingId::Source, SampleHost::Source::Feeder);
    const auto allowed = store.GetAllowedValues(SettingId::Resolution);
    ASSERT_TRUE(allowed.has_value());
    EXPECT_EQ(allowed->back(), SampleHost::kMaxFeederResolution);
    EXPECT_NE(store.GetValueList(SettingId::Resolution), automatic);
    EXPECT_EQ(store.GetValue(SettingId::Resolution), SampleHost::kMaxFeederResolution) << "brought back into line";
    const Notices notices = bus.Take();
    EXPECT_NE(std::find(notices.begin(), notices.end(), CRecordingBroadcaster::Notice{Notice::SettingChanged, 50}),
              notices.end());

    // A slider, a text and a record offer no list to choose from, yet their token must not be zero
    // either.
    for (SettingId id : {SettingId::Brightness, SettingId::ReservationPin, SettingId::SelectionGeometry})
        EXPECT_NE(store.GetValueList(id), 0u);
}

TEST_F(SettingsStore, OptionsAreEnabledOnlyWithTheirSwitch)
{
    // The switch values are spelled out for each row because "on" is not always 1: brightness is
    // enabled while automatic exposure is 0, and the threshold only matters in black and white.
    struct Case
    {
        SettingId option;
        SettingId switchId;
        int on;
        int off;
    };
    const Case cases[] = {
        {SettingId::ReservationUsePin, SettingId::JobReservation, 1, 0},
        {SettingId::BlankPageSensitivity, SettingId::DeleteBlankPages, 1, 0},
        {SettingId::EdgeEraseTop, SettingId::EdgeErase, 1, 0},
        {SettingId::Brightness, SettingId::AutoExposure, 0, 1},
        {SettingId::Threshold, SettingId::ColorMode, SampleHost::ColorMode::BlackAndWhite,
         SampleHost::ColorMode::Color},
        {SettingId::SaveLocalCopy, SettingId::Destination, 1, 0},
        {SettingId::SeparateFilePerPage, SettingId::FileType, static_cast<int>(Quelto::FileType::Pdf),
         static_cast<int>(Quelto::FileType::Jpeg)},
    };
    for (const Case& c : cases) {
        // Off comes first and on second, so each row sees the option change state whatever the
        // switch's default is. The rows share one store, and each leaves its switch on.
        store.SetValue(c.switchId, c.off);
        EXPECT_FALSE(store.IsEnabled(c.option)) << static_cast<int>(c.option);
        store.SetValue(c.switchId, c.on);
        EXPECT_TRUE(store.IsEnabled(c.option)) << static_cast<int>(c.option);
    }
    EXPECT_FALSE(store.IsEnabled(SettingId::OcrLanguage)) << "no text-recognition type is offered";
    EXPECT_FALSE(store.IsSupported(static_cast<SettingId>(12345)));
}

TEST_F(SettingsStore, StartsFromTheDefaultsTheWindowsRelyOn)
{
    EXPECT_EQ(store.GetValue(SettingId::ShowViewerAfterScan), 1);
    std::wstring text;
    store.GetString(text, SettingId::ReservationPin);
    // The restart test for shortcuts expects this same default PIN after a reload and searches the
    // file for it, so a new default has to be changed there too.
    EXPECT_EQ(text, L"7395");
    EXPECT_EQ(store.GetValueText(text, SettingId::ItemType), L"Document");
    EXPECT_GT(store.GetValue(SettingId::ScanPixelsPerUnit), 0);
    const auto choices = store.GetChoices(SettingId::FileType);
    ASSERT_EQ(choices.size(), 5u) << "BMP, JPEG, PNG, TIFF, PDF and no text-recognition type";
    EXPECT_EQ(store.GetValue(SettingId::FileType), static_cast<int>(Quelto::FileType::Pdf));
}

TEST_F(SettingsStore, ComposesTheFileNameAfreshWithTheTypesExtension)
{
    // Date and time are switched off first, so the name is just base and extension and can be
    // compared whole, whatever the clock says.
    store.SetValue(SettingId::FileNameUseDate, 0);
    store.SetValue(SettingId::FileNameUseTime, 0);
    store.SetString(SettingId::BaseFileName, L"Letter");
    std::wstring name;
    store.GetString(name, SettingId::FileNamePreview);
    EXPECT_EQ(name, L"Letter.pdf");
    store.SetValue(SettingId::FileType, static_cast<int>(Quelto::FileType::Jpeg));
    // Asking the store to compose the name and reading the preview setting must follow the same
    // rules. Neither needs a refresh after the type changes.
    store.ComposeFileName(name);
    EXPECT_EQ(name, L"Letter.jpg");
    store.SetValue(SettingId::FileNameUseDate, 1);
    store.GetString(name, SettingId::FileNamePreview);
    // The date differs from day to day, so only the start and the length are compared. The sample
    // date is there for its ten characters: 7 + 10 + 4 makes 21.
    EXPECT_EQ(name.rfind(L"Letter_", 0), 0u);
    EXPECT_EQ(name.size(), std::wstring(L"Letter_2024-01-31.jpg").size());
}

TEST_F(SettingsStore, DerivesTheImageModeAtAScan)
{
    store.SetValue(SettingId::ColorMode, SampleHost::ColorMode::BlackAndWhite);
    // Changing the colour mode leaves the image mode as it was; PrepareScan is the step that
    // derives it. Code that reads the image mode before that call gets the earlier one.
    EXPECT_NE(store.GetValue(SettingId::ImageMode), Quelto::kThresholdImageMode);
    store.PrepareScan();
    EXPECT_EQ(store.GetValue(SettingId::ImageMode), Quelto::kThresholdImageMode);
}

TEST_F(SettingsStore, SelectionFiguresAndStraightenAngleReadAndWriteTheRecord)
{
    // At 200 ppi and one viewer pixel a scan pixel, 100 viewer pixels are half an inch.
    store.SetValue(SettingId::Resolution, 200);
    const Quelto::SelectionGeometry record = SampleHost::MakeSelection(100, 200, 400, 300, 2.5);
    store.SetRecord(SettingId::SelectionGeometry, &record, sizeof(record));
    // The figures are thousandths of an inch: 100 pixels / 200 ppi * 1000 = 500, and likewise 200,
    // 400 and 300 pixels give 1000, 2000 and 1500. The angle is in thousandths of a degree, so 2.5
    // reads as 2500.
    EXPECT_EQ(store.GetValue(SettingId::SelectionX), 500);
    EXPECT_EQ(store.GetValue(SettingId::SelectionY), 1000);
    EXPECT_EQ(store.GetValue(SettingId::SelectionWidth), 2000);
    EXPECT_EQ(store.GetValue(SettingId::SelectionHeight), 1500);
    EXPECT_EQ(store.GetValue(SettingId::StraightenAngle), 2500);

    bus.Take();
    // Written back the other way: 1000 thousandths at 200 ppi is x = 200 in the record. Here the
    // page image notice carries the figure's own id, 60, while the angle's notice below carries
    // the record's, 123.
    store.SetValue(SettingId::SelectionX, 1000);
    EXPECT_EQ(bus.Take(), (Notices{{Notice::SettingChanged, 60}, {Notice::PageImageChanged, 60}}));
    store.SetValue(SettingId::StraightenAngle, -1000);
    Quelto::SelectionGeometry back{};
    ASSERT_TRUE(store.GetRecord(SettingId::SelectionGeometry, &back, sizeof(back)));
    EXPECT_DOUBLE_EQ(back.x, 200.0);
    EXPECT_DOUBLE_EQ(back.angleDegrees, -1.0);
    // Writing one figure changes just its own field, so the width is still the one the record was
    // made with.
    EXPECT_DOUBLE_EQ(back.width, 400.0);
    EXPECT_EQ(bus.Take(), (Notices{{Notice::SettingChanged, 126}, {Notice::PageImageChanged, 123}}));
}

TEST_F(SettingsStore, CancelEditRestoresTheSettingsButNotTheWindowState)
{
    // The snapshot is taken here, so it has to come before the changes that CancelEdit is to undo.
    store.BeginEdit();
    store.SetValue(SettingId::Brightness, 55);
    store.SetString(SettingId::BaseFileName, L"Draft");
    store.SetValue(SettingId::ViewerZoom, 250);
    store.SetValue(SettingId::ScreenMode, 2);
    // Drops the notices of the edits themselves, so that the last check of the record sees only
    // what CancelEdit sends.
    bus.Take();
    store.CancelEdit();
    EXPECT_EQ(store.GetValue(SettingId::Brightness), 0);
    std::wstring name;
    store.GetString(name, SettingId::BaseFileName);
    EXPECT_EQ(name, L"Scan");
    EXPECT_EQ(store.GetValue(SettingId::ViewerZoom), 250);
    EXPECT_EQ(store.GetValue(SettingId::ScreenMode), 2);
    // Only settings that really go back are announced: brightness (205), then the base name (85).
    // Zoom and screen mode keep their values and so send nothing.
    EXPECT_EQ(bus.Take(), (Notices{{Notice::SettingChanged, 205}, {Notice::SettingChanged, 85}}));

    const auto snapshot = store.Snapshot(false);
    // Window state is kept out of the snapshot itself, which is why restoring one can't disturb
    // it. A new setting of this kind belongs in this list.
    for (SettingId windowState : {SettingId::ScreenMode, SettingId::ViewerClosed, SettingId::ViewerZoom,
                                  SettingId::NewShortcutBase, SettingId::DetailView, SettingId::SliderDragging,
                                  SettingId::MultipickRecovery, SettingId::ImagePageInitialized})
        EXPECT_EQ(snapshot.integers.count(windowState), 0u) << static_cast<int>(windowState);
    // The preview is composed on reading, so a stored copy could only go stale.
    EXPECT_EQ(snapshot.texts.count(SettingId::FileNamePreview), 0u);
}

} // namespace
