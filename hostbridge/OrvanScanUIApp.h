// The application object: one exists from the moment the library loads. Its start-up registers the common
// control classes, routes the window layer's exception reports into the log and names the registry key of
// the window layer's profile ("Local AppWizard-Generated Applications"). Nothing of that may run
// under the loader's lock, so it runs once, when the first instance is created (EnsureStarted), on the
// host's thread.
#pragma once

#include <windows.h>

class COrvanScanUIApp
{
public:
    COrvanScanUIApp() noexcept = default;
    COrvanScanUIApp(const COrvanScanUIApp&) = delete;
    COrvanScanUIApp& operator=(const COrvanScanUIApp&) = delete;

    // Runs InitInstance the first time; later calls do nothing.
    void EnsureStarted() noexcept;

private:
    static BOOL CALLBACK Start(PINIT_ONCE, void* self, void**);
    bool InitInstance() noexcept;

    bool m_started = false;
};

extern COrvanScanUIApp g_application;
