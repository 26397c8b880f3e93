/*
 * Fills a table of typed function pointers by looking up export names in a loaded module. From
 * sends each name through Find, which stores null where the module lacks it, and Any tells whether
 * at least one was found. The pointers hold only while the module stays loaded, and the table does
 * nothing to keep it so.
 */
#include "samplehost/imaging/AnalysisExports.h"

namespace SampleHost {

namespace {

// Function is deduced from the field passed in, so the cast follows the field's declared type.
template <class Function>
void Find(HMODULE module, const char* name, Function& function)
{
    // GetProcAddress answers a plain function address; its real type is the export's.
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

} // namespace

AnalysisExports AnalysisExports::From(HMODULE module)
{
    AnalysisExports exports;
    if (!module)
        return exports;
    // GetProcAddress compares names with case, so each must be spelled exactly as it is exported.
    Find(module, "deskew", exports.deskew);
    Find(module, "skewdetectbuffer", exports.skewdetectbuffer);
    Find(module, "ScriptOrientationDetection", exports.scriptOrientationDetection);
    Find(module, "ScriptOrientationDetectionBitmap", exports.scriptOrientationDetectionBitmap);
    Find(module, "ScriptOrientationDetectionJpeg", exports.scriptOrientationDetectionJpeg);
    Find(module, "AutoToneAnalysisBitmap", exports.autoToneAnalysisBitmap);
    Find(module, "AutoToneAnalysisHistogram", exports.autoToneAnalysisHistogram);
    Find(module, "MultiPhotoDetect", exports.multiPhotoDetect);
    Find(module, "getPageType", exports.getPageType);
    return exports;
}

bool AnalysisExports::Any() const
{
    return deskew || skewdetectbuffer || scriptOrientationDetection || scriptOrientationDetectionBitmap ||
           scriptOrientationDetectionJpeg || autoToneAnalysisBitmap || autoToneAnalysisHistogram || multiPhotoDetect ||
           getPageType;
}

} // namespace SampleHost
