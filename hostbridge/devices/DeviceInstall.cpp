#include "hostbridge/devices/DeviceInstall.h"

#include "foundation/utils/FileUtils.h"
#include "foundation/utils/PathUtils.h"
#include "foundation/utils/Text.h"

#include <OrvanScanUI/Host.h>

#include <windows.h>

#include <algorithm>
#include <array>
#include <cwctype>
#include <filesystem>

namespace {

constexpr std::size_t kWindowsFolderCapacity = 128;
constexpr std::size_t kLongestComponent = 255;
constexpr wchar_t kTwainFolder[] = L"twain_32";
constexpr wchar_t kExecutableFolderName[] = L"bin";
constexpr wchar_t kForbiddenCharacters[] = L"<>:\"/\\|?*";

bool IsReservedDeviceName(const std::wstring& name)
{
    // The reserved names hold with any extension ("CON.txt" is the console too).
    std::wstring stem = TarnUtils::ToLower(name.substr(0, name.find(L'.')));
    while (!stem.empty() && stem.back() == L' ')
        stem.pop_back();
    static const std::array<const wchar_t*, 4> plain = {L"con", L"prn", L"aux", L"nul"};
    if (std::find_if(plain.begin(), plain.end(), [&](const wchar_t* reserved) { return stem == reserved; }) !=
        plain.end())
        return true;
    return stem.size() == 4 && (stem.starts_with(L"com") || stem.starts_with(L"lpt")) && stem[3] >= L'0' &&
           stem[3] <= L'9';
}

bool SameName(const std::wstring& a, const std::wstring& b)
{
    return TarnUtils::ToLower(a) == TarnUtils::ToLower(b);
}

// A data source file in the folder other than ours.
bool HoldsForeignDataSource(const std::wstring& folder)
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::wstring name = entry->path().filename().wstring();
        if (SameName(entry->path().extension().wstring(), L".ds") && !SameName(name, kDataSourceFile))
            return true;
    }
    return false;
}

} // namespace

InstallSite InstallSite::OfThisProcess()
{
    InstallSite site;
    std::array<wchar_t, kWindowsFolderCapacity> windir{};
    const DWORD length = GetEnvironmentVariableW(L"windir", windir.data(), static_cast<DWORD>(windir.size()));
    if (length > 0 && length < windir.size())
        site.windowsFolder.assign(windir.data(), length);
    site.executableFolder = TarnUtils::CPathUtils::GetPathOfExecutable();
    return site;
}

bool IsPlainFolderName(const std::wstring& name)
{
    if (name.empty() || name.size() > kLongestComponent)
        return false;
    const bool clean = std::none_of(name.begin(), name.end(), [](wchar_t c) {
        return c < L' ' || c == 0x7F || std::wcschr(kForbiddenCharacters, c) != nullptr;
    });
    return clean && name.back() != L'.' && name.back() != L' ' && !IsReservedDeviceName(name);
}

InstallPlan PlanInstallation(const InstallSite& site, const std::wstring& model)
{
    InstallPlan plan;
    plan.model = model;
    if (!SameName(TarnUtils::CPathUtils::GetFilename(site.executableFolder), kExecutableFolderName))
        return plan;
    const std::wstring twain = TarnUtils::CPathUtils::Combine(site.windowsFolder, kTwainFolder);
    plan.modelFolder = TarnUtils::CPathUtils::Combine(twain, model);
    plan.kind = InstallPlan::Kind::Refused;
    const std::wstring product =
        TarnUtils::CPathUtils::GetFilename(TarnUtils::CPathUtils::StripFilename(site.executableFolder));
    if (site.windowsFolder.empty() || !IsPlainFolderName(product) || !IsPlainFolderName(model) ||
        SameName(model, product))
        return plan;

    const std::wstring source = TarnUtils::CPathUtils::Combine(twain, product);
    for (const wchar_t* file : {kDataSourceFile, kLibraryFile, kSettingsFile})
        plan.copies.emplace_back(TarnUtils::CPathUtils::Combine(source, file),
                                 TarnUtils::CPathUtils::Combine(plan.modelFolder, file));
    plan.settingsFile = TarnUtils::CPathUtils::Combine(plan.modelFolder, kSettingsFile);
    plan.kind = InstallPlan::Kind::Install;
    return plan;
}

InstallResult InstallDevice(const InstallPlan& plan, Quelto::IScanAppHostSide* host)
{
    InstallResult result;
    if (plan.kind == InstallPlan::Kind::NotFromBin)
        return result;
    result.failed = true;
    result.failedAt = plan.modelFolder;
    if (plan.kind == InstallPlan::Kind::Refused || !TarnUtils::CFileUtils::CreateDirectoryW(plan.modelFolder) ||
        HoldsForeignDataSource(plan.modelFolder))
        return result;
    for (const auto& [source, target] : plan.copies) {
        if (!CopyFileW(source.c_str(), target.c_str(), FALSE)) {
            result.failedAt = target;
            return result;
        }
    }
    result.failedAt = plan.settingsFile;
    if (host == nullptr)
        return result;
    host->SelectIniFile(plan.settingsFile);
    for (const wchar_t* key : kModelKeys) {
        if (!host->WriteIniValue(kDeviceSection, key, plan.model))
            return result;
    }
    result = InstallResult{true, false, {}};
    return result;
}
