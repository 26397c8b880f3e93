#include "samplehost/services/HostTexts.h"

#include <array>
#include <utility>

namespace SampleHost {

namespace {

constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

struct Entry
{
    Text text;
    const wchar_t* value;
};

// US English: every text.
constexpr Entry kEnglishTexts[] = {
    {Text::SourceAutomatic, L"Automatic"},
    {Text::SourceFlatbed, L"Flatbed"},
    {Text::SourceFeeder, L"Document Feeder"},
    {Text::FileBmp, L"BMP"},
    {Text::FileJpeg, L"JPEG"},
    {Text::FilePng, L"PNG"},
    {Text::FileTiff, L"TIFF"},
    {Text::FilePdf, L"PDF"},
    {Text::DestinationFolder, L"Local or Network Folder"},
    {Text::DestinationEmail, L"E-mail"},
    {Text::DestinationApplication, L"Application"},
    {Text::ItemDocument, L"Document"},
    {Text::ItemPhoto, L"Photo"},
    {Text::ColorColor, L"Color"},
    {Text::ColorGrayscale, L"Grayscale"},
    {Text::ColorBlackAndWhite, L"Black and White"},
    {Text::HalftoneNone, L"None"},
    {Text::HalftoneDither, L"Dither"},
    {Text::HalftoneDiffusion, L"Error Diffusion"},
    {Text::OneSide, L"1-sided"},
    {Text::TwoSides, L"2-sided"},
    {Text::TopEdgeFirst, L"top edge first"},
    {Text::LeftEdgeFirst, L"left edge first"},
    {Text::FaceDownTopEdge, L"Face down, top edge at the back"},
    {Text::FaceDownLeftEdge, L"Face down, left edge at the back"},
    {Text::SizeSameAsInput, L"Same as Input"},
    {Text::SizeLetter, L"Letter (8.5 x 11 in)"},
    {Text::SizeLegal, L"Legal (8.5 x 14 in)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executive (7.25 x 10.5 in)"},
    {Text::SizeCustom, L"Custom"},
    {Text::SizeScanArea, L"Scan Area"},
    {Text::UnitInches, L"Inches"},
    {Text::UnitCentimetres, L"Centimeters"},
    {Text::AfterSavingNothing, L"Do nothing"},
    {Text::AfterSavingOpenFolder, L"Open the folder"},
    {Text::OcrEnglish, L"English"},
    {Text::OcrGerman, L"German"},
    {Text::OcrFrench, L"French"},
    {Text::DateYearMonthDay, L"YYYY-MM-DD"},
    {Text::DateDayMonthYear, L"DD-MM-YYYY"},
    {Text::DateMonthDayYear, L"MM-DD-YYYY"},
    {Text::TimeHoursMinutesSeconds, L"HH-MM-SS"},
    {Text::TimeHoursMinutes, L"HH-MM"},
    {Text::OrientationPortrait, L"Portrait"},
    {Text::OrientationLandscape, L"Landscape"},
    {Text::FillWhite, L"White"},
    {Text::FillBlack, L"Black"},
    {Text::BackgroundSmooth, L"Smooth Background"},
    {Text::BackgroundRemove, L"Remove Background"},
    {Text::MergeTopBottom, L"Front on top, back below"},
    {Text::MergeSideBySide, L"Front and back side by side"},
    {Text::OutputColor, L"Color"},
    {Text::OutputGrayscale, L"Grayscale"},
    {Text::OutputBlackAndWhite, L"Black and White"},
    {Text::MultipickNormalDetection, L"Normal detection for remainder of job"},
    {Text::MultipickNoDetection, L"No detection for remainder of job"},
    {Text::MultipickSkipOnePage, L"Skip detection on one page"},
    {Text::NewShortcutFromCurrent, L"Current Scan Shortcut"},
    {Text::ShortcutGeneralScan, L"General Scan"},
    {Text::ShortcutPhotoToJpeg, L"Photo to JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"Black and White PDF"},
    {Text::ShortcutEmail, L"Scan to E-mail"},
    {Text::ServedInches, L"inches"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Custom (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Automatic Document Feeder"},
    {Text::DeviceName, L"Orvan Virtual Scanner %d"},
    {Text::TitleText, L"Sample host with a virtual scanner"},
    {Text::ShortcutFileDamaged, L"The Scan Shortcuts file was damaged and has been set aside as %s; the "
                                L"built-in Scan Shortcuts were loaded."},
};

struct LanguageTable
{
    LANGID language;
    std::array<const wchar_t*, static_cast<std::size_t>(Text::Count)> texts{};
};

template <std::size_t N>
LanguageTable MakeTable(LANGID language, const Entry (&entries)[N])
{
    LanguageTable table{language, {}};
    for (const Entry& entry : entries)
        table.texts[static_cast<std::size_t>(entry.text)] = entry.value;
    return table;
}

// One table a language; the first is the fallback.
const std::array<LanguageTable, 1>& Tables()
{
    static const std::array<LanguageTable, 1> tables = {MakeTable(kEnglish, kEnglishTexts)};
    return tables;
}

const wchar_t* Lookup(const LanguageTable& table, Text text)
{
    return table.texts[static_cast<std::size_t>(text)];
}

// The strings that the library asks its host for, by their ids.
constexpr std::pair<UINT, Text> kServedStrings[] = {
    {2043, Text::ServedInches},
    {2044, Text::ServedCentimetres},
    {2045, Text::ServedCustomSize},
    {2468, Text::ServedFeeder},
};

} // namespace

std::wstring_view HostText(Text text, LANGID language)
{
    for (const LanguageTable& table : Tables()) {
        if (PRIMARYLANGID(table.language) == PRIMARYLANGID(language) && Lookup(table, text))
            return Lookup(table, text);
    }
    const wchar_t* fallback = Lookup(Tables().front(), text);
    return fallback ? fallback : L"";
}

std::optional<std::wstring_view> ServedString(UINT stringId, LANGID language)
{
    for (const auto& [id, text] : kServedStrings) {
        if (id == stringId)
            return HostText(text, language);
    }
    return std::nullopt;
}

} // namespace SampleHost
