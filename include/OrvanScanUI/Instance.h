// The three faces of the user-interface instance that CreateUIInstance makes.
//
// IScanAppProgress and IScanAppUISide (which extends it) are what the host calls: open the main
// window, report progress, show the busy box, choose a device. IScanAppUIDirector is the face the
// library's own windows use (messages, scan, save, progress handlers). The instance owns
// its windows and threads; the host decides the instance's lifetime through CreateUIInstance and
// DestroyUIInstance, and calls every operation on its own thread, the UI thread, which owns every
// window of the main window (progress reports may come from another thread of the host's).
//
// IScanAppProgress is also the face of a progress handler that the host may register per kind
// (IScanAppUIDirector::SetProgressHandler); such a handler stays the host's.
#pragma once

#include "OrvanScanUI/Platform.h"

#include <string>

namespace Quelto {

class IScanAppHostSide;

// What a progress run is for; picks the progress dialog's texts.
enum class ProgressKind : int
{
    Scan = 0,
    ScanCountingPages = 1,
    Rescan = 2,
    SaveFile = 3,
    SavePages = 4,
};

inline constexpr int kProgressKindCount = 5;

// The message box's own button set, beside the system's MB_ flags in the low four bits of a style
// word: Fix (answers IDOK) and Close (answers IDCANCEL).
inline constexpr UINT kMessageBoxFixClose = 0x00000007;

class IScanAppProgress
{
public:
    // Starts a progress run. With an owner window (or, without one, while a dialog of the instance
    // runs modally) the progress dialog shows on a thread of its own; otherwise nothing shows.
    virtual void BeginProgress(ProgressKind kind, HWND owner) = 0;
    virtual void EndProgress() = 0;
    // A progress report; answers ProgressAnswer::GoOn, ProgressAnswer::Cancelled, or a registered
    // handler's own answer. Dispatches the calling thread's waiting messages.
    virtual int SetProgress(int value) = 0;
    virtual int SetProgressEx(int current, int total) = 0;

protected:
    ~IScanAppProgress() = default;
};

class IScanAppUISide : public IScanAppProgress
{
public:
    // Tells every window of the user interface that the pages and their images changed.
    virtual void NotifyPagesChanged() = 0;
    // Shows "Processing image(s)" in the running progress dialog.
    virtual void ShowProcessing() = 0;
    // Runs the main window modally under parent (or none) and answers how it ended (IDOK, IDCANCEL).
    // The host's window is borrowed for the run, never destroyed.
    virtual int RunMainDialog(HWND parent) = 0;
    // Scans and/or saves as the director does (RoadResult or a host code).
    virtual HRESULT ScanAndSave(bool scan, bool save, int scanMode) = 0;
    // Brings the window of a running copy of the application to the front; false when skip is set
    // or no such window exists.
    virtual bool BringAppToFront(bool skip) = 0;
    // Closes the window of a running copy in FP mode; false when there is none.
    virtual bool CloseFpModeWindow() = 0;
    // Shows the internal-error message for a code.
    virtual void ReportInternalError(HRESULT code) = 0;
    // The window of the dialog the instance runs modally, or null.
    virtual HWND GetMainWindow() = 0;
    // Makes sure a device is chosen and open, asking the user only when there is a choice: 0 open,
    // RoadResult::Stopped when the user cancelled, else the host's code. text is not used.
    virtual HRESULT SelectDevice(const std::wstring& text, bool showBusyBox) = 0;
    // A mode word of the host's; 2 (the start value) allows the manual two-sided prompt.
    virtual void SetHostMode(int mode) = 0;
    // Always 0.
    virtual int GetReserved() = 0;
    // Called by the host during a scan: the open main window runs the acquisition on its worker
    // thread and returns when it has finished. Does nothing while no main window is open.
    virtual void RunScanInMainWindow() = 0;
    // Enables the main window's add-pages button from IScanAppHostSide::CanAddPages.
    virtual void UpdateAddPagesButton() = 0;
    // A text of this library's string table, into out; out stays unchanged for an unknown id.
    virtual void LoadString(std::wstring& out, UINT stringId) = 0;
    // The busy box: the start-up picture, on a thread of its own.
    virtual void StartBusy() = 0;
    virtual void StopBusy() = 0;
    // True once the user cancelled the running progress dialog, until EndProgress.
    virtual bool IsCancelled() = 0;
    // Runs the device configuration dialog modally.
    virtual void ConfigureDevices() = 0;

protected:
    ~IScanAppUISide() = default;
};

class IScanAppUIDirector
{
public:
    virtual IScanAppHostSide* GetHost() = 0;
    // The application title: the base title, " (FP)" in FP mode, and " - " with the device's name.
    virtual const std::wstring& GetTitle() = 0;
    // Registers the host's handler for one kind (null removes it); it sees every report first.
    virtual void SetProgressHandler(IScanAppProgress* handler, ProgressKind kind) = 0;
    // Shows the message that explains a host code, else the default string. caption may be null.
    virtual void ReportError(HWND owner, HRESULT code, UINT defaultStringId, const wchar_t* caption) = 0;
    // The application's message box, run modally. style takes the system's MB_ button and icon
    // flags (or kMessageBoxFixClose); the answer is the pressed button's id (IDOK, IDCANCEL, ...).
    // caption may be null.
    virtual int MessageBox(HWND owner, const std::wstring& text, const wchar_t* caption, UINT style) = 0;
    virtual int MessageBoxId(HWND owner, UINT stringId, const wchar_t* caption, UINT style) = 0;
    // One scan with the host, in a ScanMode, handling an empty feeder, a multipick and the manual
    // two-sided pass: RoadResult::Success, RoadResult::Stopped, or the host's code.
    virtual HRESULT PerformScan(int scanMode) = 0;
    // Saves and delivers the pages as the file and destination settings say (RoadResult or a host
    // code).
    virtual HRESULT SaveAndSendToDestination() = 0;
    virtual void StopBusy() = 0;
    virtual void ConfigureDevices() = 0;

protected:
    ~IScanAppUIDirector() = default;
};

} // namespace Quelto
