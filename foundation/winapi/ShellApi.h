// The shell calls behind an interface (see Forwarding.h). The process-wide instance holds no state.
#pragma once

#include "foundation/winapi/Forwarding.h"

#include <windows.h>

#include <shellapi.h>

namespace TarnWinApi {

// clang-format off
#define TARN_SHELL_OPERATIONS(OP)                                                                                    \
    OP(BOOL, ShellExecuteExW, (SHELLEXECUTEINFOW* info), (info))                                                     \
    OP(HINSTANCE, ShellExecuteW, (HWND window, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters,                  \
                                  LPCWSTR directory, INT show),                                                      \
       (window, operation, file, parameters, directory, show))                                                       \
    OP(HRESULT, SHGetFolderPathW, (HWND window, int folder, HANDLE token, DWORD flags, LPWSTR path),                 \
       (window, folder, token, flags, path))                                                                         \
    OP(BOOL, SHGetSpecialFolderPathW, (HWND window, LPWSTR path, int folder, BOOL create),                           \
       (window, path, folder, create))                                                                               \
    OP(HICON, ExtractIconW, (HINSTANCE instance, LPCWSTR file, UINT index), (instance, file, index))
// clang-format on

class IShellApi
{
public:
    TARN_SHELL_OPERATIONS(TARN_WINAPI_DECLARE_PURE)
    virtual ~IShellApi() = default;
};

class CShellApi : public IShellApi
{
public:
    TARN_SHELL_OPERATIONS(TARN_WINAPI_DECLARE_OVERRIDE)
};

} // namespace TarnWinApi
