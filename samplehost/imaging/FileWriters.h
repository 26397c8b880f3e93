// Writing scanned pages to disk: BMP, JPEG and PNG (one page a file), multi-page TIFF through GDI+,
// and PDF through our own writer with JPEG pages.
//
// A file is first written under a temporary name in its folder and then moved to its name, so
// that a failed write never leaves half a file under the name asked for.
#pragma once

#include "samplehost/imaging/Bitmaps.h"

#include <OrvanScanUI/SettingId.h>

#include <cstdint>
#include <string>
#include <vector>

namespace SampleHost {

// JPEG bytes of a bitmap at a quality of 1 to 100; empty when GDI+ cannot encode it.
std::vector<std::uint8_t> EncodeJpeg(Gdiplus::Bitmap& bitmap, int quality);

// Writes the pages into one file at path. Single-page types take the first page only. Replaces an
// existing file when replace is true; otherwise fails with HRESULT_FROM_WIN32(ERROR_FILE_EXISTS).
HRESULT WritePages(const std::vector<Gdiplus::Bitmap*>& pages, Quelto::FileType type, const std::wstring& path,
                   int quality, bool replace);

} // namespace SampleHost
