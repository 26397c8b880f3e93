// The pages of the virtual scanner's feeder when no folder is given: a slightly skewed letter, a
// page that lies upside down, and a sheet with a colour picture, drawn at the resolution asked for
// on US Letter paper. Their back sides are nearly blank, with a small page note.
#pragma once

#include "samplehost/imaging/Bitmaps.h"

namespace SampleHost {

inline constexpr int kSamplePageCount = 3;

// Page 0, 1 or 2 (any other index draws page 0) at resolution pixels per inch.
BitmapPtr DrawSamplePage(int index, int resolution);

// The back side of a page: blank paper with a note naming the page number.
BitmapPtr DrawBackSide(int pageNumber, int resolution, int width, int height);

} // namespace SampleHost
