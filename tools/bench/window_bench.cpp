// The window figures of the benchmark, each measured in a process of its own under this work tree's
// display. tools/bench/run turns them into multiples of B or ratios and prints them beside their targets.
//   window_bench list            one line a figure: its name, how its target reads, the target
//                                ("B 5": at most 5 B; "x:strip-20 1.5": at most 1.5 times figure
//                                strip-20; "count 0": at most that many; "-": B itself)
//   window_bench measure NAME    the figure: milliseconds, or the count
//
// B is one GDI+ copy of a window-sized back buffer to the screen. A new figure is one row of kFigures
// and a function that builds its windows over a CBenchHost, or opens the main window through the DLL
// (main_window_figures.h), and returns the median of its step.
#include <windows.h>

#include "bench_host.h"
#include "main_window_figures.h"

#include "RegistryOpenCounter.h"
#include "ScratchRegistry.h"
#include "foundation/logging/LogModule.h"
#include "foundation/logging/LogSource.h"
#include "framework/Wnd.h"
#include "mainwindow/thumbnails/ThumbArea.h"

#include <OrvanScanUI/Images.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {

using Quelto::ImageProperty;
using Quelto::SettingId;

// The back buffer of a window of the main window's first size.
constexpr int kWindowWidth = 1024;
constexpr int kWindowHeight = 640;
constexpr int kRuns = 41;
// The strip as the main window shows it with the viewer closed: several columns over its whole height.
constexpr RECT kStripFrame{0, 0, 1000, 700};
constexpr int kStripTop = 20;
constexpr int kStripWidth = 980;
constexpr int kStripHeight = 660;
constexpr int kStripNarrowWidth = 230;
// Traced calls counted for the registry figure, all well inside one poll interval.
constexpr int kTracedCalls = 10'000;

bool MakeTopLevel(CWnd& window, const RECT& frame)
{
    if (!window.CreateEx(0, nullptr, L"bench", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, frame, nullptr))
        return false;
    SetForegroundWindow(window);
    Bench::DispatchWaiting();
    return true;
}

// B: one DrawImage of a window-sized 32-bit ARGB back buffer onto the window's DC, flushed to the screen.
double BackBufferCopy()
{
    Bench::CBenchHost bench;
    CWnd window;
    const BitmapPtr buffer = CreateArgbBitmap(kWindowWidth, kWindowHeight);
    if (!MakeTopLevel(window, {0, 0, kWindowWidth, kWindowHeight}) || !buffer)
        return -1;
    {
        Gdiplus::Graphics fill(buffer.get());
        Gdiplus::SolidBrush grey(Gdiplus::Color(255, 200, 200, 200));
        fill.FillRectangle(&grey, 0, 0, kWindowWidth, kWindowHeight);
    }
    return Bench::MedianMilliseconds(kRuns, [&] {
        const HDC dc = GetDC(window);
        {
            Gdiplus::Graphics screen(dc);
            screen.DrawImage(buffer.get(), 0, 0, kWindowWidth, kWindowHeight);
        }
        GdiFlush();
        ReleaseDC(window, dc);
    });
}

// One full paint of the wide strip holding the number of pages, at the top of the job.
double StripPaint(int pages)
{
    Bench::CBenchHost bench;
    if (!bench.ScanPages(pages))
        return -1;
    bench.Host().Images().SetArea(ImageProperty::ThumbnailSize,
                                  {0, 0, Metric(MetricId::ThumbnailSize), Metric(MetricId::ThumbnailSize)});
    g_settings->SetValue(SettingId::ScreenMode, static_cast<int>(Quelto::ScreenMode::PagesShown));
    g_settings->SetValue(SettingId::ViewerClosed, 1);
    CWnd frame;
    CThumbArea strip;
    if (!MakeTopLevel(frame, kStripFrame) ||
        !strip.Create(frame, kStripTop, kStripWidth, kStripHeight, kStripNarrowWidth))
        return -1;
    ShowWindow(strip, SW_SHOW);
    strip.UpdateLayout();
    CMessenger::BroadcastToAll(Quelto::Notice::PageListChanged, 0);
    const auto paint = [&] { RedrawWindow(strip, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); };
    // The first paints make the thumbnails that every later one reuses.
    for (int i = 0; i < 3; ++i)
        paint();
    Bench::DispatchWaiting();
    return Bench::MedianMilliseconds(kRuns, paint);
}

// Registry keys opened by traced calls while logging is off, after the first call's poll.
double RegistryOpensWithLoggingOff()
{
    const OrvanTests::CScratchRegistry registry;
    TarnLogging::CLogModule module(L"Bench", L"");
    const TarnLogging::CLogSourceFile source(L"bench", TarnLogging::g_mainComponentLog);
    {
        const TarnLogging::CLogFunction first(&module, &source, "void Bench::First()", __LINE__);
    }
    const OrvanTests::CRegistryOpenCounter opens;
    if (!opens.Hooked())
        return -1;
    for (int i = 0; i < kTracedCalls; ++i) {
        const TarnLogging::CLogFunction trace(&module, &source, "void Bench::Traced()", __LINE__);
    }
    return opens.Opens();
}

struct Figure
{
    const char* name;
    const char* targetKind;
    const char* target;
    std::function<double()> measure;
};

const Figure kFigures[] = {
    {"B", "-", "-", BackBufferCopy},
    {"strip-20", "B", "-", [] { return StripPaint(20); }},
    {"strip-1000", "x:strip-20", "1.5", [] { return StripPaint(1000); }},
    {"registry-opens", "count", "0", RegistryOpensWithLoggingOff},
    {"first-paint", "B", "60", Bench::MainWindowFirstPaint},
    {"repaint", "B", "5", Bench::MainWindowRepaint},
    {"drag-step", "B", "2", Bench::SelectionDragStep},
    {"cancel-to-host", "B", "12", Bench::CancelToHost},
    {"scan-answer", "B", "-", Bench::LongestWaitDuringScan},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "list") == 0) {
        for (const Figure& figure : kFigures)
            std::printf("%s %s %s\n", figure.name, figure.targetKind, figure.target);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "measure") == 0) {
        for (const Figure& figure : kFigures) {
            if (std::strcmp(argv[2], figure.name) != 0)
                continue;
            const double value = figure.measure();
            if (value < 0) {
                std::printf("failed\n");
                return 1;
            }
            std::printf("%.3f\n", value);
            return 0;
        }
    }
    std::fprintf(stderr, "usage: window_bench list | measure NAME\n");
    return 2;
}
