// The roads that leave a screen or the window: Save, Back (with its double-click filter), Exit, the
// caption's close button, Esc and Select Device, with the two questions on the way out. Pages go only when
// they were delivered or the user answered No: a failed or cancelled save keeps the window and its pages.
#include "mainwindow/OrvanScanUIDlg.h"

#include "mainwindow/HostQueries.h"
#include "mainwindow/shortcuts/ShortcutPrompt.h"

#include "foundation/logging/LogSource.h"
#include "framework/MessagePump.h"
#include "resources/ResourceIds.h"
#include "uikit/Services.h"
#include "uikit/dialogs/PromptMessageDlg.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Images.h>
#include <OrvanScanUI/Instance.h>
#include <OrvanScanUI/Results.h>
#include <OrvanScanUI/Settings.h>
#include <OrvanScanUI/Shortcuts.h>

namespace {

const TarnLogging::CLogSourceFile kLogSource;

using Quelto::Notice;
using Quelto::ScreenMode;
using Quelto::SettingId;

constexpr UINT kNothingToSaveStyle = MB_ICONINFORMATION;
constexpr UINT kScanErrorStyle = MB_ICONERROR;
constexpr UINT kAskSaveScanStyle = MB_YESNOCANCEL | MB_ICONWARNING;
// The double-click time is waited out in this many slices, the thread's messages handled after each.
constexpr UINT kBackSlices = 10;

UINT NothingToSaveText()
{
    const int destination = MainWindow::Setting(SettingId::Destination);
    if (destination == Quelto::kDestinationFile)
        return IDS_NOTHING_TO_SAVE;
    return destination == Quelto::kDestinationEmail ? IDS_NOTHING_TO_SEND : IDS_NOTHING_TO_UPLOAD;
}

} // namespace

void COrvanScanUIDlg::BroadcastPagesChanged() const
{
    // In the name of the image store, which is no messenger: the window hears its own notices too.
    if (!g_images)
        return;
    CMessenger::BroadcastToAll(Notice::Resync);
    CMessenger::BroadcastToAll(Notice::PageListChanged);
    CMessenger::BroadcastToAll(Notice::PageImageChanged);
}

void COrvanScanUIDlg::EndWith(int result)
{
    auto trace = kLogSource.Trace();
    trace.LogFormat(TarnLogging::kLineDebug, L"the main window ends with %d", result);
    EndDialog(result);
}

// True when the pages were delivered (or, in TWAIN mode, handed over and the window ended).
bool COrvanScanUIDlg::OnSave()
{
    if (m_scanInProgress || !g_host || !g_director)
        return false;
    auto trace = kLogSource.Trace();
    if (!g_host->IsTwainMode()) {
        bool delivered = false;
        if (g_host->GetTransferPageCount() != 0) {
            const HRESULT result = g_director->SaveAndSendToDestination();
            trace.LogFormat(TarnLogging::kLineDebug, L"save result 0x%08X", static_cast<unsigned>(result));
            if (result != Quelto::RoadResult::Success)
                return false;
            delivered = true;
        } else {
            g_director->MessageBoxId(Handle(), NothingToSaveText(), nullptr, kNothingToSaveStyle);
        }
        if (g_images)
            CMessenger::BroadcastToAll(Notice::PageImageChanged);
        return delivered;
    }
    if (g_host->IsSaveMode()) {
        if (g_shortcuts)
            for (int i = 0; i < g_shortcuts->GetCount(); ++i)
                if (g_shortcuts->IsModified(i))
                    g_shortcuts->SaveShortcut(i);
        EndWith(IDCANCEL);
        return true;
    }
    if (g_host->GetTransferPageCount() == 0) {
        g_director->MessageBoxId(Handle(), IDS_NOTHING_TO_TRANSFER, nullptr, kNothingToSaveStyle);
        return false;
    }
    const int prepared = g_host->PrepareTransfer();
    if (prepared < 0) {
        g_director->MessageBoxId(Handle(), IDS_ERROR_SCAN_FAILED, nullptr, kScanErrorStyle);
        return false;
    }
    if (prepared > 0 || PromptSaveShortcuts() == IDCANCEL)
        return false;
    EndWith(IDOK);
    return true;
}

void COrvanScanUIDlg::OnBack()
{
    if (m_scanInProgress)
        return;
    if (m_backWaiting) {
        // The second click of a double click, or its double-click notice, arriving through the wait below.
        m_backSecondClick = true;
        GoHome();
        return;
    }
    m_backSecondClick = false;
    m_backWaiting = true;
    const unsigned serial = m_commandSerial;
    const UINT time = GetDoubleClickTime();
    for (UINT slice = 0; slice < kBackSlices && !m_backSecondClick; ++slice) {
        const UINT length = slice + 1 == kBackSlices ? time / kBackSlices + time % kBackSlices : time / kBackSlices;
        Framework::WaitPumping({}, length);
        if (!IsWindow(Handle()) || HasEnded())
            break;
    }
    m_backWaiting = false;
    // A command that ran meanwhile decided the screen: the delayed Back is dropped.
    if (!m_backSecondClick && serial == m_commandSerial && IsWindow(Handle()) && !HasEnded())
        GoHome();
}

void COrvanScanUIDlg::GoHome()
{
    if (!g_host || !g_settings)
        return;
    auto trace = kLogSource.Trace();
    bool changed = false;
    if (m_mode == ScreenMode::AddingPages) {
        RemovePlaceholder();
        m_mode = ScreenMode::PagesShown;
        // The settings go back to what they were when adding pages started.
        g_settings->CancelEdit();
        changed = true;
    } else {
        const bool cancelled = AskSaveScan() == IDCANCEL;
        // A TWAIN Save that answered Yes may have ended the window: nothing more is done then.
        if (HasEnded())
            return;
        if (!cancelled) {
            m_mode = ScreenMode::Home;
            m_detailsPages = false;
            m_keptAfterSendAtOnce = false;
            g_host->EndScanJob();
            g_host->ResetScanJob();
            m_addPagesEnabled = kAddPagesOn;
            g_settings->Revalidate(SettingId::FileType);
            g_settings->Revalidate(SettingId::Resolution);
            g_settings->Revalidate(SettingId::Source);
            changed = true;
        }
    }
    if (HasEnded())
        return;
    SetMode(m_mode);
    if (MainWindow::PageCount() > 0)
        g_settings->SetPagesPresent(true);
    Relayout();
    Broadcast(Notice::Resync);
    Broadcast(Notice::PageListChanged);
    Broadcast(Notice::PageImageChanged);
    if (changed)
        UpdateControls();
    UpdateDetailsButton();
    InvalidateRect(Handle(), nullptr, FALSE);
}

int COrvanScanUIDlg::AskSaveScan()
{
    if (!g_host || !g_director || !g_host->HasUnsavedScan())
        return IDOK;
    switch (g_director->MessageBoxId(Handle(), IDS_ASK_SAVE_SCAN, nullptr, kAskSaveScanStyle)) {
    case IDYES:
        if (m_mode == ScreenMode::AddingPages)
            GoHome();
        // Only delivered pages may go.
        return OnSave() ? IDOK : IDCANCEL;
    case IDNO:
        return IDOK;
    default:
        if (IsWindowVisible(m_viewer.Handle()))
            SetFocus(m_viewer.Handle());
        return IDCANCEL;
    }
}

int COrvanScanUIDlg::PromptSaveShortcuts()
{
    return ::PromptSaveShortcuts([this](const std::vector<std::wstring>& names) {
        CPromptMessageDlg prompt(names);
        return static_cast<int>(prompt.DoModal(Handle()));
    });
}

void COrvanScanUIDlg::OnExit()
{
    if (m_scanInProgress || AskSaveScan() == IDCANCEL || HasEnded())
        return;
    if (PromptSaveShortcuts() == IDCANCEL)
        return;
    EndWith(IDCANCEL);
}

void COrvanScanUIDlg::OnClose()
{
    if (m_scanInProgress)
        return;
    // The open rollout is cancelled first: its settings go back to what they were.
    CancelOpenRollout();
    if (g_host && !g_host->IsSaveMode() && (AskSaveScan() == IDCANCEL || HasEnded()))
        return;
    if (PromptSaveShortcuts() == IDCANCEL)
        return;
    EndWith(IDCANCEL);
}

void COrvanScanUIDlg::OnFrameClose()
{
    ++m_commandSerial;
    OnClose();
}

void COrvanScanUIDlg::OnCancel()
{
    if (m_scanInProgress)
        return;
    // While a rollout is open, Esc is that rollout's Cancel and nothing more.
    if (m_busy) {
        CancelOpenRollout();
        return;
    }
    ++m_commandSerial;
    if (m_mode == ScreenMode::AddingPages) {
        OnBack();
        return;
    }
    if (g_host && g_host->IsTwainMode()) {
        if (PromptSaveShortcuts() != IDCANCEL)
            EndWith(IDCANCEL);
        return;
    }
    if (AskSaveScan() == IDCANCEL || HasEnded() || PromptSaveShortcuts() == IDCANCEL)
        return;
    EndWith(IDCANCEL);
}

void COrvanScanUIDlg::OnSelectDevice()
{
    if (m_scanInProgress || !g_director)
        return;
    CancelOpenRollout();
    ShowWindow(Handle(), SW_HIDE);
    g_director->ConfigureDevices();
    OnCancel();
    // The user kept the window (a question was cancelled): it comes back.
    if (IsWindow(Handle()) && !HasEnded()) {
        ShowWindow(Handle(), SW_SHOW);
        KeepFocusShown();
    }
}
