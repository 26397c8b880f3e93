/*
 * Lets the user reserve a scan job and protect it with a four-digit PIN, with controls bound
 * directly to the settings store. Edits reach the store while the dialog is still open, so opening
 * takes a snapshot of the four settings and every way of cancelling writes it back. Change notices
 * from the store refresh the controls that depend on the changed setting. OK checks a PIN still
 * being typed, then commits the reservation through the shortcuts object.
 */
#include "mainwindow/shortcuts/ReserveJobDlg.h"

#include "mainwindow/shortcuts/CaptionStrip.h"

#include "foundation/utils/Text.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "uikit/Services.h"
#include "uikit/bound/EditInput.h"

#include <OrvanScanUI/Instance.h>
#include <OrvanScanUI/Settings.h>
#include <OrvanScanUI/Shortcuts.h>

using Quelto::SettingId;

namespace {

constexpr float kTitlePoints = 14.0f;
constexpr wchar_t kPinMask = L'*';
// Column 0 and width choice 5 of the dialog's layout, a row per control.
constexpr double kBodyColumn = 0;
constexpr double kBodyWidth = 5;

Placement BodyRow(double row)
{
    return {LayoutKind::JobReservationDialog, kBodyColumn, row, kBodyWidth};
}

std::wstring ComputerName()
{
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    if (!GetComputerNameW(name, &size))
        return {};
    // On success the call has set size to the character count without the terminator, so the
    // string holds exactly the name. On failure the label is formatted with an empty name.
    return std::wstring(name, size);
}

} // namespace

CReserveJobDlg::CReserveJobDlg(CWnd* parent) : CBorderlessDialog(parent) {}

bool CReserveJobDlg::OnInitDialog()
{
    CBorderlessDialog::OnInitDialog();
    const int width = Metric(MetricId::JobReservationWidth);
    const int height = Metric(MetricId::JobReservationHeight);
    SetFrameSize(width, height);
    const HWND self = Handle();

    m_title.Create(self, kReserveTitleId, Framework::LoadText(IDS_JOB_RESERVATION_SETTINGS), true,
                   {Scaled(30), Scaled(18), width - Scaled(62), Metric(MetricId::ControlHeight)}, kTitlePoints);

    m_enable = CreateBoundCheckBox(this, Framework::LoadText(IDS_ENABLE_RESERVATION), SettingId::JobReservation,
                                   kReserveEnableId, BodyRow(0));
    const LayoutRect nameRow = GetControlLayout(BodyRow(1));
    const std::wstring jobName = ComputerName();
    m_jobName.Create(self, kReserveJobNameId,
                     TarnUtils::Format(Framework::LoadText(IDS_RESERVATION_JOB_NAME).c_str(), jobName.c_str()), false,
                     nameRow);
    m_usePin = CreateBoundCheckBox(this, Framework::LoadText(IDS_USE_PIN), SettingId::ReservationUsePin,
                                   kReserveUsePinId, BodyRow(2));
    // The field comes up with the store's PIN (the store's default when none was chosen).
    m_pin = CreateBoundEdit(this, EditKind::Code, {}, SettingId::ReservationPin, kReservePinId, BodyRow(3));
    // This limits only the length of what is typed: "12" or letters still get in, so OnOK checks
    // the text again.
    SendMessageW(m_pin->Handle(), EM_LIMITTEXT, 4, 0);
    // A fixed hint, so that the tooltip never shows the PIN, hidden or not.
    m_pin->SetFixedToolTip(Framework::LoadText(IDS_ERROR_PIN_FOUR_DIGITS));
    m_hide = CreateBoundCheckBox(this, Framework::LoadText(IDS_HIDE_CHARACTERS), SettingId::ReservationHidePin,
                                 kReserveHideId, BodyRow(4));

    const int buttonTop = height - Scaled(43);
    const int cancelWidth = Metric(MetricId::DialogButtonWidth);
    const int buttonHeight = Metric(MetricId::DialogButtonHeight);
    // At 96 dpi OK ends 120 - 72 = 48 pixels plus the Cancel width from the right edge and Cancel
    // starts at 35 plus that width, which leaves a gap of 13.
    m_ok.Create(self, kReserveOkId, Framework::LoadText(IDS_OK), ButtonKind::Primary,
                {width - Scaled(120) - cancelWidth, buttonTop, Scaled(72), buttonHeight});
    // Cancel carries the frame's close command as its id, so OnCommand has no case for it and
    // leaves it to the base class.
    m_cancel.Create(self, kFrameCloseCommand, Framework::LoadText(IDS_CANCEL), ButtonKind::Secondary,
                    {width - Scaled(35) - cancelWidth, buttonTop, cancelWidth, buttonHeight});
    // With OK as the default button, Enter in the PIN field arrives in OnCommand as a click on OK
    // while the focus stays in the field.
    SendMessageW(self, DM_SETDEFID, kReserveOkId, 0);

    m_toolTip.Create(self);
    m_toolTip.AddTool(m_cancel.Handle(), Framework::LoadText(IDS_CANCEL));
    m_toolTip.AddTool(m_enable->Handle(), Framework::LoadText(IDS_ENABLE_RESERVATION));
    m_toolTip.AddTool(m_usePin->Handle(), Framework::LoadText(IDS_USE_PIN));
    m_toolTip.AddTool(m_hide->Handle(), Framework::LoadText(IDS_HIDE_CHARACTERS));
    m_toolTip.AddTool(m_ok.Handle(), Framework::LoadText(IDS_OK));
    m_toolTip.Activate(true);

    // The snapshot must be complete before the user can change anything, because PutBack has no
    // other source for the old values.
    m_remembered.enabled = g_settings->GetValue(SettingId::JobReservation) != 0;
    m_remembered.usePin = g_settings->GetValue(SettingId::ReservationUsePin) != 0;
    g_settings->GetString(m_remembered.pin, SettingId::ReservationPin);
    m_remembered.hide = g_settings->GetValue(SettingId::ReservationHidePin) != 0;

    Sync();
    SetFocus(m_enable->Handle());
    // False keeps the focus set above; true would let the system choose the control.
    return false;
}

bool CReserveJobDlg::NeedsRefresh()
{
    m_enable->Sync();
    m_usePin->Sync();
    m_hide->Sync();
    // The mask is set before the field is filled, so a hidden PIN does not appear in clear first.
    ShowPinMasked();
    m_pin->Sync();
    return true;
}

// A setting's own check box is not refreshed here, only what hangs on it: a change of
// ReservationUsePin reaches the PIN field and the hide box, one of JobReservation those two and
// the PIN check box.
void CReserveJobDlg::OnUpdate(int settingId)
{
    switch (static_cast<SettingId>(settingId)) {
    case SettingId::JobReservation:
        m_usePin->Sync();
        m_pin->Sync();
        m_hide->Sync();
        break;
    case SettingId::ReservationUsePin:
        m_pin->Sync();
        m_hide->Sync();
        break;
    case SettingId::ReservationHidePin:
        ShowPinMasked();
        // Changing the password character does not redraw the text already in the field.
        InvalidateRect(m_pin->Handle(), nullptr, TRUE);
        break;
    default:
        break;
    }
}

void CReserveJobDlg::ShowPinMasked()
{
    const bool hide = g_settings->GetValue(SettingId::ReservationHidePin) != 0;
    SendMessageW(m_pin->Handle(), EM_SETPASSWORDCHAR, hide ? kPinMask : 0, 0);
}

bool CReserveJobDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kReserveOkId && HIWORD(wParam) == BN_CLICKED) {
        OnOK();
        return true;
    }
    return CBorderlessDialog::OnCommand(wParam, lParam);
}

void CReserveJobDlg::OnOK()
{
    // Enter leaves the focus in the field: moving it commits what was typed there, or shows why not and
    // puts the stored PIN back; then the dialog stays, with the focus in the field.
    if (GetFocus() == m_pin->Handle()) {
        // The text is read before the focus moves, since a refused entry is replaced by the stored
        // PIN and the check would then pass. Typing "12" and pressing Enter thus fails here and
        // keeps the dialog open.
        const std::wstring typed = m_pin->Text();
        SetFocus(m_ok.Handle());
        if (!EditInput::IsFourDigitCode(typed)) {
            SetFocus(m_pin->Handle());
            return;
        }
    }
    g_shortcuts->CommitJobReservation();
    EndDialog(IDOK);
}

void CReserveJobDlg::PutBack()
{
    g_settings->SetValue(SettingId::JobReservation, m_remembered.enabled ? 1 : 0);
    g_settings->SetValue(SettingId::ReservationUsePin, m_remembered.usePin ? 1 : 0);
    // The PIN must be back in the store before the field is synchronised from it below.
    g_settings->SetString(SettingId::ReservationPin, m_remembered.pin);
    g_settings->SetValue(SettingId::ReservationHidePin, m_remembered.hide ? 1 : 0);
    // The field shows the old PIN again and forgets the typing, so that losing the focus as the dialog
    // closes stores nothing.
    m_pin->Sync();
}

void CReserveJobDlg::OnCancel()
{
    PutBack();
    EndDialog(IDCANCEL);
}

void CReserveJobDlg::OnFrameClose()
{
    // Closing by the frame restores the settings just as Cancel does.
    OnCancel();
}

bool CReserveJobDlg::PreTranslateMessage(MSG& message)
{
    // Messages can arrive before OnInitDialog has created the tooltip. Relaying does not consume a
    // message; the base class still gets it.
    if (m_toolTip.Handle() != nullptr)
        m_toolTip.RelayEvent(message);
    return CBorderlessDialog::PreTranslateMessage(message);
}

void CReserveJobDlg::PaintContent(Gdiplus::Graphics& graphics)
{
    // The white area starts 2 pixels in and is the width less 42, so at 96 dpi the rightmost 40
    // pixels of the caption stay as the frame drew them.
    ClearCaptionStrip(graphics, FrameSize().cx);
}
