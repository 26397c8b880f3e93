// The Save As dialog of the save road: the system's dialog offering the one file type of the settings, with
// the overwrite prompt that matches how the pages will be written (one file, or numbered files), and
// refusing names that are too long or hold characters a file name cannot, with the application's message
// box. Beside it, the three plain routines of the save road: the filter of a file type, the type of an
// extension, and the probe that tells whether a folder can be written.
// Thread: the UI thread, inside the save road.
#pragma once

#include "framework/FileDialog.h"

#include <OrvanScanUI/Instance.h>
#include <OrvanScanUI/SettingId.h>

#include <string>
#include <vector>

namespace Quelto {

// "description(*.ext)|*.ext|" of the type, in this library's language; empty for an unknown type. The
// searchable PDF offers the plain PDF entry for OCR languages whose low ten bits are 1 or 13.
std::wstring BuildSaveFilter(FileType type, int ocrLanguage);

// The type of an extension (without its dot) in the filter entry of a 1-based index; BMP when unknown.
FileType FileTypeFromExtension(const std::wstring& extension, UINT filterIndex);

enum class SaveNameProblem
{
    None,
    TooLong,           // over kMaxSaveNameLength characters, the extension not counted
    ForbiddenCharacter // one of \ / : * ? " < > |
};
SaveNameProblem CheckSaveName(const std::wstring& typedName);

// Creates and removes a new file in the folder, under a name made of the time and namePart: true when
// that worked, false when the folder is missing, read-only or denied, or five probe names were taken.
bool CanWriteToFolder(const std::wstring& folder, const std::wstring& namePart);

// What the dialog needs to keep the overwrite prompt in step with the chosen type.
struct SaveLayout
{
    bool fpMode = false;
    int pageCount = 0;
    bool separateFilePerPage = false;
};

class CSaveAsFileDialog : public CFileSaveDialog
{
public:
    // mainWindow owns the too-long message; the director face shows both messages.
    CSaveAsFileDialog(IScanAppUIDirector& director, HWND mainWindow, SaveLayout layout);

    // The filter of BuildSaveFilter, kept here too so that a change of type can be read back.
    void UseFilter(const std::wstring& filter);

protected:
    void OnTypeChange() override;
    bool OnFileNameOK() override;

private:
    IScanAppUIDirector& m_director;
    HWND m_mainWindow;
    SaveLayout m_layout;
    std::vector<FileTypeFilter> m_types;
};

} // namespace Quelto
