// The viewer's painting: the page, the dimmed surroundings of the selection, the frame and the captions,
// drawn into a back buffer of the window's size and copied in one operation. Only the part that needs it is
// drawn, so that a drag step costs about the selection's own area.
#include "mainwindow/viewer/ViewerArea.h"
#include "mainwindow/viewer/ViewerLayout.h"

#include "framework/Resources.h"
#include "mainwindow/HostQueries.h"
#include "resources/ResourceIds.h"
#include "uikit/CommonUI.h"
#include "uikit/TextDrawer.h"

using Quelto::SettingId;
using namespace MainWindow;
using namespace Selection;
using namespace ViewerLayout;

namespace {

constexpr int kClosePlateSize = 15;
constexpr int kCaptionTop = 10;
// The new-selection hint: an ellipse this far below the image's top, this high, its text this far down.
constexpr int kHintTop = 25;
constexpr int kHintHeight = 80;
constexpr int kHintTextTop = 32;

const Gdiplus::Color kGround(0xFFC8C8C8);
// The alpha of 0x80 lets about half of the page show through the grey of 200: a white pixel (255)
// ends up near 227, a black one near 100.
const Gdiplus::Color kDimming(0x80C8C8C8);
const Gdiplus::Color kHintFill(0xA0, 255, 255, 255);

} // namespace

// Keeps the buffer while the window's size stays the same, so ordinary repaints allocate nothing.
// False means an empty window or a failed allocation; the next paint then tries again, because
// m_buffer is empty.
bool CViewerArea::EnsureBackBuffer()
{
    if (m_buffer && m_bufferSize.cx == m_width && m_bufferSize.cy == m_height)
        return true;
    // The selection is undone first: GDI does not delete a bitmap that is still selected into a
    // device context.
    m_bufferSelection.reset();
    m_buffer.Reset();
    if (m_width <= 0 || m_height <= 0)
        return false;
    if (!m_bufferDC)
        m_bufferDC = CMemoryDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = m_width;
    info.bmiHeader.biHeight = -m_height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_buffer.Reset(CreateDIBSection(m_bufferDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!m_buffer)
        return false;
    m_bufferSelection.emplace(m_bufferDC, m_buffer.Get());
    m_bufferSize = {m_width, m_height};
    return true;
}

// Gives the bitmap to draw and sets the displayed size that Paint centres with. The result is
// borrowed, either the page itself or the copy kept in m_scaled, so the caller must not delete it.
Gdiplus::Bitmap* CViewerArea::DisplayedImage(Gdiplus::Bitmap* page)
{
    if (!m_zoomMode) {
        m_displayedWidth = static_cast<int>(page->GetWidth());
        m_displayedHeight = static_cast<int>(page->GetHeight());
        return page;
    }
    const double ratio = ZoomToReference();
    // The casts cut off fractions: a 2001 x 3001 page at ratio 0.5 becomes 1000 x 1500.
    const SIZE size{static_cast<LONG>(page->GetWidth() * ratio), static_cast<LONG>(page->GetHeight() * ratio)};
    if (size.cx <= 0 || size.cy <= 0)
        return nullptr;
    if (!m_scaled || m_scaledFrom != page || m_scaledSize.cx != size.cx || m_scaledSize.cy != size.cy) {
        m_scaled = CreateArgbBitmap(size.cx, size.cy);
        if (!m_scaled)
            return nullptr;
        Gdiplus::Graphics graphics(m_scaled.get());
        graphics.DrawImage(page, Gdiplus::Rect(0, 0, size.cx, size.cy), 0, 0, static_cast<INT>(page->GetWidth()),
                           static_cast<INT>(page->GetHeight()), Gdiplus::UnitPixel);
        m_scaledFrom = page;
        m_scaledSize = size;
    }
    m_displayedWidth = size.cx;
    m_displayedHeight = size.cy;
    return m_scaled.get();
}

// Builds the picture in layers, and their order matters: the margins are filled after the dimming
// and the frame to cover what these put outside the page, and the captions come last. On the way
// it sets m_imageRect and m_originOffset, which keep their old values when it returns early.
void CViewerArea::Paint(HDC target, const RECT& dirty)
{
    Gdiplus::Bitmap* page = g_images ? g_images->GetCurrentImage() : nullptr;
    if (m_straightenPreview && page && g_settings) {
        // Each preview starts again from the stored record and turns it by the difference only.
        // The setting holds thousandths of a degree: at 2500, with a selection at 1.0 degrees, the
        // turn is 1.5.
        LoadSelection();
        RotateAboutCenter(m_selection, Setting(SettingId::StraightenAngle) / 1000.0 - m_selection.angleDegrees);
        m_tracker->SetSelection(m_selection);
    }
    Gdiplus::Bitmap* shown = page ? DisplayedImage(page) : nullptr;
    if (!shown || !EnsureBackBuffer()) {
        ShowWindow(m_close, SW_HIDE);
        return;
    }
    {
        // This object must be gone before BitBlt reads the same device context, because GDI+ may
        // hold drawing back until then; the enclosing block sees to that.
        Gdiplus::Graphics graphics(m_bufferDC.Get());
        // Only the part that needs it is drawn: a drag step repaints around the selection alone.
        graphics.SetClip(Gdiplus::Rect(dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top));
        Gdiplus::SolidBrush ground(kGround);
        graphics.FillRectangle(&ground, 0, 0, m_width, m_height);
        if (m_closePlate)
            graphics.DrawImage(m_closePlate.get(), m_width - Scaled(kCloseButtonFromRight), kCloseButtonTop,
                               Scaled(kClosePlateSize), Scaled(kClosePlateSize));

        // A page smaller than the view is centred; a larger one starts at the margin and shows a
        // view-sized part from m_scroll on. In a view 800 wide, a page of 600 gets cx 100, while
        // one of 1000 gives -100, which becomes 0 with a source width of 800.
        int cx = (m_viewWidth - m_displayedWidth) / 2;
        int cy = (m_viewHeight - m_displayedHeight) / 2;
        int sourceWidth = m_displayedWidth;
        int sourceHeight = m_displayedHeight;
        if (cx < 0) {
            cx = 0;
            sourceWidth = m_viewWidth;
        }
        if (cy < 0) {
            cy = 0;
            sourceHeight = m_viewHeight;
        }
        m_imageRect = {Scaled(kSideMargin) + cx, Scaled(kTopMargin) + cy, Scaled(kSideMargin) + cx + sourceWidth,
                       Scaled(kTopMargin) + cy + sourceHeight};
        // Subtracting this offset turns a page position into a client position. With the image at
        // 20 and a scroll of 50 the offset is -20 + 50 = 30, so a corner at 130 is drawn at 100.
        m_originOffset = {m_scroll.x - m_imageRect.left, m_scroll.y - m_imageRect.top};
        graphics.DrawImage(shown, Gdiplus::Rect(m_imageRect.left, m_imageRect.top, sourceWidth, sourceHeight),
                           m_scroll.x, m_scroll.y, sourceWidth, sourceHeight, Gdiplus::UnitPixel);

        // Everything but the selection is dimmed (all of the view while a new selection is armed).
        Gdiplus::PointF corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = {m_selection.corners[i].x - m_originOffset.x, m_selection.corners[i].y - m_originOffset.y};
        if (m_newSelection != NewSelection::Armed) {
            Gdiplus::GraphicsPath outline;
            outline.AddPolygon(corners, 4);
            const Gdiplus::Region inside(&outline);
            // With the selection's polygon out of the clip, one fill dims its surroundings and
            // leaves the inside untouched.
            graphics.ExcludeClip(&inside);
        }
        Gdiplus::SolidBrush dimming(kDimming);
        graphics.FillRectangle(&dimming, 0, 0, m_width, m_height);
        graphics.SetClip(Gdiplus::Rect(dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top));

        if (m_newSelection != NewSelection::Armed && !AddingPages())
            m_tracker->Draw(graphics, m_newSelection != NewSelection::Drawing, m_imageRect.left - m_scroll.x,
                            m_imageRect.top - m_scroll.y);

        // The margins are not dimmed.
        Gdiplus::Region all(Gdiplus::Rect(0, 0, m_width, m_height));
        // One extra pixel on each side is spared, so a frame line right at the page's edge
        // survives; what the tracker draws further out is covered.
        all.Exclude(Gdiplus::Rect(m_imageRect.left - 1, m_imageRect.top - 1, sourceWidth + 2, sourceHeight + 2));
        graphics.FillRegion(&ground, &all);
        // Drawn again, because the fill of the margins has just covered the first one.
        if (m_closePlate)
            graphics.DrawImage(m_closePlate.get(), m_width - Scaled(kCloseButtonFromRight), kCloseButtonTop,
                               Scaled(kClosePlateSize), Scaled(kClosePlateSize));
        if (Setting(SettingId::DetailView) == static_cast<int>(Quelto::DetailView::ManageImages))
            PaintCaptions(graphics);
    }
    // Copied unmirrored: the buffer holds the page as it is read.
    const DWORD layout = GetLayout(target);
    SetLayout(target, 0);
    RECT copy = dirty;
    if (layout & LAYOUT_RTL) {
        copy.left = m_width - dirty.right;
        copy.right = m_width - dirty.left;
    }
    BitBlt(target, copy.left, copy.top, copy.right - copy.left, copy.bottom - copy.top, m_bufferDC, copy.left, copy.top,
           SRCCOPY);
    SetLayout(target, layout);
    ShowWindow(m_close, SW_SHOWNA);
}

void CViewerArea::PaintCaptions(Gdiplus::Graphics& graphics)
{
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
    TextStyle title;
    title.points = 12.0f;
    const auto left = static_cast<float>(Metric(MetricId::ViewerCaptionX));
    DrawUiText(graphics, Framework::LoadText(IDS_ORIGINAL_SCAN),
               {left, static_cast<float>(Scaled(kCaptionTop)), static_cast<float>(m_width) - left,
                static_cast<float>(Scaled(kTopMargin))},
               title);
    if (m_newSelection != NewSelection::Armed)
        return;
    const int hintWidth = Metric(MetricId::ViewerHintWidth);
    const int hintLeft = (m_width - hintWidth) / 2;
    // Measured from the image's top, so the hint moves down with a page that is centred
    // vertically.
    const int hintY = m_imageRect.top + Scaled(kHintTop);
    Gdiplus::SolidBrush fill(kHintFill);
    graphics.FillEllipse(&fill, hintLeft, hintY, hintWidth, Scaled(kHintHeight));
    // Centred in the ellipse: the language's hint offset places it for the wider window of the original
    // layout, not for every viewer width.
    TextStyle hint;
    hint.horizontal = TextAlign::Center;
    DrawUiText(graphics, Framework::LoadText(IDS_CLICK_AND_DRAG_SELECTION),
               {static_cast<float>(hintLeft), static_cast<float>(hintY + Scaled(kHintTextTop)),
                static_cast<float>(hintWidth), static_cast<float>(Scaled(kHintHeight))},
               hint);
}

void CViewerArea::OnPaint()
{
    const CPaintDC dc(Handle());
    RECT dirty = dc.Paint().rcPaint;
    if (RightToLeft()) {
        const LONG left = m_width - dirty.right;
        dirty.right = m_width - dirty.left;
        dirty.left = left;
    }
    Paint(dc, dirty);
}

// Reports the background as erased, since Paint fills the ground itself and a separate erase
// before it would flicker.
bool CViewerArea::OnEraseBkgnd(HDC)
{
    return true;
}

// Draws the whole window at once, without waiting for a paint message.
void CViewerArea::PaintNow()
{
    const CClientDC dc(Handle());
    Paint(dc, {0, 0, m_width, m_height});
}
