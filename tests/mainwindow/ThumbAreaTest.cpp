// The thumbnail strip over the sample host's pages under real mouse and keyboard input: the current page by
// click and arrow keys, Ctrl+click selection, reordering by drag, the context menu's delete and undelete,
// the keyboard hook's life, scrolling, and a 1,000-page strip that asks only for the cells it shows; the
// thumbnails' pixels as the screen shows them, and the stretched shadow that each paint draws from a copy
// it keeps.
#include "HostFrame.h"

#include "framework/Gdi.h"
#include "mainwindow/thumbnails/ThumbArea.h"

#include <OrvanScanUI/Images.h>
#include <OrvanScanUI/Settings.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using namespace MainWindowTests;
using Quelto::ImageProperty;
using Quelto::Notice;
using Quelto::SettingId;

// The image store as the strip sees it, counting the thumbnails it asks for.
class CCountingImages final : public Quelto::IScanImages
{
public:
    explicit CCountingImages(Quelto::IScanImages& inner) : m_inner(inner) {}
    int thumbnailsAsked = 0;
    Gdiplus::Image* GetImage(int key) override
    {
        ++thumbnailsAsked;
        return m_inner.GetImage(key);
    }
    Gdiplus::Bitmap* GetCurrentImage() override { return m_inner.GetCurrentImage(); }
    int GetProperty(ImageProperty p) override { return m_inner.GetProperty(p); }
    void SetProperty(ImageProperty p, int v) override { m_inner.SetProperty(p, v); }
    void SetArea(ImageProperty p, Quelto::PixelRect a) override { m_inner.SetArea(p, a); }
    void UndoSelection() override { m_inner.UndoSelection(); }

private:
    Quelto::IScanImages& m_inner;
};

// The parent: records the commands the strip sends and posts.
class CRecordingParent final : public CWnd
{
public:
    std::vector<UINT> commands;
    bool Heard(UINT command) const { return std::find(commands.begin(), commands.end(), command) != commands.end(); }

protected:
    bool OnCommand(WPARAM wParam, LPARAM) override
    {
        commands.push_back(LOWORD(wParam));
        return true;
    }
};

// A strip whose context menu answers a chosen command and remembers what it offered.
class CTestStrip final : public CThumbArea
{
public:
    UINT answer = 0;
    std::vector<MenuItem> offered;

protected:
    std::optional<UINT> TrackMenu(const std::vector<MenuItem>& items, POINT) override
    {
        offered = items;
        return answer ? std::optional<UINT>(answer) : std::nullopt;
    }
};

class ThumbAreaTest : public HostFrame
{
protected:
    void SetUp() override
    {
        ScanPages();
        host.Images().SetArea(ImageProperty::ThumbnailSize,
                              {0, 0, Metric(MetricId::ThumbnailSize), Metric(MetricId::ThumbnailSize)});
        g_images = &counting;
        ASSERT_TRUE(parent.CreateEx(0, nullptr, L"strip parent", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                                    {0, 0, 900, 720}, nullptr));
        SetForegroundWindow(parent);
        g_settings->SetValue(SettingId::ViewerClosed, 1);
        g_settings->SetValue(SettingId::ScreenMode, static_cast<int>(Quelto::ScreenMode::PagesShown));
        ASSERT_TRUE(strip.Create(parent, 0, 700, Metric(MetricId::ThumbStripHeight), 200));
        ShowWindow(strip, SW_SHOW);
        strip.UpdateLayout();
        Settle();
    }

    // The middle of page k's cell, in the strip's client coordinates.
    POINT CellCentre(int k) const
    {
        const POINT origin = strip.GetCellOrigin(k);
        const int half = Metric(MetricId::ThumbnailSize) / 2;
        return {origin.x + half, origin.y + half - strip.ScrollOffset()};
    }

    void PostCtrlClick(POINT client)
    {
        PostMessageW(strip, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(client.x, client.y));
        PostMessageW(strip, WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(client.x, client.y));
        Settle();
    }

    void RightClick(POINT client)
    {
        OrvanTests::MovePointerTo(OrvanTests::ScreenPoint(strip, client));
        Settle();
        MouseButton(MOUSEEVENTF_RIGHTDOWN);
        MouseButton(MOUSEEVENTF_RIGHTUP);
        Settle();
    }

    CCountingImages counting{host.Images()};
    CRecordingParent parent;
    CTestStrip strip;
};

TEST_F(ThumbAreaTest, AClickMakesThePageCurrentAndCtrlClickSelectsWithThePreviousOne)
{
    ASSERT_GE(host.GetPageCount(), 3);
    ClickInWindow(strip, CellCentre(2));
    EXPECT_EQ(host.GetCurrentPageIndex(), 2);
    EXPECT_TRUE(parent.Heard(CThumbArea::kPageCounterCommand));

    // Posted: the display's own idea of the modifier keys would undo a Ctrl sent as input.
    PostCtrlClick(CellCentre(0));
    EXPECT_TRUE(host.IsPageSelected(0));
    EXPECT_TRUE(host.IsPageSelected(2));
    EXPECT_FALSE(host.IsPageSelected(1));

    // A plain click clears the selection.
    ClickInWindow(strip, CellCentre(1));
    EXPECT_FALSE(host.IsPageSelected(0));
    EXPECT_FALSE(host.IsPageSelected(2));
    EXPECT_EQ(host.GetCurrentPageIndex(), 1);
}

TEST_F(ThumbAreaTest, ThePressHooksTheKeyboardOnceAndTheReleaseUnhooksIt)
{
    // The button is posted, the keys are real input that the hook sees.
    const POINT at = CellCentre(1);
    const auto press = [&] {
        PostMessageW(strip, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        Settle();
    };
    const auto release = [&] {
        PostMessageW(strip, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        Settle();
    };
    press();
    ASSERT_TRUE(strip.KeyboardHooked());
    // A key press while the button is down reaches no window; its release passes.
    const int current = host.GetCurrentPageIndex();
    Key(VK_RIGHT, false);
    Key(VK_RIGHT, true);
    Settle();
    EXPECT_EQ(host.GetCurrentPageIndex(), current);
    EXPECT_EQ(GetAsyncKeyState(VK_RIGHT) & 0x8000, 0);
    release();
    EXPECT_FALSE(strip.KeyboardHooked());

    // Losing the focus, or the pointer, while pressed unhooks too; a second press keeps one hook.
    press();
    press();
    ASSERT_TRUE(strip.KeyboardHooked());
    SetFocus(parent);
    EXPECT_FALSE(strip.KeyboardHooked());
    release();
    press();
    SendMessageW(strip, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(strip.KeyboardHooked());
    release();

    // Keys reach the strip again.
    SetFocus(strip);
    Key(VK_RIGHT, false);
    Key(VK_RIGHT, true);
    EXPECT_TRUE(PumpModalUntil([&] { return host.GetCurrentPageIndex() != current; }));
}

TEST_F(ThumbAreaTest, ArrowKeysMoveTheCurrentPage)
{
    ClickInWindow(strip, CellCentre(0));
    ASSERT_EQ(host.GetCurrentPageIndex(), 0);
    Key(VK_RIGHT, false);
    Key(VK_RIGHT, true);
    ASSERT_TRUE(PumpModalUntil([&] { return host.GetCurrentPageIndex() == 1; }));
    Key(VK_LEFT, false);
    Key(VK_LEFT, true);
    ASSERT_TRUE(PumpModalUntil([&] { return host.GetCurrentPageIndex() == 0; }));
    // Ctrl+A selects every page.
    Key(VK_CONTROL, false);
    Key('A', false);
    Key('A', true);
    Key(VK_CONTROL, true);
    ASSERT_TRUE(PumpModalUntil([&] { return host.IsPageSelected(host.GetPageCount() - 1); }));
    EXPECT_TRUE(host.IsPageSelected(0));
}

TEST_F(ThumbAreaTest, DraggingAPageOntoAnotherMovesItThereAndMakesItCurrent)
{
    const int first = host.GetPageImageKey(1);
    DragInWindow(strip, CellCentre(0), CellCentre(2), 8);
    EXPECT_EQ(host.GetPageImageKey(3), first);
    EXPECT_EQ(host.GetCurrentPageIndex(), 2);
    EXPECT_FALSE(strip.IsDragging());
    EXPECT_FALSE(strip.KeyboardHooked());
}

TEST_F(ThumbAreaTest, TheContextMenuDeletesAndUndeletesAndIsBuiltAfterTheSelectionIsSettled)
{
    const int last = host.GetPageCount() - 1;
    strip.answer = CThumbArea::Delete;
    RightClick(CellCentre(last));
    EXPECT_TRUE(host.IsPageMarkedDeleted(last));
    ASSERT_EQ(strip.offered.size(), 5u);
    EXPECT_FALSE(strip.offered[0].enabled) << "the last page cannot move on";
    EXPECT_TRUE(strip.offered[1].enabled);
    EXPECT_EQ(strip.offered[2].command, CThumbArea::Delete);

    strip.answer = CThumbArea::Undelete;
    RightClick(CellCentre(last));
    EXPECT_EQ(strip.offered[2].command, CThumbArea::Undelete);
    EXPECT_FALSE(host.IsPageMarkedDeleted(last));

    // Page 1 not among the selected ones: the selection is cleared first, so both moves are offered.
    host.SetPageSelected(0, true);
    strip.answer = 0;
    RightClick(CellCentre(1));
    EXPECT_FALSE(host.IsPageSelected(0));
    EXPECT_TRUE(strip.offered[0].enabled);
    EXPECT_TRUE(strip.offered[1].enabled);

    // With pages selected, Delete leaves the deleting to the main window.
    host.SetPageSelected(0, true);
    host.SetPageSelected(1, true);
    parent.commands.clear();
    strip.answer = CThumbArea::Delete;
    RightClick(CellCentre(1));
    EXPECT_FALSE(strip.offered[0].enabled);
    EXPECT_FALSE(strip.offered[1].enabled);
    EXPECT_TRUE(PumpModalUntil([&] { return parent.Heard(CThumbArea::kDeleteSelectedCommand); }));
    EXPECT_FALSE(host.IsPageMarkedDeleted(0));
    EXPECT_FALSE(host.IsPageMarkedDeleted(1));
}

TEST_F(ThumbAreaTest, AThousandPagesScrollAndPaintOnlyTheCellsInView)
{
    while (host.GetPageCount() < 1000)
        host.AppendPage();
    CMessenger::BroadcastToAll(Notice::PageListChanged, 0);
    ASSERT_TRUE(strip.ScrollBarShown());

    const int columns = (700 / (Metric(MetricId::ThumbnailSize) + Scaled(25)));
    const int rowsInView = Metric(MetricId::ThumbStripHeight) / (Metric(MetricId::ThumbnailSize) + Scaled(50)) + 1;
    counting.thumbnailsAsked = 0;
    InvalidateRect(strip, nullptr, FALSE);
    UpdateWindow(strip);
    EXPECT_GT(counting.thumbnailsAsked, 0);
    EXPECT_LE(counting.thumbnailsAsked, (rowsInView + 3) * columns);

    // The wheel pages down; the painted cells follow the scroll.
    const int before = strip.ScrollOffset();
    const int firstBefore = strip.LastPaintedFirst();
    CMessenger::BroadcastToAll(Notice::MouseWheel, -120);
    EXPECT_GT(strip.ScrollOffset(), before);
    counting.thumbnailsAsked = 0;
    UpdateWindow(strip);
    EXPECT_GT(strip.LastPaintedFirst(), firstBefore);
    EXPECT_LE(counting.thumbnailsAsked, (rowsInView + 3) * columns);

    // The bar's bottom end reaches the last page's row.
    SendMessageW(strip, WM_VSCROLL, SB_BOTTOM, reinterpret_cast<LPARAM>(GetDlgItem(strip, CThumbArea::kScrollBarId)));
    UpdateWindow(strip);
    EXPECT_EQ(strip.LastPaintedEnd(), 1000);
}

// What the screen shows of a window's client area, 0x00RRGGBB a pixel, row by row.
std::vector<DWORD> ClientPixels(HWND window, int width, int height)
{
    const CClientDC dc(window);
    const CMemoryDC memory(dc);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    DWORD* bits = nullptr;
    const CGdiBitmap bitmap(CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0));
    if (!bitmap)
        return {};
    const CSelection selected(memory, bitmap.Get());
    BitBlt(memory, 0, 0, width, height, dc, 0, 0, SRCCOPY);
    GdiFlush();
    std::vector<DWORD> pixels(bits, bits + static_cast<std::size_t>(width) * height);
    for (DWORD& pixel : pixels)
        pixel &= 0x00FFFFFF;
    return pixels;
}

TEST_F(ThumbAreaTest, EveryThumbnailButTheCurrentOneShowsItsOwnPixels)
{
    ASSERT_GE(host.GetPageCount(), 3);
    InvalidateRect(strip, nullptr, FALSE);
    UpdateWindow(strip);
    RECT client{};
    GetClientRect(strip, &client);
    const std::vector<DWORD> shown = ClientPixels(strip, client.right, client.bottom);
    ASSERT_FALSE(shown.empty());
    const int cell = Metric(MetricId::ThumbnailSize);
    for (int k = 0; k < 3; ++k) {
        // The current page is drawn enlarged by its setting, and framed.
        if (k == host.GetCurrentPageIndex())
            continue;
        SCOPED_TRACE(testing::Message() << "page " << k);
        auto* thumbnail = dynamic_cast<Gdiplus::Bitmap*>(host.Images().GetImage(host.GetPageImageKey(k + 1)));
        ASSERT_NE(thumbnail, nullptr);
        const int w = static_cast<int>(thumbnail->GetWidth());
        const int h = static_cast<int>(thumbnail->GetHeight());
        const POINT origin = strip.GetCellOrigin(k);
        const int left = origin.x + (cell - w) / 2;
        const int top = origin.y + (cell - h) / 2 - strip.ScrollOffset();
        ASSERT_LE(left + w, client.right);
        ASSERT_LE(top + h, client.bottom);
        int different = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                Gdiplus::Color own;
                thumbnail->GetPixel(x, y, &own);
                const DWORD expected = own.GetValue() & 0x00FFFFFF;
                different += shown[static_cast<std::size_t>(top + y) * client.right + left + x] != expected ? 1 : 0;
            }
        }
        EXPECT_EQ(different, 0);
    }
}

TEST(ThumbLayout, GridScrollRangeAndCaptionFigures)
{
    SetScreenDpi(96);
    const Thumbnails::Grid grid = Thumbnails::Grid::At(100, 250);
    EXPECT_EQ(grid.Pitch(), 125);
    EXPECT_EQ(grid.Columns(), 2);
    EXPECT_EQ(grid.CellOrigin(3).x, 137);
    EXPECT_EQ(grid.CellOrigin(3).y, 180);
    EXPECT_EQ(Thumbnails::Grid::At(100, 50).Columns(), 1);
    EXPECT_EQ(grid.HitCell({140, 185}, 10, false), 3);
    EXPECT_EQ(grid.HitCell({130, 185}, 10, false), -1);
    EXPECT_EQ(grid.HitCell({130, 185}, 10, true), 3);
    EXPECT_EQ(grid.HitCell({140, 185}, 3, false), -1);

    const Thumbnails::ScrollRange none = Thumbnails::ComputeScrollRange(grid, 2, 0, 600);
    EXPECT_FALSE(none.shown);
    const Thumbnails::ScrollRange many = Thumbnails::ComputeScrollRange(grid, 1000, 999, 600);
    ASSERT_TRUE(many.shown);
    EXPECT_EQ(many.position, many.total - 600);
    EXPECT_FALSE(Thumbnails::ComputeScrollRange(grid, 0, 0, 600).shown);

    // 2,550 by 3,300 pixels at 300 a unit; 8.20 stays 8.20 (2,460 pixels); a host's 0 gives 0.
    EXPECT_EQ(Thumbnails::SizeCaption(L"%.2f  x  %.2f", Thumbnails::HundredthsOfUnit(2550, 300),
                                      Thumbnails::HundredthsOfUnit(3300, 300)),
              L"8.50  x  11.00");
    EXPECT_EQ(Thumbnails::HundredthsOfUnit(2460, 300), 820);
    EXPECT_EQ(Thumbnails::HundredthsOfUnit(2459, 300), 819);
    EXPECT_EQ(Thumbnails::HundredthsOfUnit(2550, 0), 0);
}

// A picture with an edge of half-transparent pixels and colours that change at every pixel, so that a
// copy of the wrong size, a shifted one or one blended twice shows.
BitmapPtr PatternedPicture()
{
    constexpr int kWidth = 23;
    constexpr int kHeight = 17;
    BitmapPtr picture = CreateArgbBitmap(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool edge = x == 0 || y == 0 || x == kWidth - 1 || y == kHeight - 1;
            picture->SetPixel(x, y,
                              Gdiplus::Color(static_cast<BYTE>(edge ? 96 : 255), static_cast<BYTE>(x * 11),
                                             static_cast<BYTE>(y * 15), static_cast<BYTE>((x * y * 7) % 256)));
        }
    }
    return picture;
}

// The largest difference of one channel between two surfaces of one size, but on the rectangle's edge: a
// stretched DrawImage leaves an edge pixel out or draws it as its floating-point rounding at that place
// falls.
int LargestDifferenceOffTheEdge(Gdiplus::Bitmap& a, Gdiplus::Bitmap& b, const Gdiplus::Rect& over)
{
    int largest = 0;
    for (INT y = 0; y < static_cast<INT>(a.GetHeight()); ++y) {
        for (INT x = 0; x < static_cast<INT>(a.GetWidth()); ++x) {
            const bool inside = x >= over.X && x < over.GetRight() && y >= over.Y && y < over.GetBottom();
            if (inside && (x == over.X || x == over.GetRight() - 1 || y == over.Y || y == over.GetBottom() - 1))
                continue;
            Gdiplus::Color p;
            Gdiplus::Color q;
            a.GetPixel(x, y, &p);
            b.GetPixel(x, y, &q);
            largest = std::max({largest, std::abs(p.GetA() - q.GetA()), std::abs(p.GetR() - q.GetR()),
                                std::abs(p.GetG() - q.GetG()), std::abs(p.GetB() - q.GetB())});
        }
    }
    return largest;
}

TEST(StretchedPicture, DrawsAsOneStretchedDrawImageForEverySizeKeptOrDropped)
{
    const BitmapPtr original = PatternedPicture();
    CStretchedPicture picture(PatternedPicture());
    // Sizes come back after others, after more than are kept, and at other places.
    const Gdiplus::Rect draws[] = {{3, 5, 40, 30},   {14, 20, 40, 52}, {50, 2, 31, 44}, {7, 40, 40, 30},
                                   {0, 0, 23, 17},   {9, 9, 60, 20},   {1, 3, 12, 50},  {20, 4, 45, 45},
                                   {11, 30, 40, 30}, {60, 10, 31, 44}};
    for (const Gdiplus::Rect& over : draws) {
        SCOPED_TRACE(testing::Message() << over.Width << " x " << over.Height << " at " << over.X << ", " << over.Y);
        const BitmapPtr drawn = CreateArgbBitmap(120, 100);
        const BitmapPtr expected = CreateArgbBitmap(120, 100);
        const Gdiplus::Color ground(255, 40, 160, 90);
        FillBitmap(*drawn, ground);
        FillBitmap(*expected, ground);
        {
            Gdiplus::Graphics graphics(drawn.get());
            picture.Draw(graphics, over);
        }
        {
            Gdiplus::Graphics graphics(expected.get());
            graphics.DrawImage(original.get(), over);
        }
        // A stretch resamples in floating point: where it is drawn moves its rounding by at most one.
        EXPECT_LE(LargestDifferenceOffTheEdge(*drawn, *expected, over), 1);
    }
}

} // namespace
