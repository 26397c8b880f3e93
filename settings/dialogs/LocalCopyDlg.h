// The "Configure Local Copy" dialog of the Destination tab: where the local copy of a sent scan goes, whether
// the Save As dialog box shows, and what follows saving. Its controls store each change at once; Cancel (or
// the close button, or Esc) puts back the three settings as they were when the dialog opened: the dialog
// takes no store snapshot, which belongs to an open rollout. Modal, UI thread; laid out with
// LayoutKind::LocalCopyDialog.
#pragma once

#include "settings/ControlFactories.h"
#include "uikit/DialogFrame.h"

#include <memory>
#include <string>

class CLocalCopyDlg final : public CBorderlessDialog
{
public:
    CLocalCopyDlg();
    ~CLocalCopyDlg() override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override;
    void OnFrameClose() override;
    void PaintContent(Gdiplus::Graphics& graphics) override;

private:
    void OnBrowse();

    std::wstring m_folderOnEntry;
    int m_showSaveAsOnEntry = 0;
    int m_afterSavingOnEntry = 0;
    std::unique_ptr<CTavoEdit> m_folder;
    std::unique_ptr<CLumoraButton> m_browse;
    std::unique_ptr<CTavoCheckBox> m_showSaveAs;
    std::unique_ptr<CTavoRadioGroup> m_afterSaving;
    CLumoraButton m_ok;
    CLumoraButton m_cancel;
};
