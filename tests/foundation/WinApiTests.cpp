// The wrapper layer: forwarding, and the functions it looks up by name.
#include "foundation/LoadTimeObjects.h"

#include <gtest/gtest.h>

namespace {

// Checks the API wrappers through their interfaces and load-time instances, with an override whose
// lookups all fail standing in for a system that lacks a function.
class CKernelWithoutLookups : public TarnWinApi::CKernelApi
{
public:
    FARPROC GetProcAddress(HMODULE, LPCSTR) override { return nullptr; }
};

TEST(KernelApi, AFunctionThatCannotBeFoundReportsCallNotImplemented)
{
    CKernelWithoutLookups kernel;
    ASSERT_TRUE(kernel.HoldsKernel32());
    // Set beforehand to show that the failing call leaves the output alone.
    DWORD type = 1;
    SetLastError(0);
    EXPECT_EQ(kernel.GetProductInfo(6, 1, 0, 0, &type), FALSE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CALL_NOT_IMPLEMENTED));
    EXPECT_EQ(type, 1u);
}

TEST(KernelApi, TheLoadTimeInstanceForwardsAndLooksUpByName)
{
    TarnWinApi::IKernelApi& kernel = TarnWinApi::g_kernelApi;
    // Compares the wrapper's answer with the direct call, so the lookup and the forwarding both
    // have to work.
    EXPECT_EQ(kernel.GetProcessId(kernel.GetCurrentProcess()), GetCurrentProcessId());
    EXPECT_NE(kernel.GetUserGeoID(GEOCLASS_NATION), 0);
    wchar_t buffer[MAX_PATH] = {};
    EXPECT_GT(kernel.GetModuleFileNameW(nullptr, buffer, MAX_PATH), 0u);
}

TEST(RegistryApi, OpensWithOptionsZero)
{
    TarnWinApi::IRegistryApi& registry = TarnWinApi::g_registryApi;
    HKEY key = nullptr;
    // The wrapper takes no options argument, unlike the Windows function of that name.
    ASSERT_EQ(registry.RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", KEY_READ, &key), ERROR_SUCCESS);
    DWORD subKeys = 0;
    EXPECT_EQ(registry.RegQueryInfoKeyW(key, &subKeys, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_GT(subKeys, 0u);
    EXPECT_EQ(registry.RegCloseKey(key), ERROR_SUCCESS);
}

TEST(LoadTimeObjects, TheCancelMessageIsRegistered)
{
    EXPECT_EQ(g_cancelOcrMessage, RegisterWindowMessageW(L"CANCEL_OCR"));
    // Windows hands out registered messages from 0xC000 up, so a failed registration, which gives
    // 0, is caught here too.
    EXPECT_GE(g_cancelOcrMessage, 0xC000u);
}

} // namespace
