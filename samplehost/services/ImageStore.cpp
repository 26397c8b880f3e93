/*
 * Keeps the scanned pages in an ordered list, where an index gives a page's place and a key its
 * identity, and makes their thumbnails and the viewer's picture on request. Keys come from a
 * counter that is not reset, so a stale key finds no page instead of a different one. Edits that
 * may change the current page run through ChangePages, which carries the live settings between the
 * settings store and the page records. AddScanned stays outside it because it runs on the
 * acquisition thread: it touches neither the settings store nor the cached viewer picture. Methods
 * that need a value from the settings store read it before they lock m_lock.
 */
#include "samplehost/services/ImageStore.h"

#include <algorithm>
#include <cmath>

namespace SampleHost {

using Quelto::ImageProperty;

namespace {

// The viewer shows the page inside its area less a frame: 20 px at the sides and the bottom and 52 px at the
// top, at 96 dpi. The page is fitted into what is left, so that at its own zoom it is seen whole.
constexpr int kViewSideFrame = 20;
constexpr int kViewTopFrame = 52;
constexpr int kViewBottomFrame = 20;
constexpr int kDesignDpi = 96;

// Returns the room left for the page in device pixels, at least 1 by 1 so that later fitting has
// no zero or negative side. The frame grows with the screen's dpi: an 800 by 600 area leaves 760
// by 528 at 96 dpi, but 740 by 492 at 144 dpi, where 20 becomes 30 and 52 becomes 78.
SIZE ViewInside(const Quelto::PixelRect& area)
{
    const HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : kDesignDpi;
    if (screen)
        ReleaseDC(nullptr, screen);
    const auto frame = [dpi](int pixels) { return pixels * dpi / kDesignDpi; };
    return {std::max(1, area.width - 2 * frame(kViewSideFrame)),
            std::max(1, area.height - frame(kViewTopFrame) - frame(kViewBottomFrame))};
}

} // namespace

// One entry of the page list. While the page is current, its settings here may be out of date,
// because edits go to the settings store; readers must take the live settings for the page at
// m_current. An entry without an image must not enter the list, since the drawing and size methods
// dereference image unchecked.
struct CImageStore::Page
{
    int key = 0;
    // Shared, so that a copied page and a TransferPage list can use the same bitmap after this
    // entry has gone.
    std::shared_ptr<Gdiplus::Bitmap> image;
    PageSettings settings;
    int colorMode = 0;
    bool deleted = false;
    bool selected = false;
    bool placeholder = false;
    // In the file of the last save.
    bool saved = false;
    BitmapPtr thumbnail;
    // The turns and side that the thumbnail was made for; GetImage rebuilds it when either differs
    // from what is wanted now.
    int thumbnailTurns = -1;
    int thumbnailSide = 0;
};

CImageStore::CImageStore(CSettingsStore& settings) : m_settings(settings)
{
    // The callback locks m_lock, which is not recursive: a call into the settings store that asks
    // for the scale while this thread holds m_lock would deadlock.
    m_settings.SetViewerScaleSource([this] {
        std::lock_guard lock(m_lock);
        return m_viewerScale;
    });
}

CImageStore::~CImageStore()
{
    // The callback captured this, so it must be taken back before the members it reads are
    // destroyed.
    m_settings.SetViewerScaleSource(nullptr);
}

// Needs m_lock held. Null is a normal answer: m_current is -1 for an empty list and also after
// AddScanned has replaced a current placeholder.
CImageStore::Page* CImageStore::Current()
{
    return m_current >= 0 && m_current < static_cast<int>(m_pages.size()) ? m_pages[m_current].get() : nullptr;
}

const CImageStore::Page* CImageStore::Current() const
{
    return m_current >= 0 && m_current < static_cast<int>(m_pages.size()) ? m_pages[m_current].get() : nullptr;
}

// Answers 0 when no page is current. Keys start at 1, so IndexOfKey turns that 0 back into -1, and
// code that saves and restores the current page by key needs no special case.
int CImageStore::CurrentKey() const
{
    const Page* page = Current();
    return page ? page->key : 0;
}

int CImageStore::IndexOfKey(int key) const
{
    for (int i = 0; i < static_cast<int>(m_pages.size()); ++i) {
        if (m_pages[i]->key == key)
            return i;
    }
    return -1;
}

void CImageStore::ForgetCurrentImage()
{
    m_currentImage.reset();
    m_currentImageKey = 0;
}

// Counts a leaving page under exactly one heading. A placeholder was not counted as scanned, so it
// is skipped here too. A deletion mark outweighs an earlier save; a page that is neither saved nor
// marked goes to the counter the caller names, letGo for Clear and DropLastScan, deleted for
// Remove.
void CImageStore::AccountLeaving(const Page& page, int PageAccount::*unsavedRoute)
{
    if (page.placeholder)
        return;
    if (page.saved && !page.deleted)
        ++m_account.delivered;
    else if (page.deleted)
        ++m_account.deleted;
    else
        ++(m_account.*unsavedRoute);
}

template <class Change>
void CImageStore::ChangePages(Change&& change)
{
    // Read before locking, to keep the lock order.
    const PageSettings live = m_settings.CurrentPageSettings();
    std::optional<PageSettings> incoming;
    {
        std::lock_guard lock(m_lock);
        // Must come before the change: it may remove the page from its current place, and
        // afterwards the live settings could belong to another page.
        if (Page* page = Current())
            page->settings = live;
        m_retired.clear();
        const int before = CurrentKey();
        change();
        // Covers a change that shortened the list. Removing index 2 of three pages while it is
        // current leaves m_current at 2 with two pages, so it becomes 1; with no pages left it
        // becomes -1.
        if (m_current >= static_cast<int>(m_pages.size()))
            m_current = static_cast<int>(m_pages.size()) - 1;
        // Keys are compared instead of indices, because Move can give the current page a new index
        // without making another page current. In that case the settings stay in place and no
        // notice goes out.
        if (CurrentKey() != before) {
            const Page* page = Current();
            incoming = page ? page->settings : PageSettings{};
            ForgetCurrentImage();
        }
    }
    // Done after the lock is released, since both calls enter the settings store and the notice
    // may lead listeners back to this class. The settings go in first, so that a listener already
    // finds those of the new page.
    if (incoming) {
        m_settings.SwapInPageSettings(*incoming);
        m_settings.Broadcast(Quelto::Notice::PageImageChanged, Quelto::NoticeArg::PageImageReplaced);
    }
}

// ---- IScanImages. ----

Gdiplus::Image* CImageStore::GetImage(int imageKey)
{
    // The returned thumbnail still belongs to the page, so callers must not delete it, and it is
    // lost when the thumbnail is rebuilt or the page is freed.
    const PageSettings live = m_settings.CurrentPageSettings();
    std::lock_guard lock(m_lock);
    const int index = IndexOfKey(imageKey);
    if (index < 0)
        return nullptr;
    Page& page = *m_pages[index];
    const int turns = index == m_current ? live.quarterTurns : page.settings.quarterTurns;
    if (!page.thumbnail || page.thumbnailTurns != turns || page.thumbnailSide != m_thumbnailSide) {
        const bool sideways = turns % 2 == 1;
        const int width = static_cast<int>(page.image->GetWidth());
        const int height = static_cast<int>(page.image->GetHeight());
        // The fit is worked out for the turned shape, but scaling happens before turning, so the
        // sides are swapped back for Scaled. With side 96, a 1700 by 2200 image turned once fits
        // as about 96 by 74, is scaled to 74 by 96 and then turned.
        const SIZE fit =
            FitInside(sideways ? height : width, sideways ? width : height, m_thumbnailSide, m_thumbnailSide);
        BitmapPtr small = Scaled(*page.image, sideways ? fit.cy : fit.cx, sideways ? fit.cx : fit.cy);
        page.thumbnail = small ? Turned(*small, turns) : nullptr;
        page.thumbnailTurns = turns;
        page.thumbnailSide = m_thumbnailSide;
    }
    return page.thumbnail.get();
}

Gdiplus::Bitmap* CImageStore::GetCurrentImage()
{
    const int zoom = std::max(1, m_settings.GetValue(Quelto::SettingId::ViewerZoom));
    const bool dragging = m_settings.GetValue(Quelto::SettingId::SliderDragging) == 1;
    const int turns = m_settings.CurrentPageSettings().quarterTurns;
    std::lock_guard lock(m_lock);
    const Page* page = Current();
    if (!page)
        return nullptr;
    // During a drag a picture of the same page is good enough, even if zoom, turns or area have
    // changed. A different page is drawn anew even then.
    if (m_currentImage && m_currentImageKey == page->key &&
        (dragging ||
         (m_currentImageTurns == turns && m_currentImageZoom == zoom && m_currentImageArea == m_viewerArea)))
        return m_currentImage.get();

    const bool sideways = turns % 2 == 1;
    const int width = static_cast<int>(page->image->GetWidth());
    const int height = static_cast<int>(page->image->GetHeight());
    const int shownWidth = sideways ? height : width;
    const int shownHeight = sideways ? width : height;
    const SIZE view = ViewInside(m_viewerArea);
    const SIZE fit = FitInside(shownWidth, shownHeight, view.cx, view.cy);
    // Scale is the fitting ratio times the zoom. For a 1700 by 2200 page in a 760 by 528 view the
    // fit is about 408 by 528, a ratio of 0.24; zoom 200 makes it 0.48, giving an 816 by 1056
    // picture and a viewer scale of 480 thousandths.
    const double scale = static_cast<double>(fit.cx) / shownWidth * zoom / 100.0;
    const int scaledWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
    const int scaledHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
    BitmapPtr scaled = Scaled(*page->image, scaledWidth, scaledHeight);
    m_currentImage = scaled ? Turned(*scaled, turns) : nullptr;
    m_currentImageKey = page->key;
    m_currentImageTurns = turns;
    m_currentImageZoom = zoom;
    m_currentImageArea = m_viewerArea;
    m_viewerScale = std::max(1, static_cast<int>(std::lround(scale * 1000.0)));
    return m_currentImage.get();
}

int CImageStore::GetProperty(ImageProperty property)
{
    // These two ask the settings store, so they are answered before m_lock is taken; the others
    // read members and need the lock.
    switch (property) {
    case ImageProperty::UndoableSelectionChanges:
        return m_settings.UndoableSelectionChanges();
    case ImageProperty::SelectionAreaCount:
        return m_settings.IsScanAreaSaveBlocked() ? 0 : 1;
    default:
        break;
    }
    std::lock_guard lock(m_lock);
    switch (property) {
    case ImageProperty::DetailView:
        return m_detailView;
    case ImageProperty::ViewerScale:
        return std::max(1, m_viewerScale);
    case ImageProperty::ReferenceZoom:
        // This is the zoom the cached picture was made with, which lags behind the setting during
        // a drag.
        return m_currentImage ? std::max(1, m_currentImageZoom) : 100;
    default:
        return 0;
    }
}

void CImageStore::SetProperty(ImageProperty property, int value)
{
    // Zero is the one value acted on here: it empties the undo history. The history belongs to the
    // settings store, hence the return before locking.
    if (property == ImageProperty::UndoableSelectionChanges && value == 0) {
        m_settings.ForgetSelectionChanges();
        return;
    }
    std::lock_guard lock(m_lock);
    if (property == ImageProperty::DetailView)
        m_detailView = value;
}

// Areas without a positive width and height are ignored, so the last usable size stays in force.
// Thumbnails get a square box from the longer side: 120 by 90 gives 120.
void CImageStore::SetArea(ImageProperty property, Quelto::PixelRect area)
{
    std::lock_guard lock(m_lock);
    if (property == ImageProperty::ViewerArea && area.width > 0 && area.height > 0)
        m_viewerArea = area;
    else if (property == ImageProperty::ThumbnailSize && area.width > 0 && area.height > 0)
        m_thumbnailSide = std::max(area.width, area.height);
}

void CImageStore::UndoSelection()
{
    m_settings.UndoSelectionChange();
}

// ---- Pages. ----

int CImageStore::Count() const
{
    std::lock_guard lock(m_lock);
    return static_cast<int>(m_pages.size());
}

int CImageStore::TransferCount() const
{
    std::lock_guard lock(m_lock);
    return static_cast<int>(std::count_if(m_pages.begin(), m_pages.end(),
                                          [](const auto& page) { return !page->deleted && !page->placeholder; }));
}

int CImageStore::CurrentIndex() const
{
    std::lock_guard lock(m_lock);
    return m_current;
}

// Choosing the page that is already current succeeds without a swap or a notice.
bool CImageStore::SetCurrent(int index)
{
    bool valid = false;
    ChangePages([&] {
        valid = index >= 0 && index < static_cast<int>(m_pages.size());
        if (valid)
            m_current = index;
    });
    return valid;
}

void CImageStore::AddScanned(std::unique_ptr<Gdiplus::Bitmap> image, int resolution, int colorMode)
{
    if (!image)
        return;
    auto page = std::make_unique<Page>();
    page->image = std::shared_ptr<Gdiplus::Bitmap>(std::move(image));
    page->settings.resolution = resolution;
    page->colorMode = colorMode;
    std::lock_guard lock(m_lock);
    page->key = m_nextKey++;
    m_unsaved = true;
    ++m_account.scanned;
    // Only the first page of a scan call looks for a placeholder; later pages follow the one
    // before them.
    if (m_lastScan.empty()) {
        int placeholder = -1;
        for (int i = 0; i < static_cast<int>(m_pages.size()); ++i) {
            if (m_pages[i]->placeholder)
                placeholder = i;
        }
        if (placeholder >= 0) {
            // The placeholder's settings in the store are stale now: no page is current until
            // the host makes the scanned page current on the UI thread.
            if (m_current == placeholder)
                m_current = -1;
            m_lastScan.push_back(page->key);
            // Retired instead of freed, because this may be the acquisition thread.
            m_retired.push_back(std::move(m_pages[placeholder]));
            m_pages[placeholder] = std::move(page);
            return;
        }
    }
    const int at = m_lastScan.empty() ? static_cast<int>(m_pages.size()) : IndexOfKey(m_lastScan.back()) + 1;
    m_lastScan.push_back(page->key);
    // Keeps the same page current when the new one lands at or before it: with m_current 3 and an
    // insertion at 2, the current page moves to 4.
    if (m_current >= at)
        ++m_current;
    m_pages.insert(m_pages.begin() + at, std::move(page));
}

// Also frees the retired pages, so it belongs on the UI thread, before the acquisition starts
// adding.
void CImageStore::BeginScanCall()
{
    std::lock_guard lock(m_lock);
    m_lastScan.clear();
    m_retired.clear();
}

void CImageStore::DropLastScan()
{
    ChangePages([&] {
        const int currentKey = CurrentKey();
        for (int key : m_lastScan) {
            // Looked up afresh for each key, since every erase shifts the indices behind it. A key
            // whose page was removed meanwhile is skipped.
            const int index = IndexOfKey(key);
            if (index < 0)
                continue;
            AccountLeaving(*m_pages[index], &PageAccount::letGo);
            m_pages.erase(m_pages.begin() + index);
        }
        m_lastScan.clear();
        const int index = IndexOfKey(currentKey);
        // If the current page was itself dropped, the last remaining page takes over, or -1 when
        // none remain.
        m_current = index >= 0 ? index : static_cast<int>(m_pages.size()) - 1;
    });
}

int CImageStore::LastScanCount() const
{
    std::lock_guard lock(m_lock);
    return static_cast<int>(m_lastScan.size());
}

int CImageStore::FirstPageOfLastScan() const
{
    std::lock_guard lock(m_lock);
    return m_lastScan.empty() ? -1 : IndexOfKey(m_lastScan.front());
}

void CImageStore::Clear()
{
    ChangePages([&] {
        for (const auto& page : m_pages)
            AccountLeaving(*page, &PageAccount::letGo);
        m_pages.clear();
        m_lastScan.clear();
        m_current = -1;
        m_unsaved = false;
    });
}

void CImageStore::InterleaveSides(int first, int count)
{
    ChangePages([&] {
        // An invalid range leaves the order untouched. With first 0 and count 2, the pages A B a b
        // become A a B b.
        if (first < 0 || count <= 0 || first + 2 * count > static_cast<int>(m_pages.size()))
            return;
        // Taken before the loop, which leaves empty slots in m_pages that the key lookups would
        // dereference.
        const int currentKey = CurrentKey();
        std::vector<std::unique_ptr<Page>> sides;
        for (int i = 0; i < count; ++i) {
            sides.push_back(std::move(m_pages[first + i]));
            sides.push_back(std::move(m_pages[first + count + i]));
        }
        std::move(sides.begin(), sides.end(), m_pages.begin() + first);
        m_current = IndexOfKey(currentKey);
    });
}

bool CImageStore::AddPlaceholder(std::unique_ptr<Gdiplus::Bitmap> image)
{
    if (!image)
        return false;
    ChangePages([&] {
        // Keeps the list to one placeholder. The index shift from this erase needs no correction,
        // because m_current is set to the new last page below.
        for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
            if ((*it)->placeholder) {
                m_pages.erase(it);
                break;
            }
        }
        auto page = std::make_unique<Page>();
        page->key = m_nextKey++;
        page->image = std::shared_ptr<Gdiplus::Bitmap>(std::move(image));
        page->settings.resolution = 96;
        page->placeholder = true;
        m_pages.push_back(std::move(page));
        m_current = static_cast<int>(m_pages.size()) - 1;
    });
    return true;
}

bool CImageStore::FindPlaceholder(int& index) const
{
    std::lock_guard lock(m_lock);
    for (int i = 0; i < static_cast<int>(m_pages.size()); ++i) {
        if (m_pages[i]->placeholder) {
            index = i;
            return true;
        }
    }
    return false;
}

void CImageStore::AppendCopyOfCurrent()
{
    ChangePages([&] {
        const Page* current = Current();
        if (!current)
            return;
        auto page = std::make_unique<Page>();
        page->key = m_nextKey++;
        // The bitmap is shared, not duplicated. Resolution and turns are up to date because
        // ChangePages has just stored the live settings in the page; the selection is left at its
        // default.
        page->image = current->image;
        page->colorMode = current->colorMode;
        page->settings.resolution = current->settings.resolution;
        page->settings.quarterTurns = current->settings.quarterTurns;
        m_pages.push_back(std::move(page));
        m_unsaved = true;
        ++m_account.scanned;
    });
}

void CImageStore::Move(int from, int to)
{
    ChangePages([&] {
        const int count = static_cast<int>(m_pages.size());
        if (from < 0 || from >= count || to < 0 || to >= count || from == to)
            return;
        const int currentKey = CurrentKey();
        auto page = std::move(m_pages[from]);
        m_pages.erase(m_pages.begin() + from);
        // The target counts in the list after removal, so the page ends up exactly at that index:
        // moving 0 to 2 turns A B C D into B C A D.
        m_pages.insert(m_pages.begin() + to, std::move(page));
        m_current = IndexOfKey(currentKey);
    });
}

void CImageStore::Remove(int index)
{
    ChangePages([&] {
        if (index < 0 || index >= static_cast<int>(m_pages.size()))
            return;
        AccountLeaving(*m_pages[index], &PageAccount::deleted);
        m_pages.erase(m_pages.begin() + index);
        // When the current page itself is removed, the index stays and the following page becomes
        // current; ChangePages handles the end of the list.
        if (m_current > index)
            --m_current;
    });
}

void CImageStore::MarkDeleted(int index, bool marked)
{
    std::lock_guard lock(m_lock);
    if (index >= 0 && index < static_cast<int>(m_pages.size()))
        m_pages[index]->deleted = marked;
}

bool CImageStore::IsMarkedDeleted(int index) const
{
    std::lock_guard lock(m_lock);
    return index >= 0 && index < static_cast<int>(m_pages.size()) && m_pages[index]->deleted;
}

void CImageStore::Select(int index, bool selected)
{
    std::lock_guard lock(m_lock);
    if (index >= 0 && index < static_cast<int>(m_pages.size()))
        m_pages[index]->selected = selected;
}

bool CImageStore::IsSelected(int index) const
{
    std::lock_guard lock(m_lock);
    return index >= 0 && index < static_cast<int>(m_pages.size()) && m_pages[index]->selected;
}

SIZE CImageStore::PageSize(int index) const
{
    const PageSettings live = m_settings.CurrentPageSettings();
    std::lock_guard lock(m_lock);
    if (index < 0 || index >= static_cast<int>(m_pages.size()))
        return {0, 0};
    const Page& page = *m_pages[index];
    const int turns = index == m_current ? live.quarterTurns : page.settings.quarterTurns;
    const LONG width = static_cast<LONG>(page.image->GetWidth());
    const LONG height = static_cast<LONG>(page.image->GetHeight());
    return turns % 2 == 1 ? SIZE{height, width} : SIZE{width, height};
}

int CImageStore::KeyOf(int index) const
{
    std::lock_guard lock(m_lock);
    return index >= 0 && index < static_cast<int>(m_pages.size()) ? m_pages[index]->key : 0;
}

bool CImageStore::Unsaved() const
{
    std::lock_guard lock(m_lock);
    // Remove does not reset m_unsaved, so an emptied list has to be tested for separately.
    return m_unsaved && !m_pages.empty();
}

void CImageStore::MarkSaved()
{
    std::lock_guard lock(m_lock);
    m_unsaved = false;
    // The flag is rewritten for each page, so one saved earlier but now marked deleted loses it,
    // as it is not in the latest file.
    for (const auto& page : m_pages)
        page->saved = !page->deleted && !page->placeholder;
}

PageAccount CImageStore::Account() const
{
    std::lock_guard lock(m_lock);
    PageAccount account = m_account;
    // Held pages are counted on demand in the returned copy; the member's own held field is not
    // maintained.
    account.held = static_cast<int>(
        std::count_if(m_pages.begin(), m_pages.end(), [](const auto& page) { return !page->placeholder; }));
    return account;
}

std::vector<TransferPage> CImageStore::TransferPages() const
{
    const PageSettings live = m_settings.CurrentPageSettings();
    std::lock_guard lock(m_lock);
    std::vector<TransferPage> pages;
    for (int i = 0; i < static_cast<int>(m_pages.size()); ++i) {
        const Page& page = *m_pages[i];
        // The same filter as in TransferCount; the two must change together, or the announced
        // count would differ from the pages delivered.
        if (page.deleted || page.placeholder)
            continue;
        pages.push_back({page.image, i == m_current ? live : page.settings, page.colorMode});
    }
    return pages;
}

} // namespace SampleHost
