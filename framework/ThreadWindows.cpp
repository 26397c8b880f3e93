/*
 * Keeps one state object per thread, found through a TLS slot and owned by a process-wide list.
 * Ensure makes it at first need, and ReleaseIfIdle drops it once the object map and the creation
 * stack are both empty, so a reference to it must not be kept across a call that may release it.
 * The mutex guards the list alone, because each thread reaches its state through its own slot.
 */
#include "framework/ThreadWindows.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace {

// Owns every thread's state; the TLS slot of a thread points into it.
class CRegistry
{
public:
    CRegistry() noexcept : m_slot(TlsAlloc()) {}
    ~CRegistry()
    {
        if (m_slot != TLS_OUT_OF_INDEXES)
            TlsFree(m_slot);
    }

    CThreadWindows* Current() const noexcept
    {
        return m_slot == TLS_OUT_OF_INDEXES ? nullptr : static_cast<CThreadWindows*>(TlsGetValue(m_slot));
    }

    CThreadWindows& Ensure()
    {
        if (CThreadWindows* state = Current())
            return *state;
        if (m_slot == TLS_OUT_OF_INDEXES)
            throw std::runtime_error("no thread-local slot for the window layer");
        auto state = std::make_unique<CThreadWindows>();
        CThreadWindows& result = *state;
        {
            std::lock_guard lock(m_mutex);
            m_states.push_back(std::move(state));
        }
        // Set after the list has taken ownership: if push_back throws, the slot stays null and
        // points at nothing freed.
        TlsSetValue(m_slot, &result);
        return result;
    }

    void Release(CThreadWindows* state) noexcept
    {
        // The slot is cleared first, so that Current no longer finds the state while it is being
        // destroyed.
        TlsSetValue(m_slot, nullptr);
        std::lock_guard lock(m_mutex);
        std::erase_if(m_states, [state](const auto& held) { return held.get() == state; });
    }

private:
    DWORD m_slot;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<CThreadWindows>> m_states;
};

CRegistry& Registry()
{
    static CRegistry registry;
    return registry;
}

} // namespace

CThreadWindows* CThreadWindows::Current() noexcept
{
    return Registry().Current();
}

CThreadWindows& CThreadWindows::Ensure()
{
    return Registry().Ensure();
}

void CThreadWindows::ReleaseIfIdle() noexcept
{
    CThreadWindows* state = Current();
    if (!state || !state->m_objects.empty() || !state->creating.empty())
        return;
    // The hit-test tooltip outlives no window of ours.
    if (state->toolTip && IsWindow(state->toolTip))
        DestroyWindow(state->toolTip);
    Registry().Release(state);
}

CWnd* CThreadWindows::Find(HWND window) const noexcept
{
    const auto found = m_objects.find(window);
    return found == m_objects.end() ? nullptr : found->second;
}

void CThreadWindows::Add(HWND window, CWnd* object)
{
    // Adding a handle that is already in the map replaces its object.
    m_objects[window] = object;
}

void CThreadWindows::Remove(HWND window) noexcept
{
    m_objects.erase(window);
}
