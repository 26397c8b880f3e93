// The progress dialog's runner: what the instance's progress operations call. It shows the progress dialog
// (CProgressDlg) on a user-interface thread of its own and hands it texts, positions and the marquee switch.
// The instance owns one for its whole life and calls it from the thread that drives the scan or save (the
// host's thread, say), one call at a time.
//
// Start returns once the dialog has painted itself for the first time (or once its thread has ended without
// a dialog), and Stop once the dialog's thread has ended; both dispatch the calling thread's messages while
// they wait, so the owner window keeps painting and hears "CANCEL_OCR" meanwhile, and a WM_QUIT taken then is
// posted again. A call that comes in while Start or Stop waits (from a message they dispatch) is not run
// then: a Stop becomes a request that the waiting call completes; a Start is ignored.
//
// Each run has its own record (uikit/dialogs/ProgressRecord.h); the dialog's thread is joined before the
// record goes, and the destructor stops the dialog the same way.
#pragma once

#include "framework/UiThread.h"
#include "uikit/dialogs/ProgressRecord.h"

#include <OrvanScanUI/Instance.h>

#include <memory>
#include <string>

class CProgressDlgThread
{
public:
    CProgressDlgThread() = default;
    ~CProgressDlgThread();
    CProgressDlgThread(const CProgressDlgThread&) = delete;
    CProgressDlgThread& operator=(const CProgressDlgThread&) = delete;

    // Stops a dialog still showing, then shows a new one of the kind, owned by the top-level window at or
    // above owner (required). The job-reservation layout is taken when the settings store's job-reservation
    // setting is on now.
    void Start(HWND owner, Quelto::ProgressKind kind);
    // Closes the dialog, if one runs, and returns once its thread has ended. The runner is idle again and
    // the cancelled flag clear.
    void Stop();

    // A dialog is showing: its window is known.
    bool IsRunning() const;
    // The user (or a suspend) cancelled the run that shows; false when none shows.
    bool IsCancelled() const noexcept;
    // Showing and not cancelled: the dialog takes texts, positions and the marquee switch.
    bool IsLive() const { return IsRunning() && !IsCancelled(); }
    // The dialog's window, or null.
    HWND DialogWindow() const;

    // The status text, unless the run is cancelled; the dialog shows it at once.
    void SetText(std::wstring text);
    // The marquee on or off, while the dialog is live.
    void SetMarquee(bool on);
    // The position 0-100, while the dialog is live; returns once the dialog has taken it. At 100 the run can
    // no longer be cancelled, below it again.
    void SetPosition(int position);

private:
    struct Run
    {
        ProgressRecord record;
        CUiThread thread;
    };

    // Joins the thread of the current run, dispatching messages, and forgets the run.
    void Finish();

    std::unique_ptr<Run> m_run;
    bool m_waiting = false;
};
