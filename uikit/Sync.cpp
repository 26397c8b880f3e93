/*
 * Lets the synced, pending and busy flags decide how far a pull or an upward walk gets.
 */
#include "uikit/Sync.h"

void CSync::Sync()
{
    const bool wasBusy = m_busy;
    // Set before the pull, so a refresh raised inside NeedsRefresh acts instead of only being
    // marked.
    m_synced = true;
    if (wasBusy)
        return;
    m_busy = true;
    struct CBusyEnd
    {
        bool& busy;
        ~CBusyEnd() { busy = false; }
    } busyEnd{m_busy};
    const bool changed = NeedsRefresh();
    // m_pending is read after the pull, which may already have cleared it through Refresh.
    if (changed || m_pending)
        Refresh();
}

void CSync::Refresh()
{
    RefreshWith(0, PendingMark::Clear);
}

void CSync::RefreshWith(int settingId, PendingMark mark)
{
    if (mark == PendingMark::Clear)
        m_pending = false;
    if (!m_synced) {
        m_pending = true;
        return;
    }
    OnUpdate(settingId);
    if (m_parent)
        m_parent->UpdateUpward(settingId);
}

void CSync::UpdateUpward(int settingId)
{
    for (CSync* node = this; node; node = node->m_parent) {
        // An unsynced parent is marked, and its synced grandparent hears nothing yet.
        if (!node->m_synced) {
            node->m_pending = true;
            return;
        }
        node->OnUpdate(settingId);
    }
}

bool CSync::NeedsRefresh()
{
    return false;
}

void CSync::OnUpdate(int) {}

// A null parent casts to a null node, which ends the upward walk here.
CSyncDialogEx::CSyncDialogEx(UINT templateId, CWnd* parent)
    : CDialog(templateId), CSync(dynamic_cast<CSync*>(parent)), m_parentWindow(parent)
{}

CSyncDialogEx::CSyncDialogEx(const DialogFrame& frame, CWnd* parent)
    : CDialog(frame), CSync(dynamic_cast<CSync*>(parent)), m_parentWindow(parent)
{}
