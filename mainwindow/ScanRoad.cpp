// The scan road of the main window: from a press of Scan to the pages on screen or delivered. The host's
// scan calls back into the open window (RunScanThread), which runs the acquisition on a worker thread while
// this thread keeps its windows answering: the progress dialog's "CANCEL_OCR" reaches the host meanwhile.
#include "mainwindow/OrvanScanUIDlg.h"

#include "mainwindow/HostQueries.h"

#include "foundation/logging/LogSource.h"
#include "framework/MessagePump.h"
#include "framework/ScopedHandle.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Instance.h>
#include <OrvanScanUI/Results.h>
#include <OrvanScanUI/Settings.h>

namespace {

const TarnLogging::CLogSourceFile kLogSource;

using Quelto::ScreenMode;
using Quelto::SettingId;

// The viewer opens after a scan from the home screen only for a photo from this source.
constexpr int kViewerSource = 1;
constexpr UINT kScanTimerPeriodMs = 2000;

} // namespace

void COrvanScanUIDlg::OnScan()
{
    if (m_scanInProgress || !g_settings || !g_host || !g_director)
        return;
    auto trace = kLogSource.Trace();
    bool adding = false;
    m_scanInProgress = true;
    if (m_mode == ScreenMode::Home) {
        const bool opensViewer = g_settings->GetValue(SettingId::ItemType) == Quelto::kPhotoItemType &&
                                 g_settings->GetValue(SettingId::Source) == kViewerSource;
        g_settings->SetValue(SettingId::ViewerClosed, opensViewer ? 0 : 1);
        m_mode = ScreenMode::PagesShown;
        m_detailsPages = false;
        g_settings->Revalidate(SettingId::FileType);
        g_settings->Revalidate(SettingId::Source);
    } else {
        m_mode = ScreenMode::PagesShown;
        m_detailsPages = false;
        adding = true;
        g_host->SetInsertAtPlaceholder(false);
        int placeholder = -1;
        if (g_host->FindPlaceholderPage(placeholder) && placeholder != MainWindow::PageCount() - 1)
            g_host->SetInsertAtPlaceholder(true);
    }
    const bool keep = KeepsPages();
    SetMode(m_mode);
    if (keep) {
        // The page screen is up before the scan starts.
        UpdateSaveButton();
        Relayout();
        RepaintNow();
        InvalidateRect(Handle(), nullptr, FALSE);
    }

    const HRESULT result = g_director->PerformScan(adding ? Quelto::ScanMode::AddingPages : Quelto::ScanMode::NewScan);
    trace.LogFormat(TarnLogging::kLineDebug, L"scan result 0x%08X", static_cast<unsigned>(result));
    if (result == Quelto::RoadResult::Success) {
        RemovePlaceholder();
        if (m_mode == ScreenMode::PagesShown && MainWindow::PageCount() > 0)
            g_settings->SetPagesPresent(true);
    }
    g_host->SetInsertAtPlaceholder(false);
    m_scanInProgress = false;
    UpdateControls();

    if (!keep) {
        const bool hasPages = MainWindow::PageCount() > 0;
        if (!g_host->IsTwainMode()) {
            // Sent at once: home only when the pages went out (or there were none); otherwise they stay on the
            // page screen, which then works as if they had been meant to stay.
            const bool delivered = !hasPages || OnSave();
            if (HasEnded())
                return;
            if (delivered) {
                m_keptAfterSendAtOnce = false;
                SetMode(ScreenMode::Home);
                g_host->EndScanJob();
                Relayout();
                return;
            }
            m_keptAfterSendAtOnce = true;
            Relayout();
        } else {
            if (hasPages)
                OnSave();
            if (HasEnded())
                return;
            Relayout();
        }
    }
    BroadcastPagesChanged();
    UpdateControls();
    UpdateDetailsButton();
}

void COrvanScanUIDlg::RunScanThread()
{
    auto trace = kLogSource.Trace();
    m_save.EnableButton(false);
    m_workerDone = false;
    DWORD threadId = 0;
    const CKernelHandle worker(
        CreateThread(nullptr, 0, &COrvanScanUIDlg::ScanThreadProc, nullptr, CREATE_SUSPENDED, &threadId));
    if (!worker) {
        // No acquisition; Save comes back with the next UpdateControls after the scan.
        m_workerDone = true;
        return;
    }
    SetTimer(Handle(), kScanTimerId, kScanTimerPeriodMs, nullptr);
    ResumeThread(worker.Get());
    // Every message of this thread is handled meanwhile, messages sent from other threads included; a
    // WM_QUIT is kept and posted again. However the wait ends, it returns only after the worker.
    const HANDLE handles[] = {worker.Get()};
    if (!Framework::WaitPumping(handles))
        WaitForSingleObject(worker.Get(), INFINITE);
    m_workerDone = true;
    KillTimer(Handle(), kScanTimerId);
    m_save.EnableButton(true);
}

DWORD WINAPI COrvanScanUIDlg::ScanThreadProc(void*)
{
    try {
        if (g_host)
            g_host->RunAcquisition();
    } catch (...) {
        auto trace = kLogSource.Trace();
        trace.LogFormat(TarnLogging::kLineFailure, L"the acquisition failed with an exception");
    }
    return 0;
}

void COrvanScanUIDlg::OnTimer(UINT_PTR id)
{
    // The timer only wakes the wait while the worker runs.
    if (id == kScanTimerId && m_workerDone) {
        KillTimer(Handle(), kScanTimerId);
        return;
    }
    CBorderlessDialog::OnTimer(id);
}
