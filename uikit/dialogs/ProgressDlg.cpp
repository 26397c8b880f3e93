#include "uikit/dialogs/ProgressDlg.h"

#include "foundation/LoadTimeObjects.h"
#include "foundation/utils/Text.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "uikit/CommonUI.h"
#include "uikit/Services.h"
#include "uikit/dialogs/LumoraMessageDlg.h"

#include <uxtheme.h>

namespace {

constexpr UINT kBarId = 1014;
constexpr UINT kCancelId = 1840;
constexpr COLORREF kBarColour = RGB(38, 166, 241);
constexpr UINT kMarqueeStepMs = 75;
constexpr float kTextPoints = 10.0f;
// How long a cancelled scan's text stays after the close command, so that it can be read.
constexpr UINT_PTR kReadableTimer = 1;
constexpr UINT kReadableMs = 5000;

bool IsSaveKind(Quelto::ProgressKind kind) noexcept
{
    return kind == Quelto::ProgressKind::SaveFile || kind == Quelto::ProgressKind::SavePages;
}

bool OwnerIsRightToLeft(HWND owner) noexcept
{
    return owner && (GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
}

void AddExStyle(HWND window, LONG bits) noexcept
{
    SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | bits);
}

void Move(HWND window, const ControlBounds& bounds) noexcept
{
    SetWindowPos(window, nullptr, bounds.x, bounds.y, bounds.width, bounds.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The job name shown in the reservation layout: the computer's name, as the device's front panel lists it.
std::wstring ReservationText()
{
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD length = static_cast<DWORD>(std::size(name));
    const auto format = Framework::TryLoadText(IDS_RESERVATION_GO_TO_PANEL);
    if (!GetComputerNameW(name, &length) || !format)
        return {};
    return TarnUtils::Format(format->c_str(), name);
}

} // namespace

bool LeavesReservationLayout(const std::wstring& text, const std::wstring& scanning,
                             const std::wstring& preparingToSave, const std::wstring& saving)
{
    const auto holds = [&](const std::wstring& marker) {
        return !marker.empty() && text.find(marker) != std::wstring::npos;
    };
    return (!scanning.empty() && text.starts_with(scanning)) || holds(preparingToSave) || holds(saving);
}

CProgressDlg::CProgressDlg(ProgressRecord& record) : m_record(record), m_reservation(record.reservation)
{
    RefreshScreenDpi();
}

CProgressDlg::~CProgressDlg() = default;

bool CProgressDlg::OnInitDialog()
{
    CBorderlessDialog::OnInitDialog();
    ShowButtonBand(false);
    m_bar.Create(Handle(), kBarId, WS_VISIBLE | PBS_SMOOTH, RECT{});
    Layout();
    if (!m_record.Publish(Handle()))
        EndDialog(0);
    return true;
}

void CProgressDlg::Layout()
{
    const int width = m_reservation ? Metric(MetricId::MessageBoxWidth) : Metric(MetricId::ProgressWidth);
    const int height = m_reservation ? Metric(MetricId::MessageBoxHeight) - 75 : Metric(MetricId::ProgressHeight);
    const int header = Metric(MetricId::ProgressHeaderHeight);
    const int buttonTop = height - Scaled(21) - header;
    const int buttonHeight = Metric(MetricId::ProgressButtonHeight);
    const int cancelWidth = Metric(MetricId::ProgressCancelWidth);
    const int cancelOffset = Metric(MetricId::ProgressCancelOffset);

    if (OwnerIsRightToLeft(m_record.owner)) {
        AddExStyle(Handle(), WS_EX_LAYOUTRTL | WS_EX_RTLREADING);
        AddExStyle(m_bar.Handle(), WS_EX_LAYOUTRTL | WS_EX_RTLREADING);
    }
    SetFrameSize(width, height);

    if (!m_status.Handle()) {
        m_status.Create(Handle(), 0, std::wstring(), false,
                        {Scaled(10), Scaled(6), width - Scaled(37), header - Scaled(12)}, kTextPoints);
    } else {
        Move(m_status.Handle(), {Scaled(10), Scaled(6), width - Scaled(40), header - Scaled(12)});
        InvalidateRect(m_status.Handle(), nullptr, TRUE);
    }

    const ControlBounds cancel{width - cancelOffset, buttonTop, cancelWidth, buttonHeight};
    if (!m_cancel.Handle())
        m_cancel.Create(Handle(), kCancelId, Framework::LoadText(IDS_CANCEL), ButtonKind::Primary, cancel);
    else
        SetWindowPos(m_cancel.Handle(), nullptr, cancel.x, cancel.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    // The close button is moved, never made anew: a layout may run inside its own click (the cancel road).
    PlaceCloseButton();

    if (!m_reservation) {
        m_bar.SetBarColor(kBarColour);
        Move(m_bar.Handle(), {10, buttonTop, width - cancelOffset - 20, buttonHeight});
        // Without visual styles, so that the bar shows its colour.
        SetWindowTheme(m_bar.Handle(), L"", L"");
        ShowWindow(m_bar.Handle(), SW_SHOWNA);
        if (m_jobName)
            ShowWindow(m_jobName->Handle(), SW_HIDE);
    } else {
        ShowWindow(m_bar.Handle(), SW_HIDE);
        SetWindowPos(m_cancel.Handle(), nullptr, width - Scaled(10) - cancelOffset, buttonTop, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        const std::wstring jobText = ReservationText();
        if (!m_jobName && !jobText.empty()) {
            m_jobName = std::make_unique<CLumoraLabel>();
            m_jobName->Create(Handle(), 0, jobText, false,
                              {20, header + Scaled(21), width - Scaled(30), buttonHeight + 25}, kTextPoints);
        }
    }
}

void CProgressDlg::PlaceCloseButton()
{
    const int width = FrameSize().cx;
    // Clear of the border at any resolution.
    SetWindowPos(CloseButton().Handle(), nullptr, width - Scaled(13) - Scaled(20), Scaled(2), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CProgressDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case ID_PROGRESS_CLOSE:
        Close();
        return true;
    case ID_PROGRESS_SETPOS:
        SetPosition(static_cast<int>(lParam));
        return true;
    case ID_PROGRESS_START:
        ApplyText();
        return true;
    case ID_PROGRESS_MARQUEE:
        SetMarquee((lParam & 0xFF) != 0);
        return true;
    case MAKEWPARAM(kCancelId, BN_CLICKED):
        OnCancel();
        return true;
    default:
        return CBorderlessDialog::OnCommand(wParam, lParam);
    }
}

void CProgressDlg::ApplyText()
{
    if (m_record.cancelled)
        return;
    m_shown = m_record.Text();
    m_status.SetText(m_shown);
    if (m_reservation &&
        LeavesReservationLayout(m_shown, Framework::LoadText(IDS_SCANNING), Framework::LoadText(IDS_PREPARING_TO_SAVE),
                                Framework::LoadText(IDS_SAVING))) {
        m_reservation = false;
        Layout();
    }
    InvalidateRect(Handle(), nullptr, FALSE);
}

void CProgressDlg::SetPosition(int position)
{
    if (m_record.cancelled)
        return;
    if (!m_marquee)
        m_bar.SetPos(position);
    // At 100 % the job can no longer be cancelled from here.
    EnableCancelling(position != 100);
}

void CProgressDlg::SetMarquee(bool on)
{
    m_marquee = on;
    const LONG style = GetWindowLongW(m_bar.Handle(), GWL_STYLE);
    if (on) {
        SetWindowLongW(m_bar.Handle(), GWL_STYLE, style | PBS_MARQUEE);
        SendMessageW(m_bar.Handle(), PBM_SETMARQUEE, TRUE, kMarqueeStepMs);
    } else {
        SendMessageW(m_bar.Handle(), PBM_SETMARQUEE, FALSE, 0);
        SetWindowLongW(m_bar.Handle(), GWL_STYLE, style & ~PBS_MARQUEE);
    }
    InvalidateRect(Handle(), nullptr, FALSE);
}

void CProgressDlg::EnableCancelling(bool enable)
{
    m_cancel.EnableButton(enable);
    EnableWindow(CloseButton().Handle(), enable);
    InvalidateRect(CloseButton().Handle(), nullptr, FALSE);
}

void CProgressDlg::Close()
{
    m_closing = true;
    // A question still open goes with the dialog, and its answer counts for nothing.
    if (m_question)
        m_question->EndDialog(IDNO);
    const std::wstring scanCancelled = Framework::LoadText(IDS_SCAN_CANCELLED);
    if (!scanCancelled.empty() && m_record.Text() == scanCancelled) {
        SetTimer(Handle(), kReadableTimer, kReadableMs, nullptr);
        return;
    }
    EndDialog(0);
}

void CProgressDlg::OnTimer(UINT_PTR id)
{
    if (id != kReadableTimer)
        return CBorderlessDialog::OnTimer(id);
    KillTimer(Handle(), kReadableTimer);
    EndDialog(0);
}

void CProgressDlg::OnOK()
{
    OnCancel();
}

void CProgressDlg::OnFrameClose()
{
    OnCancel();
}

void CProgressDlg::OnCancel()
{
    if (m_record.cancelled || m_closing || m_asking || !IsWindowEnabled(m_cancel.Handle()))
        return;
    if (m_reservation) {
        m_asking = true;
        CLumoraMessageDlg question(Framework::LoadText(IDS_ASK_CANCEL_RESERVATION), MB_YESNO | MB_ICONWARNING);
        m_question = &question;
        const INT_PTR answer = question.DoModal(Handle());
        m_question = nullptr;
        m_asking = false;
        // Only Yes cancels; and not when the dialog is closing, was cancelled meanwhile or reached 100 %.
        if (answer != IDYES || m_closing || m_record.cancelled || !IsWindowEnabled(m_cancel.Handle()))
            return;
    }
    SetFocus(m_bar.Handle());
    EnableCancelling(false);
    m_record.ReplaceText(Framework::LoadText(IsSaveKind(m_record.kind) ? IDS_SAVING_CANCELLED : IDS_SCAN_CANCELLED));
    ApplyText();
    SetMarquee(true);
    m_record.cancelled = true;
    SendCancelToOwner();
}

void CProgressDlg::SendCancelToOwner() const
{
    if (m_record.owner)
        SendMessageW(m_record.owner, g_cancelOcrMessage, 0, 0);
}

LRESULT CProgressDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_POWERBROADCAST) {
        // A suspend cancels the run; what the dialog shows stays as it is. A suspend is never denied.
        if (wParam == PBT_APMQUERYSUSPEND || wParam == PBT_APMSUSPEND) {
            m_record.cancelled = true;
            SendCancelToOwner();
        }
        return 0;
    }
    return CBorderlessDialog::WindowProc(message, wParam, lParam);
}

void CProgressDlg::OnPaint()
{
    CBorderlessDialog::OnPaint();
    if (!m_painted) {
        m_painted = true;
        SetEvent(m_record.firstPaint.Get());
    }
}

void CProgressDlg::OnDestroy()
{
    KillTimer(Handle(), kReadableTimer);
    m_record.Withdraw();
    CBorderlessDialog::OnDestroy();
}

void CProgressDlg::PaintContent(Gdiplus::Graphics& graphics)
{
    // The dialog's own header replaces the frame's caption strip: a white ground with one grey line under
    // the status text.
    const SIZE size = FrameSize();
    const Gdiplus::SolidBrush white(Gdiplus::Color(255, 255, 255, 255));
    graphics.FillRectangle(&white, 0, 0, size.cx - Scaled(1), size.cy);
    const int lineY = Metric(MetricId::ProgressHeaderHeight) - Scaled(3);
    const Gdiplus::Pen line(Grey(Metric(MetricId::FrameGrey)), static_cast<Gdiplus::REAL>(Scaled(2)));
    graphics.DrawLine(&line, 0, lineY, size.cx, lineY);
}
