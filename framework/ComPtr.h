// A move-only owner of one reference to a COM interface; the reference is released when the owner goes.
// Used on the thread (and in the apartment) that obtained it.
#pragma once

#include <unknwn.h>

#include <utility>

template <typename Interface>
class CComPtr
{
public:
    CComPtr() noexcept = default;
    ~CComPtr() { Reset(); }
    CComPtr(CComPtr&& other) noexcept : m_pointer(std::exchange(other.m_pointer, nullptr)) {}
    CComPtr& operator=(CComPtr&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_pointer = std::exchange(other.m_pointer, nullptr);
        }
        return *this;
    }
    CComPtr(const CComPtr&) = delete;
    CComPtr& operator=(const CComPtr&) = delete;

    Interface* Get() const noexcept { return m_pointer; }
    Interface* operator->() const noexcept { return m_pointer; }
    explicit operator bool() const noexcept { return m_pointer != nullptr; }

    // For the out-parameter of a call that hands over a reference: lets go of the one held first.
    Interface** Put() noexcept
    {
        Reset();
        return &m_pointer;
    }

    void Reset() noexcept
    {
        if (Interface* held = std::exchange(m_pointer, nullptr))
            held->Release();
    }

private:
    Interface* m_pointer = nullptr;
};
