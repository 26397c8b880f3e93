// The application object's start-up, which the first instance runs: it names the window layer's profile key.
#include <windows.h>

#include "framework/AppProfile.h"
#include "hostbridge/OrvanScanUIApp.h"

#include <gtest/gtest.h>

namespace {

TEST(Application, StartUpNamesTheProfileKey)
{
    g_application.EnsureStarted();
    EXPECT_EQ(Framework::ProfileKeyPath(), L"Software\\Local AppWizard-Generated Applications\\hostbridge-plan");
    // A second start does nothing more.
    g_application.EnsureStarted();
    EXPECT_EQ(Framework::ProfileKeyPath(), L"Software\\Local AppWizard-Generated Applications\\hostbridge-plan");
}

} // namespace
