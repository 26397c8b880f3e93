// The application's profile in the user's registry: nowhere until the key is named, then under
// Software\<key>\<application name>\<section>.
#include <windows.h>

#include "ScratchRegistry.h"
#include "framework/AppProfile.h"

#include <gtest/gtest.h>

namespace {

// Follows one profile value from the state without a key, where writes fail and reads give the
// default, to a stored number that is checked through the registry itself. The key name is shared
// state of the framework, so the test clears it at the start and at the end.
TEST(AppProfile, LiesUnderTheNamedKeyAndTheModulesNameOnceAKeyIsNamed)
{
    const OrvanTests::CScratchRegistry registry;
    Framework::SetRegistryKey({});
    EXPECT_EQ(Framework::ProfileKeyPath(), L"");
    EXPECT_FALSE(Framework::WriteProfileInt(L"Window", L"Left", 5));
    EXPECT_EQ(Framework::GetProfileInt(L"Window", L"Left", 7), 7);

    Framework::SetRegistryKey(L"Local AppWizard-Generated Applications");
    const std::wstring path = Framework::ProfileKeyPath();
    // The last part is the name of the test's own module and changes with it.
    EXPECT_EQ(path, L"Software\\Local AppWizard-Generated Applications\\framework-objects");
    EXPECT_EQ(Framework::GetProfileInt(L"Window", L"Left", 7), 7) << "nothing is written until a value is";
    HKEY probe = nullptr;
    // Naming the key and reading from it must not create it.
    EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &probe), ERROR_SUCCESS);

    ASSERT_TRUE(Framework::WriteProfileInt(L"Window", L"Left", -40));
    EXPECT_EQ(Framework::GetProfileInt(L"Window", L"Left", 7), -40);
    DWORD stored = 0;
    DWORD size = sizeof(stored);
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, (path + L"\\Window").c_str(), L"Left", RRF_RT_REG_DWORD, nullptr, &stored,
                           &size),
              ERROR_SUCCESS);
    // The negative number is stored as an unsigned DWORD and regains its sign through the cast.
    EXPECT_EQ(static_cast<int>(stored), -40);
    Framework::SetRegistryKey({});
}

} // namespace
