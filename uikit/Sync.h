// The refresh chain. Bound controls, panels, rollouts, the viewer and the thumbnail strip form a tree of
// CSync nodes, each knowing its parent. Downward, Sync asks a node to pull its state from the settings store
// (NeedsRefresh) and, when that changed something, to refresh. Upward, UpdateUpward reports a change made in
// a node to the node and to its ancestors as OnUpdate (settingId), so that summaries, captions and dependent
// layouts follow.
//
// A node that was never synchronised does not act: a refresh or an upward update that reaches it only marks
// it pending, and the walk upward stops there; its first Sync pulls and then refreshes because of the mark.
// Once synchronised a node stays so (hidden panels are silenced through their messenger, not here).
//
// Thread: the user-interface thread only; nothing is locked. A node does not own its parent.
#pragma once

#include "framework/Dialog.h"

class CSync
{
public:
    explicit CSync(CSync* parent = nullptr) noexcept : m_parent(parent) {}
    virtual ~CSync() = default;
    CSync(const CSync&) = delete;
    CSync& operator=(const CSync&) = delete;

    // Marks the node synchronised and, unless a sync of it is already under way further up the stack,
    // pulls its state and refreshes when the pull changed something or a refresh was pending.
    void Sync();

    // Tells the node and its ancestors that the node changed; a node never synchronised only remembers it.
    virtual void Refresh();

    // OnUpdate (settingId) on this node and each ancestor, up to the first node never synchronised, which
    // is marked pending instead. 0 stands for a change of no particular setting.
    void UpdateUpward(int settingId);

    CSync* ParentNode() const noexcept { return m_parent; }
    bool IsSynced() const noexcept { return m_synced; }
    bool IsPending() const noexcept { return m_pending; }
    bool IsSyncing() const noexcept { return m_busy; }

protected:
    // The pull: read the node's value and enabled state from the store, update the window, sync dependent
    // and child nodes; true when the node's value changed. The default pulls nothing.
    virtual bool NeedsRefresh();

    // A setting at or below this node changed (0: not a particular one). The default does nothing.
    virtual void OnUpdate(int settingId);

    // The refresh step with its two variations: the slider reports its own setting instead of 0, and a
    // rollout keeps its pending mark (Keep) where every other node clears it (Clear).
    enum class PendingMark
    {
        Clear,
        Keep
    };
    void RefreshWith(int settingId, PendingMark mark);

private:
    CSync* m_parent;
    bool m_busy = false;
    bool m_synced = false;
    bool m_pending = false;
};

// The dialog that is also a refresh node: the base of every panel, tab, rollout and settings dialog.
// Its node's parent is the parent window's node when that window is itself a refresh node, else none.
// The parent window is only remembered here; Create or DoModal still takes the window handle.
class CSyncDialogEx : public CDialog, public CSync
{
public:
    CSyncDialogEx(UINT templateId, CWnd* parent = nullptr);
    CSyncDialogEx(const DialogFrame& frame, CWnd* parent = nullptr);

    CWnd* ParentWindow() const noexcept { return m_parentWindow; }

private:
    CWnd* m_parentWindow;
};
