// A move-only owner of one handle. The traits name the handle type, its empty value and how it is freed;
// the GDI, hook and thread owners of the window layer are all this one template.
#pragma once

#include <windows.h>

#include <utility>

template <typename Traits>
class CScopedHandle
{
public:
    using Handle = typename Traits::Handle;

    CScopedHandle() noexcept = default;
    explicit CScopedHandle(Handle handle) noexcept : m_handle(handle) {}
    ~CScopedHandle() { Reset(); }

    CScopedHandle(CScopedHandle&& other) noexcept : m_handle(other.Detach()) {}
    CScopedHandle& operator=(CScopedHandle&& other) noexcept
    {
        if (this != &other)
            Reset(other.Detach());
        return *this;
    }
    CScopedHandle(const CScopedHandle&) = delete;
    CScopedHandle& operator=(const CScopedHandle&) = delete;

    Handle Get() const noexcept { return m_handle; }
    explicit operator bool() const noexcept { return m_handle != Traits::Empty(); }

    // Gives the handle up without freeing it.
    Handle Detach() noexcept { return std::exchange(m_handle, Traits::Empty()); }

    void Reset(Handle handle = Traits::Empty()) noexcept
    {
        const Handle old = std::exchange(m_handle, handle);
        if (old != Traits::Empty())
            Traits::Free(old);
    }

private:
    Handle m_handle = Traits::Empty();
};

struct KernelHandleTraits
{
    using Handle = HANDLE;
    static Handle Empty() noexcept { return nullptr; }
    static void Free(Handle handle) noexcept { CloseHandle(handle); }
};
using CKernelHandle = CScopedHandle<KernelHandleTraits>;

struct HookTraits
{
    using Handle = HHOOK;
    static Handle Empty() noexcept { return nullptr; }
    static void Free(Handle hook) noexcept { UnhookWindowsHookEx(hook); }
};
// A hook installed with SetWindowsHookExW, removed when the owner goes.
using CHookHandle = CScopedHandle<HookTraits>;
