// The setting ids: the vocabulary shared by the user interface and the host's settings store.
//
// Every value that the user interface shows or changes lives in the store and is addressed by one of
// these ids. Each id holds one kind of value, fixed by the store operations used on it: an integer
// (nearly all), a float (CustomWidth, CustomHeight, RequestedCustomWidth, RequestedCustomHeight),
// a text (ReservationPin, BaseFileName, SaveToFolder, DestinationId, FileNamePreview), a rectangle
// (LiveSelectionRect) or a binary record (SelectionGeometry). Defaults, ranges, choices and device
// dependence are the store's. Below the ids are the names of the values that the library itself
// interprets.
#pragma once

namespace Quelto {

enum class SettingId : int
{
    // State of the main window and viewer.
    ScreenMode = 10,          // ScreenMode values; written by the main window
    Source = 11,              // "Source"
    FileType = 12,            // one FileType bit
    Destination = 13,         // "Send To"; kDestinationFile saves to a file
    ShowViewerAfterScan = 14, // 1: the scanned pages stay in the viewer after a scan
    LiveSelectionRect = 15,   // rectangle in viewer pixels, written on every drag step
    ViewerClosed = 16,        // 1: the viewer is closed

    // Scan shortcuts.
    FileTypesOffered = 31, // 0: the file-type box lists nothing when the store gives no allowed list
    NewShortcutBase = 33,  // based-on choice of a new shortcut; 0 is the current shortcut

    // Scan source, resolution, sides, orientation, selection figures, job reservation.
    Resolution = 50,              // "Resolution (ppi)"
    ScanPixelsPerUnit = 51,       // scan pixels per measuring unit (with image property ViewerScale)
    FeederPlacementUsed = 52,     // nonzero: the orientation rollout shows the feeder placement
    DuplexCounted = 55,           // nonzero: the multipick dialog counts duplex pages
    PageSides = 56,               // "Page Sides"; 0 one side, nonzero two sides
    FeederPlacement = 57,         // "ADF pages will be loaded"
    FlatbedPlacement = 58,        // "Flatbed pages will be placed"
    SelectionX = 60,              // "X (Left)" of the manage-images selection
    SelectionY = 61,              // "Y (Top)"
    SelectionWidth = 62,          // "Width"
    SelectionHeight = 63,         // "Height"
    JobReservation = 64,          // "Enable Reservation"; nonzero: on
    ReservationUsePin = 65,       // "Use PIN"
    ReservationPin = 66,          // text: the reservation PIN
    ReservationHidePin = 67,      // "Hide characters"
    JobReservationAvailable = 68, // asked only through IScanSettings::IsSupported

    // File type options, destination, misfeed detection, page size and units.
    SeparateFilePerPage = 81,  // "Separate file for each scanned page"; 0: one file for several pages
    ShowSaveAsDialog = 82,     // "Show Save As dialog box"; 1: shown before saving
    OcrLanguage = 83,          // "Set OCR language(RTF, Searchable PDF, TXT)"
    AfterSaving = 84,          // "After saving the file(s)"; handed to the host after saving
    BaseFileName = 85,         // text
    SaveToFolder = 86,         // text: "Save To Folder"; empty means the user's Documents folder
    DestinationId = 87,        // text read by the Destination tab's Configure button
    SaveLocalCopy = 88,        // "Save a local copy"; 1: also when the destination is not a file
    ReduceMoire = 89,          // "Reduce Moire"
    MisfeedDetection = 90,     // "Misfeed ( multipick ) detection"
    MisfeedExclusionArea = 91, // "Exclusion Area"
    MisfeedLength = 92,        // misfeed "Length"
    MergeMode = 93,            // radio group of the Merge rollout
    SameEdges = 95,            // "Make all the edges the same"
    CustomWidth = 98,          // float, always in inches
    CustomHeight = 99,         // float, always in inches
    DetailView = 100,          // DetailView values
    ItemType = 101,            // "Item Type"
    InputPageSize = 104,       // "Input Page Size"; kCustomPageSize: CustomWidth x CustomHeight
    PageSizeUnits = 106,       // MeasureUnit values
    EdgeEraseUnits = 107,      // edge-erase "Units"
    MisfeedLengthUnits = 110,  // misfeed length "Units:"

    // Viewer geometry, straighten angle, thumbnails and zoom.
    SelectionGeometry = 123,    // record: the 136-byte SelectionGeometry
    StraightenAngle = 126,      // "Straighten" angle in thousandths of a degree
    DropoutAfterScan = 127,     // 1: the after-scan Color Dropout rollout is enabled
    ThumbnailEnlargement = 130, // current-page thumbnail enlargement, pixels at 96 dpi
    ViewerZoom = 131,           // viewer zoom in percent

    // Colour mode, halftone, brightness, contrast, threshold, exposure.
    ColorMode = 200,    // "Color Mode"
    Halftone = 201,     // "Halftone"
    Brightness = 205,   // "Brightness"
    Contrast = 206,     // "Contrast"
    Threshold = 208,    // "Threshold"
    AutoExposure = 209, // "Auto Exposure"
    Midtone = 210,      // "Midtone"

    // File size and quality, page orientation.
    FileSizeQuality = 301,     // "File size / quality"
    PageRotation = 310,        // read by the thumbnail strip; 1 or 3 swap width and height
    OriginalOrientation = 315, // "Original Page Orientation"

    // Image processing.
    StraightenContent = 403,       // "Straighten Content"
    AutoOrient = 404,              // "Auto Orient"
    AutoColorSensitivity = 406,    // automatic colour "Sensitivity"
    DeleteBlankPages = 407,        // "Delete blank pages"
    BlankPageSensitivity = 408,    // its sensitivity
    RemoveHoles = 411,             // "Remove Holes"
    EdgeErase = 412,               // "Enable edge erase"
    EdgeEraseTop = 413,            // "Top"
    EdgeEraseBottom = 414,         // "Bottom"
    EdgeEraseLeft = 415,           // "Left"
    EdgeEraseRight = 416,          // "Right"
    EdgeEraseFillColor = 417,      // "Fill Color"
    AutoThreshold = 418,           // "Auto Threshold"
    EnhanceContent = 419,          // "Enhance Content"
    CleanupBackground = 420,       // "Cleanup background"
    BackgroundMode = 421,          // "Smooth Background" / "Remove Background"
    BackgroundSensitivity = 422,   // background sensitivity
    RemoveNoise = 423,             // "Remove noise"
    NoiseSensitivity = 424,        // its sensitivity
    MergeSides = 426,              // "Merge sides of a 2-sided scan into single page"
    ColorDetectedOutputMode = 427, // "Output Mode if detected as Color"
    NoColorOutputMode = 428,       // "Output Mode if no color detected"
    DropoutFirstEnabled = 440,     // the three colour drop-out switches
    DropoutSecondEnabled = 441,
    DropoutThirdEnabled = 442,
    DropoutFirstColor = 443, // the three drop-out colours, 0x00RRGGBB
    DropoutSecondColor = 444,
    DropoutThirdColor = 445,
    DropoutFirstRange = 446, // the three "Color Range" values
    DropoutSecondRange = 447,
    DropoutThirdRange = 448,

    // Image mode read by the adjustments strip; output page size.
    ImageMode = 500,      // kThresholdImageMode: the strip shows the threshold group
    OutputPageSize = 523, // "Output Page Size"; kCustomPageSize as for InputPageSize

    // Drag and scan-state flags, custom size, file-name parts, multipick recovery, scan area.
    ImagePageInitialized = 703,  // 1 written by the image tab, 0 by the settings body
    SliderDragging = 706,        // 1 while a slider thumb is dragged; the viewer then scales itself
    RequestedCustomWidth = 707,  // float: the width asked for before clamping, with CustomWidth
    RequestedCustomHeight = 708, // float: the height asked for before clamping, with CustomHeight
    FileNameUseBase = 709,       // "Base Name:" part switched on; its text is BaseFileName
    FileNamePreview = 710,       // text: "File Name Preview Example"
    FileNameUseDate = 711,       // "Date:" part switched on
    FileNameDateFormat = 712,    // the date part's choice
    FileNameUseTime = 713,       // "Time:" part switched on
    FileNameTimeFormat = 714,    // the time part's choice
    MultipickRecovery = 715,     // multipick recovery choice; 0 when the dialog opens and a scan ends
    ScanAreaX = 716,
    ScanAreaY = 717,
    ScanAreaWidth = 718,
    ScanAreaHeight = 719,
    ScanAreaUnits = 720,
};

// Values of SettingId::ScreenMode.
enum class ScreenMode : int
{
    Home = 0,
    PagesShown = 1,
    AddingPages = 2,
};

// Values of SettingId::FileType, one bit each.
enum class FileType : int
{
    Bmp = 1,
    Jpeg = 2,
    Png = 4,
    Tiff = 8,
    Pdf = 16,
    SearchablePdf = 32,
    Rtf = 64,
    Txt = 128,
};

// A second value for TIFF, which a stored file type may hold; it chooses TIFF's filter and icon.
inline constexpr int kTiffFileTypeAlias = 256;

// TIFF, PDF, searchable PDF, RTF and TXT can hold several pages in one file.
constexpr bool HoldsSeveralPages(FileType type)
{
    switch (type) {
    case FileType::Tiff:
    case FileType::Pdf:
    case FileType::SearchablePdf:
    case FileType::Rtf:
    case FileType::Txt:
        return true;
    default:
        return false;
    }
}

// Values of SettingId::PageSizeUnits.
enum class MeasureUnit : int
{
    Inches = 0,
    Centimetres = 1,
};

// Values of SettingId::DetailView.
enum class DetailView : int
{
    Settings = 2,
    ManageImages = 3,
};

// SettingId::Destination: the pages are saved to a file; any other value hands them elsewhere: to an
// e-mail, to an application, or to a cloud service and the like.
inline constexpr int kDestinationFile = 0;
inline constexpr int kDestinationEmail = 1;
inline constexpr int kDestinationApplication = 2;

// SettingId::ItemType: what lies on the scanner, a document or a photo.
inline constexpr int kDocumentItemType = 1;
inline constexpr int kPhotoItemType = 2;

// SettingId::InputPageSize and OutputPageSize: the custom page size.
inline constexpr int kCustomPageSize = 18;

// SettingId::ImageMode: black and white; the adjustments strip shows its threshold group.
inline constexpr int kThresholdImageMode = 16;

} // namespace Quelto
