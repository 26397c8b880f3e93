#include "uikit/dialogs/ProgressDlgThread.h"

#include "framework/MessagePump.h"
#include "uikit/FontStore.h"
#include "uikit/Services.h"
#include "uikit/dialogs/ProgressDlg.h"

#include <OrvanScanUI/Settings.h>

#include <utility>

namespace {

// The first window at or above the given one that is not a child: only such a window can own the dialog.
HWND TopLevelOwner(HWND window) noexcept
{
    while (window && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD))
        window = GetParent(window);
    return window;
}

// Sets the flag for the life of the object.
class CWaiting
{
public:
    explicit CWaiting(bool& flag) noexcept : m_flag(flag) { m_flag = true; }
    ~CWaiting() { m_flag = false; }
    CWaiting(const CWaiting&) = delete;
    CWaiting& operator=(const CWaiting&) = delete;

private:
    bool& m_flag;
};

} // namespace

CProgressDlgThread::~CProgressDlgThread()
{
    Stop();
}

void CProgressDlgThread::Start(HWND owner, Quelto::ProgressKind kind)
{
    if (m_waiting)
        return;
    Stop();
    auto run = std::make_unique<Run>();
    ProgressRecord& record = run->record;
    record.owner = TopLevelOwner(owner);
    record.kind = kind;
    record.reservation = g_settings && g_settings->GetValue(Quelto::SettingId::JobReservation) != 0;
    record.firstPaint.Reset(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    if (!record.firstPaint)
        return;
    ProgressRecord* shared = &record;
    if (!run->thread.Start([shared] {
            const CFontStore fonts;
            CProgressDlg dialog(*shared);
            dialog.DoModal(shared->owner);
        }))
        return;
    m_run = std::move(run);

    {
        const CWaiting waiting(m_waiting);
        // The first paint, or the end of a thread that could not make its dialog.
        const HANDLE started[] = {m_run->record.firstPaint.Get(), m_run->thread.Handle()};
        Framework::WaitPumping(started);
    }
    if (m_run->record.StopRequested())
        Finish();
}

void CProgressDlgThread::Stop()
{
    if (!m_run)
        return;
    m_run->record.RequestStop(ID_PROGRESS_CLOSE);
    if (!m_waiting)
        Finish();
}

void CProgressDlgThread::Finish()
{
    {
        const CWaiting waiting(m_waiting);
        m_run->thread.Join();
    }
    m_run.reset();
}

bool CProgressDlgThread::IsRunning() const
{
    return DialogWindow() != nullptr;
}

bool CProgressDlgThread::IsCancelled() const noexcept
{
    return m_run && m_run->record.cancelled;
}

HWND CProgressDlgThread::DialogWindow() const
{
    return m_run ? m_run->record.Dialog() : nullptr;
}

void CProgressDlgThread::SetText(std::wstring text)
{
    if (m_run && !m_run->record.cancelled)
        m_run->record.SetText(std::move(text), ID_PROGRESS_START);
}

void CProgressDlgThread::SetMarquee(bool on)
{
    if (IsLive())
        PostMessageW(DialogWindow(), WM_COMMAND, ID_PROGRESS_MARQUEE, on ? 1 : 0);
}

void CProgressDlgThread::SetPosition(int position)
{
    if (!IsLive())
        return;
    // Sent, not posted: the caller goes on once the dialog shows the position. The lock is not held meanwhile.
    SendMessageW(DialogWindow(), WM_COMMAND, ID_PROGRESS_SETPOS, position);
}
