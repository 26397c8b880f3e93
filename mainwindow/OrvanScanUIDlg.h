// COrvanScanUIDlg, the main scan window: the borderless modal dialog that the instance runs for the host. It
// holds the Scan Shortcuts area, the basic and detailed settings panels, the adjustments strip, the viewer
// with its zoom slider, the thumbnail strip, the page counter and the command buttons, and moves between
// three screens: home (shortcuts and settings), the page screen (viewer, strip, adjustments) and adding
// pages (settings for the pages to add).
//
// A scanned page is the user's data: the window leaves a screen with pages, or ends, only when the pages
// were delivered or the user said to drop them; a failed or cancelled save keeps the window and its pages.
//
// The roads live in files of their own: ScanRoad.cpp (Scan and the acquisition's worker), SaveRoad.cpp
// (Save, Back, Exit, Close, Esc, Select Device and their questions), Notices.cpp (the bus), PageRoad.cpp (add and
// delete pages, the "New Image" placeholder), Layout.cpp (screens, enable states, painting).
//
// Thread: the host's thread, which runs the modal loop; the only other thread is the acquisition's worker,
// which calls the host's RunAcquisition and touches nothing here. The instance owns the window on its stack
// for the run and reaches it only through RunScanThread, SetAddPagesEnabled and UpdateControls.
// Coordinates are the window's client pixels, scaled to ScreenDpi.
#pragma once

#include "mainwindow/shortcuts/ShortcutArea.h"
#include "mainwindow/thumbnails/ThumbArea.h"
#include "mainwindow/viewer/ViewerArea.h"

#include "settings/panels/AdjustmentsBody.h"
#include "settings/panels/DetailPanel.h"
#include "settings/panels/SettingsBody.h"
#include "uikit/DialogFrame.h"
#include "uikit/Messenger.h"
#include "uikit/bound/TavoSlider.h"
#include "uikit/controls/LumoraButton.h"
#include "uikit/controls/LumoraImgButton.h"
#include "uikit/controls/LumoraLabel.h"
#include "uikit/controls/LumoraNavButton.h"

#include "framework/ToolTip.h"

#include <OrvanScanUI/SettingId.h>

#include <array>
#include <memory>

class COrvanScanUIDlg final : public CBorderlessDialog, public CMessenger
{
public:
    // Command and control ids of the window's own controls.
    enum Command : UINT
    {
        kNavCommand = 1000,
        kBackCommand = 1005,
        kSaveCommand = 1006,
        kExitCommand = 1007,
        kScanCommand = 1012,
        kAddPagesCommand = 210,
        // The strip's menu deletes the selected pages as a click of this button does.
        kDeletePageCommand = CThumbArea::kDeleteSelectedCommand,
        kMinimizeCommand = 1165,
        kSelectDeviceCommand = 288,
        kZoomSliderId = 1856,
    };
    // The acquisition's wake-up timer.
    static constexpr UINT_PTR kScanTimerId = 10;
    // The add-pages button's enable values, as the instance hands them over.
    static constexpr int kAddPagesOn = 5;
    static constexpr int kAddPagesOff = 0;

    COrvanScanUIDlg();
    ~COrvanScanUIDlg() override;

    // Called by the instance while the host scans: runs the host's acquisition on a worker thread and keeps
    // this thread's messages moving until the worker has ended.
    void RunScanThread();
    void SetAddPagesEnabled(int value) noexcept { m_addPagesEnabled = value; }
    int AddPagesEnabled() const noexcept { return m_addPagesEnabled; }
    // Enable states from the pages.
    void UpdateControls();

    Quelto::ScreenMode Mode() const noexcept { return m_mode; }
    bool ScanInProgress() const noexcept { return m_scanInProgress; }

protected:
    bool OnInitDialog() override;
    bool PreTranslateMessage(MSG& message) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;
    bool OnMouseWheel(UINT keys, short delta, POINT screenPoint) override;
    void OnTimer(UINT_PTR id) override;
    void OnOK() override;
    void OnCancel() override;
    void OnFrameClose() override;
    void PaintContent(Gdiplus::Graphics& graphics) override;
    void OnMessage(Quelto::Notice code, int argument) override;

private:
    // Construction, commands and keys (OrvanScanUIDlg.cpp).
    void CreateControls();
    void RegisterTips();
    void BringToFront();
    bool DeleteKeyApplies(const MSG& message) const;
    bool HandleViewerTab(const MSG& message);

    // Notices (Notices.cpp).
    void OnPageAdded();
    void ClampCustomPageSize();
    void SetBusy(bool busy);
    void ResetZoom();
    HWND OpenRollout() const;
    bool CancelOpenRollout();

    // Scan road (ScanRoad.cpp).
    void OnScan();
    static DWORD WINAPI ScanThreadProc(void* parameter);

    // Save, back and exit roads (SaveRoad.cpp).
    bool OnSave();
    void OnBack();
    void GoHome();
    // IDCANCEL when the user cancelled or the pages could not be delivered; else IDOK.
    int AskSaveScan();
    int PromptSaveShortcuts();
    void OnExit();
    void OnClose();
    void OnSelectDevice();
    void EndWith(int result);
    void BroadcastPagesChanged() const;

    // Pages (PageRoad.cpp).
    void OnAddPage();
    void OnDeletePage();
    void DrawPlaceholder();
    bool WritePlaceholder() const;
    void RemovePlaceholder();

    // Screens and painting (Layout.cpp).
    void Relayout();
    void SwitchPanelsAnimated(int direction);
    void OnToggleDetails();
    void UpdateDetailsButton();
    void UpdateSaveButton();
    void UpdateEnableStates();
    void PlaceControlsForMode(bool animated);
    void ShowPanels();
    CWnd* IncomingPanel();
    // A detail panel, made on first use: they hold every tab page and rollout, and building both costs
    // far more than the rest of the window, so the window does not build them before it first shows.
    CDetailPanel& DetailPanel(CDetailPanel::Kind kind);
    void ShowNavLook();
    void RedrawBottomButtons();
    void PaintHeading(Gdiplus::Graphics& graphics);
    void UpdatePageCounter();
    void InvalidatePageCounter() const;
    void KeepFocusShown();
    // Setting ShowViewerAfterScan, or 1 while a send-at-once scan kept its pages on screen.
    bool KeepsPages() const;
    bool& DetailsShown();
    bool PagesShownMode() const noexcept { return m_mode == Quelto::ScreenMode::PagesShown; }
    void SetMode(Quelto::ScreenMode mode);
    void SetTip(HWND tool, UINT textId);
    static void SetCaptionIfChanged(CWnd& control, const std::wstring& text);

    CViewerArea m_viewer;
    CToolTip m_tips;
    BitmapPtr m_placeholder;
    std::unique_ptr<CShortcutArea> m_shortcuts;
    std::unique_ptr<CThumbArea> m_strip;
    std::unique_ptr<CSettingsBody> m_settingsBody;
    std::unique_ptr<CAdjustmentsBody> m_adjustments;
    std::unique_ptr<CDetailPanel> m_detailsBefore;
    std::unique_ptr<CDetailPanel> m_detailsAfter;
    std::unique_ptr<CTavoSliderCtrl> m_zoom;
    CLumoraNavButton m_nav;
    CLumoraLabel m_hostText;
    CLumoraLabel m_pageCounter;
    CLumoraLabel m_upperHeading;
    CLumoraLabel m_lowerHeading;
    CLumoraButton m_scan;
    CLumoraButton m_back;
    CLumoraButton m_save;
    CLumoraButton m_exit;
    CLumoraImgButton m_addPages;
    CLumoraImgButton m_delete;
    CLumoraImgButton m_minimize;
    CLumoraImgButton m_selectDevice;

    Quelto::ScreenMode m_mode = Quelto::ScreenMode::Home;
    // Detailed (true) or basic settings: for home and adding pages, and for the page screen.
    bool m_detailsHome = false;
    bool m_detailsPages = false;
    int m_captionSeparatorX = 0;
    int m_panelWidth = 0;
    int m_panelX = 0;
    int m_addPagesEnabled = kAddPagesOn;
    bool m_busy = false;
    bool m_scanInProgress = false;
    bool m_workerDone = true;
    // A scan meant to deliver at once whose pages stayed (not delivered): the page screen works as if
    // ShowViewerAfterScan were on until the window goes home.
    bool m_keptAfterSendAtOnce = false;
    // Counts every command; a delayed Back goes on only when none ran while it waited.
    unsigned m_commandSerial = 0;
    bool m_backWaiting = false;
    bool m_backSecondClick = false;
    bool m_initialised = false;
};
