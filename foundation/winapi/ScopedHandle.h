// Move-only scope owners for the system's handles: one owner for one handle, freed when the owner goes.
// A traits type names the handle's type, its empty value and the call that frees it; every owner of the
// project (kernel objects, files, keys, libraries, views, and the window layer's GDI objects and hooks)
// is this one template.
#pragma once

#include <windows.h>

#include <utility>

namespace TarnWinApi {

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

    // For calls that hand a handle back through an out parameter; the one held is freed first.
    Handle* Put() noexcept
    {
        Reset();
        return &m_handle;
    }

private:
    Handle m_handle = Traits::Empty();
};

struct KernelHandleTraits
{
    using Handle = HANDLE;
    static Handle Empty() noexcept { return nullptr; }
    static void Free(Handle handle) noexcept { ::CloseHandle(handle); }
};

// File handles signal failure with INVALID_HANDLE_VALUE rather than null.
struct FileHandleTraits
{
    using Handle = HANDLE;
    static Handle Empty() noexcept { return INVALID_HANDLE_VALUE; }
    static void Free(Handle handle) noexcept { ::CloseHandle(handle); }
};

struct RegistryKeyTraits
{
    using Handle = HKEY;
    static Handle Empty() noexcept { return nullptr; }
    static void Free(Handle key) noexcept { ::RegCloseKey(key); }
};

struct LibraryTraits
{
    using Handle = HMODULE;
    static Handle Empty() noexcept { return nullptr; }
    static void Free(Handle module) noexcept { ::FreeLibrary(module); }
};

struct MappedViewTraits
{
    using Handle = void*;
    static Handle Empty() noexcept { return nullptr; }
    static void Free(Handle view) noexcept { ::UnmapViewOfFile(view); }
};

struct LocalMemoryTraits
{
    using Handle = HLOCAL;
    static Handle Empty() noexcept { return nullptr; }
    static void Free(Handle memory) noexcept { ::LocalFree(memory); }
};

using CKernelHandle = CScopedHandle<KernelHandleTraits>;
using CFileHandle = CScopedHandle<FileHandleTraits>;
using CRegKey = CScopedHandle<RegistryKeyTraits>;
using CLibrary = CScopedHandle<LibraryTraits>;
using CMappedView = CScopedHandle<MappedViewTraits>;
using CLocalMemory = CScopedHandle<LocalMemoryTraits>;

} // namespace TarnWinApi
