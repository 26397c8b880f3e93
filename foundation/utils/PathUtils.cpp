#include "foundation/utils/PathUtils.h"

#include "foundation/LoadTimeObjects.h"
#include "foundation/utils/ModuleInfo.h"

#include <shlobj.h>

namespace TarnUtils {

std::wstring CPathUtils::Combine(const std::wstring& folder, const std::wstring& name)
{
    if (folder.empty())
        return name;
    if (name.empty())
        return folder;
    const size_t folderLength = folder.size() - (folder.back() == L'\\' ? 1 : 0);
    const size_t nameStart = name.front() == L'\\' ? 1 : 0;
    return folder.substr(0, folderLength) + L'\\' + name.substr(nameStart);
}

std::wstring CPathUtils::GetFilename(const std::wstring& path)
{
    size_t separator = path.rfind(L'\\');
    if (separator == std::wstring::npos)
        separator = path.rfind(L':');
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

std::wstring CPathUtils::StripFilename(const std::wstring& path)
{
    auto trace = g_pathUtilsSource.Trace();
    if (path.empty())
        return {};
    // A drive is what the runtime's path split takes for one, the first two characters when the second is
    // a colon; the split itself is not used, as its fixed fields fail for a folder or name of 256 or more.
    const bool hasDrive = path.size() >= 2 && path[1] == L':';
    const size_t separator = path.rfind(L'\\');
    if (separator == std::wstring::npos)
        return hasDrive ? path.substr(0, 2) : std::wstring();
    if (separator == 0 || (hasDrive && separator == 2))
        return path.substr(0, separator + 1);
    return path.substr(0, separator);
}

std::wstring CPathUtils::GetPathOfExecutable()
{
    auto trace = g_pathUtilsSource.Trace();
    std::wstring result = StripFilename(GetExecutablePath());
    trace.LogFormat(TarnLogging::InfoLine(7), L"GetPathOfExecutable: wstrResult = %s", result.c_str());
    return result;
}

HRESULT CPathUtils::GetUserLocalDocumentDirectory(std::wstring& folder)
{
    auto trace = g_pathUtilsSource.Trace();
    wchar_t path[MAX_PATH] = {};
    const HRESULT result = TarnWinApi::g_shellApi.SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, 0, path);
    folder = FAILED(result) ? std::wstring() : std::wstring(path);
    return result;
}

bool CPathUtils::EndsWith(const std::wstring& text, const std::wstring& part)
{
    return text.size() >= part.size() && text.compare(text.size() - part.size(), part.size(), part) == 0;
}

bool CPathUtils::StartsWith(const std::wstring& text, const std::wstring& part)
{
    return text.size() >= part.size() && text.compare(0, part.size(), part) == 0;
}

} // namespace TarnUtils
