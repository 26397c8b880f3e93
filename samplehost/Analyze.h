// --analyze: what the DLL's analysis exports say of each image file. It is also the example of
// calling them: each export is looked up by name and given the records its header describes.
#pragma once

#include "samplehost/imaging/AnalysisExports.h"

#include <string>
#include <vector>

namespace SampleHost {

// Prints a block of lines for each file; answers 0, or 1 when a file is not a readable image.
int AnalyzeImages(const std::vector<std::wstring>& files, const AnalysisExports& analysis);

} // namespace SampleHost
