// The per-device installation: when a device becomes current, its model gets a data source of its own, a
// copy of the product's data source, this library and the settings file in a folder named after the model
// under the Windows folder's "twain_32" folder, with the model written under [Device] of the copied settings
// file. Nothing is installed unless the host runs from a folder named "bin" (case-insensitive); that is no
// failure.
//
// The model name comes from the network and becomes a folder into which a DLL is copied, so it is used
// unchanged and only when it is one plain path component: not empty, no separators, no characters that a
// file name cannot hold, no control characters, no trailing dot or space, no reserved device name, at most
// 255 characters, not the product's own source folder, and not a folder that holds a data source other than
// ours. Anything else makes the installation fail, with nothing written.
// The plan is a plain value; InstallDevice carries it out. Dialog's thread.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Quelto {
class IScanAppHostSide;
}

inline constexpr wchar_t kDataSourceFile[] = L"queltoTwain.ds";
inline constexpr wchar_t kLibraryFile[] = L"OrvanScanUI.dll";
inline constexpr wchar_t kSettingsFile[] = L"ScanApp.ini";
inline constexpr wchar_t kDeviceSection[] = L"Device";
inline constexpr wchar_t kModelKeys[3][11] = {L"Model", L"TwainModel", L"WiaModel1"};

// Where an installation goes: the Windows folder (the "windir" variable) and the host executable's folder.
struct InstallSite
{
    std::wstring windowsFolder;
    std::wstring executableFolder;

    // The running process's: "windir" (empty when missing or longer than 127 characters) and the folder of
    // its executable.
    static InstallSite OfThisProcess();
};

// True when the name is one plain path component (see above), leaving the source folder's test aside.
bool IsPlainFolderName(const std::wstring& name);

struct InstallPlan
{
    enum class Kind
    {
        NotFromBin, // nothing to do, and no failure
        Refused,    // the model name (or the site) cannot be used; failure names the model folder
        Install,
    };
    Kind kind = Kind::NotFromBin;
    std::wstring modelFolder;
    // (source, target), in the order of copying: data source, library, settings file.
    std::vector<std::pair<std::wstring, std::wstring>> copies;
    std::wstring settingsFile; // the copy in the model folder that gets the model keys
    std::wstring model;
};

InstallPlan PlanInstallation(const InstallSite& site, const std::wstring& model);

struct InstallResult
{
    bool installed = false; // the three files are copied and the three keys written
    bool failed = false;    // something was to be installed and was not
    std::wstring failedAt;  // the folder or file where it failed
};

// Carries the plan out: creates the model folder (refusing one that holds another data source), copies the
// three files replacing older ones, stopping at the first failure, and writes the three model keys through
// the host's ini service, stopping at the first refusal.
InstallResult InstallDevice(const InstallPlan& plan, Quelto::IScanAppHostSide* host);
