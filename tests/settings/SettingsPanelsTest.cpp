// The settings body, the adjustments strip, the detail panel with its tab base and the rollouts, in a plain
// frame over a real sample host, driven by real mouse and keyboard input where a user would act.
#include <windows.h>

#include "PanelFrame.h"
#include "SampleHostServices.h"
#include "UserInput.h"
#include "samplehost/services/SettingCatalog.h"
#include "settings/panels/AdjustmentsBody.h"
#include "settings/panels/PanelParts.h"
#include "settings/panels/SettingsBody.h"
#include "uikit/Painting.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using OrvanTests::ClickClient;
using OrvanTests::PressKey;
using OrvanTests::PumpAWhile;
using OrvanTests::PumpPreTranslatedUntil;
using Quelto::Notice;
using Quelto::SettingId;

constexpr POINT kFrameAt{20, 20};
// The client size in pixels. Nothing scales it, so it suits the panels only at the 96 dpi that
// SetUp sets.
constexpr SIZE kFrameSize{680, 560};
constexpr int kBlackAndWhite = SampleHost::ColorMode::BlackAndWhite;

// The point is in client coordinates, where left and top are 0, so right and bottom are the width
// and height: a 100 by 30 window gives {50, 15}. If GetClientRect fails, the zeroed rectangle
// gives {0, 0}.
POINT CentreOf(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    return {rect.right / 2, rect.bottom / 2};
}

// IsWindowVisible also needs every ancestor to be visible, so this tells whether a control is
// shown within a shown panel. A null handle counts as not shown; a test that expects a control to
// be hidden asserts its handle first where existence matters.
bool Shown(HWND window)
{
    return window != nullptr && IsWindowVisible(window) != FALSE;
}

// Each test gets its own host, frame and recorder. Tests change the store, let a panel pick the
// change up through ShowPanel, Sync or UpdateUpward, and then look at the windows, the store or
// the recorded notices.
class SettingsPanelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This comes before any window is made, so that sizes and positions given as plain pixels,
        // such as 8 or kFrameSize, mean the same in the windows built afterwards.
        SetScreenDpi(96);
        ASSERT_TRUE(frame.Open(kFrameAt, kFrameSize));
    }

    // Reads the host's store rather than the control, so an expectation on it proves that a change
    // has reached the settings.
    int Stored(SettingId id) { return services.Store().GetValue(id); }

    // A detail panel of the kind, filling the frame, with the plain rollouts on its Document page.
    std::unique_ptr<CDetailPanel> MakeDetailPanel(CDetailPanel::Kind kind)
    {
        // The kind, the size and the page maker are all in place before Create. The caller owns
        // the panel and has to let it go before the frame, which is its parent.
        auto panel = std::make_unique<CDetailPanel>(&frame);
        panel->kind = kind;
        panel->width = kFrameSize.cx;
        panel->height = kFrameSize.cy;
        // The makers are indexed by tab id. This one takes the place of the Document page only;
        // the other tabs keep the pages the panel makes for itself. The maker gets the panel as an
        // argument, so it needs no capture and can read the kind set above.
        panel->pageMakers[static_cast<std::size_t>(DetailTabId::Document)] = [](CDetailPanel& owner) {
            return std::make_unique<OrvanTests::CRolloutsPage>(owner, static_cast<int>(owner.kind));
        };
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so
        // compiles only in a function returning void.
        EXPECT_TRUE(panel->Create(frame.Handle()));
        panel->ShowPanel(true);
        return panel;
    }

    // Members are destroyed in reverse order, so the GDI+ session, declared first, outlives the
    // services, the frame and anything they still draw.
    CGdiplusSession gdiplus;
    OrvanTests::CSampleHostServices services;
    OrvanTests::CPanelFrame frame;
    // Building and showing panels can send notices too, so tests clear the list just before the
    // step they measure and count from there.
    OrvanTests::CNoticeRecorder recorder;
};

// A page that, as it goes, notes whether a tab header still shows its summary: a header repainted then
// (destroying a page moves the focus) would read a freed summary.
class CDepartingPage final : public CDetailTab
{
public:
    // Both references are kept until the destructor runs, so the panel must still answer Header
    // then, and the vector must live longer than the panel.
    CDepartingPage(CDetailPanel& panel, std::vector<DetailTabId>& stillShown)
        : CDetailTab(panel, static_cast<int>(panel.kind)), m_panel(panel), m_stillShown(stillShown)
    {}
    // Asks for the header of every tab id and skips the null ones, since a panel has no header for
    // a tab its kind lacks. The pages are compared by address, so only a header that still points
    // at this very page is noted.
    ~CDepartingPage() override
    {
        for (int tab = 0; tab < static_cast<int>(kDetailTabCount); ++tab)
            if (const CBroadcastInfoTab* header = m_panel.Header(static_cast<DetailTabId>(tab));
                header != nullptr && header->Page() == this)
                m_stillShown.push_back(static_cast<DetailTabId>(tab));
    }

private:
    CDetailPanel& m_panel;
    // Belongs to the test, not to the page, because it is read after the page is gone.
    std::vector<DetailTabId>& m_stillShown;
};

TEST_F(SettingsPanelsTest, NoTabHeaderShowsAPageThatIsBeingDestroyed)
{
    std::vector<DetailTabId> stillShown;
    {
        // The inner block ends the panel's life, and its pages' with it, before the vector is
        // checked. The vector is declared outside the block so that the page destructors can still
        // write to it.
        CDetailPanel panel(&frame);
        panel.width = kFrameSize.cx;
        panel.height = kFrameSize.cy;
        // Every tab gets the noting page, so the check covers whichever pages the panel builds and
        // not just the selected one.
        for (auto& maker : panel.pageMakers)
            maker = [&stillShown](CDetailPanel& owner) { return std::make_unique<CDepartingPage>(owner, stillShown); };
        ASSERT_TRUE(panel.Create(frame.Handle()));
        panel.ShowPanel(true);
        panel.SelectTab(panel.Header(DetailTabId::Destination));
        // The focus has to be inside a page for its destruction to move the focus, which is the
        // case that could make a header repaint.
        SetFocus(panel.Page(DetailTabId::Destination)->Handle());
        PumpAWhile();
    }
    // The count in the message tells how many pages found a header still pointing at them.
    EXPECT_TRUE(stillShown.empty()) << stillShown.size() << " pages were still shown by their headers";
}

TEST_F(SettingsPanelsTest, SettingsBodyStoresTheCustomPageSizeOnlyWhenItsDialogEndsWithOk)
{
    CSettingsBody body(&frame);
    ASSERT_TRUE(body.Create(frame.Handle()));
    body.ShowPanel(true);
    const int before = Stored(SettingId::InputPageSize);
    // If the store already held the custom size, a refused choice could not be told from a stored
    // one, so the test stops here.
    ASSERT_NE(before, Quelto::kCustomPageSize);

    // No dialog, or one cancelled: the choice is refused and nothing is stored.
    body.runCustomPageSize = nullptr;
    // With no function to run, the custom size is refused: OnNotify returns false for control
    // 1021.
    EXPECT_FALSE(body.OnNotify(1021, Quelto::kCustomPageSize));
    bool answer = false;
    int runs = 0;
    body.runCustomPageSize = [&](HWND) {
        ++runs;
        return answer;
    };
    EXPECT_FALSE(body.OnNotify(1021, Quelto::kCustomPageSize));
    EXPECT_EQ(Stored(SettingId::InputPageSize), before);

    answer = true;
    EXPECT_TRUE(body.OnNotify(1021, Quelto::kCustomPageSize));
    EXPECT_EQ(Stored(SettingId::InputPageSize), Quelto::kCustomPageSize);
    // Other sizes and other controls pass without the dialog.
    EXPECT_TRUE(body.OnNotify(1021, 1));
    // The same value from control 1009 is let through, which shows that the control id counts and
    // not the value alone.
    EXPECT_TRUE(body.OnNotify(1009, Quelto::kCustomPageSize));
    // One run for the cancelled choice and one for the accepted one. The choice made with no
    // function set, size 1 and control 1009 add nothing.
    EXPECT_EQ(runs, 2);
}

TEST_F(SettingsPanelsTest, SettingsBodyHidesTheDestinationRowsWhileAddingPagesAndStoresAClickedCheckBox)
{
    CSettingsBody body(&frame);
    ASSERT_TRUE(body.Create(frame.Handle()));
    // The body must fill the frame so that the check box clicked below lies on screen, where real
    // mouse input can reach it.
    SetWindowPos(body.Handle(), nullptr, 0, 0, kFrameSize.cx, kFrameSize.cy, SWP_NOZORDER);
    const HWND fileType = GetDlgItem(body.Handle(), 1077);
    const HWND sendTo = GetDlgItem(body.Handle(), 1118);
    ASSERT_NE(fileType, nullptr);
    ASSERT_NE(sendTo, nullptr);

    // The screen mode is stored first and takes effect when ShowPanel runs; the second half shows
    // the same body again without hiding it first, and the rows come back.
    services.Store().SetValue(SettingId::ScreenMode, static_cast<int>(Quelto::ScreenMode::AddingPages));
    body.ShowPanel(true);
    EXPECT_FALSE(Shown(fileType));
    EXPECT_FALSE(Shown(sendTo));
    EXPECT_FALSE(Shown(GetDlgItem(body.Handle(), 1025)));

    services.Store().SetValue(SettingId::ScreenMode, static_cast<int>(Quelto::ScreenMode::Home));
    body.ShowPanel(true);
    EXPECT_TRUE(Shown(fileType));
    EXPECT_TRUE(Shown(sendTo));

    // Ticking Auto Orient by mouse stores it.
    const HWND autoOrient = GetDlgItem(body.Handle(), 2128);
    // The starting value is left open, so the test waits for any change instead of a fixed result.
    const int orient = Stored(SettingId::AutoOrient);
    ClickClient(autoOrient, {8, CentreOf(autoOrient).y});
    // Mouse input arrives through the message queue, so the store changes only while messages are
    // pumped.
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return Stored(SettingId::AutoOrient) != orient; }));
}

TEST_F(SettingsPanelsTest, AdjustmentsStripShowsTheThresholdGroupForBlackAndWhiteAndRotatesBothWays)
{
    CAdjustmentsBody strip(&frame);
    ASSERT_TRUE(strip.Create(frame.Handle()));
    SetWindowPos(strip.Handle(), nullptr, 0, 0, kFrameSize.cx, kFrameSize.cy, SWP_NOZORDER);
    // Starts from the other view, so that the change to Settings made by ShowPanel can be seen.
    services.Store().SetValue(SettingId::DetailView, static_cast<int>(Quelto::DetailView::ManageImages));
    strip.ShowPanel(true);
    EXPECT_EQ(Stored(SettingId::DetailView), static_cast<int>(Quelto::DetailView::Settings));

    const HWND autoExposure = GetDlgItem(strip.Handle(), 1039);
    const HWND autoThreshold = GetDlgItem(strip.Handle(), 1034);
    const HWND threshold = GetDlgItem(strip.Handle(), 1838);
    // The image mode the host starts with is not assumed: the expected visibility is worked out
    // from the stored value, and only then is the threshold mode set.
    EXPECT_EQ(Shown(autoExposure), Stored(SettingId::ImageMode) != Quelto::kThresholdImageMode);
    services.Store().SetValue(SettingId::ImageMode, Quelto::kThresholdImageMode);
    // Storing a value is not relied on to change the strip; Sync brings the controls in line with
    // the store.
    strip.Sync();
    EXPECT_FALSE(Shown(autoExposure));
    EXPECT_FALSE(Shown(GetDlgItem(strip.Handle(), 1042)));
    EXPECT_TRUE(Shown(autoThreshold));
    EXPECT_TRUE(Shown(threshold));

    // After disabling, the next sync enables the rotate buttons again.
    strip.DisableControls();
    const HWND rotateLeft = GetDlgItem(strip.Handle(), CAdjustmentsBody::kRotateLeftCommand);
    EXPECT_FALSE(IsWindowEnabled(rotateLeft));
    strip.Sync();
    EXPECT_TRUE(IsWindowEnabled(rotateLeft));

    recorder.notices.clear();
    ClickClient(rotateLeft, CentreOf(rotateLeft));
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return recorder.Count(Notice::PageImageChanged) == 1; }));
    // Called directly and checked without pumping, so the second notice has to be sent before the
    // call returns. The click above gave 1, which makes the count 2.
    strip.OnRotateRight();
    EXPECT_EQ(recorder.Count(Notice::PageImageChanged), 2);
    EXPECT_EQ(recorder.notices.back().second, Quelto::NoticeArg::PageImageReplaced);
}

TEST_F(SettingsPanelsTest, DetailPanelsHaveTheirKindsTabsAndSelectByMouse)
{
    struct Case
    {
        CDetailPanel::Kind kind;
        bool scan;
        bool manageImages;
        DetailTabId first;
    };
    // Each pass makes and destroys its own panel, so the second kind starts with a fresh one in
    // the same frame.
    for (const Case& c : {Case{CDetailPanel::Kind::BeforeScan, true, false, DetailTabId::Scan},
                          Case{CDetailPanel::Kind::AfterScan, false, true, DetailTabId::Image}}) {
        auto panel = MakeDetailPanel(c.kind);
        EXPECT_EQ(panel->Header(DetailTabId::Scan) != nullptr, c.scan);
        EXPECT_EQ(panel->Header(DetailTabId::ManageImages) != nullptr, c.manageImages);
        EXPECT_EQ(panel->TabBottoms().size(), c.scan ? 4u : 3u);
        // Nothing has been selected yet, so this is the tab the panel picks for itself: Scan
        // before scanning, Image after.
        EXPECT_EQ(panel->CurrentHeader(), panel->Header(c.first));
        EXPECT_TRUE(Shown(panel->Page(c.first)->Handle()));
    }

    auto panel = MakeDetailPanel(CDetailPanel::Kind::AfterScan);
    CBroadcastInfoTab* manage = panel->Header(DetailTabId::ManageImages);
    recorder.notices.clear();
    ClickClient(manage->Handle(), CentreOf(manage->Handle()));
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return panel->CurrentHeader() == manage; }));
    EXPECT_EQ(Stored(SettingId::DetailView), static_cast<int>(Quelto::DetailView::ManageImages));
    EXPECT_EQ(recorder.Count(Notice::DetailTabSelected), 1);
    EXPECT_FALSE(Shown(panel->Page(DetailTabId::Image)->Handle()));

    // Selecting the current tab again tells nobody.
    ClickClient(manage->Handle(), CentreOf(manage->Handle()));
    // No event marks that nothing happened, so the test pumps for a while and then checks that the
    // count is still 1.
    PumpAWhile();
    EXPECT_EQ(recorder.Count(Notice::DetailTabSelected), 1);

    CBroadcastInfoTab* image = panel->Header(DetailTabId::Image);
    ClickClient(image->Handle(), CentreOf(image->Handle()));
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return panel->CurrentHeader() == image; }));
    EXPECT_EQ(Stored(SettingId::DetailView), static_cast<int>(Quelto::DetailView::Settings));

    // A photo has no Document tab: its header is disabled and the selection moves to Image.
    panel->SelectTab(panel->Header(DetailTabId::Document));
    services.Store().SetValue(SettingId::ItemType, 2);
    panel->UpdateUpward(0);
    EXPECT_FALSE(IsWindowEnabled(panel->Header(DetailTabId::Document)->Handle()));
    EXPECT_EQ(panel->CurrentHeader(), image);
}

TEST_F(SettingsPanelsTest, WhileAddingPagesTheDestinationTabGoesWithItsLineAndScanTakesItsPlace)
{
    auto panel = MakeDetailPanel(CDetailPanel::Kind::BeforeScan);
    CBroadcastInfoTab* destination = panel->Header(DetailTabId::Destination);
    // Starting on Destination makes the first pass below meet the hard case: the selected tab
    // itself disappears.
    panel->SelectTab(destination);
    // The Destination tab's separator, read off the screen just right of the column's left edge.
    const auto separatorDrawn = [&] {
        // Invalidating and then updating paints the panel at once, so the pixel read next is from
        // the present state and not from an earlier paint. Any colour other than the 240 grey
        // counts as a drawn line.
        InvalidateRect(panel->Handle(), nullptr, TRUE);
        UpdateWindow(panel->Handle());
        const HDC dc = GetDC(panel->Handle());
        const COLORREF pixel = GetPixel(dc, Scaled(30), panel->TabBottoms().back());
        ReleaseDC(panel->Handle(), dc);
        return pixel != RGB(240, 240, 240);
    };
    EXPECT_TRUE(separatorDrawn());

    // Adding pages comes first, then Home. On the way back the tab and its line return, but the
    // selection stays on Scan, so Destination is not selected again. The mode is changed while the
    // panel is hidden and picked up when it is shown.
    for (const bool adding : {true, false}) {
        panel->ShowPanel(false);
        services.Store().SetValue(SettingId::ScreenMode, static_cast<int>(adding ? Quelto::ScreenMode::AddingPages
                                                                                 : Quelto::ScreenMode::Home));
        panel->ShowPanel(true);
        EXPECT_EQ(Shown(destination->Handle()), !adding);
        EXPECT_EQ(separatorDrawn(), !adding);
        EXPECT_EQ(panel->CurrentHeader(), panel->Header(DetailTabId::Scan)) << "adding " << adding;
        EXPECT_TRUE(Shown(panel->Page(DetailTabId::Scan)->Handle()));
        EXPECT_FALSE(Shown(panel->Page(DetailTabId::Destination)->Handle()));
    }
}

class RolloutTest : public SettingsPanelsTest
{
protected:
    void SetUp() override
    {
        // The base opens the frame, which the panel needs as its parent, so it has to run first.
        SettingsPanelsTest::SetUp();
        panel = MakeDetailPanel(CDetailPanel::Kind::BeforeScan);
        // The rollout headers sit on the Document page, so that page must be the selected one
        // before they can be clicked.
        panel->SelectTab(panel->Header(DetailTabId::Document));
        page = dynamic_cast<OrvanTests::CRolloutsPage*>(panel->Page(DetailTabId::Document));
        ASSERT_NE(page, nullptr);
        // Guards the fixed indexes used below, which follow the order of the default makers in
        // CRolloutsPage: 3 is Exposure, 8 the file name, 9 edge erase, 10 orientation. Reordering
        // the makers changes what these tests look at.
        ASSERT_EQ(page->headers.size(), 12u);
    }

    // The Exposure rollout: its header, its body.
    CLumoraFeatureDlg& ExposureHeader() { return *page->headers[3]; }
    // The cast to a reference throws std::bad_cast if the rollout is of another type, so no test
    // goes on with a wrong object.
    CFeatureDlg& Exposure() { return dynamic_cast<CFeatureDlg&>(*ExposureHeader().Rollout()); }

    void OpenByMouse()
    {
        const HWND header = ExposureHeader().Handle();
        ClickClient(header, CentreOf(header));
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return Exposure().IsOpen(); }));
    }

    // Toggles the box rather than setting it, so callers store 0 first to end with 1. The rollout
    // must be open, since the click needs a visible box.
    void TickAutoExposure()
    {
        const HWND box = GetDlgItem(Exposure().Handle(), 1039);
        const int before = Stored(SettingId::AutoExposure);
        ClickClient(box, {8, CentreOf(box).y});
        ASSERT_TRUE(PumpPreTranslatedUntil([&] { return Stored(SettingId::AutoExposure) != before; }));
    }

    // Where the notices came, by code and argument.
    std::ptrdiff_t PlaceOf(Notice code, int argument)
    {
        // Gives the index of the first match, or -1 if there is none. With a list cleared
        // beforehand, 0 means that the notice was the very first to come.
        const auto& list = recorder.notices;
        const auto it = std::find(list.begin(), list.end(), std::make_pair(code, argument));
        return it == list.end() ? -1 : it - list.begin();
    }

    // Declared in the derived fixture, so it is destroyed before the base's frame and services,
    // which it uses.
    std::unique_ptr<CDetailPanel> panel;
    // Borrowed from the panel, which owns the page.
    OrvanTests::CRolloutsPage* page = nullptr;
};

TEST_F(RolloutTest, OpensOverItsPageByMouseAndEscapeUndoesItsChanges)
{
    services.Store().SetValue(SettingId::AutoExposure, 0);
    // Brings the page and its rollouts in line with the stored 0 before the closed text is
    // remembered for the comparison at the end.
    page->Sync();
    const std::wstring closedText = Exposure().HeaderText();
    recorder.notices.clear();
    OpenByMouse();
    EXPECT_TRUE(Shown(Exposure().Handle()));
    EXPECT_FALSE(Shown(page->Handle()));
    EXPECT_EQ(PlaceOf(Notice::RolloutOpened, 1121), 0);
    EXPECT_TRUE(panel->IsRolloutOpen());

    // The body lies where the page was, in the page's parent.
    const RECT body = ChildRectIn(Exposure().Handle(), panel->Handle());
    const RECT where = ChildRectIn(page->Handle(), panel->Handle());
    EXPECT_EQ(body.left, where.left);
    EXPECT_EQ(body.top, where.top);

    TickAutoExposure();
    // The tick reaches the store at once, while the rollout is still open. Escape therefore has to
    // put the old value back: 0, then 1, then 0 again.
    EXPECT_EQ(Stored(SettingId::AutoExposure), 1);
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return !Exposure().IsOpen(); }));
    EXPECT_EQ(Stored(SettingId::AutoExposure), 0);
    EXPECT_TRUE(Shown(page->Handle()));
    EXPECT_FALSE(panel->IsRolloutOpen());
    EXPECT_EQ(Exposure().HeaderText(), closedText);
    // Cancel says so while still open, then closes.
    EXPECT_LT(PlaceOf(Notice::SettingChanged, Quelto::NoticeArg::RolloutCancelled),
              PlaceOf(Notice::RolloutClosed, 1121));
}

TEST_F(RolloutTest, EnterKeepsTheChangesWithANewHeaderTextAndTabLine)
{
    services.Store().SetValue(SettingId::AutoExposure, 0);
    page->Sync();
    OpenByMouse();
    TickAutoExposure();
    // Cleared after the tick, so the order checked below concerns only the notices that closing
    // sends.
    recorder.notices.clear();
    PressKey(VK_RETURN);
    ASSERT_TRUE(PumpPreTranslatedUntil([&] { return !Exposure().IsOpen(); }));
    EXPECT_EQ(Stored(SettingId::AutoExposure), 1);
    EXPECT_EQ(Exposure().HeaderText(), L"Auto Exposure");
    // The tab line ends with a line break and the header text does not: the page joins the lines
    // of its rollouts into one summary.
    EXPECT_EQ(Exposure().TabLine(), L"Auto Exposure\n");
    EXPECT_NE(page->Summary().find(L"Auto Exposure"), std::wstring::npos);
    // OK closes first, then tells that settings changed.
    EXPECT_LT(PlaceOf(Notice::RolloutClosed, 1121),
              PlaceOf(Notice::SettingChanged, Quelto::NoticeArg::RolloutAccepted));

    // Closing a closed rollout does nothing.
    recorder.notices.clear();
    // The rollout is already closed by Enter, so this second close must send no notice at all.
    Exposure().Collapse();
    EXPECT_TRUE(recorder.notices.empty());
}

TEST_F(RolloutTest, WhileOpenATabClickIsToldToTheRolloutAndSelectsNothing)
{
    OpenByMouse();
    CBroadcastInfoTab* image = panel->Header(DetailTabId::Image);
    recorder.notices.clear();
    ClickClient(image->Handle(), CentreOf(image->Handle()));
    // At least one, as the number of notices a single click brings is not what matters here.
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return recorder.Count(Notice::ClickOutsideRollout) >= 1; }));
    EXPECT_EQ(panel->CurrentHeader(), panel->Header(DetailTabId::Document));
    EXPECT_TRUE(Exposure().IsOpen());
    // The flash took the focus to OK.
    EXPECT_EQ(GetFocus(), GetDlgItem(Exposure().Handle(), IDOK));
    PressKey(VK_RETURN);
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return !Exposure().IsOpen(); }));
}

TEST_F(RolloutTest, AMovedPageTakesTheOpenRolloutAlongInItsParentsCoordinates)
{
    OpenByMouse();
    // Code 11 from the host: the body goes where the page now is, as opening places it.
    SetWindowPos(page->Handle(), nullptr, 200, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CMessenger::BroadcastToAll(Notice::ReanchorRollout);
    const RECT body = ChildRectIn(Exposure().Handle(), panel->Handle());
    // The frame stands away from the screen's corner, so a mix-up of screen and parent coordinates
    // would show up as an offset from 200 and 30.
    EXPECT_EQ(body.left, 200);
    EXPECT_EQ(body.top, 30);
    // Nothing stays locked: Enter still closes it and the panel takes clicks again.
    PressKey(VK_RETURN);
    EXPECT_TRUE(PumpPreTranslatedUntil([&] { return !Exposure().IsOpen(); }));
    EXPECT_FALSE(panel->IsRolloutOpen());
}

TEST_F(RolloutTest, PlainRolloutsSummariseAsTheirRulesSay)
{
    // The index of a rollout, the settings to store in order, and the header text and tab line
    // expected from them.
    struct Case
    {
        std::size_t rollout;
        std::vector<std::pair<SettingId, int>> values;
        std::wstring header;
        std::wstring tabLine;
    };
    // The rows share one store and run in order, so a value stays until a later row changes it.
    // The Custom Exposure row sets only two values and relies on the row before it for Brightness
    // and Midtone at 0; Contrast 5 alone then makes the difference.
    const std::vector<Case> cases = {
        {0,
         {{SettingId::PageSides, 1}, {SettingId::MergeSides, 1}, {SettingId::MergeMode, 7}},
         L"Front on top",
         L"Merge Front on top\n"},
        {0, {{SettingId::MergeSides, 0}}, L"Disabled", L""},
        {1, {{SettingId::MisfeedDetection, 0}}, L"Disabled", L""},
        {2,
         {{SettingId::ColorMode, kBlackAndWhite}, {SettingId::AutoThreshold, 1}, {SettingId::EnhanceContent, 1}},
         L"Auto Threshold, Enhance Content",
         L"Auto Threshold\nEnhance Content\n"},
        {3,
         {{SettingId::AutoExposure, 0}, {SettingId::Brightness, 0}, {SettingId::Contrast, 0}, {SettingId::Midtone, 0}},
         L"Default Exposure",
         L"Default Exposure\n"},
        {3, {{SettingId::AutoExposure, 0}, {SettingId::Contrast, 5}}, L"Custom Exposure", L"Custom Exposure\n"},
        {4, {{SettingId::DeleteBlankPages, 1}}, L"Enabled", L"Blank page remove\n\n"},
        {4, {{SettingId::DeleteBlankPages, 0}}, L"Disabled", L""},
        {6, {{SettingId::RemoveNoise, 1}}, L"Remove noise", L"Remove noise\n"},
        {6, {{SettingId::RemoveNoise, 0}}, L"Disabled", L""},
        {7, {{SettingId::FileType, static_cast<int>(Quelto::FileType::Pdf)}}, L"PDF", L"PDF\n"},
        {11,
         {{SettingId::ColorDetectedOutputMode, SampleHost::ColorMode::Color},
          {SettingId::NoColorOutputMode, SampleHost::ColorMode::BlackAndWhite}},
         L"Color  -  Black/White",
         L"Color  -  Black/White"},
    };
    for (const Case& c : cases) {
        for (const auto& [id, value] : c.values)
            services.Store().SetValue(id, value);
        CLumoraFeatureDlg& header = *page->headers[c.rollout];
        // The rollout is synced from the store and then updated before its texts are read; the
        // other tests of closed rollouts follow the same order.
        header.SyncRollout();
        auto& rollout = dynamic_cast<CFeatureDlg&>(*header.Rollout());
        dynamic_cast<CSync&>(rollout).UpdateUpward(0);
        // The rollout index is added to the message, because many rows pass through the same two
        // expectations.
        EXPECT_EQ(rollout.HeaderText(), c.header) << c.rollout;
        EXPECT_EQ(rollout.TabLine(), c.tabLine) << c.rollout;
    }
}

TEST_F(RolloutTest, TheFileNameHeaderShowsTheExampleOfTheCurrentPartsAndTheExampleCannotBeTyped)
{
    CLumoraFeatureDlg& header = *page->headers[8];
    auto& rollout = dynamic_cast<CFeatureDlg&>(*header.Rollout());
    // Both values are tried, so a header that kept its first text would fail on the second pass.
    for (const int useDate : {0, 1}) {
        services.Store().SetValue(SettingId::FileNameUseDate, useDate);
        header.SyncRollout();
        dynamic_cast<CSync&>(rollout).UpdateUpward(0);
        std::wstring composed;
        // The expected name comes from the store itself, so the test needs no fixed date or
        // counter.
        services.Store().ComposeFileName(composed);
        EXPECT_EQ(rollout.HeaderText(), composed);
        EXPECT_TRUE(rollout.TabLine().empty());
    }
    const HWND example = GetDlgItem(rollout.Handle(), 1867);
    EXPECT_TRUE(GetWindowLongW(example, GWL_STYLE) & ES_READONLY);
}

TEST_F(RolloutTest, ErasedEdgesConvertTheirShownWidthsWithTheUnitAndFollowTopWhenAllAreTheSame)
{
    CLumoraFeatureDlg& header = *page->headers[9];
    auto& rollout = dynamic_cast<CFeatureDlg&>(*header.Rollout());
    auto& units = dynamic_cast<CNotifyHandler&>(rollout);
    const HWND top = GetDlgItem(rollout.Handle(), 1093);
    const HWND left = GetDlgItem(rollout.Handle(), 1100);
    // Returns what the edit shows, at most 63 characters. The zeroed buffer makes an empty edit
    // give an empty string.
    const auto shown = [](HWND edit) {
        wchar_t text[64] = {};
        GetWindowTextW(edit, text, 64);
        return std::wstring(text);
    };
    services.Store().SetValue(SettingId::EdgeEraseUnits, static_cast<int>(Quelto::MeasureUnit::Inches));
    services.Store().SetValue(SettingId::SameEdges, 0);
    header.SyncRollout();
    // Written straight into the edits, so the conversion is seen to work on the shown text: 1.00
    // inch becomes 2.54, and an empty field counts as zero and becomes 0.00.
    SetWindowTextW(top, L"1.00");
    SetWindowTextW(left, L"");

    EXPECT_TRUE(units.OnNotify(1848, static_cast<int>(Quelto::MeasureUnit::Centimetres)));
    EXPECT_EQ(shown(top), L"2.54");
    EXPECT_EQ(shown(left), L"0.00");
    EXPECT_EQ(services.Store().GetValue(SettingId::EdgeEraseUnits), static_cast<int>(Quelto::MeasureUnit::Centimetres));
    // The unit already set changes nothing; back to inches turns 2.54 into 1.00.
    EXPECT_TRUE(units.OnNotify(1848, static_cast<int>(Quelto::MeasureUnit::Centimetres)));
    // Converting a second time would give 2.54 x 2.54, shown as 6.45, so an unchanged 2.54 proves
    // that the repeated unit was ignored.
    EXPECT_EQ(shown(top), L"2.54");
    EXPECT_TRUE(units.OnNotify(1848, static_cast<int>(Quelto::MeasureUnit::Inches)));
    EXPECT_EQ(shown(top), L"1.00");

    // All edges the same: only Top shows, and every update copies it to the others.
    services.Store().SetValue(SettingId::EdgeEraseTop, 300);
    services.Store().SetValue(SettingId::SameEdges, 1);
    header.SyncRollout();
    dynamic_cast<CSync&>(rollout).UpdateUpward(0);
    // The style bit is read instead of calling Shown, because this rollout has not been opened and
    // a control in a hidden parent never counts as visible to IsWindowVisible.
    EXPECT_FALSE(GetWindowLongW(left, GWL_STYLE) & WS_VISIBLE);
    EXPECT_TRUE(GetWindowLongW(top, GWL_STYLE) & WS_VISIBLE);
    // Compares with what Top holds now rather than with 300, so only the copying is tested.
    for (SettingId edge : {SettingId::EdgeEraseLeft, SettingId::EdgeEraseRight, SettingId::EdgeEraseBottom})
        EXPECT_EQ(services.Store().GetValue(edge), services.Store().GetValue(SettingId::EdgeEraseTop));
}

TEST_F(RolloutTest, PageOrientationNamesTheEdgeByTheSourceAndMovesTheFlatbedBoxUpForTheFlatbed)
{
    CLumoraFeatureDlg& header = *page->headers[10];
    auto& rollout = dynamic_cast<CFeatureDlg&>(*header.Rollout());
    const auto refresh = [&] {
        header.SyncRollout();
        dynamic_cast<CSync&>(rollout).UpdateUpward(0);
    };
    services.Store().SetValue(SettingId::AutoOrient, 1);
    services.Store().SetValue(SettingId::Source, SampleHost::Source::Feeder);
    services.Store().SetValue(SettingId::FeederPlacement, 1);
    refresh();
    // The edge texts below depend on Auto Orient being available for this source, so the test
    // stops if the store says otherwise.
    ASSERT_TRUE(services.Store().IsEnabled(SettingId::AutoOrient));
    // The header puts the setting and the edge on one line, while the tab line gives each its own
    // line and adds the word First.
    EXPECT_EQ(rollout.HeaderText(), L"Auto Orient - Left Edge");
    EXPECT_EQ(rollout.TabLine(), L"Auto Orient\nLeft Edge First\n");
    const HWND feeder = GetDlgItem(rollout.Handle(), 1075);
    const HWND flatbed = GetDlgItem(rollout.Handle(), 1024);
    EXPECT_TRUE(GetWindowLongW(feeder, GWL_STYLE) & WS_VISIBLE);
    EXPECT_FALSE(GetWindowLongW(flatbed, GWL_STYLE) & WS_VISIBLE);

    // On the flatbed its box takes the feeder's row; placement 1 names no edge.
    services.Store().SetValue(SettingId::Source, SampleHost::Source::Flatbed);
    services.Store().SetValue(SettingId::FlatbedPlacement, 1);
    refresh();
    EXPECT_FALSE(GetWindowLongW(feeder, GWL_STYLE) & WS_VISIBLE);
    EXPECT_TRUE(GetWindowLongW(flatbed, GWL_STYLE) & WS_VISIBLE);
    // The expected top comes from the layout function and not from a pixel count, so a change to
    // the row height does not break the test.
    EXPECT_EQ(ChildRectIn(flatbed, rollout.Handle()).top, GetControlLayout(LayoutKind::RolloutBody, 0, 3, 0).y);
    EXPECT_EQ(rollout.HeaderText(), L"Auto Orient");
}

} // namespace
