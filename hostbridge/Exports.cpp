// The library's two user-interface exports. Nothing thrown inside reaches the host: a failure to make the
// instance gives null, a failure while destroying it is logged.
#include <windows.h>

#include "foundation/logging/LogSource.h"
#include "framework/ExceptionBoundary.h"
#include "hostbridge/OrvanScanUIApp.h"
#include "hostbridge/ScanAppUISide.h"

#include <OrvanScanUI/OrvanScanUI.h>

#include <memory>

namespace {

const TarnLogging::CLogSourceFile kLogSource;

} // namespace

extern "C" Quelto::IScanAppUISide* ORVANSCANUI_CALL CreateUIInstance(Quelto::IScanAppHostSide* host)
{
    try {
        auto trace = kLogSource.Trace();
        if (!host)
            return nullptr;
        g_application.EnsureStarted();
        return std::make_unique<Quelto::CScanAppUISide>(*host).release();
    } catch (...) {
        Framework::ReportCurrentException("CreateUIInstance");
        return nullptr;
    }
}

extern "C" void ORVANSCANUI_CALL DestroyUIInstance(Quelto::IScanAppUISide* instance)
{
    try {
        auto trace = kLogSource.Trace();
        // The host holds the instance by its IScanAppUISide face, which CreateUIInstance gave out.
        std::unique_ptr<Quelto::CScanAppUISide> owned(static_cast<Quelto::CScanAppUISide*>(instance));
    } catch (...) {
        Framework::ReportCurrentException("DestroyUIInstance");
    }
}
