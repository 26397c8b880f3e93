#include "framework/Dialog.h"

#include "framework/CreationScope.h"
#include "framework/ExceptionBoundary.h"
#include "framework/Focus.h"
#include "framework/MessagePump.h"
#include "framework/Resources.h"

#include <algorithm>
#include <utility>

namespace {

constexpr wchar_t kDialogClass[] = L"#32770";

// The first window at or above the given one that is not a child: a dialog can be owned only by that.
HWND SafeOwner(HWND window) noexcept
{
    while (window && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD))
        window = GetParent(window);
    return window;
}

void CentreOn(HWND dialog, HWND owner) noexcept
{
    RECT box{};
    GetWindowRect(dialog, &box);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(owner ? owner : dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT work = monitor.rcWork;
    RECT around = work;
    if (owner && IsWindowVisible(owner) && !IsIconic(owner))
        GetWindowRect(owner, &around);
    const LONG width = box.right - box.left;
    const LONG height = box.bottom - box.top;
    LONG x = around.left + (around.right - around.left - width) / 2;
    LONG y = around.top + (around.bottom - around.top - height) / 2;
    x = std::max(work.left, std::min(x, work.right - width));
    y = std::max(work.top, std::min(y, work.bottom - height));
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Disables a modal dialog's owner while the dialog runs, unless it already was disabled (by a dialog outside).
class COwnerDisabled
{
public:
    explicit COwnerDisabled(HWND owner) noexcept : m_owner(owner && IsWindowEnabled(owner) ? owner : nullptr)
    {
        if (m_owner)
            EnableWindow(m_owner, FALSE);
    }
    ~COwnerDisabled() { Restore(); }
    COwnerDisabled(const COwnerDisabled&) = delete;
    COwnerDisabled& operator=(const COwnerDisabled&) = delete;

    void Restore() noexcept
    {
        if (m_owner)
            EnableWindow(std::exchange(m_owner, nullptr), TRUE);
    }

private:
    HWND m_owner;
};

// The dialog manager looks for the button whose mnemonic a typed character is by walking the dialog's shown,
// enabled windows from the focus until it comes back to the focus. From a focus inside a hidden or disabled
// window it never comes back under Wine, and the thread spins for ever; such a character is left to the
// focused window, as no button it could reach is shown and enabled there anyway.
bool FocusOutOfMnemonicReach(HWND focus)
{
    const HWND parent = GetParent(focus);
    return parent && !Framework::ShownAndEnabledBelow(GetAncestor(focus, GA_ROOT), parent);
}

} // namespace

CDialog::CDialog(const DialogFrame& frame) : m_built(std::in_place, frame) {}

CDialog::CDialog(UINT templateId) : m_templateId(templateId) {}

const DLGTEMPLATE* CDialog::Template() const noexcept
{
    if (m_built)
        return m_built->Get();
    const auto bytes = Framework::FindModuleResource(RT_DIALOG, MAKEINTRESOURCEW(m_templateId));
    return bytes.empty() ? nullptr : reinterpret_cast<const DLGTEMPLATE*>(bytes.data());
}

HWND CDialog::CreateFromTemplate(HWND parent)
{
    const DLGTEMPLATE* dialogTemplate = Template();
    if (!dialogTemplate || Handle())
        return nullptr;
    m_initFailed = false;
    HWND created = nullptr;
    {
        CCreationScope scope(*this, kDialogClass);
        created =
            CreateDialogIndirectParamW(Framework::ModuleInstance(), dialogTemplate, parent, &CDialog::DialogProc, 0);
    }
    if (created && m_initFailed)
        DestroyWindow();
    return created && created == Handle() ? created : nullptr;
}

bool CDialog::Create(HWND parent)
{
    m_modal = false;
    m_ended = false;
    return CreateFromTemplate(parent) != nullptr;
}

INT_PTR CDialog::DoModal(HWND owner)
{
    if (Handle())
        return -1;
    m_owner = owner ? SafeOwner(owner) : GetActiveWindow();
    COwnerDisabled disabled(m_owner);
    m_modal = true;
    m_ended = false;
    m_result = -1;
    struct ModalEnd
    {
        bool& modal;
        ~ModalEnd() { modal = false; }
    } modalEnd{m_modal};

    const HWND dialog = CreateFromTemplate(m_owner);
    if (dialog && !m_ended && !IsWindowVisible(dialog))
        ShowWindow(dialog, SW_SHOWNORMAL);

    std::optional<WPARAM> quit;
    MSG message{};
    while (!m_ended && Handle() && !quit) {
        switch (Framework::PumpWaitingMessage(message, Framework::Translation::PreTranslated)) {
        case Framework::PumpResult::Empty:
            // The look for a message handles messages sent from other threads, which may have ended the dialog.
            if (!m_ended && Handle())
                Framework::WaitForMessage();
            break;
        case Framework::PumpResult::Quit:
            quit = message.wParam;
            break;
        case Framework::PumpResult::Handled:
            break;
        }
    }

    // The owner is enabled before the dialog goes, so that the activation returns to it.
    disabled.Restore();
    if (Handle()) {
        if (m_owner && GetActiveWindow() == Handle())
            SetActiveWindow(m_owner);
        SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        DestroyWindow();
    }
    if (quit)
        PostQuitMessage(static_cast<int>(*quit));
    return m_ended && !quit ? m_result : -1;
}

void CDialog::EndDialog(INT_PTR result) noexcept
{
    m_result = result;
    m_ended = true;
}

void CDialog::KeepFocusUsable(HWND fallback) noexcept
{
    const auto takesFocus = [this](HWND window) {
        return window != nullptr && IsChild(Handle(), window) && IsWindowEnabled(window) && IsWindowVisible(window);
    };
    // A dialog in the background keeps its focus to itself: moving it would bring the dialog forward.
    if (Handle() == nullptr || GetActiveWindow() != Handle() || takesFocus(GetFocus()))
        return;
    const HWND target = takesFocus(fallback) ? fallback : GetNextDlgTabItem(Handle(), nullptr, FALSE);
    if (takesFocus(target))
        SendMessageW(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
}

bool CDialog::PreTranslateMessage(MSG& message)
{
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST)
        return false;
    if (message.hwnd != Handle() && !IsChild(Handle(), message.hwnd))
        return false;
    if ((GetWindowLongW(Handle(), GWL_STYLE) & WS_CHILD) && KeepEnterAndEscape(message))
        return true;
    if ((message.message == WM_CHAR || message.message == WM_SYSCHAR) && FocusOutOfMnemonicReach(message.hwnd))
        return false;
    return IsDialogMessageW(Handle(), &message) != FALSE;
}

// The dialog manager sends the command of Enter and Esc in a child dialog with DS_CONTROL to the dialog
// above it, which would end that one. A child dialog keeps them: a control that wants the key gets it, and
// otherwise the command goes to this dialog as the dialog manager would choose it (the focused default push
// button, else the default id, else IDOK; IDCANCEL for Esc), and OnOK and OnCancel end nothing.
bool CDialog::KeepEnterAndEscape(const MSG& message)
{
    const bool keyDown = message.message == WM_KEYDOWN;
    if (!keyDown && message.message != WM_CHAR)
        return false;
    const bool enter = message.wParam == (keyDown ? VK_RETURN : L'\r');
    // Esc's key code and its character are the same number.
    const bool escape = message.wParam == VK_ESCAPE;
    if (!enter && !escape)
        return false;
    MSG asked = message;
    const LRESULT code = SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&asked));
    if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE))
        return false;
    if (!keyDown)
        return true;
    HWND sender = nullptr;
    UINT id = IDCANCEL;
    if (enter && (code & DLGC_DEFPUSHBUTTON)) {
        sender = message.hwnd;
        id = static_cast<UINT>(GetDlgCtrlID(sender));
    } else if (enter) {
        const auto defaultId = static_cast<DWORD>(SendMessageW(Handle(), DM_GETDEFID, 0, 0));
        id = HIWORD(defaultId) == DC_HASDEFID ? LOWORD(defaultId) : IDOK;
    }
    if (!sender)
        sender = GetDlgItem(Handle(), static_cast<int>(id));
    if (sender && !IsWindowEnabled(sender))
        return true;
    SendMessageW(Handle(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(sender));
    return true;
}

bool CDialog::OnInitDialog()
{
    return true;
}

void CDialog::OnOK()
{
    if (m_modal)
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    if (m_modal)
        EndDialog(IDCANCEL);
}

bool CDialog::OnCommand(WPARAM wParam, LPARAM)
{
    switch (LOWORD(wParam)) {
    case IDOK:
        OnOK();
        return true;
    case IDCANCEL:
        OnCancel();
        return true;
    default:
        return false;
    }
}

LRESULT CDialog::HandleInitDialog()
{
    RECT before{};
    GetWindowRect(Handle(), &before);
    bool focusDefault = false;
    try {
        focusDefault = OnInitDialog();
    } catch (...) {
        // A dialog that could not build itself is not shown.
        Framework::ReportCurrentException("dialog initialisation");
        m_initFailed = true;
        return FALSE;
    }
    const bool child = (GetWindowLongW(Handle(), GWL_STYLE) & WS_CHILD) != 0;
    RECT after{};
    GetWindowRect(Handle(), &after);
    if (!child && after.left == before.left && after.top == before.top)
        CentreOn(Handle(), m_modal ? m_owner : GetWindow(Handle(), GW_OWNER));
    return focusDefault ? TRUE : FALSE;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        return HandleInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}

// The dialog manager's own procedure is not used: the window's messages reach the object through its
// subclassed window procedure, and what it leaves goes to the dialog class's default handling.
INT_PTR CALLBACK CDialog::DialogProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}
