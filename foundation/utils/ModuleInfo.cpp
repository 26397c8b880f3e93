#include "foundation/utils/ModuleInfo.h"

#include "foundation/LoadTimeObjects.h"
#include "foundation/utils/Text.h"
#include "foundation/winapi/KernelApi.h"

#include <windows.h>

#include <shlwapi.h>

namespace TarnUtils {

namespace {

std::wstring ModuleFilePath(HMODULE module)
{
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    return length == 0 || length >= MAX_PATH ? std::wstring() : std::wstring(path, length);
}

} // namespace

void GetModuleBaseName(std::wstring& name)
{
    HMODULE self = nullptr;
    const auto flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    if (!GetModuleHandleExW(flags, reinterpret_cast<LPCWSTR>(&ModuleFilePath), &self))
        self = nullptr;
    std::wstring path = ModuleFilePath(self);
    std::wstring file = PathFindFileNameW(path.c_str());
    if (const size_t dot = file.rfind(L'.'); dot != std::wstring::npos)
        file.erase(dot);
    name = file;
}

std::wstring GetSharedBlockName(std::wstring_view suffix)
{
    std::wstring name;
    GetModuleBaseName(name);
    return name + Format(L"[%ld]", static_cast<long>(GetCurrentProcessId())) + std::wstring(suffix);
}

std::wstring GetExecutablePath()
{
    return ModuleFilePath(nullptr);
}

std::uint16_t GetNativeProcessorArchitecture()
{
    TarnWinApi::IKernelApi& kernel = TarnWinApi::g_kernelApi;
    HMODULE library = kernel.LoadLibraryW(L"Kernel32.dll");
    if (!library)
        return 0xFFFF;
    std::uint16_t architecture = 0xFFFF;
    using Function = void(WINAPI*)(LPSYSTEM_INFO);
    if (FARPROC address = kernel.GetProcAddress(library, "GetNativeSystemInfo")) {
        SYSTEM_INFO info{};
        reinterpret_cast<Function>(reinterpret_cast<void*>(address))(&info);
        architecture = info.wProcessorArchitecture;
    }
    kernel.FreeLibrary(library);
    return architecture;
}

} // namespace TarnUtils
