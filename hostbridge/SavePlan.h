// The save road's decisions, as plain functions over values: how the pages are laid out in files, where
// they go, which question comes first, what the user's choice in the Save As dialog means, and which file
// is set aside while a save replaces it. The road (SaveRoad.cpp) reads the settings, asks these, and shows
// what they say; nothing here touches a window, and only SetAsideName's caller touches the disk.
//
// Names are file names without their extension; extensions carry their dot; folders have no trailing
// separator. The file that the host writes for one file is always folder\name + the type's extension.
#pragma once

#include <OrvanScanUI/SettingId.h>

#include <string>

namespace Quelto {

inline constexpr std::size_t kMaxSaveNameLength = 150;

// What the settings and the host say, read once when the road starts.
struct SaveSettings
{
    FileType type = FileType::Pdf;
    std::wstring fileNamePreview; // the example file name, with its extension
    std::wstring saveToFolder;    // empty: the user's Documents folder
    std::wstring documentsFolder;
    std::wstring extension; // the host's extension of the type
    bool fpMode = false;
    int pageCount = 0;
    bool separateFilePerPage = false;
    bool showSaveAsDialog = false;
    bool destinationIsFile = true;
    bool localCopy = false;
};

struct SavePlan
{
    // One file a page, numbered by the host (no overwrite prompt), or all pages in one file.
    bool severalFiles = true;
    // The pages go to a file (not only to another destination): names are checked, the Save As dialog may
    // show, and a replaced file is set aside.
    bool toFile = true;
    // The name is too long to go to another destination.
    bool nameTooLong = false;
    // The settings ask for the Save As dialog every time.
    bool alwaysAsk = false;
    std::wstring folder;
    std::wstring name;
    std::wstring extension;

    // The one file the host writes (for several files, the first name the host numbers from).
    std::wstring Target() const;
};

// The overwrite rule that the Save As dialog follows: one file is confirmed before it is replaced, numbered
// files are not.
bool PromptsBeforeOverwrite(bool fpMode, int pageCount, FileType type, bool separateFilePerPage);

SavePlan PlanSave(const SaveSettings& settings);

// The last "." of the file part and what follows it, unless it holds a blank (as the shell's path
// functions define an extension).
std::wstring RemoveExtension(const std::wstring& name);

enum class FirstQuestion
{
    None,         // save at once
    ReplaceFile,  // ask whether to replace the existing target; Yes saves over it, else the Save As dialog
    SaveAsDialog, // show the Save As dialog
};
FirstQuestion FirstQuestionOf(const SavePlan& plan, bool targetExists);

// The folder and name of the path that the user chose in the Save As dialog.
void ApplyChosenPath(SavePlan& plan, const std::wstring& chosenPath);

// After the Save As dialog: the file that the host will write exists but is not the one the user chose
// (and the dialog confirmed), so the user must be asked about it.
bool MustAskAboutWrittenFile(const SavePlan& plan, const std::wstring& chosenPath, bool targetExists);

// Whether a save replaces a file that must be set aside until it has succeeded.
bool SetsAside(const SavePlan& plan, bool targetExists);

// The attempt-th name under which a replaced file waits in its own folder; attempts from 0 give names that
// differ from one another and from the target.
std::wstring SetAsideName(const std::wstring& target, int attempt);

// Paths compared as the file system compares names: ignoring case.
bool SamePath(const std::wstring& a, const std::wstring& b);

} // namespace Quelto
