/*
 * Runs a modal dialog whose bound controls write straight to the settings store. OnInitDialog
 * therefore notes the three stored values before it builds the controls, and OnCancel writes them
 * back. Nothing has to be saved on OK, so that command is left to the base class. Browse is the
 * one button handled here: it stores the chosen folder and then has the edit reread it.
 */
#include "settings/dialogs/LocalCopyDlg.h"

#include "resources/ResourceIds.h"
#include "settings/SettingControlIds.h"
#include "uikit/CommonUI.h"
#include "uikit/Services.h"

#include "framework/FileDialog.h"
#include "framework/Resources.h"

#include <OrvanScanUI/Settings.h>

namespace {

using Quelto::SettingId;

constexpr int kWidth = 425;
constexpr int kHeight = 512;
constexpr int kOkX = 200;
constexpr int kCancelX = 300;
// At a scale of 1 this gives 7.8 * 50 + 80 = 470, close above the bottom of a dialog 512 high.
constexpr double kButtonRow = 7.8;

Placement At(double column, double row, double width)
{
    return {LayoutKind::LocalCopyDialog, column, row, width};
}

} // namespace

CLocalCopyDlg::CLocalCopyDlg() = default;

CLocalCopyDlg::~CLocalCopyDlg()
{
    // Releases the controls in the reverse order of their creation, while the dialog they were
    // created under is still whole.
    m_afterSaving.reset();
    m_showSaveAs.reset();
    m_browse.reset();
    m_folder.reset();
}

bool CLocalCopyDlg::OnInitDialog()
{
    CBorderlessDialog::OnInitDialog();
    g_settings->GetString(m_folderOnEntry, SettingId::SaveToFolder);
    m_showSaveAsOnEntry = g_settings->GetValue(SettingId::ShowSaveAsDialog);
    m_afterSavingOnEntry = g_settings->GetValue(SettingId::AfterSaving);
    SetFrameSize(Scaled(kWidth), Scaled(kHeight));
    SetCaption(Framework::LoadText(IDS_CONFIGURE_LOCAL_COPY));

    m_folder = CreateBoundEdit(this, EditKind::Text, Framework::LoadText(IDS_SAVE_TO_FOLDER), SettingId::SaveToFolder,
                               kSaveToFolderId, At(0, 0.5, 0));
    m_browse =
        CreateButton(this, ButtonKind::Secondary, Framework::LoadText(IDS_BROWSE), kBrowseFolderId, At(1, 1.2, 1));
    m_showSaveAs = CreateBoundCheckBox(this, Framework::LoadText(IDS_SHOW_SAVE_AS_DIALOG), SettingId::ShowSaveAsDialog,
                                       kShowSaveAsId, At(0, 2, 0));
    m_afterSaving = CreateBoundRadioGroup(this, Framework::LoadText(IDS_AFTER_SAVING), SettingId::AfterSaving,
                                          kAfterSavingId, At(0, 3.4, 0));
    // Only the y of the layout is used; the two buttons have their own x and size.
    const int buttonTop = GetControlLayout(At(0, kButtonRow, 0)).y;
    const int buttonWidth = Metric(MetricId::DialogButtonWidth);
    const int buttonHeight = Metric(MetricId::DialogButtonHeight);
    m_ok.Create(Handle(), IDOK, Framework::LoadText(IDS_OK), ButtonKind::Primary,
                {Scaled(kOkX), buttonTop, buttonWidth, buttonHeight});
    m_cancel.Create(Handle(), IDCANCEL, Framework::LoadText(IDS_CANCEL), ButtonKind::Secondary,
                    {Scaled(kCancelX), buttonTop, buttonWidth, buttonHeight});
    SendMessageW(Handle(), DM_SETDEFID, IDOK, 0);
    Sync();
    SetFocus(m_folder->Handle());
    // By the WM_INITDIALOG convention, false keeps the focus that was just set from being moved to
    // the first control.
    return false;
}

bool CLocalCopyDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kBrowseFolderId && HIWORD(wParam) == BN_CLICKED) {
        OnBrowse();
        return true;
    }
    // Everything but a click on Browse goes to the base class, OK and Cancel included.
    return CBorderlessDialog::OnCommand(wParam, lParam);
}

void CLocalCopyDlg::OnBrowse()
{
    std::wstring folder;
    g_settings->GetString(folder, SettingId::SaveToFolder);
    // If no folder comes back, store and field stay as they are.
    if (const auto chosen = BrowseForFolder(Handle(), Framework::LoadText(IDS_SELECT_DIRECTORY), folder)) {
        g_settings->SetString(SettingId::SaveToFolder, *chosen);
        // The field shows the folder just stored, not the one it held.
        m_folder->Sync();
    }
}

void CLocalCopyDlg::OnCancel()
{
    // Written back without checking for changes, since the store may already hold edits made in
    // this dialog.
    g_settings->SetString(SettingId::SaveToFolder, m_folderOnEntry);
    g_settings->SetValue(SettingId::ShowSaveAsDialog, m_showSaveAsOnEntry);
    g_settings->SetValue(SettingId::AfterSaving, m_afterSavingOnEntry);
    EndDialog(IDCANCEL);
}

void CLocalCopyDlg::OnFrameClose()
{
    OnCancel();
}

void CLocalCopyDlg::PaintContent(Gdiplus::Graphics& graphics)
{
    // The caption places itself for a right-to-left window.
    Gdiplus::Matrix mirror;
    graphics.GetTransform(&mirror);
    graphics.ResetTransform();
    m_folder->DrawCaption(graphics);
    // Puts the mirrored transform back for whatever is drawn after the caption.
    graphics.SetTransform(&mirror);
}
