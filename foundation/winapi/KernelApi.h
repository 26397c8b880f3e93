// The kernel, process, file, memory and locale calls behind an interface (see Forwarding.h).
// The process-wide instance loads "Kernel32.dll" once and keeps it until unload; through it the
// three functions that older systems lack (GetProcessId, GetProductInfo, GetUserGeoID) are looked up
// by name. When one is missing the operation sets ERROR_CALL_NOT_IMPLEMENTED and returns 0.
#pragma once

#include "foundation/winapi/Forwarding.h"
#include "foundation/winapi/ScopedHandle.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace TarnWinApi {

// clang-format off
#define TARN_KERNEL_OPERATIONS(OP, BY_NAME)                                                                          \
    OP(HMODULE, LoadLibraryW, (LPCWSTR file), (file))                                                                \
    OP(BOOL, FreeLibrary, (HMODULE module), (module))                                                                \
    OP(FARPROC, GetProcAddress, (HMODULE module, LPCSTR name), (module, name))                                       \
    OP(DWORD, GetModuleFileNameW, (HMODULE module, LPWSTR file, DWORD size), (module, file, size))                   \
    OP(DWORD, GetModuleFileNameExW, (HANDLE process, HMODULE module, LPWSTR file, DWORD size),                       \
       (process, module, file, size))                                                                                \
    OP(BOOL, GetVersionExW, (LPOSVERSIONINFOW info), (info))                                                         \
    OP(DWORD, GetCurrentThreadId, (), ())                                                                            \
    OP(BOOL, CreateProcessW, (LPCWSTR application, LPWSTR commandLine, LPSECURITY_ATTRIBUTES processAttributes,      \
                              LPSECURITY_ATTRIBUTES threadAttributes, BOOL inherit, DWORD flags, LPVOID environment, \
                              LPCWSTR directory, LPSTARTUPINFOW startup, LPPROCESS_INFORMATION information),         \
       (application, commandLine, processAttributes, threadAttributes, inherit, flags, environment, directory,      \
        startup, information))                                                                                       \
    OP(BOOL, CloseHandle, (HANDLE handle), (handle))                                                                 \
    OP(DWORD, GetTickCount, (), ())                                                                                  \
    OP(DWORD, GetTempPathW, (DWORD size, LPWSTR path), (size, path))                                                 \
    OP(BOOL, GetDiskFreeSpaceExW, (LPCWSTR directory, PULARGE_INTEGER available, PULARGE_INTEGER total,              \
                                   PULARGE_INTEGER free),                                                            \
       (directory, available, total, free))                                                                          \
    OP(HANDLE, CreateThread, (LPSECURITY_ATTRIBUTES attributes, SIZE_T stack, LPTHREAD_START_ROUTINE start,          \
                              LPVOID parameter, DWORD flags, LPDWORD threadId),                                      \
       (attributes, stack, start, parameter, flags, threadId))                                                       \
    OP(uintptr_t, _beginthreadex, (void* security, unsigned stack, unsigned(__stdcall* start)(void*),                \
                                   void* argument, unsigned flags, unsigned* threadId),                              \
       (security, stack, start, argument, flags, threadId))                                                          \
    OP(void, _endthreadex, (unsigned code), (code))                                                                  \
    OP(BOOL, GetExitCodeThread, (HANDLE thread, LPDWORD code), (thread, code))                                       \
    OP(BOOL, GetExitCodeProcess, (HANDLE process, LPDWORD code), (process, code))                                    \
    OP(HANDLE, GetCurrentProcess, (), ())                                                                            \
    OP(BOOL, TerminateThread, (HANDLE thread, DWORD code), (thread, code))                                           \
    OP(HANDLE, CreateEventW, (LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState, LPCWSTR name),  \
       (attributes, manualReset, initialState, name))                                                                \
    OP(HANDLE, OpenEventW, (DWORD access, BOOL inherit, LPCWSTR name), (access, inherit, name))                      \
    OP(BOOL, ResetEvent, (HANDLE event), (event))                                                                    \
    OP(BOOL, SetEvent, (HANDLE event), (event))                                                                      \
    OP(DWORD, WaitForSingleObject, (HANDLE handle, DWORD milliseconds), (handle, milliseconds))                      \
    OP(DWORD, MsgWaitForMultipleObjectsEx, (DWORD count, const HANDLE* handles, DWORD milliseconds, DWORD wakeMask,  \
                                            DWORD flags),                                                            \
       (count, handles, milliseconds, wakeMask, flags))                                                              \
    OP(DWORD, WaitForInputIdle, (HANDLE process, DWORD milliseconds), (process, milliseconds))                       \
    OP(void, GetLocalTime, (LPSYSTEMTIME time), (time))                                                              \
    OP(void, GetSystemTime, (LPSYSTEMTIME time), (time))                                                             \
    BY_NAME(DWORD, GetProcessId, (HANDLE process), (process))                                                        \
    OP(DWORD, GetFileAttributesW, (LPCWSTR file), (file))                                                            \
    OP(BOOL, GetFileAttributesExW, (LPCWSTR file, GET_FILEEX_INFO_LEVELS level, LPVOID information),                 \
       (file, level, information))                                                                                   \
    OP(HANDLE, CreateMutexW, (LPSECURITY_ATTRIBUTES attributes, BOOL initialOwner, LPCWSTR name),                    \
       (attributes, initialOwner, name))                                                                             \
    OP(HANDLE, OpenMutexW, (DWORD access, BOOL inherit, LPCWSTR name), (access, inherit, name))                      \
    OP(BOOL, ReleaseMutex, (HANDLE mutex), (mutex))                                                                  \
    OP(BOOL, CreateDirectoryW, (LPCWSTR path, LPSECURITY_ATTRIBUTES attributes), (path, attributes))                 \
    OP(LPWSTR, GetCommandLineW, (), ())                                                                              \
    OP(DWORD, GetShortPathNameW, (LPCWSTR longPath, LPWSTR shortPath, DWORD size), (longPath, shortPath, size))      \
    OP(BOOL, GetFileSizeEx, (HANDLE file, PLARGE_INTEGER size), (file, size))                                        \
    OP(HANDLE, CreateFileW, (LPCWSTR file, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES attributes,              \
                             DWORD disposition, DWORD flags, HANDLE templateFile),                                   \
       (file, access, share, attributes, disposition, flags, templateFile))                                          \
    OP(BOOL, EnumProcesses, (DWORD* processIds, DWORD size, LPDWORD returned), (processIds, size, returned))         \
    OP(BOOL, EnumProcessModules, (HANDLE process, HMODULE* modules, DWORD size, LPDWORD needed),                     \
       (process, modules, size, needed))                                                                             \
    OP(DWORD, GetModuleBaseNameW, (HANDLE process, HMODULE module, LPWSTR name, DWORD size),                         \
       (process, module, name, size))                                                                                \
    OP(HANDLE, OpenProcess, (DWORD access, BOOL inherit, DWORD processId), (access, inherit, processId))             \
    OP(BOOL, OpenProcessToken, (HANDLE process, DWORD access, PHANDLE token), (process, access, token))              \
    OP(BOOL, PeekNamedPipe, (HANDLE pipe, LPVOID buffer, DWORD size, LPDWORD read, LPDWORD available,                \
                             LPDWORD leftThisMessage),                                                               \
       (pipe, buffer, size, read, available, leftThisMessage))                                                       \
    OP(DWORD, GetEnvironmentVariableW, (LPCWSTR name, LPWSTR buffer, DWORD size), (name, buffer, size))              \
    OP(void, InitializeCriticalSection, (LPCRITICAL_SECTION section), (section))                                     \
    OP(void, DeleteCriticalSection, (LPCRITICAL_SECTION section), (section))                                         \
    OP(void, EnterCriticalSection, (LPCRITICAL_SECTION section), (section))                                          \
    OP(void, LeaveCriticalSection, (LPCRITICAL_SECTION section), (section))                                          \
    OP(BOOL, TryEnterCriticalSection, (LPCRITICAL_SECTION section), (section))                                       \
    OP(DWORD, WaitForMultipleObjects, (DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds),        \
       (count, handles, waitAll, milliseconds))                                                                      \
    OP(BOOL, CheckTokenMembership, (HANDLE token, PSID sid, PBOOL isMember), (token, sid, isMember))                 \
    OP(void*, memcpy, (void* destination, const void* source, size_t bytes), (destination, source, bytes))           \
    OP(BOOL, CreatePipe, (PHANDLE read, PHANDLE write, LPSECURITY_ATTRIBUTES attributes, DWORD size),                \
       (read, write, attributes, size))                                                                              \
    OP(void, GetStartupInfoW, (LPSTARTUPINFOW info), (info))                                                         \
    OP(BOOL, GlobalMemoryStatusEx, (LPMEMORYSTATUSEX status), (status))                                              \
    OP(HANDLE, OpenFileMappingW, (DWORD access, BOOL inherit, LPCWSTR name), (access, inherit, name))                \
    OP(HANDLE, CreateFileMappingW, (HANDLE file, LPSECURITY_ATTRIBUTES attributes, DWORD protect, DWORD sizeHigh,    \
                                    DWORD sizeLow, LPCWSTR name),                                                    \
       (file, attributes, protect, sizeHigh, sizeLow, name))                                                         \
    OP(LPVOID, MapViewOfFile, (HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow, SIZE_T bytes),       \
       (mapping, access, offsetHigh, offsetLow, bytes))                                                              \
    OP(BOOL, FlushViewOfFile, (LPCVOID base, SIZE_T bytes), (base, bytes))                                           \
    OP(BOOL, UnmapViewOfFile, (LPCVOID base), (base))                                                                \
    BY_NAME(BOOL, GetProductInfo, (DWORD major, DWORD minor, DWORD servicePackMajor, DWORD servicePackMinor,         \
                                   PDWORD productType),                                                              \
            (major, minor, servicePackMajor, servicePackMinor, productType))                                         \
    OP(LCID, GetSystemDefaultLCID, (), ())                                                                           \
    OP(LANGID, GetSystemDefaultUILanguage, (), ())                                                                   \
    OP(LANGID, GetUserDefaultUILanguage, (), ())                                                                     \
    OP(LCID, GetUserDefaultLCID, (), ())                                                                             \
    OP(int, GetLocaleInfoW, (LCID locale, LCTYPE type, LPWSTR data, int size), (locale, type, data, size))           \
    OP(HANDLE, FindFirstFileW, (LPCWSTR pattern, LPWIN32_FIND_DATAW data), (pattern, data))                          \
    OP(BOOL, FindNextFileW, (HANDLE find, LPWIN32_FIND_DATAW data), (find, data))                                    \
    OP(BOOL, FindClose, (HANDLE find), (find))                                                                       \
    OP(SHORT, GetAsyncKeyState, (int key), (key))                                                                    \
    OP(BOOL, DeleteFileW, (LPCWSTR file), (file))                                                                    \
    OP(UINT, GetTempFileNameW, (LPCWSTR path, LPCWSTR prefix, UINT unique, LPWSTR file),                             \
       (path, prefix, unique, file))                                                                                 \
    OP(int, MultiByteToWideChar, (UINT codePage, DWORD flags, LPCCH text, int length, LPWSTR wide, int size),        \
       (codePage, flags, text, length, wide, size))                                                                  \
    OP(int, WideCharToMultiByte, (UINT codePage, DWORD flags, LPCWCH text, int length, LPSTR narrow, int size,       \
                                  LPCCH defaultChar, LPBOOL usedDefault),                                            \
       (codePage, flags, text, length, narrow, size, defaultChar, usedDefault))                                      \
    OP(BOOL, WriteFile, (HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped),           \
       (file, data, size, written, overlapped))                                                                      \
    OP(BOOL, GetComputerNameExW, (COMPUTER_NAME_FORMAT format, LPWSTR name, LPDWORD size), (format, name, size))     \
    OP(DWORD, GetCurrentDirectoryW, (DWORD size, LPWSTR path), (size, path))                                         \
    OP(BOOL, SetCurrentDirectoryW, (LPCWSTR path), (path))                                                           \
    OP(LANGID, GetUserDefaultLangID, (), ())                                                                         \
    BY_NAME(GEOID, GetUserGeoID, (GEOCLASS geoClass), (geoClass))                                                    \
    OP(void, Sleep, (DWORD milliseconds), (milliseconds))                                                            \
    OP(HLOCAL, LocalAlloc, (UINT flags, SIZE_T bytes), (flags, bytes))                                               \
    OP(HLOCAL, LocalFree, (HLOCAL memory), (memory))                                                                 \
    OP(HGLOBAL, GlobalAlloc, (UINT flags, SIZE_T bytes), (flags, bytes))                                             \
    OP(LPVOID, GlobalLock, (HGLOBAL memory), (memory))                                                               \
    OP(BOOL, GlobalUnlock, (HGLOBAL memory), (memory))                                                               \
    OP(HGLOBAL, GlobalFree, (HGLOBAL memory), (memory))                                                              \
    OP(BOOL, ProcessIdToSessionId, (DWORD processId, DWORD* sessionId), (processId, sessionId))                      \
    OP(DWORD, GetCurrentProcessId, (), ())                                                                           \
    OP(HRSRC, FindResourceW, (HMODULE module, LPCWSTR name, LPCWSTR type), (module, name, type))                     \
    OP(HRSRC, FindResourceExW, (HMODULE module, LPCWSTR type, LPCWSTR name, WORD language),                          \
       (module, type, name, language))                                                                               \
    OP(HGLOBAL, LoadResource, (HMODULE module, HRSRC resource), (module, resource))                                  \
    OP(LPVOID, LockResource, (HGLOBAL resource), (resource))                                                         \
    OP(DWORD, SizeofResource, (HMODULE module, HRSRC resource), (module, resource))                                  \
    OP(BOOL, GetFileTime, (HANDLE file, LPFILETIME creation, LPFILETIME access, LPFILETIME write),                   \
       (file, creation, access, write))                                                                              \
    OP(BOOL, DeviceIoControl, (HANDLE device, DWORD code, LPVOID in, DWORD inSize, LPVOID out, DWORD outSize,        \
                               LPDWORD returned, LPOVERLAPPED overlapped),                                           \
       (device, code, in, inSize, out, outSize, returned, overlapped))                                               \
    OP(UINT, GetSystemDirectoryW, (LPWSTR path, UINT size), (path, size))                                            \
    OP(BOOL, MoveFileExW, (LPCWSTR from, LPCWSTR to, DWORD flags), (from, to, flags))                                \
    OP(BOOL, CopyFileW, (LPCWSTR from, LPCWSTR to, BOOL failIfExists), (from, to, failIfExists))                     \
    OP(BOOL, SetFileAttributesW, (LPCWSTR file, DWORD attributes), (file, attributes))                               \
    OP(BOOL, VerifyVersionInfoW, (LPOSVERSIONINFOEXW info, DWORD typeMask, DWORDLONG conditionMask),                 \
       (info, typeMask, conditionMask))
// clang-format on

class IKernelApi
{
public:
    virtual ~IKernelApi() = default;
    TARN_KERNEL_OPERATIONS(TARN_WINAPI_DECLARE_PURE, TARN_WINAPI_DECLARE_PURE)
};

class CKernelApi : public IKernelApi
{
public:
    // Loads "Kernel32.dll"; without it the functions looked up by name are missing.
    CKernelApi();
    TARN_KERNEL_OPERATIONS(TARN_WINAPI_DECLARE_OVERRIDE, TARN_WINAPI_DECLARE_OVERRIDE)

    bool HoldsKernel32() const { return static_cast<bool>(m_kernel32); }

private:
    template <class Function, class... Args>
    auto CallByName(FARPROC& cache, const char* name, Args... args);

    CLibrary m_kernel32;
};

} // namespace TarnWinApi
