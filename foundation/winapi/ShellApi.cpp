#include "foundation/winapi/ShellApi.h"

#include <shlobj.h>

namespace TarnWinApi {

#define TARN_DEFINE(...) TARN_WINAPI_DEFINE_FORWARD(CShellApi, __VA_ARGS__)
TARN_SHELL_OPERATIONS(TARN_DEFINE)

} // namespace TarnWinApi
