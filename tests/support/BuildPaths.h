// Where the built DLL lies, as a Windows path that Wine resolves (Linux paths sit on drive Z:).
#pragma once

#include <string>

namespace OrvanTests {

inline std::wstring WindowsPathOf(const char* linuxPath)
{
    std::wstring path = L"Z:";
    for (const char* c = linuxPath; *c; ++c)
        path += (*c == '/') ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(*c));
    return path;
}

// ORVAN_DLL_PATH is set by the build to the DLL of this build's width.
inline std::wstring BuiltDllPath()
{
    return WindowsPathOf(ORVAN_DLL_PATH);
}

} // namespace OrvanTests
