#include "foundation/utils/FileUtils.h"

#include "foundation/LoadTimeObjects.h"
#include "foundation/utils/PathUtils.h"

#include <windows.h>

namespace TarnUtils {

namespace {

constexpr DWORD kAccessDeniedRetryMs = 250;

bool IsDirectory(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

std::wstring CFileUtils::ToExtendedLengthPath(const std::wstring& path)
{
    static const std::wstring kPrefix = L"\\\\?\\";
    if (CPathUtils::StartsWith(path, kPrefix))
        return path;
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    const DWORD length = size ? GetFullPathNameW(path.c_str(), size, full.data(), nullptr) : 0;
    full.resize(length < size ? length : 0);
    if (full.empty())
        full = path;
    if (CPathUtils::StartsWith(full, L"\\\\"))
        return kPrefix + L"UNC\\" + full.substr(2);
    return kPrefix + full;
}

bool CFileUtils::CreateDirectoryW(const std::wstring& path)
{
    auto trace = g_fileUtilsSource.Trace();
    const std::wstring longPath = ToExtendedLengthPath(path);
    const int length = static_cast<int>(path.size());
    for (int attempt = 0;; ++attempt) {
        if (::CreateDirectoryW(longPath.c_str(), nullptr))
            return true;
        const DWORD error = GetLastError();
        if (error == ERROR_ALREADY_EXISTS && IsDirectory(longPath)) {
            SetLastError(ERROR_SUCCESS);
            return true;
        }
        if (error == ERROR_ACCESS_DENIED && attempt == 0) {
            trace.LogFormat(TarnLogging::kLineFailure, L"::CreateDirectory(%s, len=%d), error=%d. Sleeping ...",
                            path.c_str(), length, static_cast<int>(error));
            Sleep(kAccessDeniedRetryMs);
            continue;
        }
        trace.LogFormat(TarnLogging::kLineFailure, L"::CreateDirectory(%s, len=%d), error=%d", path.c_str(), length,
                        static_cast<int>(error));
        SetLastError(error);
        return false;
    }
}

} // namespace TarnUtils
