/*
 * Supplies the save dialog's filter, name check and overwrite prompt, and a test of whether a
 * folder can be written to. UseFilter hands the dialog a filter string and keeps its parsed
 * entries; OnTypeChange looks the chosen entry up in them, derives the file type from its
 * extension and sets the overwrite prompt to match. OnFileNameOK checks the typed name and
 * explains a refusal through the director.
 */
#include "hostbridge/SaveAsDialog.h"

#include "foundation/utils/Text.h"
#include "framework/Resources.h"
#include "hostbridge/SavePlan.h"
#include "resources/ResourceIds.h"

namespace Quelto {

namespace {

// Plain and searchable PDF share the extension "pdf", so only this filter index tells them apart.
constexpr int kSearchablePdfFilterIndex = 6;
constexpr UINT kTooLongStyle = MB_OK | MB_ICONWARNING;
constexpr UINT kForbiddenStyle = MB_OK | MB_ICONERROR | MB_SYSTEMMODAL;
constexpr int kProbeAttempts = 5;

// "BMP" gives "BMP(*.bmp)|*.bmp|".
std::wstring PlainEntry(UINT descriptionId, const wchar_t* extension)
{
    const std::wstring pattern = std::wstring(L"*.") + extension;
    return TarnUtils::Trimmed(Framework::LoadText(descriptionId)) + L"(" + pattern + L")|" + pattern + L"|";
}

// "Text(.txt)" gives "Text(*.txt)|*.txt|"; a description without ".txt" gets the "*" in front.
std::wstring DescribedEntry(UINT descriptionId, const wchar_t* extension)
{
    std::wstring description = Framework::LoadText(descriptionId);
    const std::wstring dotted = std::wstring(L".") + extension;
    const std::size_t at = description.find(dotted);
    description.insert(at == std::wstring::npos ? 0 : at, L"*");
    return description + L"|*" + dotted + L"|";
}

} // namespace

std::wstring BuildSaveFilter(FileType type, int ocrLanguage)
{
    // Switches on the integer so that kTiffFileTypeAlias, a second number for TIFF, can stand
    // beside the enumerators. An unknown type gives an empty filter.
    switch (static_cast<int>(type)) {
    case static_cast<int>(FileType::Bmp):
        return PlainEntry(IDS_FILE_TYPE_BMP, L"bmp");
    case static_cast<int>(FileType::Jpeg):
        return PlainEntry(IDS_FILE_TYPE_JPEG, L"jpg");
    case static_cast<int>(FileType::Png):
        return PlainEntry(IDS_FILE_TYPE_PNG, L"png");
    case static_cast<int>(FileType::Tiff):
    case kTiffFileTypeAlias:
        return PlainEntry(IDS_FILE_TYPE_TIF, L"tif");
    case static_cast<int>(FileType::Pdf):
        return PlainEntry(IDS_FILE_TYPE_PDF, L"pdf");
    case static_cast<int>(FileType::SearchablePdf): {
        // With Arabic or Hebrew as the OCR language the searchable type is offered as a plain PDF.
        const WORD language = PRIMARYLANGID(static_cast<LANGID>(ocrLanguage));
        // Only the primary language is compared, so regional variants count too: 0x0801, Arabic
        // for Iraq, reduces to 0x01, LANG_ARABIC.
        if (language == LANG_ARABIC || language == LANG_HEBREW)
            return PlainEntry(IDS_FILE_TYPE_PDF, L"pdf");
        return DescribedEntry(IDS_FILE_TYPE_SEARCHABLE_PDF, L"pdf");
    }
    case static_cast<int>(FileType::Rtf):
        return DescribedEntry(IDS_FILE_TYPE_RTF, L"rtf");
    case static_cast<int>(FileType::Txt):
        return DescribedEntry(IDS_FILE_TYPE_TXT, L"txt");
    default:
        return {};
    }
}

// Letter case does not matter, and filterIndex is looked at only for "pdf". Any extension not
// listed here, the empty one included, counts as BMP.
FileType FileTypeFromExtension(const std::wstring& extension, UINT filterIndex)
{
    const std::wstring ext = TarnUtils::ToLower(extension);
    if (ext == L"jpg")
        return FileType::Jpeg;
    if (ext == L"png")
        return FileType::Png;
    if (ext == L"tif")
        return FileType::Tiff;
    if (ext == L"pdf")
        return filterIndex == kSearchablePdfFilterIndex ? FileType::SearchablePdf : FileType::Pdf;
    if (ext == L"txt")
        return FileType::Txt;
    if (ext == L"rtf")
        return FileType::Rtf;
    return FileType::Bmp;
}

// The extension is taken off first, so it counts neither towards the length nor in the character
// search. A name of exactly kMaxSaveNameLength characters passes, and one that is both too long
// and badly spelt is reported as too long.
SaveNameProblem CheckSaveName(const std::wstring& typedName)
{
    const std::wstring name = RemoveExtension(typedName);
    if (name.size() > kMaxSaveNameLength)
        return SaveNameProblem::TooLong;
    if (name.find_first_of(L"\\/:*?\"<>|") != std::wstring::npos)
        return SaveNameProblem::ForbiddenCharacter;
    return SaveNameProblem::None;
}

// Finds out by creating a real file and deleting it again, since the attempt itself takes account
// of access rights, read-only media and missing folders. The clock in the name makes a clash with
// an existing file unlikely.
bool CanWriteToFolder(const std::wstring& folder, const std::wstring& namePart)
{
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const ULONGLONG ticks = (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    constexpr ULONGLONG kTicksPerSecond = 10000000ULL;
    // File times count 100-nanosecond ticks from 1601; this is the number of seconds from there to
    // 1970.
    constexpr ULONGLONG kSecondsTo1970 = 11644473600ULL;
    const auto seconds = static_cast<unsigned>(ticks / kTicksPerSecond - kSecondsTo1970);
    std::wstring path = folder + L"\\" + std::to_wstring(seconds) + namePart;
    for (int attempt = 0; attempt < kProbeAttempts; ++attempt) {
        // The digits add up from one attempt to the next: a path ending in "Scan" is tried as
        // "Scan0", then "Scan01", then "Scan012".
        path += std::to_wstring(attempt);
        const HANDLE probe =
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (probe != INVALID_HANDLE_VALUE) {
            CloseHandle(probe);
            DeleteFileW(path.c_str());
            return true;
        }
        // Only a taken name is worth another attempt. Any other error, such as denied access,
        // already answers the question.
        if (GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    return false;
}

CSaveAsFileDialog::CSaveAsFileDialog(IScanAppUIDirector& director, HWND mainWindow, SaveLayout layout)
    : m_director(director), m_mainWindow(mainWindow), m_layout(layout)
{}

// Both calls must get the same string: OnTypeChange uses the dialog's type index to look up an
// entry in m_types.
void CSaveAsFileDialog::UseFilter(const std::wstring& filter)
{
    m_types = ParseFileFilter(filter);
    SetFilter(filter);
}

void CSaveAsFileDialog::OnTypeChange()
{
    // The dialog offers one type, the settings' own; its index tells which entry is chosen.
    const UINT index = FileTypeIndex();
    std::wstring extension = L"bmp";
    // The type index counts from 1, hence the minus one below. An index of 0 or past the last
    // entry leaves the extension at "bmp".
    if (index >= 1 && index <= m_types.size()) {
        const std::wstring& pattern = m_types[index - 1].pattern;
        // "*.pdf" gives "pdf"; a pattern that does not begin with "*." is used whole.
        extension = pattern.rfind(L"*.", 0) == 0 ? pattern.substr(2) : pattern;
    }
    const FileType type = FileTypeFromExtension(extension, index);
    // Set again on each change of type, because the answer depends on the type as well as on the
    // layout given at construction.
    SetOverwritePrompt(PromptsBeforeOverwrite(m_layout.fpMode, m_layout.pageCount, type, m_layout.separateFilePerPage));
}

// A false result refuses the name, and by then the user has been told why.
bool CSaveAsFileDialog::OnFileNameOK()
{
    switch (CheckSaveName(TypedFileName())) {
    case SaveNameProblem::TooLong:
        m_director.MessageBoxId(m_mainWindow, IDS_ERROR_NAME_TOO_LONG, nullptr, kTooLongStyle);
        return false;
    case SaveNameProblem::ForbiddenCharacter:
        m_director.MessageBoxId(DialogWindow(), IDS_ERROR_FILENAME_CHARACTERS, nullptr, kForbiddenStyle);
        return false;
    case SaveNameProblem::None:
        break;
    }
    return true;
}

} // namespace Quelto
