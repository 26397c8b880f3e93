// A tab header of a detail panel: an owner-drawn button with the tab's caption and its page's summary,
// blue when selected, grey otherwise, lighter while the pointer is over it or it has the focus. The
// broadcasting kind belongs to the bus: while a rollout covers the page (inactive), a click on it is told to
// the rollout (a click outside) instead of selecting, and the focus passes it by. UI thread only.
#pragma once

#include "settings/tabs/DetailTab.h"
#include "uikit/Messenger.h"

#include "framework/Controls.h"
#include "framework/HoverTracker.h"

#include <string>

class CInfoTab : public CButton
{
public:
    // Rectangle in the parent's client pixels.
    bool Create(const std::wstring& caption, HWND parent, UINT id, int x, int y, int width, int height);

    void SetPage(CDetailTab* page) noexcept { m_page = page; }
    CDetailTab* Page() const noexcept { return m_page; }
    void SetSelected(bool selected) noexcept { m_selected = selected; }
    bool IsSelected() const noexcept { return m_selected; }
    void SetInactive(bool inactive) noexcept { m_inactive = inactive; }
    bool IsInactive() const noexcept { return m_inactive; }
    void Repaint() const;

protected:
    bool DrawItem(DRAWITEMSTRUCT& item) override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnMouseLeave() override;
    bool OnEraseBkgnd(HDC dc) override;
    void OnSetFocus(HWND previous) override;

private:
    void Paint(HDC dc);

    std::wstring m_caption;
    bool m_selected = false;
    RECT m_window{};
    CDetailTab* m_page = nullptr;
    CHoverTracker m_hover;
    bool m_inactive = false;
};

class CBroadcastInfoTab final : public CInfoTab, public CMessenger
{
protected:
    void OnLButtonDown(UINT keys, POINT point) override;
};
