#include "settings/tabs/DetailTab.h"

#include "settings/panels/PanelParts.h"

CDetailTab::CDetailTab(CWnd& panel, int panelKind)
    : CSyncDialogEx(ChildPanelFrame(), &panel), m_panel(panel), m_panelKind(panelKind)
{}

CDetailTab::~CDetailTab()
{
    DestroyWindow();
}

bool CDetailTab::CreatePage(UINT headerId, int x, int y, int width, int height)
{
    m_headerId = headerId;
    m_rect = {x, y, x + width, y + height};
    if (!Create(m_panel.Handle()))
        return false;
    ShowWindow(Handle(), SW_HIDE);
    m_built = true;
    Show(false);
    return true;
}

bool CDetailTab::OnInitDialog()
{
    CSyncDialogEx::OnInitDialog();
    SetWindowPos(Handle(), nullptr, m_rect.left, m_rect.top, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

void CDetailTab::Show(bool show)
{
    ShowWindow(Handle(), show ? SW_SHOW : SW_HIDE);
    EnableMessages(show && m_built);
    if (show)
        Sync();
}

void CDetailTab::OnUpdate(int)
{
    UpdateSummary();
}

void CDetailTab::OnMessage(Quelto::Notice code, int)
{
    if (!m_built || code != Quelto::Notice::CurrentShortcutChanged)
        return;
    Sync();
    UpdateSummary();
}

bool CDetailTab::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kSaveShortcutSettingsCommand) {
        SaveShortcutSettings();
        return true;
    }
    return CSyncDialogEx::OnCommand(wParam, lParam);
}

// Tab pages are white.
bool CDetailTab::OnEraseBkgnd(HDC dc)
{
    RECT client{};
    GetClientRect(Handle(), &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return true;
}

HBRUSH CDetailTab::OnCtlColor(HDC dc, HWND control, UINT message)
{
    if (message == WM_CTLCOLORDLG)
        return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    return CSyncDialogEx::OnCtlColor(dc, control, message);
}
