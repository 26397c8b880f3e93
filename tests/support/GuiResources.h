// What the process holds of the window system, for tests that show that something leaves nothing behind:
// its threads, its windows and its GDI objects.
#pragma once

#include <windows.h>

#include <tlhelp32.h>
#include <winternl.h>

#include <cstddef>

namespace OrvanTests {

// The system keeps a cache of window device contexts for reuse, which grows when several threads paint at
// once; each entry is three GDI objects (the context, its clipping region and its surface). A count taken
// across much painting on several threads allows this many more for it (seen: two entries, on a loaded
// machine; nothing a few rounds leaked each round stays below it for long).
constexpr std::size_t kSystemDcCacheObjects = 9;

// The threads of this process.
inline std::size_t ThreadCount()
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    std::size_t count = 0;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID == GetCurrentProcessId())
            ++count;
    }
    CloseHandle(snapshot);
    return count;
}

// The windows of this process, top-level and child.
inline std::size_t WindowCount()
{
    struct Counter
    {
        std::size_t count = 0;
        static BOOL CALLBACK Child(HWND, LPARAM self)
        {
            ++reinterpret_cast<Counter*>(self)->count;
            return TRUE;
        }
        static BOOL CALLBACK TopLevel(HWND window, LPARAM self)
        {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process == GetCurrentProcessId()) {
                ++reinterpret_cast<Counter*>(self)->count;
                EnumChildWindows(window, &Counter::Child, self);
            }
            return TRUE;
        }
    } counter;
    EnumWindows(&Counter::TopLevel, reinterpret_cast<LPARAM>(&counter));
    return counter.count;
}

// The GDI objects of this process. Windows counts them (GetGuiResources); Wine does not, and there the
// entries in use of the process's GDI handle table are counted, which the process environment block names.
inline std::size_t GdiObjectCount()
{
    if (const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return counted;
    struct HandleEntry
    {
        UINT64 object;
        ULONG owner;
        USHORT unique;
        UCHAR type; // 0 for a free entry
        UCHAR flags;
        UINT64 user;
    };
    constexpr std::size_t kEntries = 0x10000;
#ifdef _WIN64
    constexpr std::size_t kTableOffset = 0xF8;
#else
    constexpr std::size_t kTableOffset = 0x94;
#endif
    // GCC takes the segment-relative read of the thread environment block for an access out of bounds.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
    const auto* peb = reinterpret_cast<const BYTE*>(NtCurrentTeb()->ProcessEnvironmentBlock);
#pragma GCC diagnostic pop
    const auto* table = *reinterpret_cast<const HandleEntry* const*>(peb + kTableOffset);
    if (!table)
        return 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < kEntries; ++i) {
        if (table[i].type != 0)
            ++count;
    }
    return count;
}

} // namespace OrvanTests
