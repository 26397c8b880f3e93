// The user-interface instance that CreateUIInstance makes around a host object. It is the host's
// IScanAppUISide (with IScanAppProgress) and the library's own IScanAppUIDirector, and a messenger on the
// bus that only sends.
//
// While it lives it owns what every window of the library leans on: a GDI+ start-up (the busy box and the
// device dialogs paint before any main window exists), the language's metrics, the broadcaster that the
// settings store holds, and the process-wide service pointers, which it fills when it is made and clears
// when it goes. It also owns the two runners of the progress dialog and the busy box; the destructor stops
// and joins both and takes the broadcaster away from the store before anything is freed.
//
// Thread: the host's thread, the UI thread, for every operation; progress reports may come from another
// thread of the host's, one at a time. No exception leaves an operation that the host calls: each one
// catches at its edge, logs, and answers a failure (never 0 for one).
//
// The roads live in files of their own: ScanRoad.cpp, SaveRoad.cpp, Progress.cpp, Messages.cpp,
// Titles.cpp and DeviceSelection.cpp.
#pragma once

#include "uikit/CommonUI.h"
#include "uikit/Messenger.h"
#include "uikit/Painting.h"
#include "uikit/dialogs/ProgressDlgThread.h"
#include "uikit/dialogs/ProgressThread.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Instance.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

class COrvanScanUIDlg;

namespace Quelto {

class CScanAppUISide final : public IScanAppUISide, public IScanAppUIDirector, private CMessenger
{
public:
    explicit CScanAppUISide(IScanAppHostSide& host);
    ~CScanAppUISide() override;
    CScanAppUISide(const CScanAppUISide&) = delete;
    CScanAppUISide& operator=(const CScanAppUISide&) = delete;

    // ---- IScanAppProgress (Progress.cpp). ----
    void BeginProgress(ProgressKind kind, HWND owner) override;
    void EndProgress() override;
    int SetProgress(int value) override;
    int SetProgressEx(int current, int total) override;

    // ---- IScanAppUISide. ----
    void NotifyPagesChanged() override;
    void ShowProcessing() override;
    int RunMainDialog(HWND parent) override;
    HRESULT ScanAndSave(bool scan, bool save, int scanMode) override;
    bool BringAppToFront(bool skip) override;
    bool CloseFpModeWindow() override;
    void ReportInternalError(HRESULT code) override;
    HWND GetMainWindow() override;
    HRESULT SelectDevice(const std::wstring& text, bool showBusyBox) override;
    void SetHostMode(int mode) override;
    int GetReserved() override;
    void RunScanInMainWindow() override;
    void UpdateAddPagesButton() override;
    void LoadString(std::wstring& out, UINT stringId) override;
    void StartBusy() override;
    void StopBusy() override;
    bool IsCancelled() override;
    void ConfigureDevices() override;

    // ---- IScanAppUIDirector. ----
    IScanAppHostSide* GetHost() override;
    const std::wstring& GetTitle() override;
    void SetProgressHandler(IScanAppProgress* handler, ProgressKind kind) override;
    void ReportError(HWND owner, HRESULT code, UINT defaultStringId, const wchar_t* caption) override;
    int MessageBox(HWND owner, const std::wstring& text, const wchar_t* caption, UINT style) override;
    int MessageBoxId(HWND owner, UINT stringId, const wchar_t* caption, UINT style) override;
    HRESULT PerformScan(int scanMode) override;
    HRESULT SaveAndSendToDestination() override;

    // Rebuilds the full title from the base title, FP mode and the current device's name.
    void InitAppTitle();

private:
    // The services and the pointers that every window reads; undone in the reverse order.
    void CreateUIServices();
    void ClearUIServices() noexcept;
    // The main window runs and no other dialog of the instance runs over it.
    bool MainWindowIsModal() const noexcept;

    // Progress.
    IScanAppProgress* HandlerOfCurrentKind() const;
    void SetScanStatusText(int count);
    void SetStatusText(UINT stringId);
    void StopBusyBox() noexcept;
    void StopProgressDialog() noexcept;

    // Scan road.
    HRESULT ScanOnce(int scanMode);
    HRESULT RecoverFromMultipick();
    HRESULT ScanSecondSide();

    // Save road.
    HRESULT SaveAndSend();

    // Titles: looks for a top-level window of one of the devices' titles; fullTitle keeps the last tried.
    HWND FindAppWindow(bool fpMode);

    // Diagnostic tool for an unreachable scanner: true when it is installed (and was offered).
    bool LaunchDiagnosticTool();

    // The device configuration dialog, run modally; its result.
    INT_PTR RunDeviceConfiguration();

    CGdiplusSession m_gdiplus;
    IScanAppHostSide& m_host;
    std::array<IScanAppProgress*, kProgressKindCount> m_progressHandlers{};
    ProgressKind m_progressKind = ProgressKind::Scan;
    CProgressDlgThread m_progressRunner;
    // The window that owns the current progress dialog, or null when the run shows none.
    HWND m_progressOwner = nullptr;
    UINT m_statusStringId = 0;
    std::wstring m_baseTitle;
    std::wstring m_fullTitle;
    int m_hostMode = 2;
    // The dialog that the instance runs modally over the main window (a device dialog), and the main
    // window while it runs; the innermost of them is the modal dialog.
    HWND m_modalDialog = nullptr;
    COrvanScanUIDlg* m_mainWindow = nullptr;
    std::unique_ptr<ICommonUI> m_commonUI;
    std::unique_ptr<CMessageBroadcaster> m_broadcaster;
    // Reset by the destructor first, which joins the boxes' threads while everything they read still lives.
    std::optional<CProgressThread> m_busyRunner{std::in_place};
};

} // namespace Quelto
