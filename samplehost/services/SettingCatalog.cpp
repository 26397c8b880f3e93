/*
 * Builds the table of setting definitions on first use and answers lookups in it. Small builder
 * functions each make one kind of row, and wrappers change a finished row before it enters the
 * list. Rows carry their rules as function pointers, which get the current values through a reader
 * that the caller passes in, so no current value is held here. BuildCatalog then attaches the
 * rules for allowed values and sorts the rows by id, and FindSetting depends on that order for its
 * binary search.
 */
#include "samplehost/services/SettingCatalog.h"

#include <OrvanScanUI/SettingId.h>

#include <algorithm>

namespace SampleHost {

namespace {

using S = SettingId;
using Reader = IntegerReader;

// Every value other than 0 counts as on, so the same test serves switches and a choice such as
// PageSides, where 1 means two sides.
bool On(const Reader& value, SettingId id)
{
    return value(id) != 0;
}

// Some rows use this directly as their enabled rule and others negate it, so for the same values
// Halftone and Brightness are never enabled together.
bool IsBlackAndWhite(const Reader& value)
{
    return value(S::ColorMode) == ColorMode::BlackAndWhite;
}

// Builders for the kinds of rows in the table below.
SettingDef Value(SettingId id, int defaultValue)
{
    // Fields not set here keep the defaults of SettingDef: an integer, kept in shortcuts, not
    // window state, without a range and always enabled. The other row builders all start from this
    // one, directly or through Switch.
    SettingDef def;
    def.id = id;
    def.defaultInt = defaultValue;
    return def;
}

// Nothing here limits the value to 0 or 1, so a dropout colour such as 0xFF0000 can be a row of
// this kind too. The rule is kept as a plain function pointer, so a lambda passed here must not
// capture anything.
SettingDef Switch(SettingId id, int defaultValue, bool (*enabled)(const Reader&) = nullptr)
{
    SettingDef def = Value(id, defaultValue);
    def.enabled = enabled;
    return def;
}

// The default is not checked against the list, so each row has to name one of its own choices:
// Resolution starts at 200, which ResolutionChoices contains.
SettingDef Choices(SettingId id, int defaultValue, std::vector<ChoiceDef> choices,
                   bool (*enabled)(const Reader&) = nullptr)
{
    SettingDef def = Switch(id, defaultValue, enabled);
    // The parameter is already this call's own copy, so moving from it leaves a shared list such
    // as kUnitChoices intact for the next row.
    def.choices = std::move(choices);
    return def;
}

// A slider or a number field; measurements are in thousandths of an inch.
SettingDef Ranged(SettingId id, int defaultValue, int low, int high, bool (*enabled)(const Reader&) = nullptr)
{
    SettingDef def = Switch(id, defaultValue, enabled);
    // Stored as given, lower end first; neither the order of the ends nor the default is checked.
    // StraightenAngle, for example, runs from -45000 to 45000 and starts at 0.
    def.range = std::pair{low, high};
    return def;
}

SettingDef FloatValue(SettingId id, float defaultValue)
{
    SettingDef def = Value(id, 0);
    // The integer default stays 0 in such a row, so code that wants the default must look at the
    // kind first to know which field counts.
    def.kind = SettingKind::Float;
    def.defaultFloat = defaultValue;
    return def;
}

SettingDef TextValue(SettingId id, const wchar_t* defaultValue)
{
    SettingDef def = Value(id, 0);
    def.kind = SettingKind::Text;
    // Only the pointer is kept, not the characters, so the text must live as long as the
    // catalogue. The string literals in the table do.
    def.defaultText = defaultValue;
    return def;
}

// Takes a row by value and returns the changed copy, so it can wrap the result of another builder,
// even one that is wrapped already, as LiveSelectionRect shows. Both flags are set together, so no
// row made this way is window state and still marked for shortcuts.
SettingDef WindowState(SettingDef def)
{
    def.windowState = true;
    def.inShortcut = false;
    return def;
}

// Meant for the Rect and Record rows: SettingDef has no default field for such values, so these
// rows carry an integer 0 and only the kind tells them apart from plain integers.
SettingDef Kind(SettingDef def, SettingKind kind)
{
    def.kind = kind;
    return def;
}

// Unlike WindowState, this leaves windowState off, so a row such as SelectionX stays out of
// shortcuts but still counts as state of a scan.
SettingDef NotInShortcut(SettingDef def)
{
    def.inShortcut = false;
    return def;
}

// Shared by PageSizeUnits, EdgeEraseUnits, MisfeedLengthUnits and ScanAreaUnits, so a unit number
// means the same in all four.
const std::vector<ChoiceDef> kUnitChoices = {{0, Text::UnitInches}, {1, Text::UnitCentimetres}};
const std::vector<ChoiceDef> kColorModes = {{ColorMode::Color, Text::ColorColor},
                                            {ColorMode::Grayscale, Text::ColorGrayscale},
                                            {ColorMode::BlackAndWhite, Text::ColorBlackAndWhite}};
// Holds the same values as kColorModes under other texts, for the two settings that choose an
// output mode by whether colour was detected.
const std::vector<ChoiceDef> kOutputModes = {{ColorMode::Color, Text::OutputColor},
                                             {ColorMode::Grayscale, Text::OutputGrayscale},
                                             {ColorMode::BlackAndWhite, Text::OutputBlackAndWhite}};
// InputPageSize uses this list as it stands, so the sizes that make sense only for output are left
// out; OutputPageSize adds them around it.
const std::vector<ChoiceDef> kPageSizes = {{PageSize::Letter, Text::SizeLetter},
                                           {PageSize::Legal, Text::SizeLegal},
                                           {PageSize::A4, Text::SizeA4},
                                           {PageSize::A5, Text::SizeA5},
                                           {PageSize::Executive, Text::SizeExecutive},
                                           {Quelto::kCustomPageSize, Text::SizeCustom}};

// Feeds both the choices on offer and the shorter list for the feeder, so a value added here
// reaches both, the second only up to kMaxFeederResolution. Both keep this order.
const std::vector<int> kResolutions = {75, 100, 150, 200, 300, 400, 600};

std::vector<ChoiceDef> ResolutionChoices()
{
    std::vector<ChoiceDef> choices;
    choices.reserve(kResolutions.size());
    for (int ppi : kResolutions)
        choices.push_back({ppi, Text::Count});
    return choices;
}

// With the feeder, 75 to 300 remain and 400 and 600 drop out. The flatbed and the automatic source
// both return an empty optional, which means no restriction and must not be confused with an empty
// list, which would allow nothing.
std::optional<std::vector<int>> AllowedResolutions(const Reader& value)
{
    if (value(S::Source) != Source::Feeder)
        return std::nullopt;
    std::vector<int> allowed;
    // The limit itself is included: 300 passes, and 400 is the first to go.
    std::copy_if(kResolutions.begin(), kResolutions.end(), std::back_inserter(allowed),
                 [](int ppi) { return ppi <= kMaxFeederResolution; });
    return allowed;
}

// The flatbed scans one side only.
std::optional<std::vector<int>> AllowedSides(const Reader& value)
{
    // Leaves only the value for one side. The automatic source is not limited here, so both
    // choices remain there as with the feeder.
    if (value(S::Source) == Source::Flatbed)
        return std::vector<int>{0};
    return std::nullopt;
}

// The rows may stand in any order, because they are sorted at the end, but each id may appear only
// once: FindSetting returns a single row, and with two equal ids std::sort leaves open which one
// comes first.
std::vector<SettingDef> BuildCatalog()
{
    // A rule reads other settings only when it is called, so a row may refer to one further down,
    // as MergeMode does to MergeSides. A rule sees values, not whether the settings it reads are
    // themselves enabled. ReservationHidePin therefore asks for JobReservation as well as
    // ReservationUsePin. EdgeEraseTop needs only EdgeErase, while the other three edges also need
    // SameEdges to be off: with EdgeErase 1 and SameEdges 1, only the top figure can be edited.
    std::vector<SettingDef> c = {
        WindowState(Value(S::ScreenMode, 0)),
        Choices(S::Source, Source::Automatic,
                {{Source::Automatic, Text::SourceAutomatic},
                 {Source::Flatbed, Text::SourceFlatbed},
                 {Source::Feeder, Text::SourceFeeder}}),
        Choices(S::FileType, static_cast<int>(Quelto::FileType::Pdf),
                {{static_cast<int>(Quelto::FileType::Bmp), Text::FileBmp},
                 {static_cast<int>(Quelto::FileType::Jpeg), Text::FileJpeg},
                 {static_cast<int>(Quelto::FileType::Png), Text::FilePng},
                 {static_cast<int>(Quelto::FileType::Tiff), Text::FileTiff},
                 {static_cast<int>(Quelto::FileType::Pdf), Text::FilePdf}}),
        Choices(S::Destination, Quelto::kDestinationFile,
                {{Quelto::kDestinationFile, Text::DestinationFolder},
                 {Destination::Email, Text::DestinationEmail},
                 {Destination::Application, Text::DestinationApplication}}),
        Switch(S::ShowViewerAfterScan, 1),
        WindowState(Kind(Value(S::LiveSelectionRect, 0), SettingKind::Rect)),
        WindowState(Value(S::ViewerClosed, 0)),
        Value(S::FileTypesOffered, 1),
        WindowState(Choices(S::NewShortcutBase, 0,
                            {{0, Text::NewShortcutFromCurrent},
                             {1, Text::ShortcutGeneralScan},
                             {2, Text::ShortcutPhotoToJpeg},
                             {3, Text::ShortcutBlackAndWhitePdf},
                             {4, Text::ShortcutEmail}})),
        Choices(S::Resolution, 200, ResolutionChoices()),
        NotInShortcut(Value(S::ScanPixelsPerUnit, 200)),
        Value(S::FeederPlacementUsed, 1),
        Value(S::DuplexCounted, 0),
        Choices(S::PageSides, 0, {{0, Text::OneSide}, {1, Text::TwoSides}}),
        Choices(S::FeederPlacement, 0, {{0, Text::TopEdgeFirst}, {1, Text::LeftEdgeFirst}}),
        Choices(S::FlatbedPlacement, 0, {{0, Text::FaceDownTopEdge}, {1, Text::FaceDownLeftEdge}}),
        NotInShortcut(Ranged(S::SelectionX, 0, 0, 14000)),
        NotInShortcut(Ranged(S::SelectionY, 0, 0, 14000)),
        NotInShortcut(Ranged(S::SelectionWidth, 0, 0, 14000)),
        NotInShortcut(Ranged(S::SelectionHeight, 0, 0, 14000)),
        Switch(S::JobReservation, 0),
        Switch(S::ReservationUsePin, 0, [](const Reader& v) { return On(v, S::JobReservation); }),
        // The PIN lives in memory only: never in a shortcut, the shortcut file or a log.
        NotInShortcut(TextValue(S::ReservationPin, L"7395")),
        Switch(S::ReservationHidePin, 1,
               [](const Reader& v) { return On(v, S::JobReservation) && On(v, S::ReservationUsePin); }),
        Value(S::JobReservationAvailable, 1),
        Switch(
            S::SeparateFilePerPage, 0,
            [](const Reader& v) { return Quelto::HoldsSeveralPages(static_cast<Quelto::FileType>(v(S::FileType))); }),
        Switch(S::ShowSaveAsDialog, 0),
        // No text-recognition file type is offered, so the OCR language is never in use.
        Choices(S::OcrLanguage, 0, {{0, Text::OcrEnglish}, {1, Text::OcrGerman}, {2, Text::OcrFrench}},
                [](const Reader&) { return false; }),
        Choices(S::AfterSaving, 0, {{0, Text::AfterSavingNothing}, {1, Text::AfterSavingOpenFolder}}),
        TextValue(S::BaseFileName, L"Scan"),
        TextValue(S::SaveToFolder, L""),
        TextValue(S::DestinationId, L""),
        Switch(S::SaveLocalCopy, 0, [](const Reader& v) { return v(S::Destination) != Quelto::kDestinationFile; }),
        Switch(S::ReduceMoire, 0),
        Switch(S::MisfeedDetection, 1),
        Switch(S::MisfeedExclusionArea, 0, [](const Reader& v) { return On(v, S::MisfeedDetection); }),
        Ranged(S::MisfeedLength, 2000, 500, 14000, [](const Reader& v) { return On(v, S::MisfeedDetection); }),
        Choices(S::MergeMode, 0, {{0, Text::MergeTopBottom}, {1, Text::MergeSideBySide}},
                [](const Reader& v) { return On(v, S::MergeSides); }),
        Switch(S::SameEdges, 0, [](const Reader& v) { return On(v, S::EdgeErase); }),
        FloatValue(S::CustomWidth, 8.5f),
        FloatValue(S::CustomHeight, 11.0f),
        WindowState(Value(S::DetailView, static_cast<int>(Quelto::DetailView::Settings))),
        Choices(S::ItemType, ItemType::Document,
                {{ItemType::Document, Text::ItemDocument}, {ItemType::Photo, Text::ItemPhoto}}),
        Choices(S::InputPageSize, PageSize::Letter, kPageSizes),
        Choices(S::PageSizeUnits, 0, kUnitChoices),
        Choices(S::EdgeEraseUnits, 0, kUnitChoices, [](const Reader& v) { return On(v, S::EdgeErase); }),
        Choices(S::MisfeedLengthUnits, 0, kUnitChoices, [](const Reader& v) { return On(v, S::MisfeedDetection); }),
        WindowState(Kind(Value(S::SelectionGeometry, 0), SettingKind::Record)),
        NotInShortcut(Ranged(S::StraightenAngle, 0, -45000, 45000)),
        Switch(S::DropoutAfterScan, 1),
        Ranged(S::ThumbnailEnlargement, 0, 0, 100),
        WindowState(Ranged(S::ViewerZoom, 100, 100, 400)),
        Choices(S::ColorMode, ColorMode::Color, kColorModes),
        Choices(S::Halftone, 0, {{0, Text::HalftoneNone}, {1, Text::HalftoneDither}, {2, Text::HalftoneDiffusion}},
                IsBlackAndWhite),
        Ranged(S::Brightness, 0, -100, 100,
               [](const Reader& v) { return !IsBlackAndWhite(v) && !On(v, S::AutoExposure); }),
        Ranged(S::Contrast, 0, -100, 100,
               [](const Reader& v) { return !IsBlackAndWhite(v) && !On(v, S::AutoExposure); }),
        Ranged(S::Threshold, 128, 0, 255,
               [](const Reader& v) { return IsBlackAndWhite(v) && !On(v, S::AutoThreshold); }),
        Switch(S::AutoExposure, 0, [](const Reader& v) { return !IsBlackAndWhite(v); }),
        Ranged(S::Midtone, 0, -100, 100,
               [](const Reader& v) { return !IsBlackAndWhite(v) && !On(v, S::AutoExposure); }),
        Ranged(S::FileSizeQuality, 75, 10, 100),
        NotInShortcut(Ranged(S::PageRotation, 0, 0, 3)),
        Choices(S::OriginalOrientation, 0, {{0, Text::OrientationPortrait}, {1, Text::OrientationLandscape}}),
        Switch(S::StraightenContent, 0),
        Switch(S::AutoOrient, 0),
        Ranged(S::AutoColorSensitivity, 50, 0, 100),
        Switch(S::DeleteBlankPages, 0),
        Ranged(S::BlankPageSensitivity, 50, 0, 100, [](const Reader& v) { return On(v, S::DeleteBlankPages); }),
        Switch(S::RemoveHoles, 0),
        Switch(S::EdgeErase, 0),
        Ranged(S::EdgeEraseTop, 0, 0, 2000, [](const Reader& v) { return On(v, S::EdgeErase); }),
        Ranged(S::EdgeEraseBottom, 0, 0, 2000,
               [](const Reader& v) { return On(v, S::EdgeErase) && !On(v, S::SameEdges); }),
        Ranged(S::EdgeEraseLeft, 0, 0, 2000,
               [](const Reader& v) { return On(v, S::EdgeErase) && !On(v, S::SameEdges); }),
        Ranged(S::EdgeEraseRight, 0, 0, 2000,
               [](const Reader& v) { return On(v, S::EdgeErase) && !On(v, S::SameEdges); }),
        Choices(S::EdgeEraseFillColor, 0, {{0, Text::FillWhite}, {1, Text::FillBlack}},
                [](const Reader& v) { return On(v, S::EdgeErase); }),
        Switch(S::AutoThreshold, 0, IsBlackAndWhite),
        Switch(S::EnhanceContent, 0),
        Switch(S::CleanupBackground, 0),
        Choices(S::BackgroundMode, 0, {{0, Text::BackgroundSmooth}, {1, Text::BackgroundRemove}},
                [](const Reader& v) { return On(v, S::CleanupBackground); }),
        Ranged(S::BackgroundSensitivity, 50, 0, 100, [](const Reader& v) { return On(v, S::CleanupBackground); }),
        Switch(S::RemoveNoise, 0, IsBlackAndWhite),
        Ranged(S::NoiseSensitivity, 50, 0, 100,
               [](const Reader& v) { return IsBlackAndWhite(v) && On(v, S::RemoveNoise); }),
        Switch(S::MergeSides, 0, [](const Reader& v) { return On(v, S::PageSides); }),
        Choices(S::ColorDetectedOutputMode, ColorMode::Color, kOutputModes),
        Choices(S::NoColorOutputMode, ColorMode::Grayscale, kOutputModes),
        Switch(S::DropoutFirstEnabled, 0),
        Switch(S::DropoutSecondEnabled, 0),
        Switch(S::DropoutThirdEnabled, 0),
        Switch(S::DropoutFirstColor, 0xFF0000, [](const Reader& v) { return On(v, S::DropoutFirstEnabled); }),
        Switch(S::DropoutSecondColor, 0x00FF00, [](const Reader& v) { return On(v, S::DropoutSecondEnabled); }),
        Switch(S::DropoutThirdColor, 0x0000FF, [](const Reader& v) { return On(v, S::DropoutThirdEnabled); }),
        Ranged(S::DropoutFirstRange, 50, 0, 100, [](const Reader& v) { return On(v, S::DropoutFirstEnabled); }),
        Ranged(S::DropoutSecondRange, 50, 0, 100, [](const Reader& v) { return On(v, S::DropoutSecondEnabled); }),
        Ranged(S::DropoutThirdRange, 50, 0, 100, [](const Reader& v) { return On(v, S::DropoutThirdEnabled); }),
        // The colour mode of the pages already scanned, which the after-scan Image tab changes.
        NotInShortcut(Choices(S::ImageMode, ColorMode::Color, kColorModes)),
        Choices(S::OutputPageSize, PageSize::SameAsInput,
                [] {
                    // This lambda is called on the spot to put the shared sizes between two extra
                    // entries: SameAsInput first, then the six of kPageSizes, then ScanArea, eight
                    // choices in all.
                    std::vector<ChoiceDef> sizes = {{PageSize::SameAsInput, Text::SizeSameAsInput}};
                    sizes.insert(sizes.end(), kPageSizes.begin(), kPageSizes.end());
                    sizes.push_back({PageSize::ScanArea, Text::SizeScanArea});
                    return sizes;
                }()),
        WindowState(Value(S::ImagePageInitialized, 0)),
        WindowState(Value(S::SliderDragging, 0)),
        FloatValue(S::RequestedCustomWidth, 8.5f),
        FloatValue(S::RequestedCustomHeight, 11.0f),
        Switch(S::FileNameUseBase, 1),
        WindowState(TextValue(S::FileNamePreview, L"")),
        Switch(S::FileNameUseDate, 1),
        Choices(S::FileNameDateFormat, 0,
                {{0, Text::DateYearMonthDay}, {1, Text::DateDayMonthYear}, {2, Text::DateMonthDayYear}},
                [](const Reader& v) { return On(v, S::FileNameUseDate); }),
        Switch(S::FileNameUseTime, 1),
        Choices(S::FileNameTimeFormat, 0, {{0, Text::TimeHoursMinutesSeconds}, {1, Text::TimeHoursMinutes}},
                [](const Reader& v) { return On(v, S::FileNameUseTime); }),
        WindowState(Choices(S::MultipickRecovery, MultipickHandling::NormalDetection,
                            {{MultipickHandling::NormalDetection, Text::MultipickNormalDetection},
                             {MultipickHandling::NoDetection, Text::MultipickNoDetection},
                             {MultipickHandling::SkipOnePage, Text::MultipickSkipOnePage}})),
        Ranged(S::ScanAreaX, 0, 0, 14000),
        Ranged(S::ScanAreaY, 0, 0, 14000),
        Ranged(S::ScanAreaWidth, 0, 0, 14000),
        Ranged(S::ScanAreaHeight, 0, 0, 14000),
        Choices(S::ScanAreaUnits, 0, kUnitChoices),
    };
    // Two entries with dynamic allowed values.
    for (SettingDef& def : c) {
        // Choices has no parameter for this rule, so it is attached by id afterwards. The loop
        // visits every row and so does not need the sorted order.
        if (def.id == S::Resolution)
            def.allowed = AllowedResolutions;
        if (def.id == S::PageSides)
            def.allowed = AllowedSides;
    }
    // FindSetting compares ids with the same operator, so the sort must stay the last step, after
    // every row is in. A row added later at the end could be missed by the search.
    std::sort(c.begin(), c.end(), [](const SettingDef& a, const SettingDef& b) { return a.id < b.id; });
    return c;
}

} // namespace

// The table lives until the program ends and is const once built, so references and pointers into
// it stay valid. It must not be asked for while globals of another source file are being
// initialised, since lists such as kPageSizes may still be empty then and the rows would keep the
// empty copies.
const std::vector<SettingDef>& SettingCatalog()
{
    // Built once even when several threads arrive together: the others wait for the first.
    // BuildCatalog must therefore not call SettingCatalog or FindSetting, which would enter this
    // initialisation again.
    static const std::vector<SettingDef> catalog = BuildCatalog();
    return catalog;
}

const SettingDef* FindSetting(SettingId id)
{
    const auto& catalog = SettingCatalog();
    // Finds the first row whose id is not below the wanted one. For an id without a row that is
    // the next higher one, or the end, so the result still has to be compared.
    auto it = std::lower_bound(catalog.begin(), catalog.end(), id,
                               [](const SettingDef& def, SettingId wanted) { return def.id < wanted; });
    // The test for the end has to come first, because the end iterator must not be dereferenced.
    return (it != catalog.end() && it->id == id) ? &*it : nullptr;
}

int ImageModeOf(int colorMode)
{
    // Colour and greyscale have the same number in both settings and pass through; only black and
    // white is translated. The argument is not checked, so an unknown mode comes back unchanged.
    return colorMode == ColorMode::BlackAndWhite ? Quelto::kThresholdImageMode : colorMode;
}

} // namespace SampleHost
