#include "foundation/winapi/KernelApi.h"

// The psapi functions under their own names, not the K32 aliases of newer headers.
#define PSAPI_VERSION 1
#include <process.h>
#include <psapi.h>

#include <atomic>
#include <cstring>

namespace TarnWinApi {

namespace {

FARPROC g_getProcessId = nullptr;
FARPROC g_getProductInfo = nullptr;
FARPROC g_getUserGeoId = nullptr;

} // namespace

CKernelApi::CKernelApi() : m_kernel32(::LoadLibraryW(L"Kernel32.dll")) {}

#define TARN_DEFINE(...) TARN_WINAPI_DEFINE_FORWARD(CKernelApi, __VA_ARGS__)
#define TARN_NOT_HERE(...)
TARN_KERNEL_OPERATIONS(TARN_DEFINE, TARN_NOT_HERE)

// Every thread that fills a cache writes the same address, so a plain atomic store is enough.
template <class Function, class... Args>
auto CKernelApi::CallByName(FARPROC& cache, const char* name, Args... args)
{
    std::atomic_ref<FARPROC> cached(cache);
    FARPROC address = cached.load();
    if (!address && m_kernel32) {
        address = GetProcAddress(m_kernel32.Get(), name);
        cached.store(address);
    }
    using Result = decltype(std::declval<Function>()(args...));
    if (!address) {
        ::SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
        return Result{};
    }
    return reinterpret_cast<Function>(reinterpret_cast<void*>(address))(args...);
}

DWORD CKernelApi::GetProcessId(HANDLE process)
{
    return CallByName<decltype(&::GetProcessId)>(g_getProcessId, "GetProcessId", process);
}

BOOL CKernelApi::GetProductInfo(DWORD major, DWORD minor, DWORD servicePackMajor, DWORD servicePackMinor,
                                PDWORD productType)
{
    return CallByName<decltype(&::GetProductInfo)>(g_getProductInfo, "GetProductInfo", major, minor, servicePackMajor,
                                                   servicePackMinor, productType);
}

GEOID CKernelApi::GetUserGeoID(GEOCLASS geoClass)
{
    return CallByName<decltype(&::GetUserGeoID)>(g_getUserGeoId, "GetUserGeoID", geoClass);
}

} // namespace TarnWinApi
