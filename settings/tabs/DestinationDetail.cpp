// The Destination tab: file type and file name rollouts, the Send To choice and the rows of the chosen
// destination. Saving to a folder shows the folder, Browse, the Save As option and what follows saving; any
// other destination shows the local copy with its set-up, and destinations past the first two a Configure
// button that hands over to the host. The groups follow Send To, the local-copy switch and the shortcut.
#include "settings/SettingControlIds.h"
#include "settings/tabs/DetailTabs.h"
#include "settings/tabs/RowsTab.h"

#include "resources/ResourceIds.h"
#include "settings/dialogs/LocalCopyDlg.h"
#include "uikit/Services.h"

#include "framework/FileDialog.h"
#include "framework/Resources.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Settings.h>

namespace {

using Quelto::Notice;
using Quelto::SettingId;

constexpr UINT kConfigureId = 1094;
constexpr UINT kLocalCopyId = 1160;
constexpr UINT kSetupLocalCopyId = 1888;
constexpr int kEmailDestination = 1;

// The settings that make up the file name, and the store's word that a rollout was cancelled.
bool ConcernsFileName(int argument)
{
    switch (static_cast<SettingId>(argument)) {
    case SettingId::FileNameUseBase:
    case SettingId::BaseFileName:
    case SettingId::FileNameUseDate:
    case SettingId::FileNameDateFormat:
    case SettingId::FileNameUseTime:
    case SettingId::FileNameTimeFormat:
    case SettingId::FileType:
        return true;
    default:
        return argument == Quelto::NoticeArg::RolloutCancelled;
    }
}

Placement Tab(double column, double row, double width)
{
    return {LayoutKind::DetailTab, column, row, width};
}

void ShowGroup(const CTavoRadioGroup* group, bool show)
{
    if (group == nullptr)
        return;
    if (group->CaptionLabel() != nullptr)
        ShowWindow(group->CaptionLabel()->Handle(), show ? SW_SHOW : SW_HIDE);
    for (const CTavoRadio* radio : group->Buttons())
        ShowWindow(radio->Handle(), show ? SW_SHOW : SW_HIDE);
}

class CDestinationDetail final : public CRowsTab
{
public:
    using CRowsTab::CRowsTab;

    void UpdateSummary() override { m_summary = LineOf(m_fileType) + LineOf(m_sendTo); }

protected:
    void BuildRows() override
    {
        // The file rollouts lay themselves out as on a before-scan page; so does the rest of this page.
        m_fileType = AddRollout(CreateFileTypeRollout, 0);
        m_fileName = AddRollout(CreateFileNameRollout, 0.9);
        m_sendTo = Keep(CreateBoundComboBox(this, Framework::LoadText(IDS_SEND_TO), SettingId::Destination, kSendToId,
                                            Tab(0, 1.8, 0)));
        m_configure = KeepButton(CreateButton(this, ButtonKind::Secondary, Framework::LoadText(IDS_CONFIGURE),
                                              kConfigureId, Tab(5, 2.4, 2)));
        m_folder = Keep(CreateBoundEdit(this, EditKind::Text, Framework::LoadText(IDS_SAVE_TO_FOLDER),
                                        SettingId::SaveToFolder, kSaveToFolderId, Tab(0, 3.6, 0)));
        m_browse = KeepButton(CreateButton(this, ButtonKind::Secondary, Framework::LoadText(IDS_BROWSE),
                                           kBrowseFolderId, Tab(2, 4.2, 2)));
        m_showSaveAs = Keep(CreateBoundCheckBox(this, Framework::LoadText(IDS_SHOW_SAVE_AS_DIALOG),
                                                SettingId::ShowSaveAsDialog, kShowSaveAsId, Tab(0, 4.8, 0)));
        m_afterSaving = Keep(CreateBoundRadioGroup(this, Framework::LoadText(IDS_AFTER_SAVING), SettingId::AfterSaving,
                                                   kAfterSavingId, Tab(0, 5.6, 0)));
        m_localCopy = Keep(CreateBoundCheckBox(this, Framework::LoadText(IDS_SAVE_LOCAL_COPY), SettingId::SaveLocalCopy,
                                               kLocalCopyId, Tab(0, 5.7, 0)));
        m_setupLocalCopy = KeepButton(CreateButton(
            this, ButtonKind::Secondary, Framework::LoadText(IDS_SETUP_LOCAL_COPY), kSetupLocalCopyId, Tab(0, 6.2, 6)));
        AddTooltip(m_configure, IDS_TIP_CONFIGURE_DESTINATION);
        AddTooltip(m_setupLocalCopy, IDS_TIP_LOCAL_COPY);
        PaintCaptionOf(m_folder);
        OnClick(
            m_configure, [this] { OnConfigure(); }, true);
        OnClick(
            m_browse, [this] { OnBrowse(); }, true);
        OnClick(m_setupLocalCopy, [this] { OnSetupLocalCopy(); });
        ShowByDestination();
    }

    bool NeedsRefresh() override
    {
        SyncEach({m_sendTo, NodeOf(m_fileType), NodeOf(m_fileName)});
        if (Value(SettingId::Destination) == Quelto::kDestinationFile)
            SyncEach({m_folder, m_showSaveAs, m_afterSaving});
        SyncEach({m_localCopy});
        return false;
    }

    void OnUpdate(int settingId) override
    {
        switch (static_cast<SettingId>(settingId)) {
        case SettingId::Destination:
        case SettingId::SaveLocalCopy:
            ShowByDestination();
            SyncEach({m_afterSaving});
            break;
        case SettingId::SaveToFolder:
            SyncEach({m_folder});
            break;
        default:
            break;
        }
        UpdateSummary();
    }

    void OnMessage(Notice code, int argument) override
    {
        if (!IsBuilt())
            return;
        if (code == Notice::CurrentShortcutChanged) {
            Sync();
            ShowByDestination();
            UpdateSummary();
        } else if (code == Notice::SettingChanged && ConcernsFileName(argument) && m_fileName != nullptr) {
            m_fileName->SyncRollout();
        }
    }

private:
    void ShowByDestination()
    {
        const int destination = Value(SettingId::Destination);
        const bool toFolder = destination == Quelto::kDestinationFile;
        ShowRow(m_localCopy, !toFolder);
        ShowRow(m_setupLocalCopy, !toFolder);
        ShowRow(m_showSaveAs, toFolder);
        ShowRow(m_folder, toFolder);
        ShowRow(m_browse, toFolder);
        ShowGroup(m_afterSaving, toFolder);
        ShowRow(m_configure, !toFolder && destination != kEmailDestination);
        if (m_setupLocalCopy != nullptr) {
            m_setupLocalCopy->EnableButton(Value(SettingId::SaveLocalCopy) != 0);
            UpdateWindow(m_setupLocalCopy->Handle());
        }
        Sync();
        InvalidateRect(Handle(), nullptr, TRUE);
    }

    void OnConfigure()
    {
        if (m_sendTo == nullptr || SendMessageW(m_sendTo->Handle(), CB_GETCURSEL, 0, 0) == 0)
            return;
        std::wstring destination;
        g_settings->GetString(destination, SettingId::DestinationId);
        g_host->ConfigureDestination(destination);
    }

    void OnBrowse()
    {
        std::wstring folder;
        g_settings->GetString(folder, SettingId::SaveToFolder);
        if (const auto chosen = BrowseForFolder(Handle(), Framework::LoadText(IDS_SELECT_DIRECTORY), folder)) {
            g_settings->SetString(SettingId::SaveToFolder, *chosen);
            UpdateUpward(static_cast<int>(SettingId::SaveToFolder));
        }
    }

    void OnSetupLocalCopy()
    {
        CLocalCopyDlg dialog;
        dialog.DoModal(nullptr);
    }

    CLumoraFeatureDlg* m_fileType = nullptr;
    CLumoraFeatureDlg* m_fileName = nullptr;
    CTavoComboBox* m_sendTo = nullptr;
    CLumoraButton* m_configure = nullptr;
    CTavoEdit* m_folder = nullptr;
    CLumoraButton* m_browse = nullptr;
    CTavoCheckBox* m_showSaveAs = nullptr;
    CTavoRadioGroup* m_afterSaving = nullptr;
    CTavoCheckBox* m_localCopy = nullptr;
    CLumoraButton* m_setupLocalCopy = nullptr;
};

} // namespace

std::unique_ptr<CDetailTab> MakeDestinationDetail(CWnd& panel, int panelKind)
{
    return std::make_unique<CDestinationDetail>(panel, panelKind);
}
