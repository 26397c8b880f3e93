/*
 * Runs a stored function on a thread made by the C runtime and holds its handle until Join, which
 * is what makes another Start possible.
 */
#include "framework/UiThread.h"

#include "framework/ExceptionBoundary.h"
#include "framework/MessagePump.h"

#include <process.h>

bool CUiThread::Start(std::function<void()> body)
{
    if (m_thread)
        return false;
    // Stored before the thread is made, because Entry may call it before _beginthreadex returns.
    m_body = std::move(body);
    unsigned id = 0;
    m_thread.Reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &CUiThread::Entry, this, 0, &id)));
    m_id = m_thread ? id : 0;
    return static_cast<bool>(m_thread);
}

void CUiThread::Join()
{
    if (!m_thread)
        return;
    const HANDLE thread = m_thread.Get();
    while (!Framework::WaitPumping({&thread, 1})) {
        // Only a failed wait comes here; a thread handle that cannot be waited on has ended for us.
        if (WaitForSingleObject(thread, 0) != WAIT_TIMEOUT)
            break;
    }
    m_thread.Reset();
    m_id = 0;
    m_body = nullptr;
}

unsigned __stdcall CUiThread::Entry(void* self)
{
    // An exception that left the thread procedure would end the whole process.
    try {
        static_cast<CUiThread*>(self)->m_body();
    } catch (...) {
        Framework::ReportCurrentException("user-interface thread");
    }
    return 0;
}
