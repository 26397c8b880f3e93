#include "hostbridge/OrvanScanUIApp.h"

#include "foundation/logging/LogSource.h"
#include "foundation/utils/Text.h"
#include "framework/AppProfile.h"
#include "framework/ExceptionBoundary.h"

#include <windows.h>

#include <commctrl.h>

#include <mutex>

COrvanScanUIApp g_application;

namespace {

const TarnLogging::CLogSourceFile kLogSource;

// Where the window layer keeps the application's own profile in the user's registry.
constexpr wchar_t kRegistryKey[] = L"Local AppWizard-Generated Applications";

void LogException(const char* where, const char* what) noexcept
{
    auto trace = kLogSource.Trace();
    try {
        trace.LogFormat(TarnLogging::kLineException, L"%s: %s", TarnUtils::WidenAnsi(where),
                        TarnUtils::WidenAnsi(what));
    } catch (...) {
        // Nothing more can be said.
    }
}

} // namespace

void COrvanScanUIApp::EnsureStarted() noexcept
{
    static std::once_flag once;
    std::call_once(once, [this] { m_started = InitInstance(); });
}

bool COrvanScanUIApp::InitInstance() noexcept
{
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    Framework::SetExceptionReporter(&LogException);
    try {
        Framework::SetRegistryKey(kRegistryKey);
    } catch (...) {
        // Without the name the application keeps no profile; nothing else depends on it.
    }
    return true;
}
