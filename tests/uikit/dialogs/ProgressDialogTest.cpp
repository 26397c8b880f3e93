// The progress dialog and its runner as the instance drives them and the user sees them: texts and positions
// from the driving thread, the ways to cancel and what a cancel tells the owner, the job-reservation layout
// and its question, position 100, a suspend, a mirrored owner, and a WM_QUIT that arrives while the runner
// waits.
#include <windows.h>

#include "DialogDriver.h"
#include "foundation/LoadTimeObjects.h"
#include "framework/Wnd.h"
#include "uikit/CommonUI.h"
#include "uikit/DialogFrame.h"
#include "uikit/Messenger.h"
#include "uikit/Services.h"
#include "uikit/dialogs/MessageBoxLayout.h"
#include "uikit/dialogs/ProgressDlg.h"
#include "uikit/dialogs/ProgressDlgThread.h"

#include "samplehost/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

using namespace OrvanTests;
using Quelto::ProgressKind;

constexpr int kCancelId = 1840;
constexpr int kBarId = 1014;

// The main window in the tests: it counts the "CANCEL_OCR" messages it hears.
class COwner : public CWnd
{
public:
    explicit COwner(DWORD exStyle = 0)
    {
        CreateEx(exStyle, nullptr, L"owner", WS_POPUP | WS_VISIBLE, {60, 60, 700, 500}, nullptr);
    }
    std::atomic<int> cancels{0};

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == g_cancelOcrMessage) {
            EXPECT_EQ(wParam, 0u);
            EXPECT_EQ(lParam, 0);
            ++cancels;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// The job-reservation setting in a settings store of the sample host, for the run of one test.
class CReservationSetting
{
public:
    explicit CReservationSetting(bool on) : m_store(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US))
    {
        m_store.SetValue(Quelto::SettingId::JobReservation, on ? 1 : 0);
        g_settings = &m_store;
    }
    ~CReservationSetting() { g_settings = nullptr; }

private:
    SampleHost::CSettingsStore m_store;
};

// The status label: the dialog's first static text.
HWND StatusLabel(HWND dialog)
{
    return FindWindowExW(dialog, nullptr, L"Static", nullptr);
}

bool StatusReads(HWND dialog, const std::wstring& text)
{
    return PumpUntil([&] { return TextOf(StatusLabel(dialog)) == text; });
}

DWORD ThreadOf(HWND window)
{
    return GetWindowThreadProcessId(window, nullptr);
}

// Starts the runner and answers the dialog's window, brought to the foreground so that keys reach it.
HWND StartShown(CProgressDlgThread& runner, HWND owner, ProgressKind kind)
{
    runner.Start(owner, kind);
    const HWND dialog = runner.DialogWindow();
    if (dialog)
        WaitForDialogOfThread(ThreadOf(dialog));
    return dialog;
}

// Posts a key to the dialog's focused window and then a marquee command behind it: once the marquee runs, the
// key has been handled, whatever it did.
void PostKeyAndSettle(HWND dialog, WPARAM key)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(ThreadOf(dialog), &info);
    const HWND target = info.hwndFocus ? info.hwndFocus : dialog;
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, 0xC0000001);
    PostMessageW(dialog, WM_COMMAND, ID_PROGRESS_MARQUEE, 1);
    const HWND bar = GetDlgItem(dialog, kBarId);
    EXPECT_TRUE(PumpUntil([&] { return (GetWindowLongW(bar, GWL_STYLE) & PBS_MARQUEE) != 0; }));
}

TEST(ProgressDialog, ShowsTheTextsAndPositionsOfADrivingThreadModalToItsOwner)
{
    COwner owner;
    CProgressDlgThread runner;
    const std::size_t messengers = CMessenger::RegisteredCount();
    std::atomic<int> step{0};
    HWND dialog = nullptr;
    DWORD driverThread = 0;
    // The driving thread is not the owner's: the owner's thread keeps dispatching meanwhile.
    std::thread driver([&] {
        driverThread = GetCurrentThreadId();
        runner.Start(owner, ProgressKind::Scan);
        dialog = runner.DialogWindow();
        step = 1;
        WaitUntil([&] { return step == 2; });
        runner.SetText(L"Scanning (Scanned 3 pages)");
        runner.SetPosition(40);
        step = 3;
        WaitUntil([&] { return step == 4; });
        runner.Stop();
        step = 5;
    });
    ASSERT_TRUE(PumpUntil([&] { return step == 1; }));
    ASSERT_NE(dialog, nullptr);
    // Start came back after the first paint: the dialog shows, on a thread of its own, and its owner is off.
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_NE(ThreadOf(dialog), GetCurrentThreadId());
    EXPECT_NE(ThreadOf(dialog), driverThread);
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner.Handle());
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_EQ(ClientSize(dialog).cx, Metric(MetricId::ProgressWidth));
    EXPECT_EQ(ClientSize(dialog).cy, Metric(MetricId::ProgressHeight));
    // It lives on another thread and stays out of the notification bus.
    EXPECT_EQ(CMessenger::RegisteredCount(), messengers);

    step = 2;
    ASSERT_TRUE(PumpUntil([&] { return step == 3; }));
    EXPECT_TRUE(StatusReads(dialog, L"Scanning (Scanned 3 pages)"));
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kBarId), PBM_GETPOS, 0, 0), 40);

    step = 4;
    ASSERT_TRUE(PumpUntil([&] { return step == 5; }));
    driver.join();
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_FALSE(runner.IsRunning());
}

enum class CancelWay
{
    CancelButton,
    CloseButton,
    Enter,
    Escape,
};

TEST(ProgressDialog, EachWayToCancelTellsTheOwnerOnceAndIgnoresWhatFollows)
{
    struct Case
    {
        CancelWay way;
        ProgressKind kind;
        const wchar_t* cancelledText;
    };
    // Only one scan: a cancelled scan's text stays five seconds after the stop.
    const Case cases[] = {{CancelWay::CancelButton, ProgressKind::Scan, L"The scan has been cancelled"},
                          {CancelWay::CloseButton, ProgressKind::SavePages, L"The saving has been cancelled"},
                          {CancelWay::Enter, ProgressKind::SaveFile, L"The saving has been cancelled"},
                          {CancelWay::Escape, ProgressKind::SavePages, L"The saving has been cancelled"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.way));
        COwner owner;
        CProgressDlgThread runner;
        const HWND dialog = StartShown(runner, owner, c.kind);
        ASSERT_NE(dialog, nullptr);
        runner.SetText(L"Saving page 1 of 4");
        ASSERT_TRUE(StatusReads(dialog, L"Saving page 1 of 4"));
        switch (c.way) {
        case CancelWay::CancelButton:
            ClickCentre(GetDlgItem(dialog, kCancelId));
            break;
        case CancelWay::CloseButton:
            ClickCentre(GetDlgItem(dialog, kFrameCloseCommand));
            break;
        case CancelWay::Enter:
            PressKey(VK_RETURN);
            break;
        case CancelWay::Escape:
            PressKey(VK_ESCAPE);
            break;
        }
        ASSERT_TRUE(PumpUntil([&] { return owner.cancels == 1; }));
        EXPECT_TRUE(runner.IsCancelled());
        EXPECT_FALSE(runner.IsLive());
        EXPECT_TRUE(StatusReads(dialog, c.cancelledText));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kCancelId)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kFrameCloseCommand)));
        EXPECT_NE(GetWindowLongW(GetDlgItem(dialog, kBarId), GWL_STYLE) & PBS_MARQUEE, 0);

        // Later texts and positions are ignored, and a second cancel does nothing.
        runner.SetText(L"Saving page 2 of 4");
        runner.SetPosition(50);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kCancelId, BN_CLICKED), 0);
        PostKeyAndSettle(dialog, VK_ESCAPE);
        EXPECT_EQ(TextOf(StatusLabel(dialog)), c.cancelledText);
        EXPECT_EQ(owner.cancels, 1);

        runner.Stop();
        EXPECT_FALSE(IsWindow(dialog));
        EXPECT_FALSE(runner.IsCancelled());
    }
}

TEST(ProgressDialog, InTheReservationLayoutOnlyYesToTheQuestionCancels)
{
    enum class Answer
    {
        Yes,
        No,
        Escape,
        CloseButton,
    };
    const CReservationSetting reservation(true);
    for (const Answer answer : {Answer::No, Answer::Escape, Answer::CloseButton, Answer::Yes}) {
        SCOPED_TRACE(static_cast<int>(answer));
        COwner owner;
        CProgressDlgThread runner;
        const HWND dialog = StartShown(runner, owner, ProgressKind::SavePages);
        ASSERT_NE(dialog, nullptr);
        // The larger layout: no bar, the job name, Cancel at the right.
        EXPECT_EQ(ClientSize(dialog).cx, Metric(MetricId::MessageBoxWidth));
        EXPECT_EQ(ClientSize(dialog).cy, Metric(MetricId::MessageBoxHeight) - 75);
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, kBarId)));

        ClickCentre(GetDlgItem(dialog, kCancelId));
        const HWND question = WaitForDialogOfThread(ThreadOf(dialog), dialog);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(TextOf(GetDlgItem(question, kMessageTextId)), L"Are you sure you want to cancel job reservation?");
        switch (answer) {
        case Answer::Yes:
            ClickCentre(GetDlgItem(question, IDOK));
            break;
        case Answer::No:
            ClickCentre(GetDlgItem(question, kSecondButtonCommand));
            break;
        case Answer::Escape:
            PressKey(VK_ESCAPE);
            break;
        case Answer::CloseButton:
            ClickCentre(GetDlgItem(question, kFrameCloseCommand));
            break;
        }
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(question); }));
        if (answer == Answer::Yes) {
            EXPECT_TRUE(PumpUntil([&] { return owner.cancels == 1; }));
            EXPECT_TRUE(runner.IsCancelled());
        } else {
            // The run goes on: the dialog takes the next text.
            runner.SetText(L"Preparing to scan");
            EXPECT_TRUE(StatusReads(dialog, L"Preparing to scan"));
            EXPECT_EQ(owner.cancels, 0);
            EXPECT_FALSE(runner.IsCancelled());
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, kCancelId)));
        }
        runner.Stop();
        EXPECT_FALSE(IsWindow(dialog));
    }
}

TEST(ProgressDialog, AStopWhileTheQuestionIsOpenClosesBothAndCancelsNothing)
{
    const CReservationSetting reservation(true);
    COwner owner;
    CProgressDlgThread runner;
    const HWND dialog = StartShown(runner, owner, ProgressKind::Scan);
    ASSERT_NE(dialog, nullptr);
    ClickCentre(GetDlgItem(dialog, kCancelId));
    const HWND question = WaitForDialogOfThread(ThreadOf(dialog), dialog);
    ASSERT_NE(question, nullptr);

    runner.Stop();
    EXPECT_FALSE(IsWindow(question));
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(owner.cancels, 0);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST(ProgressDialog, AtOneHundredPercentNothingCancels)
{
    COwner owner;
    CProgressDlgThread runner;
    const HWND dialog = StartShown(runner, owner, ProgressKind::SavePages);
    ASSERT_NE(dialog, nullptr);
    const HWND cancel = GetDlgItem(dialog, kCancelId);
    const HWND close = GetDlgItem(dialog, kFrameCloseCommand);

    runner.SetPosition(100);
    EXPECT_FALSE(IsWindowEnabled(cancel));
    EXPECT_FALSE(IsWindowEnabled(close));
    PostKeyAndSettle(dialog, VK_RETURN);
    PostKeyAndSettle(dialog, VK_ESCAPE);
    EXPECT_EQ(owner.cancels, 0);
    EXPECT_FALSE(runner.IsCancelled());

    // Below 100 the run can be cancelled again. The position is posted, not sent as the driving thread sends
    // it: a sent position goes before whatever the keys above still left in the dialog's queue, which would
    // then meet a Cancel that is enabled again (seen: the run cancelled right after 99).
    PostMessageW(dialog, WM_COMMAND, ID_PROGRESS_MARQUEE, 0);
    PostMessageW(dialog, WM_COMMAND, ID_PROGRESS_SETPOS, 99);
    EXPECT_TRUE(PumpUntil([&] { return IsWindowEnabled(cancel) && IsWindowEnabled(close); }))
        << "cancel " << IsWindowEnabled(cancel) << ", close " << IsWindowEnabled(close) << ", cancels " << owner.cancels
        << ", the run cancelled " << runner.IsCancelled();
    ClickCentre(cancel);
    EXPECT_TRUE(PumpUntil([&] { return owner.cancels == 1; }));
    runner.Stop();
}

TEST(ProgressDialog, TextsThatShowScanningOrSavingLeaveTheReservationLayout)
{
    struct Case
    {
        const wchar_t* text;
        bool leaves;
    };
    const Case cases[] = {{L"Preparing to scan", false},
                          {L"Scanning", true},
                          {L"Scanning (Scanned 3 pages)", true},
                          {L"Rescanning image with selected resolution", false},
                          {L"Preparing to save", true},
                          {L"Saving page 3 of 10", true},
                          {L"Saving scanned image to file", true},
                          {L"saving", false},
                          {L"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(LeavesReservationLayout(c.text, L"Scanning", L"Preparing to save", L"Saving"), c.leaves) << c.text;
    // A marker that the string table lacks matches nothing.
    EXPECT_FALSE(LeavesReservationLayout(L"Scanning", L"", L"", L""));

    // Live: the layout changes in place, and the close button is moved to the new corner, not made anew.
    const CReservationSetting reservation(true);
    COwner owner;
    CProgressDlgThread runner;
    const HWND dialog = StartShown(runner, owner, ProgressKind::Scan);
    ASSERT_NE(dialog, nullptr);
    const HWND close = GetDlgItem(dialog, kFrameCloseCommand);
    runner.SetText(L"Scanning");
    // The dialog's own thread resizes the frame before it shows the bar and moves the close button, so
    // the test waits for the whole new layout, not for its first step.
    const LONG closeLeft = Metric(MetricId::ProgressWidth) - Scaled(13) - Scaled(20);
    EXPECT_TRUE(PumpUntil([&] {
        return ClientSize(dialog).cx == Metric(MetricId::ProgressWidth) &&
               IsWindowVisible(GetDlgItem(dialog, kBarId)) && PlaceInDialog(dialog, close).left == closeLeft;
    }));
    EXPECT_EQ(ClientSize(dialog).cy, Metric(MetricId::ProgressHeight));
    EXPECT_EQ(GetDlgItem(dialog, kFrameCloseCommand), close);
    EXPECT_EQ(PlaceInDialog(dialog, close).top, Scaled(2));
    runner.Stop();
}

TEST(ProgressDialog, ASuspendCancelsTheRunAndLeavesWhatItShows)
{
    COwner owner;
    CProgressDlgThread runner;
    const HWND dialog = StartShown(runner, owner, ProgressKind::SavePages);
    ASSERT_NE(dialog, nullptr);
    runner.SetText(L"Saving page 1 of 2");
    ASSERT_TRUE(StatusReads(dialog, L"Saving page 1 of 2"));
    // Sent from this thread: the dialog's "CANCEL_OCR" comes back to the owner while the send waits.
    EXPECT_EQ(SendMessageW(dialog, WM_POWERBROADCAST, PBT_APMQUERYSUSPEND, 0), 0);
    EXPECT_EQ(SendMessageW(dialog, WM_POWERBROADCAST, PBT_APMSUSPEND, 0), 0);
    EXPECT_EQ(owner.cancels, 2);
    EXPECT_TRUE(runner.IsCancelled());
    EXPECT_EQ(TextOf(StatusLabel(dialog)), L"Saving page 1 of 2");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, kCancelId)));
    runner.Stop();
}

TEST(ProgressDialog, IsMirroredWithARightToLeftOwner)
{
    COwner owner(WS_EX_LAYOUTRTL);
    CProgressDlgThread runner;
    const HWND dialog = StartShown(runner, owner, ProgressKind::Scan);
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_LAYOUTRTL, 0);
    EXPECT_NE(GetWindowLongW(GetDlgItem(dialog, kBarId), GWL_EXSTYLE) & WS_EX_LAYOUTRTL, 0);
    runner.Stop();
}

TEST(ProgressDialog, SignalsItsFirstPaintOnce)
{
    ProgressRecord record;
    record.firstPaint.Reset(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    CModalRun run([&] { return CProgressDlg(record).DoModal(); });
    ASSERT_EQ(WaitForSingleObject(record.firstPaint.Get(), kUiDeadlineMs), WAIT_OBJECT_0);
    const HWND dialog = record.Dialog();
    ASSERT_NE(dialog, nullptr);
    // Later paints leave the event alone: only the start waits for it.
    for (int paint = 0; paint < 3; ++paint)
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(WaitForSingleObject(record.firstPaint.Get(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
    record.RequestStop(ID_PROGRESS_CLOSE);
    EXPECT_EQ(run.Result(), 0);
}

TEST(ProgressDialog, AQuitThatArrivesWhileTheRunnerWaitsIsPostedAgain)
{
    COwner owner;
    CProgressDlgThread runner;
    PostQuitMessage(3);
    runner.Start(owner, ProgressKind::Scan);
    EXPECT_TRUE(runner.IsRunning());
    runner.Stop();
    EXPECT_FALSE(runner.IsRunning());
    MSG message{};
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 3u);
}

} // namespace
