// The virtual scanner's stack of originals: the image files of a folder, or the drawn sample pages.
//
// Folder pages are read once, when the feeder is made, so that an unreadable file is reported at
// start and never in the middle of a scan. Originals are handed out as new bitmaps; the feeder may
// be read from the acquisition thread while the UI thread does nothing with it.
#pragma once

#include "samplehost/imaging/Bitmaps.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SampleHost {

class CPageFeeder
{
public:
    // The drawn sample pages.
    CPageFeeder();

    // The folder's image files in name order; nullopt, with one line in error, when the folder
    // cannot be read, holds no image file, or holds one that is not a readable image.
    static std::optional<CPageFeeder> FromFolder(const std::wstring& folder, std::wstring& error);

    int Count() const;

    // The original of a page, its resolution in originalResolution. Drawn pages are drawn at the
    // resolution asked for; a back side is nearly blank paper of the front's size.
    BitmapPtr Original(int index, int resolution, int& originalResolution) const;
    BitmapPtr BackSide(int index, int resolution, int& originalResolution) const;

    // The image file names that the feeder reads.
    static bool IsImageFileName(const std::wstring& name);

private:
    struct Loaded
    {
        std::shared_ptr<Gdiplus::Bitmap> image;
        int resolution = 200;
    };

    std::vector<Loaded> m_loaded;
};

} // namespace SampleHost
