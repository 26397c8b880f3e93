// The viewer over the sample host's scanned pages under real mouse input: a new selection drawn, a selection
// moved, resized, straightened and undone, zoom and its scroll bars, the colour pick, and a drag that loses
// the mouse.
#include "HostFrame.h"

#include "mainwindow/viewer/PickedImage.h"
#include "mainwindow/viewer/ViewerArea.h"

#include <OrvanScanUI/Images.h>
#include <OrvanScanUI/Settings.h>

namespace {

using namespace MainWindowTests;
using OrvanTests::PumpUntil;
using Quelto::ImageProperty;
using Quelto::Notice;
using Quelto::SettingId;
using Selection::MakeRect;
using Selection::SelectionGeometry;

constexpr RECT kViewerRect{0, 0, 620, 660};

class ViewerTest : public HostFrame
{
protected:
    void SetUp() override
    {
        ScanPages();
        // The view of a 620 by 660 viewer: less 20 on either side, 52 above and 20 below.
        host.Images().SetArea(ImageProperty::ViewerArea, {0, 0, 580, 588});
        MakeFrame();
        ASSERT_TRUE(viewer.Create(frame, kViewerRect));
        viewer.LoadSelection();
        InvalidateRect(viewer, nullptr, FALSE);
        ASSERT_TRUE(PumpUntil([&] { return viewer.ImageRect().right > 0; }));
    }

    POINT AtImage(int x, int y) const { return {viewer.ImageRect().left + x, viewer.ImageRect().top + y}; }

    SelectionGeometry Stored() const
    {
        SelectionGeometry stored;
        EXPECT_TRUE(g_settings->GetRecord(SettingId::SelectionGeometry, &stored, sizeof stored));
        return stored;
    }

    void Store(const SelectionGeometry& selection)
    {
        g_settings->SetRecord(SettingId::SelectionGeometry, &selection, sizeof selection);
        viewer.LoadSelection();
        Settle();
    }

    CNoticeLog log;
    CViewerArea viewer;
};

TEST_F(ViewerTest, ANewSelectionIsDrawnFromThePressAndStoredNormalised)
{
    CMessenger::BroadcastToAll(Notice::PageActionFinished, Quelto::NoticeArg::AllPagesDeselected);
    EXPECT_EQ(viewer.NewSelectionMode(), CViewerArea::NewSelection::Armed);
    EXPECT_EQ(GetCapture(), viewer.Handle());

    // Drawn up and to the left.
    DragInWindow(viewer, AtImage(250, 200), AtImage(50, 60));
    const SelectionGeometry stored = Stored();
    EXPECT_NEAR(stored.bounds.x, 50.0f, 1.0f);
    EXPECT_NEAR(stored.bounds.y, 60.0f, 1.0f);
    EXPECT_NEAR(stored.bounds.width, 200.0f, 1.0f);
    EXPECT_NEAR(stored.bounds.height, 140.0f, 1.0f);
    EXPECT_EQ(viewer.NewSelectionMode(), CViewerArea::NewSelection::None);
    EXPECT_EQ(g_images->GetProperty(ImageProperty::UndoableSelectionChanges), 0);
    EXPECT_FALSE(viewer.IsUndoShown());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ViewerTest, ArmedClickOutsideTheImageDeletesTheSelectionThroughTheHost)
{
    Store(MakeRect(40, 40, 200, 150));
    CMessenger::BroadcastToAll(Notice::PageActionFinished, Quelto::NoticeArg::AllPagesDeselected);
    log.entries.clear();
    ClickInWindow(viewer, {5, 300});
    EXPECT_TRUE(log.Saw(Notice::Resync, 0));
    EXPECT_TRUE(log.Saw(Notice::PageListChanged, 0));
    EXPECT_TRUE(log.Saw(Notice::PageImageChanged, 0));
    EXPECT_EQ(viewer.NewSelectionMode(), CViewerArea::NewSelection::None);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ViewerTest, MovingStoresTheSelectionWritesTheLiveRectangleAndUndoBringsItBack)
{
    Store(MakeRect(40, 40, 200, 150));
    const int undoableBefore = g_images->GetProperty(ImageProperty::UndoableSelectionChanges);

    // A click on the selection stores nothing.
    ClickInWindow(viewer, AtImage(100, 100));
    EXPECT_EQ(g_images->GetProperty(ImageProperty::UndoableSelectionChanges), undoableBefore);

    log.entries.clear();
    DragInWindow(viewer, AtImage(100, 100), AtImage(160, 130));
    EXPECT_GT(log.Count(Notice::SelectionFiguresChanged), 0);
    Quelto::PixelRect live;
    g_settings->GetRectValue(live, SettingId::LiveSelectionRect);
    EXPECT_EQ(live, (Quelto::PixelRect{100, 70, 200, 150}));
    EXPECT_EQ(Stored().bounds, (Selection::FloatRect{100, 70, 200, 150}));
    EXPECT_EQ(GetCapture(), nullptr);
    ASSERT_GT(g_images->GetProperty(ImageProperty::UndoableSelectionChanges), 0);
    EXPECT_TRUE(viewer.IsUndoShown());

    // The undo button, by mouse.
    RECT undo{};
    GetWindowRect(GetDlgItem(viewer, CViewerArea::kUndoCommand), &undo);
    OrvanTests::MovePointerTo({(undo.left + undo.right) / 2, (undo.top + undo.bottom) / 2});
    Settle();
    MouseButton(MOUSEEVENTF_LEFTDOWN);
    MouseButton(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(PumpUntil([&] { return Stored().bounds.x == 40.0f; }));
    EXPECT_EQ(viewer.Selection().bounds, (Selection::FloatRect{40, 40, 200, 150}));
    EXPECT_TRUE(log.Saw(Notice::PageImageChanged, Quelto::NoticeArg::PageImageReplaced));
}

TEST_F(ViewerTest, AHandleResizesAndTheStraighteningPreviewShowsTheTurnedSelection)
{
    Store(MakeRect(40, 40, 200, 150));
    // The bottom-right handle's square lies inside the corner.
    DragInWindow(viewer, AtImage(236, 186), AtImage(296, 236));
    SelectionGeometry stored = Stored();
    EXPECT_NEAR(stored.bounds.width, 260.0f, 1.0f);
    EXPECT_NEAR(stored.bounds.height, 200.0f, 1.0f);
    EXPECT_EQ(stored.bounds.x, 40.0f);

    // Straightening: the host turns the stored selection to the angle, and the preview paints it at once.
    g_settings->SetValue(SettingId::StraightenAngle, 10000);
    CMessenger::BroadcastToAll(Notice::PaintViewerNow, 0);
    const SelectionGeometry turned = Stored();
    EXPECT_NEAR(turned.angleDegrees, 10.0, 1e-6);
    EXPECT_NEAR(viewer.Selection().angleDegrees, 10.0, 1e-6);
    EXPECT_EQ(viewer.Tracker().GetSelection().corners[2], turned.corners[2]);
}

TEST_F(ViewerTest, ZoomShowsScrollBarsWhoseHorizontalPageIsTheViewWidth)
{
    EXPECT_FALSE(IsWindowVisible(viewer.HorizontalBar()));
    g_settings->SetValue(SettingId::ViewerZoom, 200);
    viewer.UpdateUpward(static_cast<int>(SettingId::ViewerZoom));
    ASSERT_TRUE(IsWindowVisible(viewer.HorizontalBar()));
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(viewer.HorizontalBar(), SB_CTL, &info);
    EXPECT_EQ(static_cast<int>(info.nPage), 580);

    // Scrolled by the bar's arrow, by mouse.
    RECT bar{};
    GetWindowRect(viewer.HorizontalBar(), &bar);
    const int before = viewer.ScrollPosition().x;
    OrvanTests::MovePointerTo({bar.right - 5, (bar.top + bar.bottom) / 2});
    Settle();
    MouseButton(MOUSEEVENTF_LEFTDOWN);
    MouseButton(MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(PumpUntil([&] { return viewer.ScrollPosition().x == before + 1; }));

    g_settings->SetValue(SettingId::ViewerZoom, 100);
    viewer.UpdateUpward(static_cast<int>(SettingId::ViewerZoom));
    EXPECT_FALSE(IsWindowVisible(viewer.HorizontalBar()));
    EXPECT_EQ(viewer.ScrollPosition().x, 0);
}

TEST_F(ViewerTest, AColourPickSendsTheMedianUnderThePointerThenCommits)
{
    Gdiplus::Bitmap* page = g_images->GetCurrentImage();
    ASSERT_NE(page, nullptr);
    const std::optional<CPickedImage> copy = CPickedImage::Copy(*page);
    ASSERT_TRUE(copy);

    CMessenger::BroadcastToAll(Notice::ColorPick, Quelto::NoticeArg::ColorPickStart);
    ASSERT_TRUE(viewer.IsPickingColour());
    log.entries.clear();
    OrvanTests::MovePointerTo(OrvanTests::ScreenPoint(viewer, AtImage(120, 90)));
    ASSERT_TRUE(PumpUntil([&] { return log.Count(Notice::ColorPick) > 0; }));
    EXPECT_TRUE(log.Saw(Notice::ColorPick, copy->MedianColour(120, 90)));

    MouseButton(MOUSEEVENTF_LEFTDOWN);
    MouseButton(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(PumpUntil([&] { return log.Saw(Notice::ColorPick, Quelto::NoticeArg::ColorPickCommit); }));
    EXPECT_FALSE(viewer.IsPickingColour());

    // A zoom change cancels a running pick.
    CMessenger::BroadcastToAll(Notice::ColorPick, Quelto::NoticeArg::ColorPickStart);
    g_settings->SetValue(SettingId::ViewerZoom, 150);
    viewer.UpdateUpward(static_cast<int>(SettingId::ViewerZoom));
    EXPECT_TRUE(log.Saw(Notice::ColorPick, Quelto::NoticeArg::ColorPickCancel));
    EXPECT_FALSE(viewer.IsPickingColour());
}

TEST(PickedImage, TheMedianAtTheCornerUsesTheBlockInsideTheImage)
{
    // A 4 by 4 image whose blue channel counts the pixels; green and red are fixed.
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 16; ++i) {
        pixels.push_back(static_cast<std::uint8_t>(i));
        pixels.push_back(7);
        pixels.push_back(200);
    }
    const CPickedImage image(4, 4, pixels);
    // The bottom-right pixel's block is the 3 by 3 of rows and columns 1 to 3: blues 5 6 7 9 10 11 13 14 15.
    EXPECT_EQ(image.MedianColour(3, 3), 200 * 65536 + 7 * 256 + 10);
    EXPECT_EQ(image.MedianColour(4, 0), 0);
    EXPECT_EQ(image.MedianColour(-1, 0), 0);
}

TEST_F(ViewerTest, ADragThatLosesTheMouseEndsAndShowsTheStoredSelection)
{
    Store(MakeRect(40, 40, 200, 150));
    OrvanTests::MovePointerTo(OrvanTests::ScreenPoint(viewer, AtImage(100, 100)));
    Settle();
    MouseButton(MOUSEEVENTF_LEFTDOWN);
    Settle();
    OrvanTests::MovePointerTo(OrvanTests::ScreenPoint(viewer, AtImage(150, 150)));
    ASSERT_TRUE(PumpUntil([&] { return viewer.Tracker().GetSelection().bounds.x != 40.0f; }));
    ASSERT_EQ(GetCapture(), viewer.Handle());

    SetCapture(frame);
    EXPECT_FALSE(viewer.Tracker().IsTracking());
    EXPECT_EQ(viewer.Tracker().GetSelection().bounds, (Selection::FloatRect{40, 40, 200, 150}));
    ReleaseCapture();
    MouseButton(MOUSEEVENTF_LEFTUP);
    Settle();
    EXPECT_EQ(Stored().bounds, (Selection::FloatRect{40, 40, 200, 150}));
}

} // namespace

namespace {

class ViewerRightToLeftTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ScanPages();
        host.Images().SetArea(ImageProperty::ViewerArea, {0, 0, 580, 588});
        MakeFrame(WS_EX_LAYOUTRTL);
        ASSERT_TRUE(viewer.Create(frame, kViewerRect));
        ASSERT_TRUE(GetWindowLongW(viewer, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
        viewer.LoadSelection();
        InvalidateRect(viewer, nullptr, FALSE);
        ASSERT_TRUE(PumpUntil([&] { return viewer.ImageRect().right > 0; }));
    }

    // The viewer's own client coordinates of a left-to-right point: x counts from the right edge.
    POINT Mirrored(POINT p) const { return {kViewerRect.right - p.x, p.y}; }
};

// The page is not mirrored: what the user sees at a place on the screen, the frame's handle, is what the mouse
// takes there.
TEST_F(ViewerRightToLeftTest, FrameHandlesAndMouseAgree)
{
    Store(MakeRect(40, 40, 200, 150));
    UpdateWindow(viewer);
    RECT window{};
    GetWindowRect(viewer, &window);
    const POINT handle = AtImage(40, 40);
    const HDC screen = GetDC(nullptr);
    // The black outline just left of the top-left handle's white square, on the screen as on the page.
    const COLORREF outline = GetPixel(screen, window.left + handle.x - 1, window.top + handle.y + 4);
    const COLORREF inside = GetPixel(screen, window.left + handle.x + 3, window.top + handle.y + 4);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(outline, RGB(0, 0, 0));
    EXPECT_EQ(inside, RGB(255, 255, 255));

    // Dragged by the top-left handle where it shows.
    DragInWindow(viewer, Mirrored(AtImage(42, 42)), Mirrored(AtImage(72, 52)));
    const Selection::FloatRect b = Stored().bounds;
    EXPECT_NEAR(b.x, 70.0f, 0.01f);
    EXPECT_NEAR(b.y, 50.0f, 0.01f);
    EXPECT_NEAR(b.width, 170.0f, 0.01f);
    EXPECT_NEAR(b.height, 140.0f, 0.01f);
}

} // namespace
