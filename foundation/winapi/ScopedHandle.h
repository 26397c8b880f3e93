// Move-only scope owners for the system's handles: one owner for one handle, closed when the owner goes.
// A traits type names the handle's type, its empty value and the call that closes it.
#pragma once

#include <windows.h>

#include <utility>

namespace TarnWinApi {

template <class Traits>
class CScoped
{
public:
    using Handle = typename Traits::Handle;

    CScoped() = default;
    explicit CScoped(Handle handle) : m_handle(handle) {}
    CScoped(CScoped&& other) noexcept : m_handle(other.release()) {}
    CScoped& operator=(CScoped&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    CScoped(const CScoped&) = delete;
    CScoped& operator=(const CScoped&) = delete;
    ~CScoped() { reset(); }

    Handle get() const { return m_handle; }
    explicit operator bool() const { return m_handle != Traits::Empty(); }
    Handle release() { return std::exchange(m_handle, Traits::Empty()); }
    void reset(Handle handle = Traits::Empty())
    {
        if (m_handle != Traits::Empty())
            Traits::Close(m_handle);
        m_handle = handle;
    }
    // For calls that hand a handle back through an out parameter; the current one is closed first.
    Handle* put()
    {
        reset();
        return &m_handle;
    }

private:
    Handle m_handle = Traits::Empty();
};

struct KernelHandleTraits
{
    using Handle = HANDLE;
    static Handle Empty() { return nullptr; }
    static void Close(Handle handle) { ::CloseHandle(handle); }
};

// File handles signal failure with INVALID_HANDLE_VALUE rather than null.
struct FileHandleTraits
{
    using Handle = HANDLE;
    static Handle Empty() { return INVALID_HANDLE_VALUE; }
    static void Close(Handle handle) { ::CloseHandle(handle); }
};

struct RegistryKeyTraits
{
    using Handle = HKEY;
    static Handle Empty() { return nullptr; }
    static void Close(Handle key) { ::RegCloseKey(key); }
};

struct LibraryTraits
{
    using Handle = HMODULE;
    static Handle Empty() { return nullptr; }
    static void Close(Handle module) { ::FreeLibrary(module); }
};

struct MappedViewTraits
{
    using Handle = void*;
    static Handle Empty() { return nullptr; }
    static void Close(Handle view) { ::UnmapViewOfFile(view); }
};

struct LocalMemoryTraits
{
    using Handle = HLOCAL;
    static Handle Empty() { return nullptr; }
    static void Close(Handle memory) { ::LocalFree(memory); }
};

using CHandle = CScoped<KernelHandleTraits>;
using CFileHandle = CScoped<FileHandleTraits>;
using CRegKey = CScoped<RegistryKeyTraits>;
using CLibrary = CScoped<LibraryTraits>;
using CMappedView = CScoped<MappedViewTraits>;
using CLocalMemory = CScoped<LocalMemoryTraits>;

} // namespace TarnWinApi
