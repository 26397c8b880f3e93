// The registry calls behind an interface, so that code written against it can be given a substitute.
// The process-wide instance is made at load; it holds no state.
#pragma once

#include "foundation/winapi/Forwarding.h"

#include <windows.h>

namespace TarnWinApi {

// clang-format off
#define TARN_REGISTRY_OPERATIONS(OP)                                                                                 \
    OP(LSTATUS, RegOpenKeyExW, (HKEY key, LPCWSTR subKey, REGSAM access, PHKEY result),                              \
       (key, subKey, 0, access, result))                                                                             \
    OP(LSTATUS, RegCloseKey, (HKEY key), (key))                                                                      \
    OP(LSTATUS, RegCreateKeyExW, (HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result,              \
                                  LPDWORD disposition),                                                              \
       (key, subKey, 0, nullptr, options, access, nullptr, result, disposition))                                     \
    OP(LSTATUS, RegDeleteKeyW, (HKEY key, LPCWSTR subKey), (key, subKey))                                            \
    OP(LSTATUS, RegQueryValueExW, (HKEY key, LPCWSTR name, LPDWORD type, LPBYTE data, LPDWORD size),                 \
       (key, name, nullptr, type, data, size))                                                                       \
    OP(LSTATUS, RegSetValueExW, (HKEY key, LPCWSTR name, DWORD type, const BYTE* data, DWORD size),                  \
       (key, name, 0, type, data, size))                                                                             \
    OP(LSTATUS, RegDeleteValueW, (HKEY key, LPCWSTR name), (key, name))                                              \
    OP(LSTATUS, RegEnumKeyExW, (HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength),                             \
       (key, index, name, nameLength, nullptr, nullptr, nullptr, nullptr))                                           \
    OP(LSTATUS, RegEnumValueW, (HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD type, LPBYTE data,   \
                                LPDWORD dataSize),                                                                   \
       (key, index, name, nameLength, nullptr, type, data, dataSize))                                                \
    OP(LSTATUS, RegQueryInfoKeyW, (HKEY key, LPDWORD subKeys, LPDWORD longestSubKey, LPDWORD values,                 \
                                   LPDWORD longestValueName, LPDWORD longestValue),                                  \
       (key, nullptr, nullptr, nullptr, subKeys, longestSubKey, nullptr, values, longestValueName, longestValue,     \
        nullptr, nullptr))
// clang-format on

class IRegistryApi
{
public:
    TARN_REGISTRY_OPERATIONS(TARN_WINAPI_DECLARE_PURE)
    virtual ~IRegistryApi() = default;
};

class CRegistryApi : public IRegistryApi
{
public:
    TARN_REGISTRY_OPERATIONS(TARN_WINAPI_DECLARE_OVERRIDE)
};

} // namespace TarnWinApi
