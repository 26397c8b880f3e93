// The instance's progress reports and busy box. A run that has an owner window (given, or the modal dialog
// of the instance) shows the progress dialog on its own thread; the host's handler of the kind, when it has
// registered one, sees every report first and its answer wins. Each report dispatches the reporting
// thread's waiting messages, so that its windows keep answering during a long scan or save.
#include "hostbridge/ScanAppUISide.h"

#include "foundation/utils/Text.h"
#include "framework/MessagePump.h"
#include "framework/Resources.h"
#include "hostbridge/Boundary.h"
#include "resources/ResourceIds.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Results.h>
#include <OrvanScanUI/Settings.h>

#include <optional>

namespace Quelto {

namespace {

// Guards the index into m_progressHandlers: a kind is an integer underneath and may hold a value
// that no enumerator names.
bool IsKnownKind(ProgressKind kind) noexcept
{
    const int value = static_cast<int>(kind);
    return value >= 0 && value < kProgressKindCount;
}

// The first status text of a run of the kind; none for a kind outside the known ones.
UINT FirstStatusText(ProgressKind kind) noexcept
{
    switch (kind) {
    case ProgressKind::Scan:
    case ProgressKind::ScanCountingPages:
    case ProgressKind::Rescan:
        return IDS_PREPARING_TO_SCAN;
    case ProgressKind::SaveFile:
        return IDS_SAVING_SCANNED_IMAGE;
    case ProgressKind::SavePages:
        return IDS_PREPARING_TO_SAVE;
    }
    return 0;
}

// Dispatches every message waiting in the calling thread's queue; a WM_QUIT taken meanwhile is posted
// again for the loop that must see it.
void DispatchWaitingMessages()
{
    // A WM_QUIT ends the loop at once and is posted again only after it. Posting it inside a loop
    // that went on would make the loop fetch the same quit again and again; dropping it would
    // leave the outer modal loop running.
    MSG message{};
    std::optional<WPARAM> quit;
    for (Framework::PumpResult pumped; (pumped = Framework::PumpWaitingMessage(
                                            message, Framework::Translation::Plain)) != Framework::PumpResult::Empty;) {
        if (pumped == Framework::PumpResult::Quit) {
            quit = message.wParam;
            break;
        }
    }
    if (quit)
        PostQuitMessage(static_cast<int>(*quit));
}

} // namespace

// Null means that the kind is unknown or has no handler, so callers test the result before using
// it.
IScanAppProgress* CScanAppUISide::HandlerOfCurrentKind() const
{
    return IsKnownKind(m_progressKind) ? m_progressHandlers[static_cast<int>(m_progressKind)] : nullptr;
}

// One handler is kept per kind: a second call replaces the first, and null removes it. An unknown
// kind is ignored. Only the pointer is stored, so the handler must live for as long as it is
// registered.
void CScanAppUISide::SetProgressHandler(IScanAppProgress* handler, ProgressKind kind)
{
    if (IsKnownKind(kind))
        m_progressHandlers[static_cast<int>(kind)] = handler;
}

// The kind is stored first because HandlerOfCurrentKind and SetScanStatusText both read it. The
// handler hears of the run even when there is no owner window and therefore no dialog.
void CScanAppUISide::BeginProgress(ProgressKind kind, HWND owner)
{
    Guarded("BeginProgress", [&] {
        m_progressKind = kind;
        if (IScanAppProgress* handler = HandlerOfCurrentKind())
            handler->BeginProgress(kind, nullptr);
        // The later reports test this member to decide whether there is a dialog to update, so it
        // is set before the early return.
        m_progressOwner = owner ? owner : GetMainWindow();
        if (!m_progressOwner)
            return;
        m_progressRunner.Start(m_progressOwner, kind);
        const UINT first = FirstStatusText(kind);
        if (first == 0)
            return;
        SetStatusText(first);
        // No position is known yet, so the bar runs as a marquee until a report switches it off.
        m_progressRunner.SetMarquee(true);
    });
}

void CScanAppUISide::EndProgress()
{
    Guarded("EndProgress", [&] {
        if (IScanAppProgress* handler = HandlerOfCurrentKind())
            handler->EndProgress();
        // Whatever the run showed, the runner is idle and the cancelled flag clear afterwards.
        m_progressRunner.Stop();
    });
}

// The handler is asked first. Any answer but GoOn is returned as it is, and the dialog is left
// untouched. Otherwise the dialog is updated and its cancelled flag decides; without an owner the
// answer stays GoOn.
int CScanAppUISide::SetProgress(int value)
{
    return Guarded("SetProgress", ProgressAnswer::Cancelled, [&]() -> int {
        int result = ProgressAnswer::GoOn;
        if (IScanAppProgress* handler = HandlerOfCurrentKind())
            result = handler->SetProgress(value);
        if (m_progressOwner && result == ProgressAnswer::GoOn) {
            if (value < 0 && g_settings && g_settings->GetValue(SettingId::JobReservation) == 0) {
                SetScanStatusText(0);
                return m_progressRunner.IsCancelled() ? ProgressAnswer::Cancelled : ProgressAnswer::GoOn;
            }
            // Happens once in a scan run: SetScanStatusText replaces the stored "preparing" id, so
            // the next positive value goes straight to SetPosition.
            if (value > 0 && m_statusStringId == IDS_PREPARING_TO_SCAN) {
                m_progressRunner.SetMarquee(false);
                SetScanStatusText(1);
            }
            m_progressRunner.SetPosition(value);
            result = m_progressRunner.IsCancelled() ? ProgressAnswer::Cancelled : ProgressAnswer::GoOn;
        }
        // The result is settled before the messages are dispatched, so a cancel that arrives
        // meanwhile is answered by the next report.
        DispatchWaitingMessages();
        return result;
    });
}

// Takes a count instead of a percentage. Only SavePages turns it into a bar position; for the
// other kinds the current number feeds the status text and the bar is put at 0.
int CScanAppUISide::SetProgressEx(int current, int total)
{
    return Guarded("SetProgressEx", ProgressAnswer::Cancelled, [&]() -> int {
        int result = ProgressAnswer::GoOn;
        if (IScanAppProgress* handler = HandlerOfCurrentKind())
            result = handler->SetProgressEx(current, total);
        if (m_progressOwner && result == ProgressAnswer::GoOn) {
            int position = 0;
            if (m_progressKind == ProgressKind::SavePages) {
                m_progressRunner.SetMarquee(false);
                m_progressRunner.SetText(
                    TarnUtils::Format(Framework::LoadText(IDS_SAVING_PAGE_OF).c_str(), current, total));
                // Page 3 of 8 gives 300 / 8 = 37. The product is taken in 64 bits because current
                // * 100 overflows an int from 21474837 on, and a total of 0 gives position 0
                // instead of a division by zero.
                position = total > 0 ? static_cast<int>(static_cast<long long>(current) * 100 / total) : 0;
            } else if (current >= 1) {
                if (m_statusStringId == IDS_PREPARING_TO_SCAN)
                    m_progressRunner.SetMarquee(false);
                else
                    SetScanStatusText(current);
            }
            m_progressRunner.SetPosition(position);
            result = m_progressRunner.IsCancelled() ? ProgressAnswer::Cancelled : ProgressAnswer::GoOn;
        }
        DispatchWaitingMessages();
        return result;
    });
}

// Keeps the id beside the text because SetProgress and SetProgressEx tell the preparing phase from
// the running one by m_statusStringId, not by what the dialog shows.
void CScanAppUISide::SetStatusText(UINT stringId)
{
    m_statusStringId = stringId;
    m_progressRunner.SetText(Framework::LoadText(stringId));
}

// The kind chooses the wording, and count matters only to ScanCountingPages, where 0 means that no
// number is shown. The save kinds keep the text they have.
void CScanAppUISide::SetScanStatusText(int count)
{
    switch (m_progressKind) {
    case ProgressKind::Scan:
        SetStatusText(IDS_SCANNING);
        break;
    case ProgressKind::ScanCountingPages:
        // Set by hand because the text below is put together from two strings and cannot go
        // through SetStatusText. Without it the reports would still take the run to be preparing.
        m_statusStringId = IDS_SCANNING;
        if (count == 0) {
            m_progressRunner.SetText(Framework::LoadText(IDS_SCANNING));
        } else {
            const std::wstring format =
                Framework::LoadText(IDS_SCANNING) + Framework::LoadText(IDS_SCANNED_PAGES_SUFFIX);
            m_progressRunner.SetText(TarnUtils::Format(format.c_str(), count));
        }
        break;
    case ProgressKind::Rescan:
        SetStatusText(IDS_RESCANNING_AT_RESOLUTION);
        break;
    default:
        break;
    }
}

void CScanAppUISide::ShowProcessing()
{
    Guarded("ShowProcessing", [&] {
        m_progressRunner.SetMarquee(true);
        SetStatusText(IDS_PROCESSING_IMAGES);
    });
}

void CScanAppUISide::NotifyPagesChanged()
{
    Guarded("NotifyPagesChanged", [&] {
        Broadcast(Notice::PageImageChanged, 0);
        Broadcast(Notice::PageListChanged, 0);
    });
}

bool CScanAppUISide::IsCancelled()
{
    return m_progressRunner.IsCancelled();
}

void CScanAppUISide::StartBusy()
{
    Guarded("StartBusy", [&] {
        if (m_busyRunner)
            m_busyRunner->Start();
    });
}

void CScanAppUISide::StopBusy()
{
    StopBusyBox();
}

// Shared with StopBusy, and itself noexcept. Nothing happens when there is no busy runner.
void CScanAppUISide::StopBusyBox() noexcept
{
    Guarded("StopBusy", [&] {
        if (m_busyRunner)
            m_busyRunner->Stop();
    });
}

// Stops the dialog without calling the handler's EndProgress, unlike the EndProgress method.
void CScanAppUISide::StopProgressDialog() noexcept
{
    Guarded("EndProgress", [&] { m_progressRunner.Stop(); });
}

} // namespace Quelto
