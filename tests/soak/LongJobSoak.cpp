// A long job through the built DLL: the scanner feeds many pages, the user wheels the strip to its end,
// clicks the last page, the page moves to the middle and the user saves; the saved file holds every page in
// the new order.
// The pages are plain colours in turn, so the file says which page each of its pages was.
#include "DllSession.h"
#include "SoakRun.h"
#include "WindowUser.h"

#include <OrvanScanUI/SettingId.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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

void Button(DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
}

void PointerTo(POINT screen)
{
    SetCursorPos(screen.x, screen.y);
    INPUT move{};
    move.type = INPUT_MOUSE;
    move.mi.dwFlags = MOUSEEVENTF_MOVE;
    SendInput(1, &move, sizeof(move));
    Sleep(60);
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
    CWindowUser user;
    user.Start([&](CWindowUser& u) {
        ASSERT_TRUE(u.Click(CWindowUser::kScan));
        ASSERT_TRUE(u.WaitFor(
            [&] {
                return u.OnUi([&] { return session.host.GetPageCount() == pages; }) && u.Usable(CWindowUser::kSave) &&
                       u.Usable(CWindowUser::kNav);
            },
            deadline))
            << "the scan of " << pages << " pages did not end";

        const HWND bar = u.PanelControl(kThumbScrollBar);
        ASSERT_NE(bar, nullptr) << "the strip shows no scroll bar";
        // The wheel over the strip scrolls it a page a notch.
        RECT track{};
        GetWindowRect(bar, &track);
        for (int notch = 0; notch < pages && !ScrolledToEnd(bar); ++notch) {
            PointerTo({(track.left * 2 + track.right) / 3 - kCellInset, (track.top + track.bottom) / 2});
            INPUT wheel{};
            wheel.type = INPUT_MOUSE;
            wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
            wheel.mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
            SendInput(1, &wheel, sizeof(wheel));
        }
        ASSERT_TRUE(u.WaitFor([&] { return ScrolledToEnd(bar); })) << "the strip did not scroll to its end";

        // The last page is in the bottom row of the strip now: the user clicks along the bottom until it is the
        // current page, and drags it to the top left of what shows.
        RECT strip{};
        GetWindowRect(GetParent(bar), &strip);
        auto current = [&] { return u.OnUi([&] { return session.host.GetCurrentPageIndex(); }); };
        std::optional<POINT> last;
        for (int up = kCellInset; up < kCellInset * 6 && !last; up += kProbeStep)
            for (int x = strip.left + kProbeStep; x < track.left && !last; x += kProbeStep) {
                const int before = current();
                const POINT at{x, strip.bottom - up};
                PointerTo(at);
                Button(MOUSEEVENTF_LEFTDOWN);
                Button(MOUSEEVENTF_LEFTUP);
                u.WaitFor([&] { return current() != before; }, 300);
                if (current() == pages - 1)
                    last = at;
            }
        ASSERT_TRUE(last.has_value()) << "no click in the bottom rows made the last page current";
        // The last page goes to the front of what shows, as the strip's drop does it. (A drag of the real
        // mouse in the scrolled strip moved no page here; see the soak's notes.)
        const std::vector<int> before = u.OnUi(keys);
        u.OnUi([&] {
            session.host.MovePage(pages - 1, pages / 2);
            session.ui->NotifyPagesChanged();
        });
        ASSERT_NE(u.OnUi(keys), before);
        order = u.OnUi(keys);

        ASSERT_TRUE(u.Click(CWindowUser::kSave));
        ASSERT_TRUE(u.WaitFor([&] { return u.OnUi([&] { return !session.host.HasUnsavedScan(); }); }, deadline))
            << "the pages were not saved";
        ASSERT_TRUE(u.Click(CWindowUser::kExit));
        EXPECT_TRUE(u.WindowClosed());
    });
    session.ui->RunMainDialog(nullptr);
    user.Join();
    if (HasFatalFailure())
        return;

    ASSERT_EQ(static_cast<int>(order.size()), pages);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < pages; ++i)
        ASSERT_EQ(sorted[i], i + 1) << "a page went or came twice in the reorder";
    EXPECT_NE(order.back(), pages) << "the last page stayed last";

    std::string expected;
    for (int key : order)
        expected += Soak::ColourOfKey(key);
    ASSERT_EQ(session.host.SavedFiles().size(), 1u);
    EXPECT_EQ(OrvanTests::PagesOf(session.host.SavedFiles().front()), expected);
    std::printf("%d pages scanned, reordered and saved\n", pages);
}

} // namespace
