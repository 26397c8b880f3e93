/*
 * Carries a run from the loaded DLL to the exit code. RunHost starts GDI+, loads the DLL from the
 * program's own folder and either hands the image files to the analysis or builds feeder,
 * configuration and host object for RunWithInstance. There the DLL's instance is created around
 * the host, attached to it and told to select a device, before the dialog opens or one unattended
 * scan is saved. The order of the locals sets the teardown: the instance is detached and
 * destroyed, then the host goes, then the module, and GDI+ last.
 */
#include "samplehost/HostProgram.h"

#include "samplehost/Analyze.h"
#include "samplehost/Console.h"
#include "samplehost/imaging/GdiplusSession.h"
#include "samplehost/services/FileTypes.h"

#include <OrvanScanUI/OrvanScanUI.h>

#include <shlobj.h>

#include <cwchar>
#include <memory>

namespace SampleHost {

namespace {

using S = Quelto::SettingId;

struct ModuleFree
{
    // unique_ptr does not call this for a null handle, so a failed load frees nothing.
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using ModulePtr = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleFree>;

// The instance, destroyed through the DLL's own export.
class CUserInterface
{
public:
    // Takes over the instance, which may be null. The module must stay loaded until the destructor
    // has run, because m_destroy points into it.
    CUserInterface(Quelto::IScanAppUISide* instance, Quelto::DestroyUIInstanceFunction destroy)
        : m_instance(instance), m_destroy(destroy)
    {}
    ~CUserInterface()
    {
        if (m_instance)
            m_destroy(m_instance);
    }
    // A copy would destroy the same instance twice.
    CUserInterface(const CUserInterface&) = delete;
    CUserInterface& operator=(const CUserInterface&) = delete;

    Quelto::IScanAppUISide* operator->() const { return m_instance; }
    Quelto::IScanAppUISide* get() const { return m_instance; }

private:
    Quelto::IScanAppUISide* m_instance;
    Quelto::DestroyUIInstanceFunction m_destroy;
};

// The answer keeps its trailing separator, so a file name can be appended directly:
// "C:\app\host.exe" gives "C:\app\".
std::wstring FolderOfProgram()
{
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    const std::size_t slash = folder.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash + 1);
}

// Answers an empty string on failure, which callers test for.
std::wstring KnownFolder(int csidl)
{
    wchar_t path[MAX_PATH] = {};
    return SUCCEEDED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path)) ? path : L"";
}

// The shortcut file lives with the user's application data, so that it survives a restart.
std::wstring ShortcutFilePath()
{
    const std::wstring appData = KnownFolder(CSIDL_APPDATA);
    if (appData.empty())
        return {};
    const std::wstring folder = appData + L"\\Orvan\\SampleHost";
    // Also makes missing folders in between; one that exists already is left alone, so this can
    // run at every start.
    SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    return folder + L"\\ScanShortcuts.ini";
}

std::wstring Hex(HRESULT code)
{
    // "0x", eight digits and the null take 11 of the 16 places; E_FAIL reads 0x80004005.
    wchar_t text[16];
    std::swprintf(text, 16, L"0x%08X", static_cast<unsigned>(code));
    return text;
}

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The saving road asks the user only through the Save As dialog and the replace question: an
// unattended run asks for neither, saves to a file, and picks a base name whose file is new.
void PrepareUnattendedSave(CSettingsStore& settings)
{
    settings.SetValue(S::ShowSaveAsDialog, 0);
    settings.SetValue(S::Destination, Quelto::kDestinationFile);
    settings.SetValue(S::FileNameUseBase, 1);
    std::wstring folder;
    settings.GetString(folder, S::SaveToFolder);
    if (folder.empty())
        folder = KnownFolder(CSIDL_PERSONAL);
    std::wstring base;
    settings.GetString(base, S::BaseFileName);
    // Reads the preview name afresh on each turn, which counts on it following the base name. The
    // number is added to the original base, not to the last try: Scan, Scan_2, Scan_3, never
    // Scan_2_3.
    for (int attempt = 2; attempt < 10000; ++attempt) {
        std::wstring name;
        settings.GetString(name, S::FileNamePreview);
        if (!Exists(folder + L"\\" + name))
            return;
        settings.SetString(S::BaseFileName, base + L"_" + std::to_wstring(attempt));
    }
}

// In TWAIN mode the window's OK hands the pages over; this host's application keeps them as files.
void SaveTransfer(CSampleHost& host)
{
    CSettingsStore& settings = host.Settings();
    const auto type = static_cast<Quelto::FileType>(settings.GetValue(S::FileType));
    std::wstring name, folder;
    settings.GetString(name, S::FileNamePreview);
    // Cuts at the last dot, "a.b.pdf" to "a.b". Without a dot rfind answers npos and substr keeps
    // the whole name.
    name = name.substr(0, name.rfind(L'.'));
    settings.GetString(folder, S::SaveToFolder);
    if (folder.empty())
        folder = KnownFolder(CSIDL_PERSONAL);
    // One file per page when the settings ask for it, or when the type holds a single page and
    // more than one was transferred.
    const bool several = settings.GetValue(S::SeparateFilePerPage) != 0 ||
                         (!Quelto::HoldsSeveralPages(type) && host.GetTransferPageCount() > 1);
    const HRESULT result = host.SaveCopy(several, type, name, folder);
    if (FAILED(result))
        PrintError(L"the transferred pages could not be saved (" + Hex(result) + L")");
    // Runs after a failure too, so that files the host did record are still named.
    for (const std::wstring& path : host.SavedFiles())
        PrintLine(L"Saved: " + path);
}

int RunWithInstance(const HostOptions& options, CSampleHost& host, HMODULE module)
{
    const auto create = reinterpret_cast<Quelto::CreateUIInstanceFunction>(
        reinterpret_cast<void*>(GetProcAddress(module, Quelto::kCreateUIInstanceName)));
    const auto destroy = reinterpret_cast<Quelto::DestroyUIInstanceFunction>(
        reinterpret_cast<void*>(GetProcAddress(module, Quelto::kDestroyUIInstanceName)));
    // Both exports must be found before anything is created, since an instance without its destroy
    // function could not be given back.
    if (!create || !destroy) {
        PrintError(L"OrvanScanUI.dll does not export CreateUIInstance and DestroyUIInstance yet, so the scan "
                   L"window cannot open");
        return ExitCode::NoLibrary;
    }
    CUserInterface ui(create(&host), destroy);
    if (!ui.get()) {
        PrintError(L"CreateUIInstance made no instance");
        return ExitCode::NoLibrary;
    }
    host.AttachUserInterface(ui.get());
    // Declared after ui and therefore destroyed before it: on each return below, the host is
    // detached while the instance still exists.
    struct Detach
    {
        CSampleHost& host;
        ~Detach() { host.AttachUserInterface(nullptr); }
    } detach{host};

    // Choosing the device also builds the window title.
    const HRESULT selected = ui->SelectDevice(std::wstring(), !options.scanAndSave);
    // Compared with the one success value instead of tested with SUCCEEDED, so any other code
    // counts as no device.
    if (selected != Quelto::RoadResult::Success) {
        ui->StopBusy();
        PrintError(L"no device was opened (" + Hex(selected) + L")");
        return ExitCode::NoDevice;
    }
    if (!options.scanAndSave) {
        // The dialog's result does not reach the exit code; it matters only in TWAIN mode, where
        // IDOK starts the saving.
        const int ended = ui->RunMainDialog(nullptr);
        if (options.twain && ended == IDOK)
            SaveTransfer(host);
        return ExitCode::Success;
    }

    // Must come before ScanAndSave, or the run could stop at a dialog that nobody is there to
    // answer.
    PrepareUnattendedSave(host.Settings());
    const HRESULT result = ui->ScanAndSave(true, true, Quelto::ScanMode::NewScan);
    ui->StopBusy();
    for (const std::wstring& path : host.SavedFiles())
        PrintLine(L"Saved: " + path);
    // Success without a saved file still counts as not saved, so exit code 0 means that at least
    // one path was printed.
    if (result != Quelto::RoadResult::Success || host.SavedFiles().empty()) {
        PrintError(L"no file was saved (" + Hex(result) + L")");
        return ExitCode::NotSaved;
    }
    return ExitCode::Success;
}

} // namespace

int RunHost(const HostOptions& options)
{
    // Declared first, so that GDI+ is up before the first image is loaded and outlives the other
    // locals.
    CGdiplusSession gdiplus;
    const std::wstring dllPath = FolderOfProgram() + L"OrvanScanUI.dll";
    // The full path picks the DLL beside the program; a bare name would start the system's search
    // through several folders.
    ModulePtr module(LoadLibraryW(dllPath.c_str()));
    if (!module) {
        PrintError(L"cannot load " + dllPath + L" (error " + std::to_wstring(GetLastError()) + L")");
        return ExitCode::NoLibrary;
    }
    const AnalysisExports analysis = AnalysisExports::From(module.get());
    // Analysis needs only the exports, so it ends here before a feeder or host is made.
    if (!options.analyzeFiles.empty())
        return AnalyzeImages(options.analyzeFiles, analysis) == 0 ? ExitCode::Success : ExitCode::BadInput;

    CPageFeeder feeder;
    if (!options.pagesFolder.empty()) {
        std::wstring error;
        auto folderFeeder = CPageFeeder::FromFolder(options.pagesFolder, error);
        if (!folderFeeder) {
            PrintError(error);
            return ExitCode::BadInput;
        }
        feeder = std::move(*folderFeeder);
    }

    HostConfig config;
    config.outFolder = options.outFolder;
    config.language = options.language;
    config.twain = options.twain;
    config.devices = options.devices;
    config.manualDuplex = options.manualDuplex;
    config.fault = options.fault;
    config.shortcutFile = ShortcutFilePath();
    config.analysis = analysis;
    // An empty folder is passed on as it is; the saving code above then falls back to the
    // Documents folder when the setting is empty.
    if (!config.outFolder.empty())
        SHCreateDirectoryExW(nullptr, config.outFolder.c_str(), nullptr);

    // The feeder is moved into the host and must not be used here afterwards.
    CSampleHost host(config, std::move(feeder));
    const std::wstring& loadMessage = host.Shortcuts().LoadMessage();
    if (!loadMessage.empty()) {
        PrintError(loadMessage);
        // A person at the scan window may not see the console; an unattended run asks nothing.
        if (!options.scanAndSave)
            MessageBoxW(nullptr, loadMessage.c_str(), L"OrvanScanHost", MB_OK | MB_ICONWARNING);
    }
    // The instance goes before the host: RunWithInstance owns it.
    return RunWithInstance(options, host, module.get());
}

} // namespace SampleHost
