/*
 * Keeps the run that shows in m_current and the runs told to close in m_closing. Stop moves a run
 * from one to the other without waiting for it, and a later Start or Stop drops it if its thread
 * has ended.
 */
#include "uikit/dialogs/ProgressThread.h"

#include "uikit/FontStore.h"
#include "uikit/Services.h"
#include "uikit/dialogs/LumoraProgressDlg.h"

#include <OrvanScanUI/Host.h>

#include <algorithm>

CProgressThread::~CProgressThread()
{
    Stop();
    // Each run's thread is joined as its Run goes.
    m_closing.clear();
}

void CProgressThread::Start()
{
    Stop();
    auto run = std::make_unique<Run>();
    run->record.twainMode = g_host && g_host->IsTwainMode();
    ProgressRecord* record = &run->record;
    if (!run->thread.Start([record] {
            const CFontStore fonts;
            CLumoraProgressDlg box(*record);
            box.DoModal();
        }))
        return;
    m_current = std::move(run);
}

void CProgressThread::Stop()
{
    JoinEnded();
    if (!m_current)
        return;
    m_current->record.RequestStop(kBusyBoxClose);
    m_closing.push_back(std::move(m_current));
}

HWND CProgressThread::BoxWindow() const
{
    return m_current ? m_current->record.Dialog() : nullptr;
}

void CProgressThread::JoinEnded()
{
    std::erase_if(m_closing, [](const std::unique_ptr<Run>& run) {
        // A timeout of 0 only tests the handle: while the thread still runs the answer is
        // WAIT_TIMEOUT, and the run stays in the list.
        return WaitForSingleObject(run->thread.Handle(), 0) == WAIT_OBJECT_0;
    });
}
