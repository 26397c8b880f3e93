// The header of a collapsible settings rollout, shown in the rollout's place while it is closed: the
// rollout's title as a caption label above a box that states the rollout's current value (its header text,
// cut to fit, whole in the tooltip) with a plus sign at the right. A click (mouse, Space or Enter) opens the
// rollout instead of telling the parent, and a header that had the focus hands it to the opened rollout.
// It looks like FeatureCombo with black text; a disabled header shows no plus sign.
//
// The header owns its rollout and knows it only through IRolloutHost, which the rollout base implements.
// The rollout is given before Create, which creates the header, its label and then the rollout itself.
// UI thread only.
#pragma once

#include "uikit/Sync.h"
#include "uikit/controls/FeatureCombo.h"

#include <memory>
#include <string>

// The rollout as its header sees it.
class IRolloutHost
{
public:
    virtual ~IRolloutHost() = default;

    // The one-line value shown in the header, and the line for its tab's summary.
    virtual std::wstring HeaderText() const = 0;
    virtual std::wstring TabLine() const = 0;

    // Creates the rollout's window under the same parent as its header, at the header's place. The
    // after-scan flag is the rollout's own business and passes through.
    virtual bool CreateRollout(const std::wstring& title, bool afterScan, int x, int y, UINT headerId) = 0;
    // Opens the rollout.
    virtual void Expand() = 0;

    // Where the rollout opens: the header's place, kept by the rollout.
    virtual void SetRolloutPosition(int x, int y) = 0;
    virtual HWND RolloutWindow() const = 0;
    virtual CSync& RolloutNode() = 0;
};

class CLumoraFeatureDlg : public FeatureCombo
{
public:
    CLumoraFeatureDlg() = default;
    ~CLumoraFeatureDlg() override;

    void SetRollout(std::unique_ptr<IRolloutHost> rollout) noexcept { m_rollout = std::move(rollout); }
    IRolloutHost* Rollout() const noexcept { return m_rollout.get(); }

    // Creates the header (bounds.height is ignored) and its label, then the rollout: the rollout's creation
    // result, or the header's when no rollout is attached.
    bool Create(HWND parent, UINT id, const std::wstring& title, bool afterScan, const ControlBounds& bounds);

    // Moves the header without sizing it, its label to S(18) above it, and the rollout's place.
    void SetPos(int x, int y);
    // Brings the rollout up to date from the settings store.
    void SyncRollout();
    // The rollout's tab line cut to S(250), with "...\n" when cut.
    std::wstring GetFittedText() const;

    const std::wstring& Title() const noexcept { return m_title; }

protected:
    std::wstring BoxText() const override;
    COLORREF BoxTextColour() const noexcept override { return RGB(0, 0, 0); }
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    std::unique_ptr<IRolloutHost> m_rollout;
    std::wstring m_title;
};
