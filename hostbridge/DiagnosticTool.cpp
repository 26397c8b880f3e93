#include "hostbridge/DiagnosticTool.h"

#include <OrvanScanUI/Host.h>

namespace Quelto {

namespace {

bool IsAbsolute(const std::wstring& path)
{
    const bool drive =
        path.size() >= 3 && iswalpha(path[0]) && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/');
    const bool unc = path.size() >= 3 && path[0] == L'\\' && path[1] == L'\\' && path[2] != L'\\';
    return drive || unc;
}

std::wstring WithoutTrailingSeparators(std::wstring path)
{
    while (!path.empty() && (path.back() == L'\\' || path.back() == L'/'))
        path.pop_back();
    return path;
}

// Splits off the last component: "C:\a\b" gives "b" and leaves "C:\a".
std::wstring TakeLastComponent(std::wstring& path)
{
    path = WithoutTrailingSeparators(path);
    const std::size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos)
        return {};
    std::wstring last = path.substr(slash + 1);
    path.erase(slash);
    return last;
}

} // namespace

std::optional<std::wstring> DiagnosticToolPath(const std::wstring& programFolder, const std::wstring& programFilesRoot)
{
    if (!IsAbsolute(programFilesRoot))
        return std::nullopt;
    std::wstring folder = programFolder;
    const std::wstring last = TakeLastComponent(folder);
    const std::wstring product = TakeLastComponent(folder);
    if (last.empty() || product.empty())
        return std::nullopt;
    return WithoutTrailingSeparators(programFilesRoot) + L"\\Orvan\\" + product + L"\\" + last + L"\\" +
           kDiagnosticToolFile;
}

std::wstring QuoteArgument(const std::wstring& argument)
{
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled and the quote escaped; elsewhere they stand as they are.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    // Before the closing quote, every backslash is doubled.
    quoted.append(backslashes * 2, L'\\');
    quoted += L'"';
    return quoted;
}

std::wstring DiagnosticToolArguments(const std::wstring& deviceIdText, const std::wstring& deviceIdSuffix)
{
    const std::wstring id = deviceIdText.substr(0, kMaxDeviceIdTextLength);
    return L"/deviceid " + QuoteArgument(id + L":" + deviceIdSuffix);
}

} // namespace Quelto
