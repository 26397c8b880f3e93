/*
 * Runs one dialog in three modes, which differ in texts, height and the extra based-on row.
 * OnInitDialog lays out the controls from the frame size and fills the edit from m_name, so
 * SetName has to come before the dialog is shown. OnOK trims and checks the text, and on success
 * stores it in m_name for GetName and closes. The based-on choice does not pass through the
 * dialog's members: the combo box is bound to a setting.
 */
#include "mainwindow/shortcuts/ShortcutNameDlg.h"

#include "mainwindow/shortcuts/CaptionStrip.h"

#include "foundation/utils/Text.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Instance.h>
#include <OrvanScanUI/Settings.h>
#include <OrvanScanUI/Shortcuts.h>

#include <cwctype>

using Quelto::SettingId;

namespace {

// The create dialog holds one more row, the based-on choice, than the other two.
constexpr int kBasedOnRowHeight = 55;
constexpr float kTitlePoints = 14.0f;
constexpr float kTextPoints = 11.0f;

UINT TitleTextId(ShortcutNameMode mode)
{
    switch (mode) {
    case ShortcutNameMode::Create:
        return IDS_TITLE_CREATE_SHORTCUT;
    case ShortcutNameMode::Rename:
        return IDS_TITLE_RENAME_SHORTCUT;
    case ShortcutNameMode::SaveAs:
        break;
    }
    // Save-as leaves the switch to get here, so a value outside the enum also yields a title.
    return IDS_TITLE_SAVE_AS_NEW_SHORTCUT;
}

// Compares one wchar_t at a time, so spellings of different length are never equal: "Straße" and
// "STRASSE" count as two names.
bool SameIgnoringCase(std::wstring_view a, std::wstring_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(a[i]) != std::towlower(b[i]))
            return false;
    }
    return true;
}

} // namespace

std::wstring TrimShortcutName(std::wstring_view name)
{
    return TarnUtils::Trimmed(name);
}

bool IsShortcutNameInUse(ShortcutNameMode mode, std::wstring_view name)
{
    const int count = g_shortcuts->GetCount();
    const int current = g_shortcuts->GetCurrentIndex();
    for (int i = 0; i < count; ++i) {
        // Renaming "scan" to "Scan" must not collide with itself. This relies on the shortcut
        // being renamed being the current one. In the other modes the current shortcut counts too,
        // so a save-as under its own name is refused.
        if (mode == ShortcutNameMode::Rename && i == current)
            continue;
        Quelto::CShortcutSettings record;
        g_shortcuts->GetShortcut(record, i);
        if (SameIgnoringCase(record.DisplayName(), name))
            return true;
    }
    return false;
}

CShortcutNameDlg::CShortcutNameDlg(ShortcutNameMode mode) : m_mode(mode) {}

bool CShortcutNameDlg::OnInitDialog()
{
    CBorderlessDialog::OnInitDialog();
    const int width = Metric(MetricId::ShortcutNameWidth);
    int height = Metric(MetricId::ShortcutNameHeight);
    // The metric is the height with the based-on row. The buttons below are placed from the bottom
    // edge, so they move up with it.
    if (m_mode != ShortcutNameMode::Create)
        height -= Scaled(kBasedOnRowHeight);
    SetFrameSize(width, height);
    const HWND self = Handle();

    const int buttonTop = height - Scaled(43);
    const int okWidth = Metric(MetricId::ShortcutNameOkWidth);
    const int cancelWidth = Metric(MetricId::DialogButtonWidth);
    const int buttonHeight = Metric(MetricId::DialogButtonHeight);
    const std::wstring okText = Framework::LoadText(m_mode == ShortcutNameMode::Rename ? IDS_OK : IDS_CREATE);
    // With a width of 400, an OK button of 90 and a Cancel button of 80, OK spans 200 to 290 and
    // Cancel 305 to 385: 15 between them and 15 at the right.
    m_ok.Create(self, IDOK, okText, ButtonKind::Primary,
                {width - okWidth - cancelWidth - 30, buttonTop, okWidth, buttonHeight});
    m_cancel.Create(self, IDCANCEL, Framework::LoadText(IDS_CANCEL), ButtonKind::Secondary,
                    {width - cancelWidth - 15, buttonTop, cancelWidth, buttonHeight});
    SendMessageW(self, DM_SETDEFID, IDOK, 0);

    const int textHeight = Metric(MetricId::ControlHeight);
    const std::wstring title = Framework::LoadText(TitleTextId(m_mode));
    m_title.Create(self, kCaptionClickCommand, title, true,
                   {Scaled(12), Scaled(18), width - Scaled(25) - Scaled(21), textHeight}, kTitlePoints);
    m_prompt.Create(
        self, kCaptionClickCommand,
        Framework::LoadText(m_mode == ShortcutNameMode::Rename ? IDS_ENTER_NEW_SHORTCUT_NAME : IDS_ENTER_SHORTCUT_NAME),
        false, {Scaled(12), Scaled(80), width - Scaled(25), textHeight}, kTextPoints);

    m_edit.Create(self, kShortcutNameEditId, {Scaled(12), Scaled(105), width - Scaled(25), Scaled(30)});
    SetWindowTextW(m_edit.Handle(), m_name.c_str());
    // The limit holds for what the user types, not for text set by SetWindowTextW, so OnOK checks
    // the length again.
    SendMessageW(m_edit.Handle(), EM_LIMITTEXT, Quelto::kMaxShortcutNameLength, 0);
    SetFocus(m_edit.Handle());

    if (m_mode == ShortcutNameMode::Create) {
        m_basedOn.Create(self, kCaptionClickCommand, Framework::LoadText(IDS_SHORTCUT_BASED_ON), false,
                         {Scaled(10), Scaled(150), width - Scaled(25), textHeight}, kTextPoints);
        // Reset before the combo box is bound to the setting, so the dialog opens on 0, the
        // current shortcut, and not on an earlier choice.
        g_settings->SetValue(SettingId::NewShortcutBase, 0);
        m_base = CreateBoundComboBoxPlain(this, {}, SettingId::NewShortcutBase, kShortcutBaseComboId,
                                          {LayoutKind::ShortcutNameDialog, 1, 1, 0});
    }
    if (m_mode == ShortcutNameMode::Rename) {
        // The range 0 to -1 selects the whole text, so typing replaces the old name.
        SendMessageW(m_edit.Handle(), EM_SETSEL, 0, -1);
        SendMessageW(m_edit.Handle(), EM_SCROLLCARET, 0, 0);
    }

    m_toolTip.Create(self);
    m_toolTip.AddTool(m_cancel.Handle(), Framework::LoadText(IDS_CANCEL));
    m_toolTip.AddTool(m_ok.Handle(), title);
    m_toolTip.Activate(true);
    Sync();
    // False tells the dialog manager that the focus is already set, here to the edit; true would
    // let it move the focus to the first control.
    return false;
}

void CShortcutNameDlg::OnOK()
{
    const std::wstring name = TrimShortcutName(m_edit.Text());
    // A name of blanks is empty once trimmed and ends here. Each refusal leaves the dialog open
    // with m_name unchanged and puts the focus back in the edit.
    if (name.empty() || name.size() > Quelto::kMaxShortcutNameLength) {
        g_director->MessageBoxId(Handle(), IDS_ERROR_SHORTCUT_NAME_LENGTH, nullptr, MB_ICONERROR);
        SetFocus(m_edit.Handle());
        return;
    }
    if (IsShortcutNameInUse(m_mode, name)) {
        // The name is an argument, never part of the format.
        g_director->MessageBox(Handle(),
                               TarnUtils::Format(Framework::LoadText(IDS_ERROR_SHORTCUT_EXISTS).c_str(), name.c_str()),
                               nullptr, MB_ICONERROR);
        SetFocus(m_edit.Handle());
        return;
    }
    m_name = name;
    EndDialog(IDOK);
}

bool CShortcutNameDlg::PreTranslateMessage(MSG& message)
{
    // The tools are child controls, whose mouse messages do not reach the dialog's own window
    // procedure, so they are relayed from here.
    if (m_toolTip.Handle() != nullptr)
        m_toolTip.RelayEvent(message);
    return CBorderlessDialog::PreTranslateMessage(message);
}

void CShortcutNameDlg::PaintContent(Gdiplus::Graphics& graphics)
{
    ClearCaptionStrip(graphics, FrameSize().cx);
}
