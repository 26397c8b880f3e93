// Window-station, desktop, user-name and message calls behind an interface (see Forwarding.h).
// The process-wide instance holds no state.
#pragma once

#include "foundation/winapi/Forwarding.h"

#include <windows.h>

#define SECURITY_WIN32
#include <secext.h>

namespace TarnWinApi {

// clang-format off
#define TARN_USER_OPERATIONS(OP, SECUR32)                                                                            \
    OP(HWINSTA, OpenWindowStationW, (LPCWSTR name, BOOL inherit, ACCESS_MASK access), (name, inherit, access))       \
    OP(BOOL, CloseWindowStation, (HWINSTA station), (station))                                                       \
    OP(HWINSTA, GetProcessWindowStation, (), ())                                                                     \
    OP(BOOL, SetProcessWindowStation, (HWINSTA station), (station))                                                  \
    OP(HDESK, GetThreadDesktop, (DWORD threadId), (threadId))                                                        \
    OP(BOOL, SetThreadDesktop, (HDESK desktop), (desktop))                                                           \
    OP(HDESK, OpenDesktopW, (LPCWSTR name, DWORD flags, BOOL inherit, ACCESS_MASK access),                           \
       (name, flags, inherit, access))                                                                               \
    OP(BOOL, CloseDesktop, (HDESK desktop), (desktop))                                                               \
    OP(BOOL, ExitWindowsEx, (UINT flags, DWORD reason), (flags, reason))                                             \
    OP(BOOL, AllowSetForegroundWindow, (DWORD processId), (processId))                                               \
    OP(BOOL, GetUserNameW, (LPWSTR name, LPDWORD size), (name, size))                                                \
    SECUR32(BOOL, GetUserNameExW, (EXTENDED_NAME_FORMAT format, LPWSTR name, PULONG size), (format, name, size))     \
    OP(BOOL, PeekMessageW, (LPMSG message, HWND window, UINT first, UINT last, UINT remove),                         \
       (message, window, first, last, remove))                                                                       \
    OP(DWORD, MsgWaitForMultipleObjects, (DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds,      \
                                          DWORD wakeMask),                                                           \
       (count, handles, waitAll, milliseconds, wakeMask))                                                            \
    OP(int, GetSystemMetrics, (int index), (index))                                                                  \
    OP(BOOL, SystemParametersInfoW, (UINT action, UINT uiParam, PVOID pvParam, UINT winIni),                         \
       (action, uiParam, pvParam, winIni))                                                                           \
    OP(HICON, LoadIconW, (HINSTANCE instance, LPCWSTR name), (instance, name))                                       \
    OP(BOOL, DestroyIcon, (HICON icon), (icon))                                                                      \
    OP(UINT, RegisterWindowMessageW, (LPCWSTR name), (name))                                                         \
    OP(UINT_PTR, SetTimer, (HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure),                             \
       (window, id, elapse, procedure))                                                                              \
    OP(BOOL, GetMessageW, (LPMSG message, HWND window, UINT first, UINT last), (message, window, first, last))      \
    OP(BOOL, SendMessageCallbackW, (HWND window, UINT message, WPARAM wParam, LPARAM lParam,                         \
                                    SENDASYNCPROC callback, ULONG_PTR data),                                         \
       (window, message, wParam, lParam, callback, data))                                                            \
    OP(SHORT, GetKeyState, (int key), (key))
// clang-format on

class IUserApi
{
public:
    TARN_USER_OPERATIONS(TARN_WINAPI_DECLARE_PURE, TARN_WINAPI_DECLARE_PURE)
    virtual ~IUserApi() = default;
};

class CUserApi : public IUserApi
{
public:
    TARN_USER_OPERATIONS(TARN_WINAPI_DECLARE_OVERRIDE, TARN_WINAPI_DECLARE_OVERRIDE)
};

} // namespace TarnWinApi
