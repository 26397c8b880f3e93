// A user-interface thread: a thread of its own for a window that must keep painting and answering while the
// thread that started it is busy (a progress dialog run modally there, say). The body's windows belong to the
// new thread and are used only there; the starting thread talks to them by posting or sending messages.
//
// Join waits for the thread while dispatching the caller's messages, so that a window of the body may still
// send to the caller's windows meanwhile. The destructor joins: a thread ends before its owner and its state go.
#pragma once

#include "framework/ScopedHandle.h"

#include <windows.h>

#include <functional>

class CUiThread
{
public:
    CUiThread() noexcept = default;
    ~CUiThread() { Join(); }
    CUiThread(const CUiThread&) = delete;
    CUiThread& operator=(const CUiThread&) = delete;

    // Runs the body on a new thread; false when one is still running or the thread could not be made.
    // An exception that leaves the body is reported and ends the thread.
    bool Start(std::function<void()> body);

    bool Started() const noexcept { return static_cast<bool>(m_thread); }
    HANDLE Handle() const noexcept { return m_thread.Get(); }
    DWORD Id() const noexcept { return m_id; }

    // Waits, dispatching the caller's messages, until the thread has ended; nothing when none runs.
    void Join();

private:
    static unsigned __stdcall Entry(void* self);

    CKernelHandle m_thread;
    DWORD m_id = 0;
    std::function<void()> m_body;
};
