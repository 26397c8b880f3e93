// Not a test: shows one dialog for a while, so that a picture of the screen can be taken of it.
//   uikit-dialogs-gallery.exe WHAT [seconds]
// WHAT: yes-no-cancel, ok, retry-cancel, fix-close, long-text, prompt, busy, progress, progress-cancelled,
// reservation, reservation-question. The screen's resolution is the one the dialogs read.
#include <windows.h>

#include "GalleryShow.h"
#include "framework/MessagePump.h"
#include "framework/Wnd.h"
#include "uikit/Painting.h"
#include "uikit/Services.h"
#include "uikit/dialogs/LumoraMessageDlg.h"
#include "uikit/dialogs/ProgressDlg.h"
#include "uikit/dialogs/ProgressDlgThread.h"
#include "uikit/dialogs/ProgressThread.h"
#include "uikit/dialogs/PromptMessageDlg.h"

#include "samplehost/services/SettingsStore.h"

#include <OrvanScanUI/Instance.h>

#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

// Milliseconds a dialog stays up. It has to be set before a dialog is shown, since each way of
// showing one reads it at that moment.
DWORD g_showMs = 20000;

// What comes back here becomes the exit code of the process for the message boxes and the prompt.
int ShowModal(CDialog& dialog)
{
    return OrvanTests::ShowModalFor(dialog, g_showMs);
}

int ShowMessage(const std::wstring& text, UINT style)
{
    CLumoraMessageDlg box(text, style);
    return ShowModal(box);
}

// A plain grey window that the progress dialog is modal to.
class COwner : public CWnd
{
public:
    // The window is made in the constructor, already visible, so a COwner can be handed to a
    // dialog runner as soon as it is declared.
    COwner() { CreateEx(0, nullptr, L"Orvan Scan", WS_POPUP | WS_VISIBLE, {80, 60, 880, 640}, nullptr); }

protected:
    bool OnEraseBkgnd(HDC dc) override
    {
        RECT client = ClientRect();
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
        // True reports the background as erased, so the system does not erase it again over the
        // grey.
        return true;
    }
};

// Both cancel and ask post the same button command; what differs between them is the
// JobReservation setting under which it arrives. For "reservation-question" the setting is 1 and
// ask is true; for "progress-cancelled" it is 0 and cancel is true.
void ShowProgress(bool reservation, bool cancel, bool ask)
{
    SampleHost::CSettingsStore store(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    store.SetValue(Quelto::SettingId::JobReservation, reservation ? 1 : 0);
    // The global points at a local store, so the store has to be in place before the dialog
    // starts, and the pointer has to be cleared before this function returns.
    g_settings = &store;
    COwner owner;
    // Declared after the owner and the store, the runner is destroyed before both of them.
    CProgressDlgThread runner;
    runner.Start(owner, Quelto::ProgressKind::Scan);
    runner.SetText(reservation ? L"Preparing to scan" : L"Scanning (Scanned 3 pages)");
    runner.SetPosition(60);
    // The command is what a click on button 1840 would send. It is posted, so this thread goes on
    // without waiting for the dialog to handle it.
    if (cancel || ask)
        PostMessageW(runner.DialogWindow(), WM_COMMAND, MAKEWPARAM(1840, BN_CLICKED), 0);
    // There is no handle to wait for, so the wait lasts the full time. Messages are pumped
    // meanwhile because the owner window belongs to this thread and could not paint otherwise.
    Framework::WaitPumping({}, g_showMs);
    // The dialog is stopped while its owner and the settings still exist.
    runner.Stop();
    g_settings = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    // Lives until main returns, so GDI+ stays started for as long as a dialog may draw.
    const CGdiplusSession gdiplus;
    if (argc < 2)
        return 2;
    // Whole seconds: "5" gives 5000 ms. Text that is not a number reads as 0, which leaves no
    // showing time.
    if (argc > 2)
        g_showMs = static_cast<DWORD>(std::atoi(argv[2])) * 1000;
    const std::string what = argv[1];
    const std::wstring question = L"The scan settings have changed. Do you want to keep them for the next scan?";
    if (what == "yes-no-cancel")
        return ShowMessage(question, MB_YESNOCANCEL | MB_ICONWARNING);
    if (what == "ok")
        return ShowMessage(L"The scanned pages were saved.", MB_OK | MB_ICONINFORMATION);
    if (what == "retry-cancel")
        return ShowMessage(L"An error occurred while scanning.", MB_RETRYCANCEL | MB_ICONERROR);
    if (what == "fix-close") {
        return ShowMessage(
            L"Try the following: \n\n1. Turn the product off and then on again. \n2. Make sure all cables "
            L"are securely connected OR make sure your wireless connection is working. \n3. Verify that "
            L"the scan feature is enabled. \n\n If the above steps do not resolve the issue, click "
            L"\u201cFix\u201d to run Doktav and automatically fix these problems.",
            Quelto::kMessageBoxFixClose | MB_ICONERROR);
    }
    if (what == "long-text") {
        return ShowMessage(L"The scanned document will exceed the maximum supported size (approximately 2 gigabytes). "
                           L"To reduce the size, scan with a lower resolution, scan with a lower bit-depth, or reduce "
                           L"the number of pages that are scanned.",
                           MB_OK | MB_ICONWARNING);
    }
    if (what == "prompt") {
        // One name has an ampersand, which Win32 text drawing takes as a mnemonic mark unless told
        // not to, and one is far longer than the rest.
        CPromptMessageDlg prompt({L"Scan to PDF", L"Photos & Receipts",
                                  L"Monthly invoices for the accounting department, colour, both sides", L"Archive",
                                  L"Fax"});
        return ShowModal(prompt);
    }
    if (what == "busy") {
        // The busy box runs on its own thread and Start does not wait for it, so this thread has
        // to pass the time itself before it calls Stop.
        CProgressThread busy;
        busy.Start();
        Framework::WaitPumping({}, g_showMs);
        busy.Stop();
        return 0;
    }
    if (what == "progress" || what == "progress-cancelled" || what == "reservation" || what == "reservation-question") {
        // The prefix test is true for both "reservation" and "reservation-question", so both set
        // JobReservation; the exact comparisons then decide whether a click is posted.
        ShowProgress(what.starts_with("reservation"), what == "progress-cancelled", what == "reservation-question");
        return 0;
    }
    return 2;
}
