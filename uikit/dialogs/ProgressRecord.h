// The state that a progress runner shares with the thread of the box it shows. Each run has a record of its
// own: the runner makes it before the box's thread starts and destroys it only after that thread has ended,
// so a box that is slow to close never writes into the record of a later run.
//
// What the runner fixes before the thread starts (owner, kind, layout, TWAIN mode) is only read afterwards.
// The box's window and the stop request are published under the lock: a stop made at any moment, also before
// the box has a window, ends the box, since either the stop finds the window and posts the close command to
// it, or the box finds the request when it publishes its window and closes at once. The status text is
// guarded by the same lock, which is never held while waiting for another thread. The cancelled flag is an
// atomic byte, set on the box's thread and read by the driving thread.
#pragma once

#include "framework/ScopedHandle.h"

#include <OrvanScanUI/Instance.h>

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>

class ProgressRecord
{
public:
    ProgressRecord() = default;
    ProgressRecord(const ProgressRecord&) = delete;
    ProgressRecord& operator=(const ProgressRecord&) = delete;

    // Fixed by the runner before the box's thread starts.
    HWND owner = nullptr; // the top-level window that owns the box and hears "CANCEL_OCR"
    Quelto::ProgressKind kind = Quelto::ProgressKind::Scan;
    bool reservation = false; // the job-reservation layout was asked for
    bool twainMode = false;   // the host runs as the TWAIN driver's interface
    // Auto-reset, signalled once by the box's first paint; the runner's start waits for it.
    CKernelHandle firstPaint;

    std::atomic<bool> cancelled{false};

    // The box's side. Publish records the box's window unless a stop was asked for already (false: the box
    // must close at once); Withdraw forgets it before the window goes.
    bool Publish(HWND dialog);
    void Withdraw();

    // The runner's side: from now on the box must close. Posts WM_COMMAND (closeCommand, 0) to the box when
    // its window is known; otherwise the box sees the request when it publishes its window.
    void RequestStop(WPARAM closeCommand);
    bool StopRequested() const;

    // The box's window, or null while it has none (not yet, or not any more).
    HWND Dialog() const;

    // Replaces the status text and, when the box's window is known, posts WM_COMMAND (announceCommand, 0) to
    // it, both under the lock, so the box reads the text that it was told about or a later one.
    void SetText(std::wstring text, WPARAM announceCommand);
    std::wstring Text() const;
    // Replaces the text with no announcement: the box's own cancel road.
    void ReplaceText(std::wstring text);

private:
    mutable std::mutex m_lock;
    HWND m_dialog = nullptr;
    bool m_stopRequested = false;
    std::wstring m_text;
};
