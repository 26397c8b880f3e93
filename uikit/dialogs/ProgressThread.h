// The busy box's runner: shows the busy box (CLumoraProgressDlg) on a user-interface thread of its own and
// closes it again, waiting for neither. The instance owns one for its whole life and calls it from the host's
// thread or the UI thread (one at a time).
//
// Each Start makes a new run (its record and thread): a box that is still closing keeps its own record, so
// starting again at once never mixes the two. A Stop at any moment ends the box, also one that has no window
// yet. Threads of boxes that were told to close are joined once they have ended (at the next Start or Stop)
// and, at the latest, by the destructor, which waits for them while it dispatches the caller's messages.
#pragma once

#include "framework/UiThread.h"
#include "uikit/dialogs/ProgressRecord.h"

#include <memory>
#include <vector>

class CProgressThread
{
public:
    CProgressThread() = default;
    ~CProgressThread();
    CProgressThread(const CProgressThread&) = delete;
    CProgressThread& operator=(const CProgressThread&) = delete;

    // Closes the box that is showing, if any, shows a new one and returns at once. Reads the host's TWAIN
    // mode (for Alt+F4) now, on the calling thread.
    void Start();
    // Tells the box to close, if one is showing, and returns at once.
    void Stop();

    // A box was started and not stopped.
    bool IsStarted() const noexcept { return m_current != nullptr; }
    // The window of the box that is showing, or null (not started, or not up yet).
    HWND BoxWindow() const;

private:
    struct Run
    {
        ProgressRecord record;
        CUiThread thread;
    };

    // Joins the threads of stopped boxes that have ended.
    void JoinEnded();

    std::unique_ptr<Run> m_current;
    std::vector<std::unique_ptr<Run>> m_closing;
};
