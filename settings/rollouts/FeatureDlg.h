// The rollout base: the body of a collapsible group of less common settings on a detail tab. Closed, the
// rollout is only its header (CLumoraFeatureDlg) on the tab page, which shows the header text and offers
// the tab line to the tab's summary. Opened, the body takes the tab page's place, over it in the page's
// parent, with the rollout's controls and OK and Cancel; the settings store's state is saved on opening and
// restored on Cancel (the bound controls store every change at once, so OK only closes).
//
// A rollout class is a list of rows plus a summary rule: BuildRows creates the controls through the Add...
// helpers (which own them), names the refresh order, the caption painters and the tooltips; HeaderEnabled
// gives the header's rule; UpdateSummary rebuilds the two texts from the store.
//
// Refresh chain: the rollout's node hangs under the tab page's node. Its refresh keeps the pending mark, so a
// later sync of a rollout that was refreshed while disabled still rebuilds its summary. A closed rollout's
// messenger is off. Ownership: the header owns the rollout; the rollout owns its controls and buttons.
// Coordinates: x and y are the header's place in the tab page's client area. UI thread only.
#pragma once

#include "settings/ControlFactories.h"
#include "uikit/Messenger.h"
#include "uikit/Sync.h"
#include "uikit/controls/LumoraButton.h"
#include "uikit/controls/LumoraFeatureDlg.h"

#include "framework/ToolTip.h"

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Gdiplus {
class Graphics;
}

class CFeatureDlg : public CSyncDialogEx, private CMessenger, public IRolloutHost
{
public:
    explicit CFeatureDlg(CWnd& tabPage);
    ~CFeatureDlg() override;

    // IRolloutHost: what the header reads and calls.
    std::wstring HeaderText() const override { return m_headerText; }
    std::wstring TabLine() const override { return m_tabLine; }
    bool CreateRollout(const std::wstring& title, bool afterScan, int x, int y, UINT headerId) override;
    void Expand() override;
    void SetRolloutPosition(int x, int y) override;
    HWND RolloutWindow() const override { return Handle(); }
    CSync& RolloutNode() override { return *this; }

    // Closes an open rollout and shows its page again; nothing when it is closed.
    virtual void Collapse();

    void AttachHeader(CLumoraFeatureDlg& header) noexcept { m_header = &header; }
    CLumoraFeatureDlg* Header() const noexcept { return m_header; }
    bool IsOpen() const noexcept { return m_open; }
    // False when the header was laid out on a before-scan detail tab.
    bool IsAfterScan() const noexcept { return m_afterScan; }

protected:
    // The rollout's rows: called once by OnInitDialog, after the base's initialisation.
    virtual void BuildRows() = 0;
    // Rebuilds the header text and the tab line from the settings store.
    virtual void UpdateSummary() = 0;
    // Whether the header should be enabled now; none: the rollout never changes it.
    virtual std::optional<bool> HeaderEnabled() const { return std::nullopt; }
    // What a sync of the rollout answers beyond the pull (Merge: true, so that its update always runs).
    virtual bool RefreshesAlways() const { return false; }
    // Drawing of the rollout's own beyond the background, frame, title and listed captions.
    virtual void PaintExtras(Gdiplus::Graphics&) {}

    // Row helpers: each creates one control through the factories at a RolloutBody place, with the caption
    // loaded by string id (empty when missing), keeps it and returns it.
    CTavoCheckBox* AddCheckBox(UINT captionId, Quelto::SettingId setting, UINT controlId, double column, double row,
                               double width);
    // captionId 0: no caption above the radios.
    CTavoRadioGroup* AddRadioGroup(UINT captionId, Quelto::SettingId setting, UINT firstControlId, double column,
                                   double row, double width);
    CTavoComboBox* AddComboBox(UINT captionId, Quelto::SettingId setting, UINT controlId, double column, double row,
                               double width);
    CTavoEdit* AddNumberEdit(UINT captionId, Quelto::SettingId setting, UINT controlId, double column, double row,
                             double width);
    // With end texts under it (lowId, highId) or with an icon strip beside it.
    CTavoSliderCtrl* AddSlider(UINT captionId, UINT lowId, UINT highId, Quelto::SettingId setting, UINT controlId,
                               double column, double row, double width);
    CTavoSliderCtrl* AddIconSlider(UINT captionId, UINT iconBitmapId, Quelto::SettingId setting, UINT controlId,
                                   double column, double row, double width);

    // The controls that a sync of the rollout rereads, in order (missing ones skipped).
    void SetRefreshOrder(std::vector<CSync*> order) { m_refreshOrder = std::move(order); }
    // Captions drawn on every paint, in order.
    void PaintCaptionOf(const CTavoSliderCtrl* slider, bool mirrored);
    void PaintCaptionOf(const CTavoEdit* edit);
    // A tooltip over a control's whole window (text by string id).
    void AddTooltip(const CWnd* control, UINT textId);

    // What summaries and header rules read.
    static std::wstring Text(UINT id);
    static int Value(Quelto::SettingId id);
    static bool Enabled(Quelto::SettingId id);
    static bool ImageProcessingOn();
    // Page processing neither off nor blocked.
    static bool PageProcessingOn();
    // The text cut to the check box's caption width: ending "...\n" when cut, "\n" otherwise.
    static std::wstring Fitted(const CTavoCheckBox* box, const std::wstring& text);

    // Tells the bus in the rollout's name (the rollout itself does not hear it).
    void Tell(Quelto::Notice code, int argument) { Broadcast(code, argument); }

    // The texts that UpdateSummary rebuilds.
    std::wstring m_headerText;
    std::wstring m_tabLine;

    // Repaints the header without erasing, when its window exists.
    void RepaintHeader() const;

    // The pull of the family: the header's rule, then the listed controls.
    bool NeedsRefresh() override;
    // The family's update: pull, summary, header repaint.
    void OnUpdate(int settingId) override;
    void Refresh() override;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool PreTranslateMessage(MSG& message) override;
    void OnMessage(Quelto::Notice code, int argument) override;
    void OnPaint() override;
    bool OnEraseBkgnd(HDC dc) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;

    // For rows that the helpers above do not make: keeps a factory-made control, and its RolloutBody place.
    template <typename Control>
    Control* Keep(std::unique_ptr<Control> control)
    {
        Control* kept = control.get();
        m_controls.push_back(std::move(control));
        return kept;
    }
    static Placement Place(double column, double row, double width) noexcept
    {
        return {LayoutKind::RolloutBody, column, row, width};
    }

private:
    void ShowOverPage();
    void PlaceOverPage();
    void AnimateReveal();
    void FlashButtonRow();
    void Paint(Gdiplus::Graphics& graphics);

    CWnd& m_page;
    CLumoraFeatureDlg* m_header = nullptr;
    UINT m_headerId = 0;
    std::wstring m_title;
    bool m_afterScan = false;
    int m_x = 0;
    int m_y = 0;
    POINT m_pageOrigin{};
    SIZE m_pageSize{};
    bool m_open = false;
    bool m_cancelling = false;
    std::time_t m_lastFlash = 0;

    std::unique_ptr<CLumoraButton> m_ok;
    std::unique_ptr<CLumoraButton> m_cancel;
    RECT m_buttonRow{};

    std::vector<std::unique_ptr<CBoundNode>> m_controls;
    std::vector<CSync*> m_refreshOrder;
    std::vector<std::function<void(Gdiplus::Graphics*, HDC)>> m_captionPainters;
    std::vector<std::pair<const CWnd*, UINT>> m_tooltipTools;
    CToolTip m_tooltip;
};

// Makes the header for the rollout, links the two and creates both at the place of (column, row, width) in
// the layout kind; the header is returned whatever its creation gave. The tab page owns the header.
std::unique_ptr<CLumoraFeatureDlg> AddFeatureRollout(CWnd& tabPage, LayoutKind kind, const std::wstring& title,
                                                     UINT headerId, std::unique_ptr<CFeatureDlg> rollout, double column,
                                                     double row, double width);
// Moves a header of a before-scan detail tab to another row, and with it the rollout's place.
void MoveFeatureRollout(CLumoraFeatureDlg& header, double row);
