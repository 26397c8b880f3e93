// The sample host's own texts: the choices of its settings, the names of its built-in shortcuts,
// the strings it serves through IScanAppHostSide::LoadString, and its messages.
//
// Every text lives in one table a language, so that the scan window's texts of the host can follow
// the user interface's language. A language without a table, or a table without a text, falls back
// on English.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

namespace SampleHost {

enum class Text : int
{
    // Source.
    SourceAutomatic,
    SourceFlatbed,
    SourceFeeder,
    // File types and destinations.
    FileBmp,
    FileJpeg,
    FilePng,
    FileTiff,
    FilePdf,
    DestinationFolder,
    DestinationEmail,
    DestinationApplication,
    // Item type, colour mode, halftone.
    ItemDocument,
    ItemPhoto,
    ColorColor,
    ColorGrayscale,
    ColorBlackAndWhite,
    HalftoneNone,
    HalftoneDither,
    HalftoneDiffusion,
    // Sides and placement.
    OneSide,
    TwoSides,
    TopEdgeFirst,
    LeftEdgeFirst,
    FaceDownTopEdge,
    FaceDownLeftEdge,
    // Page sizes and units.
    SizeSameAsInput,
    SizeLetter,
    SizeLegal,
    SizeA4,
    SizeA5,
    SizeExecutive,
    SizeCustom,
    SizeScanArea,
    UnitInches,
    UnitCentimetres,
    // File options.
    AfterSavingNothing,
    AfterSavingOpenFolder,
    OcrEnglish,
    OcrGerman,
    OcrFrench,
    DateYearMonthDay,
    DateDayMonthYear,
    DateMonthDayYear,
    TimeHoursMinutesSeconds,
    TimeHoursMinutes,
    // Image processing.
    OrientationPortrait,
    OrientationLandscape,
    FillWhite,
    FillBlack,
    BackgroundSmooth,
    BackgroundRemove,
    MergeTopBottom,
    MergeSideBySide,
    OutputColor,
    OutputGrayscale,
    OutputBlackAndWhite,
    // Multipick handling for the rest of a job.
    MultipickNormalDetection,
    MultipickNoDetection,
    MultipickSkipOnePage,
    // Shortcuts.
    NewShortcutFromCurrent,
    ShortcutGeneralScan,
    ShortcutPhotoToJpeg,
    ShortcutBlackAndWhitePdf,
    ShortcutEmail,
    // Served strings.
    ServedInches,
    ServedCentimetres,
    ServedCustomSize,
    ServedFeeder,
    // Devices and messages.
    DeviceName,
    TitleText,
    ShortcutFileDamaged,
    Count,
};

// The text in the language, or in English when the language has none.
std::wstring_view HostText(Text text, LANGID language);

// The host's text of a string id that the library asks for (IScanAppHostSide::LoadString);
// nullopt for an id that the host does not serve.
std::optional<std::wstring_view> ServedString(UINT stringId, LANGID language);

} // namespace SampleHost
