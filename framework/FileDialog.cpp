#include "framework/FileDialog.h"

#include "framework/ExceptionBoundary.h"

#include <shlobj.h>

#include <memory>

namespace {

struct CoTaskMemFreer
{
    void operator()(wchar_t* text) const noexcept { CoTaskMemFree(text); }
};
using CoTaskText = std::unique_ptr<wchar_t, CoTaskMemFreer>;

// COM for the length of one run, unless the thread already has it (then it is left as it was).
class CComApartment
{
public:
    CComApartment() noexcept : m_initialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~CComApartment()
    {
        if (m_initialised)
            CoUninitialize();
    }
    CComApartment(const CComApartment&) = delete;
    CComApartment& operator=(const CComApartment&) = delete;

private:
    bool m_initialised;
};

std::wstring PathOf(IShellItem& item)
{
    wchar_t* raw = nullptr;
    if (FAILED(item.GetDisplayName(SIGDN_FILESYSPATH, &raw)))
        return {};
    const CoTaskText path(raw);
    return path.get();
}

} // namespace

std::vector<FileTypeFilter> ParseFileFilter(const std::wstring& filter)
{
    std::vector<std::wstring> fields;
    for (size_t start = 0; start < filter.size();) {
        const size_t bar = filter.find(L'|', start);
        const size_t end = bar == std::wstring::npos ? filter.size() : bar;
        fields.push_back(filter.substr(start, end - start));
        start = end + 1;
    }
    std::vector<FileTypeFilter> types;
    for (size_t i = 0; i + 1 < fields.size() && !fields[i].empty(); i += 2)
        types.push_back({fields[i], fields[i + 1]});
    return types;
}

void CFileSaveDialog::SetOverwritePrompt(bool prompt)
{
    m_overwritePrompt = prompt;
    if (m_running)
        ApplyOverwritePrompt();
}

void CFileSaveDialog::ApplyOverwritePrompt() const
{
    FILEOPENDIALOGOPTIONS options = 0;
    if (FAILED(m_running->GetOptions(&options)))
        return;
    options = m_overwritePrompt ? (options | FOS_OVERWRITEPROMPT) : (options & ~FOS_OVERWRITEPROMPT);
    m_running->SetOptions(options);
}

UINT CFileSaveDialog::FileTypeIndex() const noexcept
{
    UINT index = 0;
    if (m_running && SUCCEEDED(m_running->GetFileTypeIndex(&index)))
        return index;
    return m_typeIndex;
}

std::wstring CFileSaveDialog::TypedFileName() const
{
    wchar_t* raw = nullptr;
    if (!m_running || FAILED(m_running->GetFileName(&raw)))
        return {};
    const CoTaskText name(raw);
    return name.get();
}

HWND CFileSaveDialog::DialogWindow() const
{
    CComPtr<IOleWindow> window;
    HWND handle = nullptr;
    if (!m_running || FAILED(m_running->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(window.Put()))) ||
        FAILED(window->GetWindow(&handle)))
        return nullptr;
    return handle;
}

bool CFileSaveDialog::Prepare(IFileSaveDialog& dialog)
{
    FILEOPENDIALOGOPTIONS options = 0;
    dialog.GetOptions(&options);
    options |= FOS_FORCEFILESYSTEM;
    options = m_overwritePrompt ? (options | FOS_OVERWRITEPROMPT) : (options & ~FOS_OVERWRITEPROMPT);
    if (FAILED(dialog.SetOptions(options)))
        return false;
    if (!m_types.empty()) {
        std::vector<COMDLG_FILTERSPEC> specs;
        for (const FileTypeFilter& type : m_types)
            specs.push_back({type.description.c_str(), type.pattern.c_str()});
        if (FAILED(dialog.SetFileTypes(static_cast<UINT>(specs.size()), specs.data())))
            return false;
    }
    if (!m_extension.empty())
        dialog.SetDefaultExtension(m_extension.c_str());
    if (!m_fileName.empty())
        dialog.SetFileName(m_fileName.c_str());
    if (!m_folder.empty()) {
        CComPtr<IShellItem> folder;
        if (SUCCEEDED(SHCreateItemFromParsingName(m_folder.c_str(), nullptr, IID_IShellItem,
                                                  reinterpret_cast<void**>(folder.Put()))))
            dialog.SetFolder(folder.Get());
    }
    return true;
}

INT_PTR CFileSaveDialog::DoModal(HWND owner)
{
    m_path.clear();
    m_typeIndex = 0;
    const CComApartment apartment;
    CComPtr<IFileSaveDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileSaveDialog,
                                reinterpret_cast<void**>(dialog.Put()))) ||
        !Prepare(*dialog.Get()))
        return IDCANCEL;

    DWORD cookie = 0;
    const bool advised = SUCCEEDED(dialog->Advise(&m_events, &cookie));
    m_running = std::move(dialog);
    const HRESULT shown = m_running->Show(owner ? owner : GetActiveWindow());
    CComPtr<IShellItem> chosen;
    if (SUCCEEDED(shown) && SUCCEEDED(m_running->GetResult(chosen.Put())))
        m_path = PathOf(*chosen.Get());
    m_running->GetFileTypeIndex(&m_typeIndex);
    if (advised)
        m_running->Unadvise(cookie);
    m_running.Reset();
    return SUCCEEDED(shown) && !m_path.empty() ? IDOK : IDCANCEL;
}

HRESULT STDMETHODCALLTYPE CFileSaveDialog::CEvents::QueryInterface(REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IFileDialogEvents)) {
        *object = static_cast<IFileDialogEvents*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE CFileSaveDialog::CEvents::OnFileOk(IFileDialog*)
{
    try {
        return m_owner.OnFileNameOK() ? S_OK : S_FALSE;
    } catch (...) {
        Framework::ReportCurrentException("file dialog");
        return S_FALSE;
    }
}

HRESULT STDMETHODCALLTYPE CFileSaveDialog::CEvents::OnTypeChange(IFileDialog*)
{
    try {
        m_owner.OnTypeChange();
    } catch (...) {
        Framework::ReportCurrentException("file dialog");
    }
    return S_OK;
}

namespace {

struct ItemListFreer
{
    void operator()(ITEMIDLIST* list) const noexcept { CoTaskMemFree(list); }
};

int CALLBACK FolderBrowserEvent(HWND browser, UINT message, LPARAM item, LPARAM start) noexcept
{
    if (message == BFFM_INITIALIZED && start != 0) {
        SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, start);
    } else if (message == BFFM_SELCHANGED) {
        wchar_t path[MAX_PATH] = {};
        if (SHGetPathFromIDListW(reinterpret_cast<PCIDLIST_ABSOLUTE>(item), path))
            SendMessageW(browser, BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<LPARAM>(path));
    }
    return 0;
}

} // namespace

std::optional<std::wstring> BrowseForFolder(HWND owner, const std::wstring& title, const std::wstring& startFolder)
{
    const CComApartment com;
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    info.lpfn = FolderBrowserEvent;
    info.lParam = startFolder.empty() ? 0 : reinterpret_cast<LPARAM>(startFolder.c_str());
    const std::unique_ptr<ITEMIDLIST, ItemListFreer> chosen(SHBrowseForFolderW(&info));
    if (!chosen)
        return std::nullopt;
    wchar_t path[MAX_PATH] = {};
    if (!SHGetPathFromIDListW(chosen.get(), path))
        return std::nullopt;
    return std::wstring(path);
}
