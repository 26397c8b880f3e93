// CImageStore, the sample host's store of scanned pages and their images.
//
// Each page keeps the image as the scanner delivered it (already adjusted by the scan settings),
// its own page settings (selection, quarter turns, resolution) while it is not current, and the
// flags the page commands set. The current page's settings live in the settings store and are
// swapped in and out here when another page becomes current.
//
// GetCurrentImage answers the current page turned by its quarter turns, fitted to the viewer's area
// (ViewerArea) and scaled by the viewer zoom; while a slider is dragged it stays unchanged (the
// viewer then scales it itself). Thumbnails fit the thumbnail size and are made once a picture.
//
// The store keeps an account of its pages (PageAccount): every page scanned is held, or has left in one
// of three ways, so that a test can show that no page was lost on the way.
//
// Threads: the acquisition adds pages on its own thread while the UI thread reads; every operation
// takes the store's lock. Lock order: the settings store's lock is never taken while this one is
// held, so the store may ask this one for the viewer scale at any time.
#pragma once

#include "samplehost/imaging/Bitmaps.h"
#include "samplehost/services/SettingsStore.h"

#include <OrvanScanUI/Images.h>

#include <memory>
#include <mutex>
#include <vector>

namespace SampleHost {

// One page as the writers need it: the image and the settings that apply to it.
struct TransferPage
{
    std::shared_ptr<Gdiplus::Bitmap> image;
    PageSettings settings;
    int colorMode = 0;
};

// Where the scanned pages are. A page copied by "add page" counts as scanned. Pages that a Clear or a dropped
// scan call took away without a save are "let go": only the user's No to saving them allows that.
struct PageAccount
{
    int scanned = 0;
    int held = 0;
    int delivered = 0; // saved into a file, then cleared
    int deleted = 0;   // removed by the user's delete command, or cleared while marked deleted
    int letGo = 0;     // cleared or dropped unsaved

    bool Balanced() const { return scanned == held + delivered + deleted + letGo; }
};

class CImageStore final : public Quelto::IScanImages
{
public:
    explicit CImageStore(CSettingsStore& settings);
    CImageStore(const CImageStore&) = delete;
    CImageStore& operator=(const CImageStore&) = delete;
    ~CImageStore();

    // IScanImages.
    Gdiplus::Image* GetImage(int imageKey) override;
    Gdiplus::Bitmap* GetCurrentImage() override;
    int GetProperty(Quelto::ImageProperty property) override;
    void SetProperty(Quelto::ImageProperty property, int value) override;
    void SetArea(Quelto::ImageProperty property, Quelto::PixelRect area) override;
    void UndoSelection() override;

    // ---- Pages, for the host object. Indices count from 0. ----

    int Count() const;
    int TransferCount() const;
    int CurrentIndex() const;
    // Makes a page current, swapping its settings into the store; false for a bad index.
    bool SetCurrent(int index);

    // A scanned page (any thread). The first page of an acquisition replaces the placeholder page.
    void AddScanned(std::unique_ptr<Gdiplus::Bitmap> image, int resolution, int colorMode);
    // Starts counting the pages of one scan call, which DropLastScan removes again.
    void BeginScanCall();
    void DropLastScan();
    // The pages added since BeginScanCall, in page order.
    int LastScanCount() const;
    int FirstPageOfLastScan() const;
    void Clear();
    // Interleaves the pages of a manual two-sided scan: count front sides from first, then the
    // count back sides that follow them, become front, back, front, back...
    void InterleaveSides(int first, int count);

    bool AddPlaceholder(std::unique_ptr<Gdiplus::Bitmap> image);
    bool FindPlaceholder(int& index) const;
    void AppendCopyOfCurrent();
    void Move(int from, int to);
    void Remove(int index);
    void MarkDeleted(int index, bool marked);
    bool IsMarkedDeleted(int index) const;
    void Select(int index, bool selected);
    bool IsSelected(int index) const;
    // The page's size in scan pixels, after its quarter turns.
    SIZE PageSize(int index) const;
    int KeyOf(int index) const;
    bool Unsaved() const;
    // The pages that TransferPages answers now count as saved.
    void MarkSaved();
    PageAccount Account() const;

    // The pages that a save delivers (those not marked deleted), in order.
    std::vector<TransferPage> TransferPages() const;

private:
    struct Page;

    Page* Current();
    const Page* Current() const;
    int CurrentKey() const;
    int IndexOfKey(int key) const;
    void ForgetCurrentImage();
    // Books a page that leaves the store; the lock is held.
    void AccountLeaving(const Page& page, int PageAccount::*unsavedRoute);
    // Runs a change of the page list under the lock: the current page's live settings are kept in
    // it first, and when another page is current afterwards its settings are swapped in.
    template <class Change>
    void ChangePages(Change&& change);

    CSettingsStore& m_settings;
    mutable std::mutex m_lock;
    std::vector<std::unique_ptr<Page>> m_pages;
    // Pages replaced by the acquisition thread: their images may still be on the UI thread's
    // screen, so they go only on the UI thread, at its next change of the pages.
    std::vector<std::unique_ptr<Page>> m_retired;
    int m_current = -1;
    int m_nextKey = 1;
    std::vector<int> m_lastScan;
    bool m_unsaved = false;
    PageAccount m_account;

    Quelto::PixelRect m_viewerArea{0, 0, 800, 600};
    int m_thumbnailSide = 96;
    int m_detailView = 2;

    // The current image as last made, and what it was made from. Only the UI thread frees it.
    BitmapPtr m_currentImage;
    int m_currentImageKey = 0;
    int m_currentImageTurns = -1;
    int m_currentImageZoom = 0;
    Quelto::PixelRect m_currentImageArea{};
    int m_viewerScale = 1000;
};

} // namespace SampleHost
