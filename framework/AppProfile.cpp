#include "framework/AppProfile.h"

#include "framework/Resources.h"
#include "framework/ScopedHandle.h"

#include <mutex>

namespace Framework {

namespace {

using TarnWinApi::CRegKey;

std::mutex g_lock;
std::wstring g_registryKey;

std::wstring ApplicationName()
{
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(ModuleInstance(), path, MAX_PATH);
    std::wstring name(path, length);
    name.erase(0, name.find_last_of(L"\\/") + 1);
    if (const std::size_t dot = name.find_last_of(L'.'); dot != std::wstring::npos && dot > 0)
        name.erase(dot);
    return name;
}

std::wstring SectionPath(const std::wstring& section)
{
    const std::wstring profile = ProfileKeyPath();
    if (profile.empty() || section.empty())
        return {};
    return profile + L"\\" + section;
}

} // namespace

void SetRegistryKey(std::wstring key)
{
    const std::lock_guard lock(g_lock);
    g_registryKey = std::move(key);
}

std::wstring ProfileKeyPath()
{
    std::wstring key;
    {
        const std::lock_guard lock(g_lock);
        key = g_registryKey;
    }
    return key.empty() ? std::wstring() : L"Software\\" + key + L"\\" + ApplicationName();
}

int GetProfileInt(const std::wstring& section, const std::wstring& entry, int defaultValue)
{
    const std::wstring path = SectionPath(section);
    if (path.empty())
        return defaultValue;
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), entry.c_str(), RRF_RT_REG_DWORD, nullptr, &value, &size) !=
        ERROR_SUCCESS)
        return defaultValue;
    return static_cast<int>(value);
}

bool WriteProfileInt(const std::wstring& section, const std::wstring& entry, int value)
{
    const std::wstring path = SectionPath(section);
    if (path.empty())
        return false;
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const CRegKey key(opened);
    const auto data = static_cast<DWORD>(value);
    return RegSetValueExW(key.Get(), entry.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof(data)) ==
           ERROR_SUCCESS;
}

} // namespace Framework
