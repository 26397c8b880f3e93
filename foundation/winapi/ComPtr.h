// Scope owners for COM: an interface pointer that releases itself, and a BSTR that frees itself.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <utility>

namespace TarnWinApi {

template <class Interface>
class CComPtr
{
public:
    CComPtr() = default;
    CComPtr(CComPtr&& other) noexcept : m_pointer(other.Detach()) {}
    CComPtr& operator=(CComPtr&& other) noexcept
    {
        Reset();
        m_pointer = other.Detach();
        return *this;
    }
    CComPtr(const CComPtr&) = delete;
    CComPtr& operator=(const CComPtr&) = delete;
    ~CComPtr() { Reset(); }

    Interface* Get() const { return m_pointer; }
    Interface* operator->() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }

    void Reset()
    {
        if (Interface* pointer = std::exchange(m_pointer, nullptr))
            pointer->Release();
    }
    // Gives the reference up without releasing it.
    Interface* Detach() { return std::exchange(m_pointer, nullptr); }
    // For the out-parameter of a call that hands over a reference: lets go of the one held first.
    Interface** Put()
    {
        Reset();
        return &m_pointer;
    }

private:
    Interface* m_pointer = nullptr;
};

class CBstr
{
public:
    explicit CBstr(const wchar_t* text) : m_text(::SysAllocString(text)) {}
    CBstr(const CBstr&) = delete;
    CBstr& operator=(const CBstr&) = delete;
    ~CBstr() { ::SysFreeString(m_text); }

    BSTR Get() const { return m_text; }
    explicit operator bool() const { return m_text != nullptr; }

private:
    BSTR m_text;
};

} // namespace TarnWinApi
