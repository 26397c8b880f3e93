// A long job through the built DLL: the scanner feeds many pages, the user wheels the strip to its end,
// clicks the last page, drags it up to the first row that shows and saves; the saved file holds every page
// in the new order.
// The pages are plain colours in turn, so the file says which page each of its pages was.
#include "DllSession.h"
#include "SoakRun.h"
#include "WindowUser.h"

#include <OrvanScanUI/SettingId.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

using OrvanTests::CWindowUser;
using S = Quelto::SettingId;

constexpr int kCheckPages = 60;
constexpr SIZE kSmallPage = {80, 100};
constexpr UINT kThumbScrollBar = 1089;
// Scanning and saving a page take a few milliseconds; the deadlines allow many times that.
constexpr DWORD kDeadlinePerPageMs = 100;
// How far inside the strip the pressed cells are.
constexpr int kCellInset = 30;
// The strip's cells are looked for in steps of this many pixels.
constexpr int kProbeStep = 24;

// A point within a probe step of the given one where the screen shows the colour, a few pixels inside its
// edge; or none.
std::optional<POINT> ShownNear(POINT around, const OrvanTests::PageColour& colour)
{
    constexpr int kInside = 6;
    constexpr int kTolerance = 40;
    const HDC screen = GetDC(nullptr);
    const auto shows = [&](int x, int y) {
        const COLORREF seen = GetPixel(screen, x, y);
        return std::abs(GetRValue(seen) - colour.r) < kTolerance && std::abs(GetGValue(seen) - colour.g) < kTolerance &&
               std::abs(GetBValue(seen) - colour.b) < kTolerance;
    };
    std::optional<POINT> found;
    for (int dy = 0; dy <= kProbeStep && !found; dy += 2)
        for (int dx = -kProbeStep; dx <= kProbeStep && !found; dx += 2) {
            const POINT at{around.x + dx + (dx < 0 ? -kInside : kInside), around.y - dy - kInside};
            if (shows(around.x + dx, around.y - dy) && shows(at.x, at.y))
                found = at;
        }
    ReleaseDC(nullptr, screen);
    return found;
}

bool ScrolledToEnd(HWND bar)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    // The strip's range is its content's height, which ends one page after the last position.
    return GetScrollInfo(bar, SB_CTL, &info) && info.nMax > 0 && info.nPos + static_cast<int>(info.nPage) >= info.nMax;
}

TEST(LongJob, ScrollToTheEndReorderAndSaveKeepsEveryPageInItsNewPlace)
{
    ASSERT_TRUE(OrvanTests::Library().create);
    const int pages = std::max(8, Soak::Figure("ORVAN_SOAK_PAGES", kCheckPages));
    const DWORD deadline = CWindowUser::kDeadlineMs + static_cast<DWORD>(pages) * kDeadlinePerPageMs;
    OrvanTests::CScratchFolder scratch;
    Soak::WritePages(scratch.Path() / L"pages", pages, kSmallPage);
    const std::filesystem::path out = scratch.Path() / L"out";
    std::filesystem::create_directories(out);

    SampleHost::HostConfig config;
    config.outFolder = out.wstring();
    std::wstring error;
    auto feeder = SampleHost::CPageFeeder::FromFolder((scratch.Path() / L"pages").wstring(), error);
    ASSERT_TRUE(feeder.has_value());
    OrvanTests::CDllSession session(std::move(config), std::move(*feeder));
    auto& settings = session.host.Settings();
    settings.SetValue(S::Resolution, 75);
    settings.SetValue(S::FileType, static_cast<int>(Quelto::FileType::Tiff));
    settings.SetValue(S::SeparateFilePerPage, 0);
    settings.SetValue(S::ShowSaveAsDialog, 0);
    settings.SetValue(S::ShowViewerAfterScan, 1);
    session.host.Shortcuts().SaveShortcut(session.host.Shortcuts().GetCurrentIndex());

    auto keys = [&] {
        std::vector<int> k;
        for (int i = 1; i <= session.host.GetPageCount(); ++i)
            k.push_back(session.host.GetPageImageKey(i));
        return k;
    };
    std::vector<int> order;
    // The job's times, for the soak's notes: the scan, the wheel to the end of the strip, the save.
    ULONGLONG scanMs = 0;
    ULONGLONG scrollMs = 0;
    ULONGLONG saveMs = 0;
    CWindowUser user;
    user.Start([&](CWindowUser& u) {
        ULONGLONG started = GetTickCount64();
        ASSERT_TRUE(u.ScanAndWait([&] { return session.host.GetPageCount(); }, pages, deadline));
        scanMs = GetTickCount64() - started;

        const HWND bar = u.PanelControl(kThumbScrollBar);
        ASSERT_NE(bar, nullptr) << "the strip shows no scroll bar";
        // The wheel over the strip scrolls it a page a notch.
        RECT track{};
        GetWindowRect(bar, &track);
        started = GetTickCount64();
        for (int notch = 0; notch < pages && !ScrolledToEnd(bar); ++notch) {
            CWindowUser::MoveTo({(track.left * 2 + track.right) / 3 - kCellInset, (track.top + track.bottom) / 2});
            CWindowUser::Wheel(-WHEEL_DELTA);
        }
        ASSERT_TRUE(u.WaitFor([&] { return ScrolledToEnd(bar); })) << "the strip did not scroll to its end";
        scrollMs = GetTickCount64() - started;

        // The last page is in the bottom row of the strip now: the user clicks along the bottom until it is the
        // current page.
        RECT strip{};
        GetWindowRect(GetParent(bar), &strip);
        auto current = [&] { return u.OnUi([&] { return session.host.GetCurrentPageIndex(); }); };
        std::optional<POINT> last;
        for (int up = kCellInset; up < kCellInset * 6 && !last; up += kProbeStep)
            for (int x = strip.left + kProbeStep; x < track.left && !last; x += kProbeStep) {
                const int before = current();
                const POINT at{x, strip.bottom - up};
                CWindowUser::ClickAt(at);
                u.WaitFor([&] { return current() != before; }, 300);
                if (current() == pages - 1)
                    last = at;
            }
        ASSERT_TRUE(last.has_value()) << "no click in the bottom rows made the last page current";
        // A click takes the margin round a page as the page, a press that starts a drag does not: the press goes
        // where the page's own colour shows near the point that made it current. It comes after the
        // double-click time: a second press on the page just clicked would be a double click, which opens
        // the viewer instead. The page goes up to the first row that shows.
        const std::optional<POINT> press = ShownNear(*last, OrvanTests::kColours[(pages - 1) % 4]);
        ASSERT_TRUE(press.has_value()) << "the last page's colour shows nowhere near the click that made it current";
        CWindowUser::LetDoubleClickTimePass();
        CWindowUser::Drag(*press, {press->x, strip.top + 2 * kCellInset});
        ASSERT_TRUE(u.WaitFor([&] { return u.OnUi(keys).back() != pages; })) << "the drag moved no page";
        order = u.OnUi(keys);

        started = GetTickCount64();
        ASSERT_TRUE(u.Click(CWindowUser::kSave));
        ASSERT_TRUE(u.WaitFor([&] { return u.OnUi([&] { return !session.host.HasUnsavedScan(); }); }, deadline))
            << "the pages were not saved";
        saveMs = GetTickCount64() - started;
        ASSERT_TRUE(u.Click(CWindowUser::kExit));
        EXPECT_TRUE(u.WindowClosed());
    });
    session.ui->RunMainDialog(nullptr);
    user.Join();
    if (HasFatalFailure())
        return;

    // The last page stands earlier now, and the others keep their order around it.
    const auto moved = std::find(order.begin(), order.end(), pages);
    ASSERT_NE(moved, order.end()) << "the last page went";
    EXPECT_LT(moved - order.begin(), pages - 1) << "the last page stayed last";
    std::vector<int> others = order;
    others.erase(others.begin() + (moved - order.begin()));
    for (int i = 0; i < static_cast<int>(others.size()); ++i)
        ASSERT_EQ(others[i], i + 1) << "a page went, came twice or moved with the dragged one";
    std::printf("the last of %d pages moved to place %d\n", pages, static_cast<int>(moved - order.begin()) + 1);

    std::string expected;
    for (int key : order)
        expected += Soak::ColourOfKey(key);
    ASSERT_EQ(session.host.SavedFiles().size(), 1u);
    EXPECT_EQ(OrvanTests::PagesOf(session.host.SavedFiles().front()), expected);
    std::printf("%d pages scanned in %llu ms, the strip wheeled to its end in %llu ms, saved in %llu ms\n", pages,
                scanMs, scrollMs, saveMs);
}

} // namespace
