// The built DLL as a host meets it: it loads and unloads, and says what it is.
#include <windows.h>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "foundation/winapi/ScopedHandle.h"

#include <string>
#include <vector>

namespace {

// Looks up one named string in the file's version resource, without loading the file as a module.
// A failure at any step gives an empty string, which then fails the caller's comparison.
std::wstring VersionString(const std::wstring& file, const wchar_t* entry)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0)
        return {};
    std::vector<BYTE> data(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, data.data()))
        return {};
    void* text = nullptr;
    UINT length = 0;
    // Only this one language and code page block is searched; strings stored under another give an
    // empty result.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904b0\\") + entry;
    if (!VerQueryValueW(data.data(), path.c_str(), &text, &length) || length == 0)
        return {};
    // The text points into data, so it has to be copied into the returned string before data goes.
    return static_cast<const wchar_t*>(text);
}

TEST(Dll, LoadsAndUnloadsRepeatedly)
{
    for (int round = 0; round < 3; ++round) {
        TarnWinApi::CLibrary module(LoadLibraryW(OrvanTests::BuiltDllPath().c_str()));
        ASSERT_TRUE(module) << "LoadLibrary failed with " << GetLastError();
    }
    // GetModuleHandleW adds no reference, so null here shows that the three rounds left none
    // behind.
    EXPECT_EQ(GetModuleHandleW(L"OrvanScanUI.dll"), nullptr);
}

TEST(Dll, CarriesItsVersionAndACommonControlsManifest)
{
    const std::wstring path = OrvanTests::BuiltDllPath();
    EXPECT_EQ(VersionString(path, L"FileVersion"), L"1.0.0.0");
    EXPECT_EQ(VersionString(path, L"OriginalFilename"), L"OrvanScanUI.dll");

    // Mapped as data, the DLL's resources can be read without running its entry point.
    TarnWinApi::CLibrary module(LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    ASSERT_TRUE(module);
    // A DLL's manifest is the one that the loader reads for the library itself (id 2).
    HRSRC found = FindResourceW(module.Get(), ISOLATIONAWARE_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    ASSERT_NE(found, nullptr);
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module.Get(), found)));
    // Resource bytes carry no terminator, so the length has to come from SizeofResource.
    const std::string manifest(bytes, SizeofResource(module.Get(), found));
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(manifest.find("version=\"6.0.0.0\""), std::string::npos);
}

} // namespace
