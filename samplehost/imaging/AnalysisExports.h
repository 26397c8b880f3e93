// The DLL's image-analysis exports as the host reaches them: looked up with GetProcAddress in the
// loaded OrvanScanUI.dll, as any caller of the library would. A missing export stays null and the
// step that needs it is left out.
#pragma once

#include <OrvanScanUI/ImageAnalysis.h>

#include <windows.h>

namespace SampleHost {

struct AnalysisExports
{
    decltype(&::deskew) deskew = nullptr;
    decltype(&::skewdetectbuffer) skewdetectbuffer = nullptr;
    decltype(&::ScriptOrientationDetection) scriptOrientationDetection = nullptr;
    decltype(&::ScriptOrientationDetectionBitmap) scriptOrientationDetectionBitmap = nullptr;
    decltype(&::ScriptOrientationDetectionJpeg) scriptOrientationDetectionJpeg = nullptr;
    decltype(&::AutoToneAnalysisBitmap) autoToneAnalysisBitmap = nullptr;
    decltype(&::AutoToneAnalysisHistogram) autoToneAnalysisHistogram = nullptr;
    decltype(&::MultiPhotoDetect) multiPhotoDetect = nullptr;
    decltype(&::getPageType) getPageType = nullptr;

    // The exports of a loaded module; every one that the module lacks stays null.
    static AnalysisExports From(HMODULE module);

    bool Any() const;
};

} // namespace SampleHost
