// The basic settings panel of the main window: the nine settings changed most often, in white cards
// "Scan", "Image" and "Destination" on a grey ground, with Show Viewer After Scan below them. The main
// window creates it once as a hidden child, places and sizes it, and shows or hides it with ShowPanel.
//
// The body is a refresh node over its bound controls and follows their dependencies (OnUpdate); it is a
// messenger, off while hidden and deaf until its initialisation has ended; it vetoes the custom page size
// unless the custom page-size dialog ends with OK. Controls the store or the mode leaves out are null and
// skipped. Pixel sizes are written for 96 dpi and scaled. UI thread only.
#pragma once

#include "settings/panels/PanelParts.h"
#include "uikit/Messenger.h"
#include "uikit/Sync.h"
#include "uikit/bound/TavoCheckBox.h"
#include "uikit/bound/TavoComboBox.h"
#include "uikit/controls/LumoraLabel.h"
#include "uikit/controls/NotifyHandler.h"

#include "framework/Gdi.h"

#include <functional>
#include <memory>

class CSettingsBody final : public CSyncDialogEx, public CMessenger, public CNotifyHandler
{
public:
    explicit CSettingsBody(CWnd* parent);
    ~CSettingsBody() override;

    // The main window's layout shows and hides the body.
    void ShowPanel(bool show);

    // Runs the custom page-size dialog over the body; true when it ended with OK. The custom page-size
    // dialog unless another is given; without one the custom size is refused.
    std::function<bool(HWND owner)> runCustomPageSize;

    // The Page Size veto (control 1021, value 18).
    bool OnNotify(int controlId, int value) override;
    using CSyncDialogEx::OnNotify;

protected:
    bool OnInitDialog() override;
    bool NeedsRefresh() override;
    void OnUpdate(int settingId) override;
    void OnMessage(Quelto::Notice code, int argument) override;
    void OnPaint() override;
    bool OnEraseBkgnd(HDC dc) override;
    void OnSize(UINT type, int width, int height) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    bool DestinationShown() const;
    void ComputeCards();
    void CreateTitles();

    int m_screenMode = 0;
    std::unique_ptr<Gdiplus::Bitmap> m_backBuffer;
    Card m_scanCard;
    Card m_imageCard;
    Card m_destinationCard;
    int m_lastChangeState = -1;
    CGdiBrush m_groundBrush;
    bool m_initialised = false;

    std::unique_ptr<CTavoComboBox> m_sendTo;
    std::unique_ptr<CTavoComboBox> m_fileType;
    std::unique_ptr<CTavoComboBox> m_source;
    std::unique_ptr<CTavoComboBox> m_pageSides;
    std::unique_ptr<CTavoComboBox> m_pageSize;
    std::unique_ptr<CTavoComboBox> m_colorMode;
    std::unique_ptr<CTavoComboBox> m_itemType;
    std::unique_ptr<CTavoCheckBox> m_showViewer;
    std::unique_ptr<CTavoCheckBox> m_autoOrient;

    CLumoraLabel m_scanTitle;
    CLumoraLabel m_imageTitle;
    CLumoraLabel m_destinationTitle;
};
