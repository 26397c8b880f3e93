// What the window hears on the bus: a rollout opening and closing (the window is busy meanwhile), pages and
// settings that changed, a page made by the Manage Images tab; and the open rollout that the window's own
// ways out cancel first.
#include "mainwindow/OrvanScanUIDlg.h"

#include "mainwindow/HostQueries.h"

#include "settings/rollouts/FeatureDlg.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Settings.h>

namespace {

using Quelto::Notice;
using Quelto::SettingId;

// Notices above this code are not the window's.
constexpr int kLastHandledNotice = 24;

} // namespace

void COrvanScanUIDlg::OnMessage(Notice code, int argument)
{
    if (!m_initialised || !IsWindow(Handle()) || static_cast<int>(code) > kLastHandledNotice)
        return;
    switch (code) {
    case Notice::RolloutOpened:
        SetBusy(true);
        break;
    case Notice::RolloutClosed:
        SetBusy(false);
        UpdateControls();
        break;
    case Notice::Resync:
    case Notice::ReloadPageImages:
        if (MainWindow::PageCount() > 0)
            ResetZoom();
        UpdateControls();
        break;
    case Notice::ViewerShownOrHidden:
        if (!m_busy)
            Relayout();
        break;
    case Notice::PageListChanged:
        UpdateControls();
        break;
    case Notice::CurrentShortcutChanged:
        InvalidatePageCounter();
        break;
    case Notice::PageSizeChanged:
        ClampCustomPageSize();
        break;
    case Notice::DestinationChanged:
        UpdateSaveButton();
        break;
    case Notice::PageActionFinished:
        if (argument == Quelto::NoticeArg::AllPagesDeselected)
            OnPageAdded();
        else if (argument == Quelto::NoticeArg::LastSelectionAreaRemoved && MainWindow::PageCount() == 0)
            OnToggleDetails();
        break;
    case Notice::SettingsStateChanged:
        if (m_detailsBefore)
            m_detailsBefore->Sync();
        break;
    default:
        break;
    }
}

void COrvanScanUIDlg::SetBusy(bool busy)
{
    m_busy = busy;
    for (CLumoraButton* button : {&m_scan, &m_back, &m_save, &m_exit})
        button->EnableButton(!busy);
    m_nav.EnableButton(!busy);
    InvalidatePageCounter();
    if (busy) {
        m_addPages.EnableButton(false);
        m_delete.EnableButton(false);
    } else if (m_viewer.IsPickingColour()) {
        // A colour pick belongs to its rollout and ends with it.
        CMessenger::BroadcastToAll(Notice::ColorPick, Quelto::NoticeArg::ColorPickCancel);
    }
    KeepFocusShown();
}

void COrvanScanUIDlg::ResetZoom()
{
    int low = 0;
    int high = 0;
    if (!g_settings || !g_settings->GetRange(SettingId::ViewerZoom, low, high))
        return;
    g_settings->SetValue(SettingId::ViewerZoom, low);
    if (m_zoom)
        m_zoom->Sync();
}

void COrvanScanUIDlg::OnPageAdded()
{
    if (!g_host || MainWindow::PageCount() == 0)
        return;
    const int at = MainWindow::CurrentPage() + 1;
    g_host->AppendPage();
    g_host->MovePage(MainWindow::PageCount() - 1, at);
    g_host->SetCurrentPageIndex(at);
    m_viewer.LoadSelection();
    BroadcastPagesChanged();
    m_viewer.LoadSelection();
    InvalidateRect(m_viewer.Handle(), nullptr, TRUE);
    InvalidateRect(m_strip->Handle(), nullptr, FALSE);
    SendMessageW(Handle(), WM_COMMAND, MAKEWPARAM(CThumbArea::kPageCounterCommand, 0), 0);
    UpdateControls();
}

void COrvanScanUIDlg::ClampCustomPageSize()
{
    if (!g_settings || !g_host)
        return;
    const auto units = static_cast<Quelto::MeasureUnit>(g_settings->GetValue(SettingId::PageSizeUnits));
    float height = g_settings->GetFloat(SettingId::CustomHeight);
    float width = g_settings->GetFloat(SettingId::CustomWidth);
    if (g_host->IsCustomPageSizeValid(width, height, units))
        return;
    float minWidth = 0;
    float maxWidth = 0;
    float minHeight = 0;
    float maxHeight = 0;
    g_host->GetCustomPageSizeLimits(minWidth, maxWidth, minHeight, maxHeight);
    if (height > maxHeight) {
        g_settings->SetFloat(SettingId::RequestedCustomHeight, height);
        height = maxHeight;
    }
    if (width > maxWidth) {
        g_settings->SetFloat(SettingId::RequestedCustomWidth, width);
        width = maxWidth;
    }
    if (minHeight > height)
        height = minHeight;
    if (minWidth > width)
        width = minWidth;
    g_settings->SetFloat(SettingId::CustomHeight, height);
    g_settings->SetFloat(SettingId::CustomWidth, width);
}

namespace {

// Stops at the first open rollout among the windows and keeps it in the HWND that parameter points to.
BOOL CALLBACK FindOpenRollout(HWND child, LPARAM parameter)
{
    const auto* rollout = dynamic_cast<CFeatureDlg*>(CWnd::FromHandle(child));
    if (!rollout || !rollout->IsOpen())
        return TRUE;
    *reinterpret_cast<HWND*>(parameter) = child;
    return FALSE;
}

} // namespace

HWND COrvanScanUIDlg::OpenRollout() const
{
    HWND open = nullptr;
    EnumChildWindows(Handle(), &FindOpenRollout, reinterpret_cast<LPARAM>(&open));
    return open;
}

// The open rollout of either detail panel, cancelled as its own Cancel would; false when none was open.
bool COrvanScanUIDlg::CancelOpenRollout()
{
    const HWND open = OpenRollout();
    if (!open)
        return false;
    SendMessageW(open, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return true;
}
