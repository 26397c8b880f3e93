// Points this process's HKEY_CURRENT_USER at a fresh key of its own while the object lives, so that a
// test reads and writes the real registry without touching the user's settings. Removed afterwards.
#pragma once

#include <windows.h>

#include <string>

namespace OrvanTests {

class CScratchRegistry
{
public:
    CScratchRegistry()
        : m_path(L"Software\\OrvanTests\\" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                 std::to_wstring(GetTickCount()))
    {
        RegCreateKeyExW(HKEY_CURRENT_USER, m_path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_key, nullptr);
        RegOverridePredefKey(HKEY_CURRENT_USER, m_key);
    }
    CScratchRegistry(const CScratchRegistry&) = delete;
    CScratchRegistry& operator=(const CScratchRegistry&) = delete;
    ~CScratchRegistry()
    {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegCloseKey(m_key);
        RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str());
    }

    // Writes under the scratch key, which is HKEY_CURRENT_USER while the object lives.
    void SetDword(const std::wstring& key, const wchar_t* name, DWORD value) const
    {
        Set(key, name, REG_DWORD, &value, sizeof(value));
    }
    void SetString(const std::wstring& key, const wchar_t* name, const std::wstring& value, DWORD type = REG_SZ) const
    {
        Set(key, name, type, value.c_str(), static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }
    void DeleteTree(const std::wstring& key) const { RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str()); }

private:
    static void Set(const std::wstring& key, const wchar_t* name, DWORD type, const void* data, DWORD size)
    {
        HKEY opened = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &opened, nullptr) !=
            ERROR_SUCCESS)
            return;
        RegSetValueExW(opened, name, 0, type, static_cast<const BYTE*>(data), size);
        RegCloseKey(opened);
    }

    std::wstring m_path;
    HKEY m_key = nullptr;
};

} // namespace OrvanTests
