/*
 * Turns the settings of one save into a folder, name and extension, and answers the questions that
 * follow from them, without touching the disk. PlanSave fills the plan, ApplyChosenPath may later
 * replace its folder and name, and the other functions judge the plan as it then stands. Whether
 * the target exists is passed in, so a caller must test again after the path changes.
 */
#include "hostbridge/SavePlan.h"

#include <windows.h>

namespace Quelto {

namespace {

// Strips every trailing separator but keeps a root whole: "C:\" stays, since "C:" alone means the
// drive's current folder, and a lone "\" stays too.
std::wstring WithoutTrailingSeparator(std::wstring folder)
{
    while (folder.size() > 1 && (folder.back() == L'\\' || folder.back() == L'/') &&
           !(folder.size() == 3 && folder[1] == L':'))
        folder.pop_back();
    return folder;
}

std::wstring Join(const std::wstring& folder, const std::wstring& file)
{
    if (folder.empty())
        return file;
    const wchar_t last = folder.back();
    return (last == L'\\' || last == L'/') ? folder + file : folder + L"\\" + file;
}

} // namespace

std::wstring SavePlan::Target() const
{
    return Join(folder, name + extension);
}

bool PromptsBeforeOverwrite(bool fpMode, int pageCount, FileType type, bool separateFilePerPage)
{
    // FP mode decides first, then the count: with fewer than two pages there is one file whatever
    // the type. Three pages of a type that holds several prompt unless separateFilePerPage is set.
    if (fpMode)
        return false;
    if (pageCount < 2)
        return true;
    return HoldsSeveralPages(type) && !separateFilePerPage;
}

SavePlan PlanSave(const SaveSettings& settings)
{
    SavePlan plan;
    plan.severalFiles =
        !PromptsBeforeOverwrite(settings.fpMode, settings.pageCount, settings.type, settings.separateFilePerPage);
    plan.name = RemoveExtension(settings.fileNamePreview);
    // The Documents fall-back comes first, so that the existing-file test looks where the host will write.
    plan.folder =
        WithoutTrailingSeparator(settings.saveToFolder.empty() ? settings.documentsFolder : settings.saveToFolder);
    plan.extension = settings.extension;
    plan.toFile = settings.destinationIsFile || settings.localCopy;
    plan.nameTooLong = !plan.toFile && plan.name.size() > kMaxSaveNameLength;
    plan.alwaysAsk = plan.toFile && settings.showSaveAsDialog;
    return plan;
}

std::wstring RemoveExtension(const std::wstring& name)
{
    const std::size_t fileStart = name.find_last_of(L"\\/:");
    const std::size_t dot = name.rfind(L'.');
    // A dot before the last separator belongs to a folder: "scans.v2\page" comes back unchanged.
    if (dot == std::wstring::npos || (fileStart != std::wstring::npos && dot < fileStart))
        return name;
    // A blank after the dot makes it part of the name: "Invoice no. 7" stays whole, while
    // "scan.v2.pdf" loses just ".pdf".
    if (name.find(L' ', dot) != std::wstring::npos)
        return name;
    return name.substr(0, dot);
}

FirstQuestion FirstQuestionOf(const SavePlan& plan, bool targetExists)
{
    if (!plan.toFile)
        return FirstQuestion::None;
    if (plan.alwaysAsk)
        return FirstQuestion::SaveAsDialog;
    if (targetExists && !plan.severalFiles)
        return FirstQuestion::ReplaceFile;
    return FirstQuestion::None;
}

void ApplyChosenPath(SavePlan& plan, const std::wstring& chosenPath)
{
    const std::size_t slash = chosenPath.find_last_of(L"\\/");
    const std::wstring file = slash == std::wstring::npos ? chosenPath : chosenPath.substr(slash + 1);
    // The separator is passed along so that "C:\page.pdf" gives the root "C:\" and not "C:". A
    // bare file name leaves the folder empty, which the caller has to fill.
    plan.folder =
        slash == std::wstring::npos ? std::wstring() : WithoutTrailingSeparator(chosenPath.substr(0, slash + 1));
    plan.name = RemoveExtension(file);
}

bool MustAskAboutWrittenFile(const SavePlan& plan, const std::wstring& chosenPath, bool targetExists)
{
    return !plan.severalFiles && targetExists && !SamePath(plan.Target(), chosenPath);
}

bool SetsAside(const SavePlan& plan, bool targetExists)
{
    return plan.toFile && !plan.severalFiles && targetExists;
}

std::wstring SetAsideName(const std::wstring& target, int attempt)
{
    const std::size_t slash = target.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? std::wstring() : target.substr(0, slash + 1);
    const std::wstring file = slash == std::wstring::npos ? target : target.substr(slash + 1);
    // For "C:\Out\a.pdf", attempt 0 gives "C:\Out\~a.pdf.replaced" and attempt 2 gives
    // "C:\Out\~a.pdf.replaced.2".
    std::wstring aside = folder + L"~" + file + L".replaced";
    if (attempt > 0)
        aside += L"." + std::to_wstring(attempt);
    return aside;
}

bool SamePath(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

} // namespace Quelto
