// The main window's figures through the built DLL. The window runs modally on this thread; a driver thread
// presses its buttons by the commands they send and waits for what the window shows. Where a figure times
// the window's own work (a repaint, a drag step) the step runs on the UI thread, between two of its
// messages, so that no thread switch is inside it; the figures that span threads read one steady clock.
#include <windows.h>

#include "main_window_figures.h"

#include "bench_host.h"

#include "DllSession.h"
#include "ScratchFolder.h"
#include "UiCalls.h"
#include "UiWait.h"

#include "samplehost/imaging/FileWriters.h"
#include "samplehost/imaging/SamplePages.h"
#include "samplehost/services/SettingCatalog.h"

#include <OrvanScanUI/SettingId.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace Bench {
namespace {

using Clock = std::chrono::steady_clock;
using Quelto::SettingId;

// The controls that the driver presses or looks for.
constexpr UINT kScanButton = 1012;
constexpr UINT kSaveButton = 1006;
constexpr UINT kFrameCloseButton = 1164;
constexpr UINT kMessageText = 1844;
constexpr UINT kMessageSecondButton = 1845;
constexpr UINT kProgressCancel = 1840;
constexpr wchar_t kViewerClass[] = L"DispWnd";

constexpr int kOpenings = 9;
constexpr int kSteps = 41;
constexpr DWORD kDeadlineMs = 30000;
// The feeder's originals: drawn sample pages at this resolution, scanned at the host's bench resolution.
constexpr int kOriginalResolution = 100;
constexpr int kShortJob = 3;
// A photo from the glass: the one page that the viewer shows after the scan.
constexpr int kPhoto = 1;
// Long enough that the scan is still running well after the first page.
constexpr int kLongJob = 30;
// The drag moves the pointer back and forth by this much, in viewer pixels, around where it pressed.
constexpr int kDragReach = 24;
// A scan that is cancelled is cancelled once it has shown its first pages.
constexpr DWORD kCancelAfterMs = 300;
// The driver asks the window this often while a scan runs.
constexpr DWORD kAskEveryMs = 2;

double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// A folder of image files for the feeder, removed afterwards.
class CPageFolder
{
public:
    explicit CPageFolder(int pages)
    {
        for (int i = 0; i < pages; ++i) {
            const BitmapPtr page = SampleHost::DrawSamplePage(i % SampleHost::kSamplePageCount, kOriginalResolution);
            wchar_t name[32];
            swprintf(name, 32, L"page%03d.png", i);
            m_written =
                m_written && page &&
                SUCCEEDED(SampleHost::WritePages({page.get()}, Quelto::FileType::Png, m_scratch / name, 0, true));
        }
    }
    bool Written() const { return m_written; }
    std::wstring Path() const { return m_scratch.Path().wstring(); }

private:
    OrvanTests::CScratchFolder m_scratch;
    bool m_written = true;
};

SampleHost::CPageFeeder FeederOf(const CPageFolder& folder)
{
    std::wstring error;
    auto feeder = SampleHost::CPageFeeder::FromFolder(folder.Path(), error);
    return feeder ? std::move(*feeder) : SampleHost::CPageFeeder();
}

// One opening of the main window: the sample host with an instance of the DLL, the window run on this
// thread and a script on the driver's. When the script ends the driver closes the window, answering No to
// every question, so that a failed figure never leaves it open. Construct and run on the UI thread.
class CWindowRun
{
public:
    enum class Job
    {
        Feeder,      // every page of the folder through the feeder; the page screen shows the strip alone
        PhotoOnGlass // one photo from the flatbed, which the page screen opens in the viewer
    };

    explicit CWindowRun(const CPageFolder& pages, Job job = Job::Feeder)
        : m_session(SampleHost::HostConfig{}, FeederOf(pages))
    {
        auto& settings = m_session.host.Settings();
        settings.SetValue(SettingId::Resolution, CBenchHost::kScanResolution);
        settings.SetValue(SettingId::ShowViewerAfterScan, 1);
        if (job == Job::PhotoOnGlass) {
            settings.SetValue(SettingId::ItemType, SampleHost::ItemType::Photo);
            settings.SetValue(SettingId::Source, SampleHost::Source::Flatbed);
        }
        // The current shortcut keeps these settings, so that closing asks nothing about it.
        m_session.host.Shortcuts().SaveShortcut(m_session.host.Shortcuts().GetCurrentIndex());
    }
    CWindowRun(const CWindowRun&) = delete;
    CWindowRun& operator=(const CWindowRun&) = delete;

    // Runs the window with the script on the driver thread; the script's answer, false also when the
    // window could not be closed.
    bool Run(const std::function<bool(CWindowRun&)>& script)
    {
        bool succeeded = false;
        std::atomic<bool> done{false};
        std::thread driver([&] {
            succeeded = script(*this);
            succeeded = Close() && succeeded;
            done = true;
        });
        started = Clock::now();
        m_session.ui->RunMainDialog(nullptr);
        // The driver may still ask the UI thread something.
        OrvanTests::PumpUntil([&] { return done.load(); }, kDeadlineMs);
        driver.join();
        return succeeded;
    }

    SampleHost::CSampleHost& Host() { return m_session.host; }
    Quelto::IScanAppUISide& Ui() { return *m_session.ui; }

    // Runs the function on the UI thread between two of its messages and answers its result.
    template <typename Function>
    auto OnUi(Function&& function) -> decltype(function())
    {
        return m_calls.OnUi(std::forward<Function>(function));
    }

    HWND Main()
    {
        return OnUi([&] { return Ui().GetMainWindow(); });
    }

    template <typename Condition>
    static bool WaitFor(Condition&& condition)
    {
        return OrvanTests::WaitUntil(condition, kDeadlineMs);
    }

    // The command of a click on one of the main window's buttons, as the button sends it.
    bool Press(UINT id)
    {
        const HWND main = Main();
        const HWND button = GetDlgItem(main, static_cast<int>(id));
        if (!WaitFor([&] { return IsWindowVisible(button) && IsWindowEnabled(button); }))
            return false;
        return PostMessageW(main, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button)) != FALSE;
    }

    // True once the scan has ended with the number of pages on the page screen.
    bool WaitForPages(int pages)
    {
        return WaitFor([&] {
            return OnUi([&] {
                const HWND save = GetDlgItem(Ui().GetMainWindow(), static_cast<int>(kSaveButton));
                return Host().GetPageCount() == pages && IsWindowVisible(save) && IsWindowEnabled(save);
            });
        });
    }

    // The Cancel button of the progress box, which runs on a thread of its own; null while none can be used.
    static HWND ProgressCancel()
    {
        HWND found = nullptr;
        EnumWindows(&CWindowRun::FindProgressCancel, reinterpret_cast<LPARAM>(&found));
        return found;
    }

    Clock::time_point started;

private:
    // The message box that the window shows now, or null.
    HWND MessageBoxShowing() const
    {
        HWND found = nullptr;
        EnumThreadWindows(m_uiThread, &CWindowRun::FindMessageBox, reinterpret_cast<LPARAM>(&found));
        return found;
    }

    // Window searches: each stops at the first window it looks for and puts it where the context points.
    static BOOL CALLBACK FindProgressCancel(HWND window, LPARAM found)
    {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        const HWND cancel = GetDlgItem(window, static_cast<int>(kProgressCancel));
        if (process != GetCurrentProcessId() || !cancel || !IsWindowVisible(cancel) || !IsWindowEnabled(cancel))
            return TRUE;
        *reinterpret_cast<HWND*>(found) = cancel;
        return FALSE;
    }
    static BOOL CALLBACK FindMessageBox(HWND window, LPARAM found)
    {
        if (!IsWindowVisible(window) || !GetDlgItem(window, static_cast<int>(kMessageText)))
            return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }

    bool Close()
    {
        const HWND main = Main();
        return WaitFor([&] {
            if (!IsWindow(main))
                return true;
            if (const HWND box = MessageBoxShowing())
                PostMessageW(box, WM_COMMAND, MAKEWPARAM(kMessageSecondButton, BN_CLICKED), 0);
            else if (IsWindowEnabled(main))
                PostMessageW(main, WM_COMMAND, MAKEWPARAM(kFrameCloseButton, BN_CLICKED), 0);
            Sleep(50);
            return false;
        });
    }

    OrvanTests::CDllSession m_session;
    const DWORD m_uiThread = GetCurrentThreadId();
    OrvanTests::CUiCalls m_calls;
};

// Paints whatever part of the window and its children waits to be painted, now, and flushes it out.
void FinishPainting(HWND main)
{
    RedrawWindow(main, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
}

// The first message that the thread takes while the main window shows marks the end of its first paint,
// once what still waits to be painted is painted.
struct FirstPaintWatch
{
    static inline Quelto::IScanAppUISide* ui = nullptr;
    static inline std::atomic<bool> painted{false};
    static inline Clock::time_point end;

    static LRESULT CALLBACK OnMessageTaken(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HC_ACTION && ui && !painted) {
            const HWND main = ui->GetMainWindow();
            if (main && IsWindowVisible(main)) {
                FinishPainting(main);
                end = Clock::now();
                painted = true;
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
};

// Scans one photo from the glass, which the page screen opens in the viewer, and measures there on the UI
// thread; -1 when the screen never came or the measure failed.
double OnThePhotoScreen(const std::function<double(CWindowRun&, HWND main)>& measure)
{
    CPageFolder pages(kPhoto);
    CWindowRun run(pages, CWindowRun::Job::PhotoOnGlass);
    double figure = -1;
    const bool measured = pages.Written() && run.Run([&](CWindowRun& r) {
        if (!r.Press(kScanButton) || !r.WaitForPages(kPhoto))
            return false;
        figure = r.OnUi([&] { return measure(r, r.Ui().GetMainWindow()); });
        return figure >= 0;
    });
    return measured ? figure : -1;
}

} // namespace

double MainWindowFirstPaint()
{
    CPageFolder pages(kShortJob);
    std::vector<double> times;
    for (int i = 0; i < kOpenings && pages.Written(); ++i) {
        CWindowRun run(pages);
        FirstPaintWatch::ui = &run.Ui();
        FirstPaintWatch::painted = false;
        const HHOOK hook =
            SetWindowsHookExW(WH_GETMESSAGE, &FirstPaintWatch::OnMessageTaken, nullptr, GetCurrentThreadId());
        const bool opened = hook && run.Run([](CWindowRun&) {
            return CWindowRun::WaitFor([] { return FirstPaintWatch::painted.load(); });
        });
        if (hook)
            UnhookWindowsHookEx(hook);
        FirstPaintWatch::ui = nullptr;
        if (!opened)
            return -1;
        times.push_back(Milliseconds(run.started, FirstPaintWatch::end));
    }
    return Median(times);
}

double MainWindowRepaint()
{
    return OnThePhotoScreen([](CWindowRun&, HWND main) {
        return MedianMilliseconds(kSteps, [&] {
            RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
            FinishPainting(main);
        });
    });
}

double SelectionDragStep()
{
    return OnThePhotoScreen([](CWindowRun& r, HWND main) {
        const HWND viewer = FindWindowExW(main, nullptr, kViewerClass, nullptr);
        if (!IsWindowVisible(viewer))
            return -1.0;
        RECT client{};
        GetClientRect(viewer, &client);
        // Pressed in the middle of the page, then back and forth: each step edits the selection, which
        // the viewer redraws, and stores it, which the panels hear of.
        const POINT press{client.right / 2, client.bottom / 2};
        // The pointer goes where the mouse message says, as a real move puts it before the message.
        const auto pointAt = [&](POINT at) {
            POINT screen = at;
            ClientToScreen(viewer, &screen);
            SetCursorPos(screen.x, screen.y);
        };
        Quelto::PixelRect before{};
        r.Host().Settings().GetRectValue(before, SettingId::LiveSelectionRect);
        pointAt(press);
        SendMessageW(viewer, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.x, press.y));
        FinishPainting(main);
        std::vector<double> times;
        bool moved = false;
        for (int i = 0; i < kSteps; ++i) {
            const int reach = (i % 2 == 0) ? kDragReach : -kDragReach;
            const POINT to{press.x + reach, press.y + reach / 2};
            pointAt(to);
            const auto start = Clock::now();
            SendMessageW(viewer, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
            FinishPainting(main);
            times.push_back(Milliseconds(start, Clock::now()));
            Quelto::PixelRect now{};
            r.Host().Settings().GetRectValue(now, SettingId::LiveSelectionRect);
            moved = moved || now != before;
        }
        SendMessageW(viewer, WM_LBUTTONUP, 0, MAKELPARAM(press.x, press.y));
        // A drag that never changed the selection measured nothing.
        return moved ? Median(times) : -1.0;
    });
}

double CancelToHost()
{
    CPageFolder pages(kLongJob);
    std::vector<double> times;
    for (int i = 0; i < kOpenings && pages.Written(); ++i) {
        CWindowRun run(pages);
        const bool measured = run.Run([&](CWindowRun& r) {
            HWND cancel = nullptr;
            if (!r.Press(kScanButton) ||
                !CWindowRun::WaitFor([&] { return (cancel = CWindowRun::ProgressCancel()) != nullptr; }))
                return false;
            Sleep(kCancelAfterMs);
            const auto clicked = Clock::now();
            PostMessageW(GetParent(cancel), WM_COMMAND, MAKEWPARAM(kProgressCancel, BN_CLICKED),
                         reinterpret_cast<LPARAM>(cancel));
            while (!r.Host().CancelRequested()) {
                if (Milliseconds(clicked, Clock::now()) > kDeadlineMs)
                    return false;
                std::this_thread::yield();
            }
            times.push_back(Milliseconds(clicked, Clock::now()));
            // The pages scanned before the Cancel stay; the scan is over once Save can be used again.
            return CWindowRun::WaitFor([&] {
                return r.OnUi([&] {
                    const HWND save = GetDlgItem(r.Ui().GetMainWindow(), static_cast<int>(kSaveButton));
                    return IsWindowEnabled(save) != FALSE;
                });
            });
        });
        if (!measured)
            return -1;
    }
    return Median(times);
}

double LongestWaitDuringScan()
{
    CPageFolder pages(kLongJob);
    CWindowRun run(pages);
    double longest = -1;
    const bool measured = pages.Written() && run.Run([&](CWindowRun& r) {
        const HWND main = r.Main();
        if (!r.Press(kScanButton) || !CWindowRun::WaitFor([] { return CWindowRun::ProgressCancel() != nullptr; }))
            return false;
        int asked = 0;
        while (CWindowRun::ProgressCancel()) {
            const auto sent = Clock::now();
            DWORD_PTR answer = 0;
            if (!SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, kDeadlineMs, &answer))
                return false;
            longest = std::max(longest, Milliseconds(sent, Clock::now()));
            ++asked;
            Sleep(kAskEveryMs);
        }
        // A scan too short to ask the window many times proves little.
        return asked >= kSteps && r.WaitForPages(kLongJob);
    });
    return measured ? longest : -1;
}

} // namespace Bench
