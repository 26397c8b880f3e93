// The base of every page of a detail panel: a hidden child dialog of the panel that tab selection shows
// and refreshes, with a short summary of its settings (one line a control or rollout) for its tab header.
//
// Refresh chain: the page's node hangs under the panel's. A page never synced is disabled, so changes only
// mark it pending until its first sync (the panel's, or its first showing). Bus: a hidden page's messenger is
// off, and a page hears nothing until it is built. The page's rectangle is in the panel's client pixels.
// UI thread only.
#pragma once

#include "uikit/Messenger.h"
#include "uikit/Sync.h"

#include <string>

class CDetailTab : public CSyncDialogEx, public CMessenger
{
public:
    // kind: the panel's, 0 before a scan and 1 after.
    CDetailTab(CWnd& panel, int panelKind);
    ~CDetailTab() override;

    // Creates the page hidden under the panel at its rectangle; false when the window could not be made.
    virtual bool CreatePage(UINT headerId, int x, int y, int width, int height);
    virtual void Show(bool show);
    // Rebuilds the summary; the base has none.
    virtual void UpdateSummary() {}

    const std::wstring& Summary() const noexcept { return m_summary; }
    UINT HeaderId() const noexcept { return m_headerId; }
    int PanelKind() const noexcept { return m_panelKind; }
    bool IsBuilt() const noexcept { return m_built; }

protected:
    bool OnInitDialog() override;
    void OnUpdate(int settingId) override;
    void OnMessage(Quelto::Notice code, int argument) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool OnEraseBkgnd(HDC dc) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;

    std::wstring m_summary;

private:
    CWnd& m_panel;
    UINT m_headerId = 0;
    int m_panelKind;
    bool m_built = false;
    RECT m_rect{};
};
