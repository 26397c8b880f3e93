#include "foundation/winapi/UserApi.h"

namespace TarnWinApi {

#define TARN_DEFINE(...) TARN_WINAPI_DEFINE_FORWARD(CUserApi, __VA_ARGS__)
#define TARN_NOT_HERE(...)
TARN_USER_OPERATIONS(TARN_DEFINE, TARN_NOT_HERE)

// secur32 is not among the libraries the DLL imports: it is loaded on first use, and stays loaded.
BOOL CUserApi::GetUserNameExW(EXTENDED_NAME_FORMAT format, LPWSTR name, PULONG size)
{
    using Function = BOOLEAN(WINAPI*)(EXTENDED_NAME_FORMAT, LPWSTR, PULONG);
    static const FARPROC address = [] {
        HMODULE secur32 = ::LoadLibraryW(L"secur32.dll");
        return secur32 ? ::GetProcAddress(secur32, "GetUserNameExW") : nullptr;
    }();
    if (!address) {
        ::SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
        return FALSE;
    }
    return reinterpret_cast<Function>(reinterpret_cast<void*>(address))(format, name, size) ? TRUE : FALSE;
}

} // namespace TarnWinApi
