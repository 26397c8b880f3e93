// The application's message box, in place of the system's: every question and error of the user interface
// goes through it (the director's message operations construct one, run it modally and hand its answer on).
//
// It takes a text and a style word (uikit/dialogs/MessageBoxLayout.h): the low four bits choose the buttons,
// the next four the icon, and the answer is the system's code of the button chosen; the caption strip's close
// button answers IDCANCEL. The box grows with its text and word-wraps it in its label, cutting what does not
// fit. Its window text is the application's full title and its painted caption the product caption. The
// first button has the focus when the box opens; Tab runs through the buttons and then the close button.
//
// It has no owner of its own: the modal run's owner (the thread's active window when none is given) is the
// one it is centred on. Thread: any UI thread, the one that runs it.
#pragma once

#include "uikit/DialogFrame.h"
#include "uikit/controls/LumoraButton.h"
#include "uikit/controls/LumoraLabel.h"
#include "uikit/dialogs/MessageBoxLayout.h"

#include <array>
#include <string>

class CLumoraMessageDlg : public CBorderlessDialog
{
public:
    CLumoraMessageDlg(std::wstring text, UINT style);

protected:
    bool OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PaintContent(Gdiplus::Graphics& graphics) override;

private:
    std::wstring m_text;
    UINT m_style;
    MessageButtonSet m_set;
    BitmapPtr m_icon;
    std::array<CLumoraButton, 3> m_buttons;
    CLumoraLabel m_heading;
    CLumoraLabel m_message;
};
