// The main window as the instance runs it for the host. Until the real scan window exists this is its
// empty frame: the borderless frame, as large as the main window, with the application's full title as its
// window text, which the host (or the user) closes. Like the real window, it ends the busy box once it is set
// up. The instance reaches the window only through the
// operations below, which the real window will implement in its place.
// Thread: the host's thread, which runs it modally.
#pragma once

#include "uikit/DialogFrame.h"

#include <string>

class CMainFrame : public CBorderlessDialog
{
public:
    explicit CMainFrame(std::wstring title);

    // The host's scan: runs the acquisition while the window waits. The empty frame has no pages to show,
    // so it runs nothing.
    void RunScanThread() {}
    // The add-pages button's enable value (5 enabled, 0 disabled), applied by UpdateControls.
    void SetAddPagesEnabled(int value) noexcept { m_addPagesEnabled = value; }
    int AddPagesEnabled() const noexcept { return m_addPagesEnabled; }
    void UpdateControls() {}

protected:
    bool OnInitDialog() override;

private:
    std::wstring m_title;
    int m_addPagesEnabled = 0;
};
