// The system's Save As dialog (the common item dialog) and its folder browser, run modally on the calling UI
// thread over an owner.
// Set it up, run it, read the chosen path. While it runs, a derived class hears of the user's choice of another
// file type (OnTypeChange) and vets the name the user confirms (OnFileNameOK). COM is initialised around the run
// when the thread has not done so; the dialog's COM objects do not outlive DoModal.
#pragma once

#include "framework/ScopedHandle.h"

#include <windows.h>

#include <shobjidl.h>

#include <optional>
#include <string>
#include <vector>

struct FileTypeFilter
{
    std::wstring description;
    std::wstring pattern;

    bool operator==(const FileTypeFilter&) const = default;
};

// Reads a filter of the form "description|pattern|description|pattern|" (an empty description, as in a closing
// "||", ends it; a description without its pattern is dropped).
std::vector<FileTypeFilter> ParseFileFilter(const std::wstring& filter);

class CFileSaveDialog
{
public:
    CFileSaveDialog() noexcept = default;
    virtual ~CFileSaveDialog() = default;
    CFileSaveDialog(const CFileSaveDialog&) = delete;
    CFileSaveDialog& operator=(const CFileSaveDialog&) = delete;

    void SetFilter(const std::wstring& filter) { m_types = ParseFileFilter(filter); }
    // Without the dot; appended to a typed name that has no extension.
    void SetDefaultExtension(const std::wstring& extension) { m_extension = extension; }
    void SetFileName(const std::wstring& name) { m_fileName = name; }
    void SetFolder(const std::wstring& folder) { m_folder = folder; }
    // Whether an existing file is confirmed before it is replaced; may change while the dialog runs.
    void SetOverwritePrompt(bool prompt);

    // IDOK when the user chose a name, IDCANCEL otherwise (also when the dialog could not be shown).
    // Without an owner the thread's active window owns it.
    INT_PTR DoModal(HWND owner = nullptr);

    // The chosen path and file type (counted from 1), after DoModal answered IDOK.
    const std::wstring& PathName() const noexcept { return m_path; }
    UINT FileTypeIndex() const noexcept;

protected:
    // The user picked another file type; FileTypeIndex tells which.
    virtual void OnTypeChange() {}
    // The user confirmed a name; true accepts it, false keeps the dialog open (after telling the user why).
    virtual bool OnFileNameOK() { return true; }
    // The name as it stands in the dialog's field while it runs.
    std::wstring TypedFileName() const;
    // The dialog's own window while it runs (to own a box that must keep it from taking input), else null.
    HWND DialogWindow() const;

private:
    class CEvents : public IFileDialogEvents
    {
    public:
        explicit CEvents(CFileSaveDialog& owner) noexcept : m_owner(owner) {}
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
        // The sink lives inside its dialog object, which unadvises it before it goes: no count is kept.
        ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
        ULONG STDMETHODCALLTYPE Release() override { return 1; }
        HRESULT STDMETHODCALLTYPE OnFileOk(IFileDialog*) override;
        HRESULT STDMETHODCALLTYPE OnFolderChanging(IFileDialog*, IShellItem*) override { return S_OK; }
        HRESULT STDMETHODCALLTYPE OnFolderChange(IFileDialog*) override { return S_OK; }
        HRESULT STDMETHODCALLTYPE OnSelectionChange(IFileDialog*) override { return S_OK; }
        HRESULT STDMETHODCALLTYPE OnShareViolation(IFileDialog*, IShellItem*, FDE_SHAREVIOLATION_RESPONSE*) override
        {
            return S_OK;
        }
        HRESULT STDMETHODCALLTYPE OnTypeChange(IFileDialog*) override;
        HRESULT STDMETHODCALLTYPE OnOverwrite(IFileDialog*, IShellItem*, FDE_OVERWRITE_RESPONSE*) override
        {
            return S_OK;
        }

    private:
        CFileSaveDialog& m_owner;
    };

    bool Prepare(IFileSaveDialog& dialog);
    void ApplyOverwritePrompt() const;

    std::vector<FileTypeFilter> m_types;
    std::wstring m_extension;
    std::wstring m_fileName;
    std::wstring m_folder;
    bool m_overwritePrompt = true;
    std::wstring m_path;
    UINT m_typeIndex = 0;
    CComPtr<IFileSaveDialog> m_running;
    CEvents m_events{*this};
};

// The shell's folder browser titled with the text, opened on the start folder and showing the path of the
// folder under the cursor; the chosen folder's file-system path, none when the user cancelled or chose a
// folder without one. COM is initialised around it as for the Save As dialog.
std::optional<std::wstring> BrowseForFolder(HWND owner, const std::wstring& title, const std::wstring& startFolder);
