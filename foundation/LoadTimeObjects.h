// The process-wide objects that exist from the moment the library loads until it unloads.
// They are made in the order of LoadTimeObjects.cpp, before any exported function runs, and destroyed
// in the reverse order; the application object alone lives with the host bridge.
#pragma once

#include "foundation/logging/LogModule.h"
#include "foundation/logging/LogSource.h"
#include "foundation/utils/IniFile.h"
#include "foundation/winapi/KernelApi.h"
#include "foundation/winapi/RegistryApi.h"
#include "foundation/winapi/ShellApi.h"
#include "foundation/winapi/UserApi.h"

#include <windows.h>

// The registered window message "CANCEL_OCR", one id for the whole process.
extern const UINT g_cancelOcrMessage;

namespace TarnLogging {
extern CLogModule g_mainLogModule;
extern CLogSourceFile g_scanAppUISideSource;
} // namespace TarnLogging

namespace TarnWinApi {
extern CRegistryApi g_registryApi;
extern CShellApi g_shellApi;
extern CKernelApi g_kernelApi;
extern CUserApi g_userApi;
} // namespace TarnWinApi

namespace TarnUtils {
extern TarnLogging::CLogSourceFile g_pathUtilsSource;
extern TarnLogging::CLogSourceFile g_fileUtilsSource;
extern TarnLogging::CLogModule g_utilsLogModule;
// The utility library's current log module.
extern TarnLogging::CLogModule* g_utilsComponentLog;
extern CIniFile g_iniFile;
} // namespace TarnUtils
