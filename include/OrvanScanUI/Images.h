// IScanImages, the host's store of scanned pages and their images, and the ids of the properties
// that the user interface reads and writes there.
//
// The host implements it and owns it, and every image it hands out: the library draws and reads an
// image while it paints and never keeps, frees or deletes one. Called on the UI thread only.
#pragma once

#include "OrvanScanUI/PixelRect.h"
#include "OrvanScanUI/Platform.h"

namespace Quelto {

enum class ImageProperty : int
{
    // Written 2 at start and whenever the adjustments strip is shown, mirroring SettingId::DetailView.
    DetailView = 100,
    // Area: the viewer's area, (0, 0, viewer width, viewer height).
    ViewerArea = 121,
    // Viewer pixels per scan pixel, in thousandths.
    ViewerScale = 125,
    // Area: the thumbnail size, (0, 0, side, side).
    ThumbnailSize = 130,
    // The page image's reference zoom, in percent (compare SettingId::ViewerZoom).
    ReferenceZoom = 131,
    // The number of changes of the current page's selection that can be undone; written 0 after a
    // new selection.
    UndoableSelectionChanges = 133,
    // The number of selection areas on the current page.
    SelectionAreaCount = 503,
};

class IScanImages
{
public:
    // The thumbnail of a page, by the key of IScanAppHostSide::GetPageImageKey; null when there is
    // none. The image stays the store's.
    virtual Gdiplus::Image* GetImage(int imageKey) = 0;

    // ---- Operations without a fixed place, after those above. ----

    // The current page's image, or null. The viewer draws it and locks it for reading (24-bit RGB)
    // while picking a colour, so it is a bitmap. It stays the store's.
    virtual Gdiplus::Bitmap* GetCurrentImage() = 0;

    virtual int GetProperty(ImageProperty property) = 0;
    virtual void SetProperty(ImageProperty property, int value) = 0;
    // Area properties: ViewerArea, ThumbnailSize.
    virtual void SetArea(ImageProperty property, PixelRect area) = 0;

    // Undoes the last change of the current page's selection (the store updates
    // SettingId::SelectionGeometry and UndoableSelectionChanges).
    virtual void UndoSelection() = 0;

protected:
    ~IScanImages() = default;
};

} // namespace Quelto
