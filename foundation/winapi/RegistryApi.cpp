#include "foundation/winapi/RegistryApi.h"

namespace TarnWinApi {

#define TARN_DEFINE(...) TARN_WINAPI_DEFINE_FORWARD(CRegistryApi, __VA_ARGS__)
TARN_REGISTRY_OPERATIONS(TARN_DEFINE)

} // namespace TarnWinApi
