// The progress dialog: a small borderless box with a status text, a progress bar (or a running marquee), a
// Cancel button and a close button, shown while the host scans or saves. It runs modally on a thread of its
// own (CProgressDlgThread), modal to its owner across the threads, and is driven by the private commands
// below, which its runner posts (the position is sent). It stays out of the notification bus: it lives on
// another thread and neither sends nor receives notices.
//
// Cancelling (Cancel, the close button, Enter, Esc, Alt+F4) replaces the status text by the cancelled text,
// disables both buttons, runs the marquee, sets the record's cancelled flag and sends "CANCEL_OCR" to the
// owner; the dialog then stays until its runner closes it. In the job-reservation layout the user is asked
// first, and only Yes cancels. At position 100 the run can no longer be cancelled from the dialog. A close
// command that arrives while the question is open closes both and cancels nothing.
//
// The reservation layout (larger, no bar, the job name) is left for good once a text that shows scanning or
// saving is applied. A cancelled scan's text stays readable for 5 seconds after the close command.
// Thread: the dialog's own; the record belongs to the runner and outlives the dialog.
#pragma once

#include "framework/Controls.h"
#include "uikit/DialogFrame.h"
#include "uikit/controls/LumoraButton.h"
#include "uikit/controls/LumoraLabel.h"
#include "uikit/dialogs/ProgressRecord.h"

#include <memory>
#include <string>

class CLumoraMessageDlg;

// WM_COMMAND values whose whole wParam is the command; not control notifications.
inline constexpr WPARAM ID_PROGRESS_CLOSE = 4321000;   // posted, lParam 0
inline constexpr WPARAM ID_PROGRESS_SETPOS = 4321001;  // sent, lParam the position 0-100
inline constexpr WPARAM ID_PROGRESS_START = 4321002;   // posted after a new text was stored, lParam 0
inline constexpr WPARAM ID_PROGRESS_MARQUEE = 4321003; // posted, lParam 1 on, 0 off

// True when applying the text leaves the job-reservation layout: it begins with the scanning text, or holds
// the preparing-to-save or the saving text (exact, case-sensitive). An empty marker (a string missing from
// the table) matches nothing.
bool LeavesReservationLayout(const std::wstring& text, const std::wstring& scanning,
                             const std::wstring& preparingToSave, const std::wstring& saving);

class CProgressDlg : public CBorderlessDialog
{
public:
    explicit CProgressDlg(ProgressRecord& record);
    ~CProgressDlg() override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
    void OnFrameClose() override;
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PaintContent(Gdiplus::Graphics& graphics) override;

private:
    void Layout();
    void PlaceCloseButton();
    void ApplyText();
    void SetPosition(int position);
    void SetMarquee(bool on);
    void Close();
    void EnableCancelling(bool enable);
    void SendCancelToOwner() const;

    ProgressRecord& m_record;
    CProgressBar m_bar;
    CLumoraButton m_cancel;
    CLumoraLabel m_status;
    std::unique_ptr<CLumoraLabel> m_jobName;
    std::wstring m_shown;
    bool m_reservation;
    bool m_marquee = false;
    bool m_painted = false;
    bool m_closing = false;
    bool m_asking = false;
    // The reservation question while it is open (it runs modally inside OnCancel).
    CLumoraMessageDlg* m_question = nullptr;
};
