// Counts the registry keys that this program opens or creates. While the object lives, the program's
// own import entries of RegOpenKeyExW and RegCreateKeyExW point at stand-ins that count each call and
// pass it on. What is linked into the program itself is counted (the foundation in its tests, the
// benchmark's code); a DLL's own imports are not. One counter at a time; calls on any thread count.
#pragma once

#include <windows.h>

#include <atomic>
#include <string_view>

namespace OrvanTests {

class CRegistryOpenCounter
{
public:
    CRegistryOpenCounter()
    {
        s_opens = 0;
        m_open = Patch("RegOpenKeyExW", reinterpret_cast<ULONG_PTR>(&CountedOpen), s_open);
        m_create = Patch("RegCreateKeyExW", reinterpret_cast<ULONG_PTR>(&CountedCreate), s_create);
    }
    CRegistryOpenCounter(const CRegistryOpenCounter&) = delete;
    CRegistryOpenCounter& operator=(const CRegistryOpenCounter&) = delete;
    ~CRegistryOpenCounter()
    {
        Restore(m_open);
        Restore(m_create);
    }

    // Both entries were found and point at the stand-ins.
    bool Hooked() const noexcept { return m_open.entry && m_create.entry; }
    long Opens() const noexcept { return s_opens.load(); }

private:
    using OpenCall = LSTATUS(WINAPI*)(HKEY, LPCWSTR, DWORD, REGSAM, PHKEY);
    using CreateCall = LSTATUS(WINAPI*)(HKEY, LPCWSTR, DWORD, LPWSTR, DWORD, REGSAM, const SECURITY_ATTRIBUTES*, PHKEY,
                                        LPDWORD);

    struct Patched
    {
        ULONG_PTR* entry = nullptr;
        ULONG_PTR original = 0;
    };

    static LSTATUS WINAPI CountedOpen(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result)
    {
        ++s_opens;
        return s_open(key, subKey, options, access, result);
    }
    static LSTATUS WINAPI CountedCreate(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options,
                                        REGSAM access, const SECURITY_ATTRIBUTES* security, PHKEY result,
                                        LPDWORD disposition)
    {
        ++s_opens;
        return s_create(key, subKey, reserved, keyClass, options, access, security, result, disposition);
    }

    // Finds the program's import entry of the named function, by the import's name table, and points
    // it at the stand-in, once the stand-in knows where to pass its calls on.
    template <class Call>
    static Patched Patch(std::string_view name, ULONG_PTR standIn, Call& passOn)
    {
        auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        if (!imports.VirtualAddress)
            return {};
        for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
             library->Name; ++library) {
            if (!library->OriginalFirstThunk)
                continue;
            auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
            auto* addresses = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
            for (; names->u1.AddressOfData; ++names, ++addresses) {
                if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                    continue;
                const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
                if (name != reinterpret_cast<const char*>(byName->Name))
                    continue;
                Patched patched{reinterpret_cast<ULONG_PTR*>(&addresses->u1.Function),
                                static_cast<ULONG_PTR>(addresses->u1.Function)};
                passOn = reinterpret_cast<Call>(patched.original);
                Write(patched.entry, standIn);
                return patched;
            }
        }
        return {};
    }

    static void Write(ULONG_PTR* entry, ULONG_PTR value)
    {
        DWORD protection = 0;
        VirtualProtect(entry, sizeof(*entry), PAGE_READWRITE, &protection);
        *entry = value;
        VirtualProtect(entry, sizeof(*entry), protection, &protection);
    }

    static void Restore(const Patched& patched)
    {
        if (patched.entry)
            Write(patched.entry, patched.original);
    }

    Patched m_open;
    Patched m_create;
    static inline std::atomic<long> s_opens{0};
    static inline OpenCall s_open = nullptr;
    static inline CreateCall s_create = nullptr;
};

} // namespace OrvanTests
