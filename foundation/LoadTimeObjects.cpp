// The load-time objects, in the order of their construction.
#include "foundation/LoadTimeObjects.h"

const UINT g_cancelOcrMessage = RegisterWindowMessageW(L"CANCEL_OCR");

namespace TarnLogging {
CLogModule g_mainLogModule(L"", TEXT(__TIME__), ModuleLifetime::UntilUnload);
CLogModule* g_mainComponentLog = &g_mainLogModule;
CLogSourceFile g_scanAppUISideSource(L"ScanAppUISide", g_mainComponentLog);
} // namespace TarnLogging

TarnWinApi::CRegistryApi TarnWinApi::g_registryApi;

namespace TarnUtils {
TarnLogging::CLogSourceFile g_pathUtilsSource(L"PathUtils", g_utilsComponentLog);
TarnLogging::CLogSourceFile g_fileUtilsSource(L"FileUtils", g_utilsComponentLog);
TarnLogging::CLogModule g_utilsLogModule(L"Utils", TEXT(__TIME__), TarnLogging::ModuleLifetime::UntilUnload);
TarnLogging::CLogModule* g_utilsComponentLog = &g_utilsLogModule;
} // namespace TarnUtils

TarnWinApi::CShellApi TarnWinApi::g_shellApi;
TarnWinApi::CKernelApi TarnWinApi::g_kernelApi;
TarnWinApi::CUserApi TarnWinApi::g_userApi;

TarnUtils::CIniFile TarnUtils::g_iniFile;
