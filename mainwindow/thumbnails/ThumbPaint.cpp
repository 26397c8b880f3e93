// The thumbnail strip's painting: the pages in view into a back buffer (shadow, thumbnail, frame, the
// current page's size caption, the deleted mark) and the page being dragged over them, then the buffer to
// the screen; and the live size caption while a selection is drawn in the viewer. Every paint asks the host
// for the cells in view only.
#include "mainwindow/thumbnails/ThumbArea.h"

#include "foundation/utils/Text.h"
#include "framework/Resources.h"
#include "mainwindow/HostQueries.h"
#include "resources/ResourceIds.h"
#include "uikit/CommonUI.h"
#include "uikit/Services.h"
#include "uikit/TextDrawer.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Images.h>
#include <OrvanScanUI/Settings.h>

using Quelto::ImageProperty;
using Quelto::SettingId;
using namespace MainWindow;

namespace {

constexpr int kShadowGrowth = 8;
constexpr int kFrameGrowth = 6;
constexpr float kFrameWidth = 2.0f;
constexpr int kCaptionGap = 10;
constexpr int kLiveCaptionWidth = 80;
constexpr float kCaptionPoints = 10.0f;
constexpr int kMarkRight = 24;
constexpr int kMarkHeight = 26;
// Swapped width and height of the live caption: a page turned by a quarter.
constexpr int kQuarterTurn = 1;
constexpr int kThreeQuarterTurn = 3;

const Gdiplus::Color kWhite(0xFFFFFFFF);
const Gdiplus::Color kCurrentFrame(0xFF0096D6);
const Gdiplus::Color kBusyFrame(0xFFB4B4B4);

// A bitmap without a transparent or half-transparent pixel, in its format or its palette.
bool IsOpaqueBitmap(Gdiplus::Image& image)
{
    return image.GetType() == Gdiplus::ImageTypeBitmap && !Gdiplus::IsAlphaPixelFormat(image.GetPixelFormat()) &&
           (image.GetFlags() & Gdiplus::ImageFlagsHasAlpha) == 0;
}

} // namespace

void CThumbArea::PaintBuffer(Gdiplus::Graphics& graphics, int height)
{
    const int count = PageCount();
    m_paintedFirst = m_paintedEnd = 0;
    if (count <= 0 || !g_host)
        return;
    const Thumbnails::Grid grid = CurrentGrid();
    const int current = CurrentPage();
    const int enlargement = Scaled(m_enlargement);
    // The rows in view, a row gap more on either side for the shadows and the enlarged current page.
    int first = 0;
    int end = 0;
    grid.VisibleRange(m_scrollOffset - grid.rowGap, height + 2 * grid.rowGap, count, first, end);
    m_paintedFirst = first;
    m_paintedEnd = end;
    const Gdiplus::Color frameColour = m_busy ? kBusyFrame : kCurrentFrame;
    Gdiplus::Pen frame(frameColour, kFrameWidth);
    const int pixelsPerUnit = Setting(SettingId::ScanPixelsPerUnit);
    for (int k = first; k < end; ++k) {
        if (g_host->IsPageHidden(k))
            continue;
        Gdiplus::Image* thumbnail = Thumbnail(k);
        if (!thumbnail)
            continue;
        int w = static_cast<int>(thumbnail->GetWidth());
        int h = static_cast<int>(thumbnail->GetHeight());
        if (k == current) {
            w += enlargement;
            h += enlargement;
        }
        const POINT cell = grid.CellOrigin(k);
        const int x = Mirrored(cell.x + (m_cellSize - w) / 2, w);
        const int y = cell.y + (m_cellSize - h) / 2 - m_scrollOffset;
        const Gdiplus::Rect t(x, y, w, h);
        const int shadowGrow = Scaled(kShadowGrowth);
        m_shadow.Draw(graphics, Gdiplus::Rect(t.X - shadowGrow, t.Y - shadowGrow, t.Width + 2 * shadowGrow,
                                              t.Height + 2 * shadowGrow));
        {
            // An opaque thumbnail drawn at its own size covers its pixels whole: copied, not blended, it
            // looks the same for a part of the cost. The current page's may be enlarged, and blends at its
            // edges then.
            const bool copied = k != current && IsOpaqueBitmap(*thumbnail);
            if (copied)
                graphics.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
            graphics.DrawImage(thumbnail, t, 0, 0, static_cast<INT>(thumbnail->GetWidth()),
                               static_cast<INT>(thumbnail->GetHeight()), Gdiplus::UnitPixel);
            if (copied)
                graphics.SetCompositingMode(Gdiplus::CompositingModeSourceOver);
        }
        const int grow = Scaled(kFrameGrowth);
        const Gdiplus::Rect framed(t.X - grow, t.Y - grow, t.Width + 2 * grow, t.Height + 2 * grow);
        const bool selected = g_host->IsPageSelected(k);
        if ((k == current && !m_anySelected) || selected)
            graphics.DrawRectangle(&frame, framed);
        if (k == current && !m_anySelected) {
            std::wstring caption;
            if (!AddingPages() && g_host->IsPageSizeShown()) {
                caption =
                    Thumbnails::SizeCaption(Framework::LoadText(IDS_PAGE_SIZE_CAPTION),
                                            Thumbnails::HundredthsOfUnit(g_host->GetPageWidth(k), pixelsPerUnit),
                                            Thumbnails::HundredthsOfUnit(g_host->GetPageHeight(k), pixelsPerUnit));
            }
            m_captionPosition = {t.X + t.Width / 2.0f, static_cast<float>(t.GetBottom() + Scaled(kCaptionGap))};
            TextStyle style;
            style.points = kCaptionPoints;
            style.horizontal = TextAlign::Center;
            const float half = static_cast<float>(Scaled(kLiveCaptionWidth));
            DrawUiText(graphics, caption, {m_captionPosition.X - half, m_captionPosition.Y, 2 * half, 40.0f}, style);
        }
        if (m_deletedMark && g_host->IsPageMarkedDeleted(k)) {
            const int bw = Scaled(static_cast<int>(m_deletedMark->GetWidth()));
            const int bh = Scaled(static_cast<int>(m_deletedMark->GetHeight()));
            graphics.DrawImage(m_deletedMark.get(),
                               Gdiplus::Rect(t.GetRight() + Scaled(kMarkRight) - bw, t.GetBottom() - bh,
                                             Scaled(kMarkRight), Scaled(kMarkHeight)),
                               0, 0, bw, bh, Gdiplus::UnitPixel);
        }
    }
    if (m_dragging && m_pressedPage >= 0) {
        if (Gdiplus::Image* dragged = Thumbnail(m_pressedPage)) {
            const int w = static_cast<int>(dragged->GetWidth());
            const int h = static_cast<int>(dragged->GetHeight());
            const int inset = Scaled(1);
            const int x = Mirrored(m_dragImagePosition.x, w + 2 * inset);
            const Gdiplus::Rect back(x, m_dragImagePosition.y, w + 2 * inset, h + 2 * inset);
            Gdiplus::SolidBrush grey(Grey(Metric(MetricId::FrameGrey)));
            graphics.FillRectangle(&grey, back);
            Gdiplus::Pen blue(kCurrentFrame, 1.0f);
            graphics.DrawRectangle(&blue, back);
            graphics.DrawImage(dragged, Gdiplus::Rect(back.X + inset, back.Y + inset, w, h), 0, 0, w, h,
                               Gdiplus::UnitPixel);
        }
    }
}

void CThumbArea::OnPaint()
{
    const CPaintDC dc(Handle());
    const int width = m_currentWidth - (m_scrollShown && !RightToLeft() ? Scaled(kScrollBarWidth) : 0);
    // The height the strip was made with: the main window gives it the strip-height metric.
    const int height = m_height;
    if (width <= 0 || height <= 0)
        return;
    if (!m_buffer || static_cast<int>(m_buffer->GetWidth()) != width ||
        static_cast<int>(m_buffer->GetHeight()) != height)
        m_buffer = CreateArgbBitmap(width, height);
    if (!m_buffer)
        return;
    const bool opaque = FillBitmap(*m_buffer, kWhite);
    {
        Gdiplus::Graphics graphics(m_buffer.get());
        PaintBuffer(graphics, height);
    }
    // Drawn already in place for either reading order: the pages themselves are never mirrored.
    if (opaque && CopyOpaqueBuffer(dc, *m_buffer))
        return;
    CRtlPaintScope scope(Handle(), dc, CRtlPaintScope::Drawing::AsIs);
    scope.Graphics().DrawImage(m_buffer.get(), 0, 0, width, height);
}

bool CThumbArea::OnEraseBkgnd(HDC)
{
    return true;
}

HBRUSH CThumbArea::OnCtlColor(HDC, HWND, UINT)
{
    return m_whiteBrush.Get();
}

void CThumbArea::PaintLiveCaption()
{
    if (!g_settings || !g_images)
        return;
    Quelto::PixelRect rect;
    g_settings->GetRectValue(rect, SettingId::LiveSelectionRect);
    const int turn = Setting(SettingId::PageRotation);
    if (Setting(SettingId::DetailView) == static_cast<int>(Quelto::DetailView::ManageImages) &&
        (turn == kQuarterTurn || turn == kThreeQuarterTurn))
        std::swap(rect.width, rect.height);
    // Viewer pixels per unit; nothing is shown for a host's 0.
    const double unit =
        Setting(SettingId::ScanPixelsPerUnit) * g_images->GetProperty(ImageProperty::ViewerScale) / 1000.0;
    if (unit <= 0.0)
        return;
    const std::wstring text =
        TarnUtils::Format(Framework::LoadText(IDS_PAGE_SIZE_CAPTION).c_str(), rect.width / unit, rect.height / unit);
    const CClientDC dc(Handle());
    CRtlPaintScope scope(Handle(), dc, CRtlPaintScope::Drawing::AsIs);
    const float half = Scaled(kLiveCaptionWidth) / 2.0f;
    const Gdiplus::RectF band(m_captionPosition.X - half, m_captionPosition.Y, 2 * half, 20.0f);
    Gdiplus::SolidBrush white(kWhite);
    scope.Graphics().FillRectangle(&white, band);
    TextStyle style;
    style.points = kCaptionPoints;
    style.horizontal = TextAlign::Center;
    DrawUiText(scope.Graphics(), text, band, style);
}
