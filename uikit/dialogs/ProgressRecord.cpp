/*
 * Passes the box's window, the stop request and the status text between the runner's thread and
 * the box's thread. Each method holds the one lock for its whole body. The mutex is not recursive,
 * so a method that called another of them under the lock would deadlock.
 */
#include "uikit/dialogs/ProgressRecord.h"

bool ProgressRecord::Publish(HWND dialog)
{
    const std::lock_guard guard(m_lock);
    if (m_stopRequested)
        return false;
    m_dialog = dialog;
    return true;
}

void ProgressRecord::Withdraw()
{
    const std::lock_guard guard(m_lock);
    m_dialog = nullptr;
}

void ProgressRecord::RequestStop(WPARAM closeCommand)
{
    const std::lock_guard guard(m_lock);
    m_stopRequested = true;
    // Withdraw needs the same lock, so the window cannot be withdrawn between the test and the
    // post.
    if (m_dialog)
        PostMessageW(m_dialog, WM_COMMAND, closeCommand, 0);
}

bool ProgressRecord::StopRequested() const
{
    const std::lock_guard guard(m_lock);
    return m_stopRequested;
}

HWND ProgressRecord::Dialog() const
{
    const std::lock_guard guard(m_lock);
    return m_dialog;
}

void ProgressRecord::SetText(std::wstring text, WPARAM announceCommand)
{
    const std::lock_guard guard(m_lock);
    m_text = std::move(text);
    if (m_dialog)
        PostMessageW(m_dialog, WM_COMMAND, announceCommand, 0);
}

std::wstring ProgressRecord::Text() const
{
    const std::lock_guard guard(m_lock);
    return m_text;
}

void ProgressRecord::ReplaceText(std::wstring text)
{
    const std::lock_guard guard(m_lock);
    m_text = std::move(text);
}
