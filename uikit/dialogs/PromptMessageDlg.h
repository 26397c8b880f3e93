// The prompt for changed shortcuts: when the application is about to close while scan shortcuts have unsaved
// changes, the main window asks "Do you want to save changes to the following shortcuts before exiting?"
// over a scrollable list of their names, with Yes, No and Cancel. It only shows the names and answers: IDOK
// for Yes (also Enter while no button has the focus, as when it opens with the list focused), IDNO for No,
// IDCANCEL for Cancel, Esc and the close button. Saving and reverting are the caller's.
//
// A borderless dialog of a fixed size, M(PromptWidth) x M(PromptHeight), whatever the names; it is centred on
// the owner given to DoModal. UI thread only.
#pragma once

#include "uikit/DialogFrame.h"
#include "uikit/controls/LumoraButton.h"
#include "uikit/controls/LumoraLabel.h"
#include "uikit/dialogs/ShortCutChangedListBox.h"

#include <string>
#include <vector>

class CPromptMessageDlg : public CBorderlessDialog
{
public:
    // The display names of the changed shortcuts, in the order to show them.
    explicit CPromptMessageDlg(std::vector<std::wstring> names);

protected:
    bool OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<std::wstring> m_names;
    CShortCutChangedListBox m_list;
    CLumoraButton m_yes;
    CLumoraButton m_no;
    CLumoraButton m_cancel;
    CLumoraLabel m_message;
};
