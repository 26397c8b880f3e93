/*
 * Makes and takes down the services that the library's windows share, and runs the main window for
 * the host. The constructor sets the language, builds the services and publishes pointers to them;
 * the destructor ends the threads before it withdraws those pointers. Two fields, m_mainWindow and
 * m_modalDialog, tell which window is on top, and the host's requests to the main window are
 * dropped unless it is the innermost one.
 */
#include "hostbridge/ScanAppUISide.h"

#include "framework/Resources.h"
#include "hostbridge/Boundary.h"
#include "mainwindow/OrvanScanUIDlg.h"
#include "resources/ResourceIds.h"
#include "uikit/Services.h"

#include "foundation/logging/LogSource.h"

#include <OrvanScanUI/Settings.h>

namespace Quelto {

namespace {

const TarnLogging::CLogSourceFile kLogSource;

constexpr wchar_t kTwainTitle[] = L"Orvan TWAIN";

} // namespace

CScanAppUISide::CScanAppUISide(IScanAppHostSide& host) : m_host(host)
{
    auto trace = kLogSource.Trace();
    Framework::SetResourceLanguage(host.GetUILanguage());
    // Needs the resource language set just above, as the application title is loaded from the
    // resources; the TWAIN title is the same in every language.
    m_baseTitle = host.IsTwainMode() ? kTwainTitle : Framework::LoadText(IDS_APP_TITLE);
    m_host.NotifyUIReady();
    try {
        CreateUIServices();
    } catch (...) {
        // The destructor does not run for an instance that was never made: no pointer may outlive it.
        ClearUIServices();
        throw;
    }
}

CScanAppUISide::~CScanAppUISide()
{
    auto trace = kLogSource.Trace();
    // Both boxes end and their threads are joined while everything they read still exists; only then does
    // the store lose the broadcaster, and only then is anything freed.
    StopBusyBox();
    m_busyRunner.reset();
    StopProgressDialog();
    ClearUIServices();
}

void CScanAppUISide::CreateUIServices()
{
    m_broadcaster = std::make_unique<CMessageBroadcaster>();
    // A LANGID is the low 16 bits of a locale identifier; the mask drops the sort order above
    // them, so 0x00010407 becomes 0x0407.
    m_commonUI = CreateCommonUI(static_cast<LANGID>(m_host.GetUILanguage() & 0xFFFF));
    // These are plain pointers that own nothing, so both objects made above must exist first and
    // outlive the published pointers.
    SetServicePointers({GetHost(), m_host.GetSettings(), m_host.GetShortcuts(), m_host.GetImages(),
                        m_host.GetDeviceDiscovery(), this, m_commonUI.get(), m_broadcaster.get()});
    if (g_settings)
        g_settings->SetBroadcaster(m_broadcaster.get());
}

void CScanAppUISide::ClearUIServices() noexcept
{
    if (g_settings) {
        // An exception leaving this noexcept function would end the process; caught here, it is
        // logged and the pointers are still cleared.
        try {
            g_settings->SetBroadcaster(nullptr);
        } catch (...) {
            Framework::ReportCurrentException("IScanSettings::SetBroadcaster");
        }
    }
    ClearServicePointers();
}

int CScanAppUISide::RunMainDialog(HWND parent)
{
    return Guarded("RunMainDialog", IDCANCEL, [&]() -> int {
        auto trace = kLogSource.Trace();
        // The host's window only owns the dialog for the run; it is never destroyed here.
        COrvanScanUIDlg window;
        // Kept so that a run started inside another one can hand back the outer window when it
        // ends.
        const HWND previousModal = m_modalDialog;
        COrvanScanUIDlg* const previousMain = m_mainWindow;
        m_modalDialog = nullptr;
        m_mainWindow = &window;
        // Restores on every way out, an exception included. Being declared after window, it is
        // destroyed first, so m_mainWindow never points to a window object that is gone.
        struct Restore
        {
            CScanAppUISide& self;
            HWND modal;
            COrvanScanUIDlg* main;
            ~Restore()
            {
                self.m_modalDialog = modal;
                self.m_mainWindow = main;
            }
        } restore{*this, previousModal, previousMain};
        const INT_PTR result = window.DoModal(parent);
        trace.LogFormat(TarnLogging::kLineDebug, L"main window ended with %d", static_cast<int>(result));
        // Every result other than IDOK, a failed DoModal included, reaches the host as IDCANCEL.
        return result == IDOK ? IDOK : IDCANCEL;
    });
}

HWND CScanAppUISide::GetMainWindow()
{
    // The dialog on top wins, so that a new box is owned by the window the user is working in;
    // null when neither runs.
    if (m_modalDialog)
        return m_modalDialog;
    return m_mainWindow ? m_mainWindow->Handle() : nullptr;
}

bool CScanAppUISide::MainWindowIsModal() const noexcept
{
    return m_mainWindow && !m_modalDialog;
}

void CScanAppUISide::SetHostMode(int mode)
{
    // PerformScan reads this: only mode 2, the value the field starts with, allows the prompt for
    // the second side.
    m_hostMode = mode;
}

int CScanAppUISide::GetReserved()
{
    return 0;
}

void CScanAppUISide::RunScanInMainWindow()
{
    Guarded("RunScanInMainWindow", [&] {
        // With a device dialog open over the main window, or no main window, the request is
        // dropped and not kept for later.
        if (MainWindowIsModal())
            m_mainWindow->RunScanThread();
    });
}

void CScanAppUISide::UpdateAddPagesButton()
{
    Guarded("UpdateAddPagesButton", [&] {
        if (!MainWindowIsModal())
            return;
        m_mainWindow->SetAddPagesEnabled(m_host.CanAddPages() ? COrvanScanUIDlg::kAddPagesOn
                                                              : COrvanScanUIDlg::kAddPagesOff);
        m_mainWindow->UpdateControls();
    });
}

void CScanAppUISide::LoadString(std::wstring& out, UINT stringId)
{
    Guarded("LoadString", [&] {
        // An unknown identifier leaves the caller's string as it was.
        if (auto text = Framework::TryLoadText(stringId))
            out = std::move(*text);
    });
}

IScanAppHostSide* CScanAppUISide::GetHost()
{
    return &m_host;
}

} // namespace Quelto
