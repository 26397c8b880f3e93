// What the virtual scanner does to a page: the scan adjustments applied as a page is acquired
// (resolution, colour mode, brightness, contrast, midtone, threshold, and through the DLL's
// analysis exports Straighten Content, Auto Orient and Auto Exposure), and the page edits applied
// as it is saved (quarter turns, the crop of the selection and the straighten angle).
//
// Plain functions over bitmaps; every result is a new 24-bit bitmap owned by the caller.
#pragma once

#include "samplehost/imaging/AnalysisExports.h"
#include "samplehost/imaging/Bitmaps.h"

#include <OrvanScanUI/SelectionGeometry.h>

#include <array>
#include <optional>

namespace SampleHost {

// Colour modes as the settings hold them (the colour mode, the image mode and the two automatic output
// modes), in the values the user interface reads.
inline constexpr int kColorMode = 1;
inline constexpr int kGrayscaleMode = 4;
inline constexpr int kBlackAndWhiteMode = 16;

struct ScanAdjustments
{
    int resolution = 200;
    int colorMode = kColorMode;
    int brightness = 0; // -100..100
    int contrast = 0;   // -100..100
    int midtone = 0;    // -100..100
    int threshold = 128;
    bool autoExposure = false;
    bool straightenContent = false;
    bool autoOrient = false;
};

// Edits of a scanned page, applied when it is saved. The selection is in the pixels of the page as
// shown (turned, and scaled by selectionScale thousandths of a viewer pixel per scan pixel).
struct PageEdits
{
    int quarterTurns = 0;
    std::optional<Quelto::SelectionGeometry> selection;
    int selectionScale = 1000;
    int straightenAngle = 0; // thousandths of a degree, content turned clockwise
};

using ToneMap = std::array<std::uint8_t, 256>;

// Brightness, contrast and midtone as one map; the identity at 0, 0, 0.
ToneMap MakeToneMap(int brightness, int contrast, int midtone);
void ApplyToneMap(PixelBuffer& pixels, const ToneMap& map);
void ToGrayscale(PixelBuffer& pixels);
// Black below the threshold, white from it on.
void ToBlackAndWhite(PixelBuffer& pixels, int threshold);

// The page turned by degrees (clockwise on screen) about its centre, keeping its size, white
// where nothing was.
BitmapPtr RotatedBy(Gdiplus::Bitmap& source, double degrees);

// A scanned original as the scan settings make it.
BitmapPtr AdjustScan(Gdiplus::Bitmap& original, int originalResolution, const ScanAdjustments& adjustments,
                     const AnalysisExports& analysis);

// A scanned page as it is saved.
BitmapPtr ApplyPageEdits(Gdiplus::Bitmap& page, const PageEdits& edits);

// One byte a pixel, rows packed: the grey copy that the analysis exports read, and its record.
std::vector<std::uint8_t> GreyBytes(const PixelBuffer& pixels);
image_descriptor GreyDescriptor(const std::vector<std::uint8_t>& grey, int width, int height);

// The levels analysis of Auto Exposure: half a percent of the pixels below the black point and
// above the white point.
autotone_params ExposureAnalysisParams();

} // namespace SampleHost
