// A dialog as an object, from a template built in code or from a dialog resource of this module (read in the
// resource language, with the US English fall-back).
//
// Modal (DoModal): the dialog runs its own message loop on the calling thread, which may be any UI thread;
// dialogs nest. The owner is the top-level window at or above the given one, or the thread's active window
// when none is given; it is disabled while the dialog runs and enabled again after. A dialog that does not move
// itself in OnInitDialog is centred on its owner (on the work area when it has none). The loop keeps running
// while the dialog's window is hidden and ends only by EndDialog, by the destruction of the window, or by
// WM_QUIT, which it posts again for the loops outside it.
//
// Modeless (Create): a popup, or a child panel when the template has WS_CHILD. It takes the keyboard messages
// of its own controls through IsDialogMessage, so keys typed in its fields are consumed there and never reach the
// windows above it; Enter and Esc end nothing (OnOK and OnCancel end only a modal dialog); and commands it
// does not handle go no further than its own window.
#pragma once

#include "framework/DialogTemplate.h"
#include "framework/Wnd.h"

#include <optional>

class CDialog : public CWnd
{
public:
    explicit CDialog(const DialogFrame& frame);
    explicit CDialog(UINT templateId);

    // The value given to EndDialog; -1 when the dialog could not be created, OnInitDialog threw, or the loop
    // ended by WM_QUIT or by the destruction of its window.
    INT_PTR DoModal(HWND owner = nullptr);

    // False when the window could not be made or OnInitDialog threw (the exception is reported).
    bool Create(HWND parent);

    // Ends the modal loop with the result once the current message is handled.
    void EndDialog(INT_PTR result) noexcept;

    bool IsModal() const noexcept { return m_modal; }
    // True once EndDialog was called for the current (or last) modal run.
    bool HasEnded() const noexcept { return m_ended; }

    bool PreTranslateMessage(MSG& message) override;

protected:
    // After the controls' WM_INITDIALOG work; true lets the dialog manager give the focus to the first tab stop.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // A control that is disabled or hidden while it has the focus leaves the dialog with none, and its keys
    // (Tab, Enter, Esc) then reach no one. Called after such a change: while the dialog is the active window
    // and its focus is gone or on a control that cannot take it, the focus moves to the fallback, or to the
    // first tab stop when the fallback cannot take it either.
    void KeepFocusUsable(HWND fallback) noexcept;

private:
    static INT_PTR CALLBACK DialogProc(HWND, UINT, WPARAM, LPARAM);
    const DLGTEMPLATE* Template() const noexcept;
    HWND CreateFromTemplate(HWND parent);
    LRESULT HandleInitDialog();
    bool KeepEnterAndEscape(const MSG& message);

    std::optional<CDialogTemplate> m_built;
    UINT m_templateId = 0;
    HWND m_owner = nullptr;
    bool m_modal = false;
    bool m_ended = false;
    bool m_initFailed = false;
    INT_PTR m_result = -1;
};
