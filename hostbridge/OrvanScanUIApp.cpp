#include "hostbridge/OrvanScanUIApp.h"

#include "foundation/logging/LogSource.h"
#include "foundation/utils/Text.h"
#include "framework/AppProfile.h"
#include "framework/ExceptionBoundary.h"

#include <windows.h>

#include <commctrl.h>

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
    // The system's one-time start, not std::call_once: the threads library behind that keeps a record of the
    // calling thread (a thread handle, an event and semaphores) that unloading the library never gives back.
    static INIT_ONCE once = INIT_ONCE_STATIC_INIT;
    InitOnceExecuteOnce(&once, &COrvanScanUIApp::Start, this, nullptr);
}

BOOL CALLBACK COrvanScanUIApp::Start(PINIT_ONCE, void* self, void**)
{
    auto* app = static_cast<COrvanScanUIApp*>(self);
    app->m_started = app->InitInstance();
    return TRUE;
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
