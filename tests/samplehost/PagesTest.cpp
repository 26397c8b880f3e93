// The host object with its virtual scanner and image store: scanning, the current image and the
// thumbnails, the page commands, and saving the pages.
#include "samplehost/imaging/SamplePages.h"
#include "samplehost/services/SampleHost.h"
#include "samplehost/services/SelectionShape.h"

#include "RecordingBroadcaster.h"
#include "ScratchFolder.h"

#include <OrvanScanUI/Results.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using OrvanTests::CRecordingBroadcaster;
using OrvanTests::CScratchFolder;
using Quelto::ImageProperty;
using Quelto::Notice;
using Quelto::SettingId;
using SampleHost::CSampleHost;
using SampleHost::HostConfig;

// A host that scans small pages quickly.
class Pages : public ::testing::Test
{
protected:
    // The default configuration serves the plain tests; Faults passes its own. The resolution is
    // set before any scan, and 75 ppi gives pages of 638 by 825 pixels, the sizes that the tests
    // below count on.
    explicit Pages(HostConfig config = {}) : host(std::move(config))
    {
        host.Settings().SetValue(SettingId::Resolution, 75);
        host.Settings().SetBroadcaster(&bus);
    }
    // Members are destroyed in reverse order, so bus goes before host. Detaching it here keeps the
    // settings from pointing at a dead broadcaster while the host is torn down.
    ~Pages() override { host.Settings().SetBroadcaster(nullptr); }

    HRESULT Scan() { return host.Scan(Quelto::ScanMode::NewScan); }

    CSampleHost host;
    CRecordingBroadcaster bus;
};

TEST_F(Pages, AScanFeedsTheDrawnPagesAtTheChosenResolutionAndMakesTheFirstCurrent)
{
    ASSERT_EQ(Scan(), S_OK);
    ASSERT_EQ(host.GetPageCount(), SampleHost::kSamplePageCount);
    EXPECT_EQ(host.GetCurrentPageIndex(), 0);
    // 8.5 x 75 is 637.5, rounded up to 638; the height of 825 is 11 inches x 75 exactly.
    EXPECT_EQ(host.GetPageWidth(0), 638) << "8.5 inches at 75 ppi";
    EXPECT_EQ(host.GetPageHeight(0), 825);
    EXPECT_TRUE(host.HasUnsavedScan());
    EXPECT_TRUE(host.CanAddPages());

    // Takes away the notices of the scan, so that the one looked for next comes from the change of
    // page.
    bus.Take();
    EXPECT_EQ(host.SetCurrentPageIndex(2), 0);
    EXPECT_TRUE(bus.Saw(Notice::PagePropertiesChanged));
    // Zero means success. Index 7 is past the last of the three pages and is refused with another
    // value.
    EXPECT_NE(host.SetCurrentPageIndex(7), 0);
}

TEST_F(Pages, TheCurrentImageFitsTheViewerAndFollowsTheZoomButNotWhileDragging)
{
    ASSERT_EQ(Scan(), S_OK);
    auto& images = host.Images();
    // The view is the area less the viewer's frame: 20 px at the sides and the bottom, 52 at the top (96 dpi).
    images.SetArea(ImageProperty::ViewerArea, {0, 0, 400, 372});
    Gdiplus::Bitmap* fitted = images.GetCurrentImage();
    ASSERT_NE(fitted, nullptr);
    // The view is 360 by 300. The page is taller than it is wide, so the height decides: 300 / 825
    // is about 0.364, which makes the picture about 232 wide, well inside the 360.
    EXPECT_EQ(fitted->GetHeight(), 300u);
    EXPECT_LE(fitted->GetWidth(), 360u);
    // The scale is in thousandths of the page's own size, here about 364. The tolerance of 2
    // leaves room for rounding.
    const int scale = images.GetProperty(ImageProperty::ViewerScale);
    EXPECT_NEAR(scale, 300 * 1000 / 825.0, 2);
    EXPECT_EQ(images.GetProperty(ImageProperty::ReferenceZoom), 100);

    // The order matters: the flag goes up before the zoom changes, so the new zoom is held back
    // until the flag drops. Zoom is a percentage of the fitted size, so 200 turns a height of 300
    // into 600.
    host.Settings().SetValue(SettingId::SliderDragging, 1);
    host.Settings().SetValue(SettingId::ViewerZoom, 200);
    EXPECT_EQ(images.GetCurrentImage()->GetHeight(), 300u) << "unchanged while a slider is dragged";
    host.Settings().SetValue(SettingId::SliderDragging, 0);
    EXPECT_EQ(images.GetCurrentImage()->GetHeight(), 600u);
    EXPECT_EQ(images.GetProperty(ImageProperty::ReferenceZoom), 200);
    EXPECT_NEAR(images.GetProperty(ImageProperty::ViewerScale), 2 * scale, 2);
}

TEST_F(Pages, ThumbnailsFitTheirSizeAndAreMadeOnce)
{
    ASSERT_EQ(Scan(), S_OK);
    auto& images = host.Images();
    // The thumbnail keeps the page's proportions inside the 80 by 80 box: the height fills it and
    // the width comes to about 62.
    images.SetArea(ImageProperty::ThumbnailSize, {0, 0, 80, 80});
    Gdiplus::Image* thumbnail = images.GetImage(host.GetPageImageKey(2));
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->GetHeight(), 80u);
    EXPECT_LT(thumbnail->GetWidth(), 80u);
    // The second request must return the very same object, not an equal one. The store keeps
    // ownership, so callers don't delete it. A key that belongs to no page gives null.
    EXPECT_EQ(images.GetImage(host.GetPageImageKey(2)), thumbnail);
    EXPECT_EQ(images.GetImage(12345), nullptr);
}

TEST_F(Pages, RotatingTurnsTheCurrentPageAndSaysThePictureChanged)
{
    ASSERT_EQ(Scan(), S_OK);
    bus.Take();
    // A quarter turn swaps the sides, so the width becomes the former height of 825, and the
    // rotation setting reads 1.
    host.Rotate(Quelto::RotateDirection::Right);
    EXPECT_EQ(host.GetPageWidth(0), 825);
    EXPECT_EQ(host.Settings().GetValue(SettingId::PageRotation), 1);
    const auto notices = bus.Take();
    EXPECT_NE(std::find(notices.begin(), notices.end(), CRecordingBroadcaster::Notice{Notice::PageImageChanged, 1}),
              notices.end());
    // The rotation setting shows the turns of whichever page is current: it reads 0 on the
    // unturned second page and 1 again on return to the first.
    host.SetCurrentPageIndex(1);
    EXPECT_EQ(host.Settings().GetValue(SettingId::PageRotation), 0) << "turns are kept a page";
    host.SetCurrentPageIndex(0);
    EXPECT_EQ(host.Settings().GetValue(SettingId::PageRotation), 1);
}

TEST_F(Pages, ThePlaceholderIsCurrentAndTheFirstScannedPageReplacesIt)
{
    ASSERT_EQ(Scan(), S_OK);
    host.AddPlaceholderPage();
    // Starts at a value that is no page index, so the 3 below has to come from the call.
    int placeholder = -1;
    ASSERT_TRUE(host.FindPlaceholderPage(placeholder));
    EXPECT_EQ(placeholder, 3);
    EXPECT_EQ(host.GetCurrentPageIndex(), 3);
    // The placeholder takes a place in the list, after pages 0 to 2, but is not counted among the
    // pages to transfer.
    EXPECT_EQ(host.GetTransferPageCount(), 3);

    // The flatbed yields one page a scan call. That page takes the placeholder's place at index 3,
    // so the count is 4 and not 5.
    host.Settings().SetValue(SettingId::Source, SampleHost::Source::Flatbed);
    ASSERT_EQ(host.Scan(Quelto::ScanMode::AddingPages), S_OK);
    EXPECT_FALSE(host.FindPlaceholderPage(placeholder));
    EXPECT_EQ(host.GetPageCount(), 4);
    EXPECT_EQ(host.GetCurrentPageIndex(), 3);
}

TEST_F(Pages, ClearPagesDropsOnlyTheFailedCallsPages)
{
    ASSERT_EQ(Scan(), S_OK);
    host.Settings().SetValue(SettingId::Source, SampleHost::Source::Flatbed);
    ASSERT_EQ(host.Scan(Quelto::ScanMode::AddingPages), S_OK);
    ASSERT_EQ(host.GetPageCount(), 4);
    // Only the page of the latest scan call goes; the three from the call before it stay.
    host.ClearPages();
    EXPECT_EQ(host.GetPageCount(), 3);
}

// A fault to simulate, with the scan's result and the number of pages the host still holds
// afterwards.
struct FaultCase
{
    SampleHost::Fault fault;
    HRESULT result;
    int pages;
};

// Pages is already a test fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class Faults : public Pages, public ::testing::WithParamInterface<FaultCase>
{
protected:
    Faults() : Pages(Config()) {}
    // Static because it runs before the base class is built. GetParam is static too and already
    // has its value by then.
    static HostConfig Config()
    {
        HostConfig config;
        config.fault = GetParam().fault;
        return config;
    }
};

TEST_P(Faults, TheScannerReportsItsFaultWithThePagesBeforeIt)
{
    EXPECT_EQ(Scan(), GetParam().result);
    EXPECT_EQ(host.GetPageCount(), GetParam().pages);
}

// The names are picked by the enum's numeric value, so they must stay in the order of Fault, and a
// new fault needs a name here or the index runs past the end.
std::string FaultName(const ::testing::TestParamInfo<FaultCase>& info)
{
    const char* const names[] = {"None", "NoPaper", "Jam", "Multipick", "Unreachable"};
    return names[static_cast<int>(info.param.fault)];
}

// An empty feeder and an unreachable device stop the scan before the first page; a jam and a
// multipick leave one page behind.
INSTANTIATE_TEST_SUITE_P(Each, Faults,
                         ::testing::Values(FaultCase{SampleHost::Fault::NoPaper, Quelto::HostError::FeederEmpty, 0},
                                           FaultCase{SampleHost::Fault::Jam, Quelto::HostError::FeederJammed, 1},
                                           FaultCase{SampleHost::Fault::Multipick, Quelto::HostError::MultipleFeed, 1},
                                           FaultCase{SampleHost::Fault::Unreachable, Quelto::HostError::DeviceOffline,
                                                     0}),
                         FaultName);

TEST(PagesRecovery, AMultipickRecoveryScansOnFromThePageThatFailedAsTheUserChose)
{
    // The stuck sheets are caught again under normal detection; either way of scanning on passes them.
    struct Case
    {
        // The value for the recovery setting, followed by the result of the second scan and the
        // pages held after it.
        int handling;
        HRESULT rescan;
        int pages;
    };
    for (const Case c : {Case{SampleHost::MultipickHandling::NormalDetection, Quelto::HostError::MultipleFeed, 1},
                         Case{SampleHost::MultipickHandling::NoDetection, S_OK, SampleHost::kSamplePageCount},
                         Case{SampleHost::MultipickHandling::SkipOnePage, S_OK, SampleHost::kSamplePageCount}}) {
        SCOPED_TRACE(c.handling);
        HostConfig config;
        config.fault = SampleHost::Fault::Multipick;
        // Each case gets a fresh host, so neither the pages nor the state of the fault carry over
        // from the case before.
        CSampleHost host(config);
        host.Settings().SetValue(SettingId::Resolution, 75);
        host.SetFirstPageNumber(1);
        ASSERT_EQ(host.Scan(Quelto::ScanMode::NewScan), Quelto::HostError::MultipleFeed);
        // What the recovery dialog reports: the one page before the stuck sheets.
        EXPECT_EQ(host.GetPageCount() + 1 - host.GetMultipickPageNumber(), 1);
        // Recovery mode, the chosen handling and the confirmation all come before the second scan.
        // That scan adds to the page already held: a pass ends with kSamplePageCount pages and not
        // one more, so the first page is not scanned twice.
        host.SetMultipickRecovery(true);
        host.Settings().SetValue(SettingId::MultipickRecovery, c.handling);
        ASSERT_TRUE(host.ConfirmRecovery(2));
        EXPECT_EQ(host.Scan(Quelto::ScanMode::AddingPages), c.rescan);
        host.SetMultipickRecovery(false);
        EXPECT_EQ(host.GetPageCount(), c.pages);
    }
}

TEST(PagesDuplex, AManualTwoSidedScanInterleavesTheBackSides)
{
    HostConfig config;
    config.manualDuplex = true;
    CSampleHost host(config);
    host.Settings().SetValue(SettingId::Resolution, 75);
    host.Settings().SetValue(SettingId::PageSides, 1);
    ASSERT_FALSE(host.IsDuplexAutomatic());
    ASSERT_EQ(host.Scan(Quelto::ScanMode::NewScan), S_OK);
    // Image keys are asked for by page number, counted from one, unlike the page indexes
    // elsewhere. Interleaving puts a back after each front, so front 2 moves from place 2 to place
    // 3.
    const int front = host.GetPageImageKey(2);
    // The flag is set around the pass over the backs, and FinishTwoSidedScan is called while it is
    // still up. The backs come in as added pages, so the total is twice the sample pages.
    host.SetSecondSidePass(true);
    ASSERT_EQ(host.Scan(Quelto::ScanMode::AddingPages), S_OK);
    host.FinishTwoSidedScan();
    host.SetSecondSidePass(false);
    ASSERT_EQ(host.GetPageCount(), 2 * SampleHost::kSamplePageCount);
    EXPECT_EQ(host.GetPageImageKey(3), front) << "front 2 follows back 1";
}

TEST_F(Pages, SavingSkipsDeletedPagesAndNumbersFilesWithoutOverwritingAny)
{
    ASSERT_EQ(Scan(), S_OK);
    // Marking leaves the page in the store but takes it out of what is transferred, so three pages
    // become two.
    host.MarkPageDeleted(1, true);
    EXPECT_EQ(host.GetTransferPageCount(), 2);
    CScratchFolder folder;
    // This file occupies number 1, so numbering has to start at 2 and leave it alone.
    ASSERT_TRUE(OrvanTests::WriteBytes(folder / L"Scan_0001.jpg", "an older file"));

    // True writes one file a page; false, further down, puts all pages into a single file.
    ASSERT_EQ(host.SaveCopy(true, Quelto::FileType::Jpeg, L"Scan", folder.Path().wstring()), Quelto::SaveResult::Saved);
    ASSERT_EQ(host.SavedFiles().size(), 2u);
    EXPECT_EQ(host.SavedFiles()[0], folder / L"Scan_0002.jpg");
    EXPECT_EQ(host.SavedFiles()[1], folder / L"Scan_0003.jpg");
    EXPECT_FALSE(host.HasUnsavedScan());

    ASSERT_EQ(host.SaveCopy(false, Quelto::FileType::Tiff, L"All", folder.Path().wstring()), Quelto::SaveResult::Saved);
    // GDI+ keeps the file open for as long as the image lives. The image is declared after the
    // folder, so it is released first.
    Gdiplus::Image tiff((folder / L"All.tif").c_str());
    GUID pages = Gdiplus::FrameDimensionPage;
    EXPECT_EQ(tiff.GetFrameCount(&pages), 2u);
    EXPECT_EQ(host.SaveCopy(false, Quelto::FileType::Txt, L"Text", folder.Path().wstring()),
              Quelto::HostError::OcrNotInstalled);
}

// Each page that leaves the store is booked by how it left; a page that was saved and then cleared was
// delivered, one cleared or dropped without a save was let go.
TEST_F(Pages, EveryScannedPageIsHeldOrBookedByHowItLeft)
{
    // Returns scanned, held, delivered, deleted and let go, in that order, and checks the balance
    // at each call. The first number is the sum of the other four.
    auto account = [this] {
        const SampleHost::PageAccount a = host.Images().Account();
        EXPECT_TRUE(a.Balanced());
        return std::vector<int>{a.scanned, a.held, a.delivered, a.deleted, a.letGo};
    };
    ASSERT_EQ(Scan(), S_OK);
    EXPECT_EQ(account(), (std::vector<int>{3, 3, 0, 0, 0}));

    host.Settings().SetValue(SettingId::Source, SampleHost::Source::Flatbed);
    ASSERT_EQ(host.Scan(Quelto::ScanMode::AddingPages), S_OK);
    host.ClearPages();
    EXPECT_EQ(account(), (std::vector<int>{4, 3, 0, 0, 1})) << "the dropped scan call's page";

    host.MarkPageDeleted(1, true);
    CScratchFolder folder;
    ASSERT_EQ(host.SaveCopy(false, Quelto::FileType::Tiff, L"All", folder.Path().wstring()), Quelto::SaveResult::Saved);
    // The added copy counts as scanned, which brings the total to 5, and sits at index 3, where
    // Remove deletes it. The page marked before is still held, as are the saved ones: 5 = 3 + 0 +
    // 1 + 1.
    host.AppendPage();
    host.Images().Remove(3);
    EXPECT_EQ(account(), (std::vector<int>{5, 3, 0, 1, 1})) << "the added copy was deleted";
    // This second copy comes after the save, so it has not been saved when the reset empties the
    // store. The four pages held then are booked as two delivered, one deleted and one let go: 6 =
    // 0 + 2 + 2 + 2.
    host.AppendPage();
    host.ResetScanJob();
    EXPECT_EQ(account(), (std::vector<int>{6, 0, 2, 2, 2}))
        << "two saved pages delivered, the marked one deleted, the unsaved copy let go";
}

TEST_F(Pages, SavingAppliesTheTurnsAndCropsTheSelection)
{
    ASSERT_EQ(Scan(), S_OK);
    // The area is the page's size plus the viewer's frame, 40 across and 72 down. The view then
    // shows the page at 1000 thousandths, so a selection of 200 by 100 in the view is also 200 by
    // 100 pixels in the saved file.
    host.Images().SetArea(ImageProperty::ViewerArea, {0, 0, 638 + 40, 825 + 72});
    ASSERT_NE(host.Images().GetCurrentImage(), nullptr);
    ASSERT_EQ(host.Images().GetProperty(ImageProperty::ViewerScale), 1000);
    const Quelto::SelectionGeometry selection = SampleHost::MakeSelection(50, 60, 200, 100, 0);
    host.Settings().SetRecord(SettingId::SelectionGeometry, &selection, sizeof(selection));
    // The selection was made on the first page and must not follow to this one: the second file
    // comes out turned but whole, 825 by 638.
    host.SetCurrentPageIndex(1);
    host.Rotate(Quelto::RotateDirection::Left);
    // Leaves two pages to save, one for the crop and one for the turn.
    host.MarkPageDeleted(2, true);

    CScratchFolder folder;
    ASSERT_EQ(host.SaveCopy(true, Quelto::FileType::Png, L"Page", folder.Path().wstring()), Quelto::SaveResult::Saved);
    ASSERT_EQ(host.SavedFiles().size(), 2u);
    Gdiplus::Bitmap cropped(host.SavedFiles()[0].c_str());
    EXPECT_EQ(cropped.GetWidth(), 200u);
    EXPECT_EQ(cropped.GetHeight(), 100u);
    Gdiplus::Bitmap turned(host.SavedFiles()[1].c_str());
    EXPECT_EQ(turned.GetWidth(), 825u);
    EXPECT_EQ(turned.GetHeight(), 638u);
}

TEST_F(Pages, SendingElsewhereReportsThatNothingIsInstalled)
{
    // The file destination needs no other program and succeeds; the other two each have an error
    // of their own.
    EXPECT_EQ(host.SendToDestination(Quelto::kDestinationFile), S_OK);
    EXPECT_EQ(host.SendToDestination(SampleHost::Destination::Email), Quelto::HostError::NoEmailApplication);
    EXPECT_EQ(host.SendToDestination(SampleHost::Destination::Application), Quelto::HostError::NoDefaultApplication);
}

TEST(Host, ServesItsStringsAndFindsSimulatedDevicesOnLoopback)
{
    // Braces, because parentheses around HostConfig() would declare a function instead of an
    // object.
    CSampleHost host{HostConfig{}};
    std::wstring text = L"unchanged";
    host.LoadString(text, 2045);
    // The pattern is served as it stands, with its placeholders unfilled.
    EXPECT_EQ(text, L"Custom (%.2f x %.2f %s)");
    for (UINT id : {2043u, 2044u, 2468u}) {
        text.clear();
        host.LoadString(text, id);
        EXPECT_FALSE(text.empty()) << id;
    }
    EXPECT_EQ(host.GetDeviceCount(), 1);
    EXPECT_EQ(host.OpenDevice(0), S_OK);
    EXPECT_FALSE(host.GetCurrentDeviceName().empty());
    // With one device the only valid index is 0; the next one gives no name rather than an empty
    // one.
    EXPECT_FALSE(host.GetDeviceName(1).has_value());

    Quelto::IDeviceDiscovery& discovery = *host.GetDeviceDiscovery();
    discovery.Initialize();
    discovery.Search(L"", Quelto::DiscoveryMode::AllDevices, L"");
    // At least two devices are needed because the next search takes the host name at index 1.
    ASSERT_GE(discovery.GetCount(), 2);
    for (int i = 0; i < discovery.GetCount(); ++i)
        EXPECT_EQ(discovery.GetIpAddress(i).rfind(L"127.", 0), 0u);
    // A search by address accepts a host name as well, and its result replaces the earlier list
    // rather than adding to it.
    discovery.Search(discovery.GetHostName(1), Quelto::DiscoveryMode::ByAddress, L"");
    EXPECT_EQ(discovery.GetCount(), 1);
    // This address lies in a range reserved for documentation, so no device answers to it, and the
    // empty result clears the device found before.
    discovery.Search(L"192.0.2.1", Quelto::DiscoveryMode::ByAddress, L"");
    EXPECT_EQ(discovery.GetCount(), 0);
}

} // namespace
