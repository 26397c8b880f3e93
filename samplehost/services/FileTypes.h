// The file types that the sample host writes, and their names on disk.
#pragma once

#include <OrvanScanUI/SettingId.h>

#include <string>

namespace SampleHost {

// The extension of a file type, with its dot; ".pdf" for a type the host does not write.
inline std::wstring FileExtension(Quelto::FileType type)
{
    switch (type) {
    case Quelto::FileType::Bmp:
        return L".bmp";
    case Quelto::FileType::Jpeg:
        return L".jpg";
    case Quelto::FileType::Png:
        return L".png";
    case Quelto::FileType::Tiff:
        return L".tif";
    default:
        return L".pdf";
    }
}

// True for the types the host writes; it offers no text-recognition types.
inline bool IsWrittenType(Quelto::FileType type)
{
    switch (type) {
    case Quelto::FileType::Bmp:
    case Quelto::FileType::Jpeg:
    case Quelto::FileType::Png:
    case Quelto::FileType::Tiff:
    case Quelto::FileType::Pdf:
        return true;
    default:
        return false;
    }
}

} // namespace SampleHost
