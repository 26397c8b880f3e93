// Path operations on wide strings; the separator is the backslash. Stateless, safe on any thread.
// StripFilename, GetPathOfExecutable and GetUserLocalDocumentDirectory trace themselves.
#pragma once

#include <windows.h>

#include <string>

namespace TarnUtils {

class CPathUtils
{
public:
    // folder + "\" + name, with one trailing backslash of the folder and one leading of the name dropped.
    static std::wstring Combine(const std::wstring& folder, const std::wstring& name);
    // The text after the last "\", else after the last ":", else the whole path.
    static std::wstring GetFilename(const std::wstring& path);
    // The folder part: C:\Scans from C:\Scans\a.pdf, "\" from \x, C: from C:file.txt, empty from name.txt.
    static std::wstring StripFilename(const std::wstring& path);
    // The folder of the process's executable.
    static std::wstring GetPathOfExecutable();
    // The user's Documents folder; empty when the result fails.
    static HRESULT GetUserLocalDocumentDirectory(std::wstring& folder);
    static bool EndsWith(const std::wstring& text, const std::wstring& part);
    static bool StartsWith(const std::wstring& text, const std::wstring& part);
};

} // namespace TarnUtils
