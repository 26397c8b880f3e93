#include "uikit/TextDrawer.h"

#include "framework/Gdi.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

const std::wstring& FaceOf(const TextStyle& style, std::wstring& storage)
{
    if (style.face.empty())
        storage = UiFontFace();
    else
        storage = style.face;
    return storage;
}

bool RightToLeft(std::wstring_view text, const TextStyle& style) noexcept
{
    return style.rightToLeft || HasRightToLeftLetters(text);
}

// GDI+ road.

Gdiplus::StringAlignment GdiplusAlignment(TextAlign align)
{
    switch (align) {
    case TextAlign::Center:
        return Gdiplus::StringAlignmentCenter;
    case TextAlign::Far:
        return Gdiplus::StringAlignmentFar;
    case TextAlign::Near:
        break;
    }
    return Gdiplus::StringAlignmentNear;
}

void SetUpFormat(Gdiplus::StringFormat& format, const TextStyle& style)
{
    format.SetAlignment(GdiplusAlignment(style.horizontal));
    format.SetLineAlignment(GdiplusAlignment(style.vertical));
    format.SetTrimming(style.ellipsis ? Gdiplus::StringTrimmingEllipsisCharacter : Gdiplus::StringTrimmingNone);
    // One line is placed by its box but not clipped to it, so that a tall face keeps its descenders.
    INT flags = 0;
    if (!style.wrap)
        flags |= Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsNoClip;
    format.SetFormatFlags(flags);
}

// Keeps the graphics' text rendering as it was found.
class CTextHint
{
public:
    explicit CTextHint(Gdiplus::Graphics& graphics) : m_graphics(graphics), m_saved(graphics.GetTextRenderingHint())
    {
        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
    }
    ~CTextHint() { m_graphics.SetTextRenderingHint(m_saved); }
    CTextHint(const CTextHint&) = delete;
    CTextHint& operator=(const CTextHint&) = delete;

private:
    Gdiplus::Graphics& m_graphics;
    Gdiplus::TextRenderingHint m_saved;
};

// GDI road. The text is drawn white on black into a DIB of its own, whose grey levels become the alpha of
// the text's colour; that keeps a back buffer's alpha intact (GDI clears it wherever it writes) and lets
// the GDI text land on any GDI+ surface, mirrored or not.

UINT GdiFormat(const TextStyle& style)
{
    UINT flags = DT_NOPREFIX | DT_RTLREADING;
    // In right-to-left reading order the near side is the right.
    switch (style.horizontal) {
    case TextAlign::Near:
        flags |= DT_RIGHT;
        break;
    case TextAlign::Center:
        flags |= DT_CENTER;
        break;
    case TextAlign::Far:
        flags |= DT_LEFT;
        break;
    }
    if (style.wrap) {
        flags |= DT_WORDBREAK;
    } else {
        flags |= DT_SINGLELINE;
        if (style.vertical == TextAlign::Center)
            flags |= DT_VCENTER;
        else if (style.vertical == TextAlign::Far)
            flags |= DT_BOTTOM;
    }
    if (style.ellipsis)
        flags |= DT_END_ELLIPSIS;
    return flags;
}

CGdiFont GdiFontOf(const TextStyle& style)
{
    std::wstring face;
    return CreateUiGdiFont(static_cast<int>(std::lround(PointsToPixels(style.points))), style.weight,
                           FaceOf(style, face));
}

SIZE MeasureWithGdi(std::wstring_view text, const TextStyle& style, int maxWidth)
{
    CMemoryDC dc(nullptr);
    const CGdiFont font = GdiFontOf(style);
    const CSelection selected(dc, font.Get());
    RECT box{0, 0, maxWidth, 0};
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &box,
              (GdiFormat(style) & ~DT_END_ELLIPSIS) | DT_CALCRECT);
    return {box.right - box.left, box.bottom - box.top};
}

bool Mirrors(const Gdiplus::Matrix& transform)
{
    Gdiplus::REAL elements[6] = {};
    transform.GetElements(elements);
    return elements[0] < 0;
}

// The box in device pixels, through the graphics' world transform.
RECT DeviceBox(Gdiplus::Graphics& graphics, const Gdiplus::RectF& box)
{
    Gdiplus::PointF corners[2] = {{box.X, box.Y}, {box.X + box.Width, box.Y + box.Height}};
    Gdiplus::Matrix transform;
    graphics.GetTransform(&transform);
    transform.TransformPoints(corners, 2);
    const float left = std::min(corners[0].X, corners[1].X);
    const float right = std::max(corners[0].X, corners[1].X);
    const float top = std::min(corners[0].Y, corners[1].Y);
    const float bottom = std::max(corners[0].Y, corners[1].Y);
    return {static_cast<LONG>(std::lround(left)), static_cast<LONG>(std::lround(top)),
            static_cast<LONG>(std::lround(right)), static_cast<LONG>(std::lround(bottom))};
}

void DrawWithGdi(Gdiplus::Graphics& graphics, std::wstring_view text, const Gdiplus::RectF& box, const TextStyle& style)
{
    const RECT target = DeviceBox(graphics, box);
    const int width = target.right - target.left;
    const int height = target.bottom - target.top;
    if (width <= 0 || height <= 0 || text.empty())
        return;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const CGdiBitmap coverage(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    CMemoryDC dc(nullptr);
    if (!coverage || !bits || !dc)
        return;
    {
        const CSelection bitmap(dc, coverage.Get());
        const CGdiFont font = GdiFontOf(style);
        const CSelection selectedFont(dc, font.Get());
        std::memset(bits, 0, static_cast<size_t>(width) * height * 4);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(255, 255, 255));
        RECT area{0, 0, width, height};
        const UINT flags = GdiFormat(style);
        const int length = static_cast<int>(text.size());
        SIZE extent{};
        GetTextExtentPoint32W(dc, text.data(), length, &extent);
        if (!style.wrap && !(style.ellipsis && extent.cx > width)) {
            // One line that fits is placed by its own reference point, so that the width of the shaped
            // text, not of its unjoined letters, decides where it stands.
            TEXTMETRICW metrics{};
            GetTextMetricsW(dc, &metrics);
            const int spare = height - static_cast<int>(metrics.tmHeight);
            const int y = style.vertical == TextAlign::Near     ? 0
                          : style.vertical == TextAlign::Center ? spare / 2
                                                                : spare;
            const UINT side = style.horizontal == TextAlign::Near     ? TA_RIGHT
                              : style.horizontal == TextAlign::Center ? TA_CENTER
                                                                      : TA_LEFT;
            const int x = side == TA_RIGHT ? width : side == TA_CENTER ? width / 2 : 0;
            SetTextAlign(dc, TA_TOP | TA_RTLREADING | side);
            ExtTextOutW(dc, x, y, ETO_CLIPPED | ETO_RTLREADING, &area, text.data(), static_cast<UINT>(length), nullptr);
        } else {
            if (style.wrap && style.vertical != TextAlign::Near) {
                RECT needed = area;
                DrawTextW(dc, text.data(), length, &needed, flags | DT_CALCRECT);
                const int spare = std::max(0, height - static_cast<int>(needed.bottom - needed.top));
                area.top += style.vertical == TextAlign::Center ? spare / 2 : spare;
            }
            DrawTextW(dc, text.data(), length, &area, flags);
        }
        GdiFlush();
    }

    Gdiplus::Bitmap layer(width, height, PixelFormat32bppARGB);
    Gdiplus::BitmapData data{};
    const Gdiplus::Rect all(0, 0, width, height);
    if (layer.LockBits(&all, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return;
    const auto* source = static_cast<const BYTE*>(bits);
    const UINT colour = style.color.GetValue() & 0x00FFFFFFu;
    const UINT alpha = style.color.GetAlpha();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<UINT*>(static_cast<BYTE*>(data.Scan0) + static_cast<ptrdiff_t>(y) * data.Stride);
        for (int x = 0; x < width; ++x) {
            const BYTE* pixel = source + (static_cast<size_t>(y) * width + x) * 4;
            const UINT level = std::max({pixel[0], pixel[1], pixel[2]});
            row[x] = ((level * alpha / 255) << 24) | colour;
        }
    }
    layer.UnlockBits(&data);

    Gdiplus::Matrix saved;
    graphics.GetTransform(&saved);
    graphics.ResetTransform();
    graphics.DrawImage(&layer, static_cast<INT>(target.left), static_cast<INT>(target.top), width, height);
    graphics.SetTransform(&saved);
}

float WidthOf(Gdiplus::Graphics& graphics, std::wstring_view text, const Gdiplus::Font& font,
              const Gdiplus::StringFormat& format)
{
    Gdiplus::RectF measured;
    graphics.MeasureString(text.data(), static_cast<INT>(text.size()), &font, Gdiplus::PointF(0, 0), &format,
                           &measured);
    return measured.Width;
}

// One line cut to the width, ending in "..." when it had to be cut (the longest such start that fits).
std::wstring FittedWithEllipsis(Gdiplus::Graphics& graphics, std::wstring_view text, const Gdiplus::Font& font,
                                const Gdiplus::StringFormat& format, float width)
{
    if (WidthOf(graphics, text, font, format) <= width)
        return std::wstring(text);
    size_t fits = 0;
    size_t tooLong = text.size();
    while (tooLong - fits > 1) {
        const size_t middle = (fits + tooLong) / 2;
        std::wstring tried(text.substr(0, middle));
        tried += L"...";
        if (WidthOf(graphics, tried, font, format) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    std::wstring fitted(text.substr(0, fits));
    while (!fitted.empty() && fitted.back() == L' ')
        fitted.pop_back();
    return fitted + L"...";
}

std::mutex g_watcherLock;
std::shared_ptr<const std::function<void(const CutText&)>> g_cutTextWatcher;

std::shared_ptr<const std::function<void(const CutText&)>> CutTextWatcher()
{
    const std::lock_guard<std::mutex> hold(g_watcherLock);
    return g_cutTextWatcher;
}

// GDI+ measures a line with a padding of a sixth of the em on either side, which the glyphs never reach:
// a box that is short by less than that still shows every glyph.
void ReportIfCut(Gdiplus::Graphics& graphics, std::wstring_view text, const Gdiplus::RectF& box, const TextStyle& style)
{
    const auto watcher = CutTextWatcher();
    if (!watcher || style.ellipsis)
        return;
    const Gdiplus::SizeF needed = MeasureUiText(graphics, text, style, style.wrap ? box.Width : 100000.0f);
    const float padding = PointsToPixels(style.points) / 3.0f;
    const bool tooWide = needed.Width > box.Width + padding;
    const bool tooTall = style.wrap && needed.Height > box.Height + padding;
    if (tooWide || tooTall)
        (*watcher)({std::wstring(text), {box.Width, box.Height}, needed});
}

// A GDI line's width is exact: any pixel of it beyond the clip is a pixel of a glyph lost. Its cell is taller
// than its letters: a clip may take up to half the internal leading above them (the room for marks over
// capitals) and up to half the descent below (a descender's tip stays), not more.
void ReportIfCut(HDC dc, int x, int y, const RECT& clip, std::wstring_view text)
{
    const auto watcher = CutTextWatcher();
    if (!watcher)
        return;
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const UINT align = GetTextAlign(dc);
    const int left = (align & TA_CENTER) == TA_CENTER ? x - extent.cx / 2 : (align & TA_RIGHT) != 0 ? x - extent.cx : x;
    // TA_CENTER holds the bit of TA_RIGHT, and TA_BASELINE that of TA_BOTTOM.
    const int top = (align & TA_BASELINE) == TA_BASELINE ? y - metrics.tmAscent
                    : (align & TA_BOTTOM) != 0           ? y - metrics.tmHeight
                                                         : y;
    const bool fitsAcross = left >= clip.left && left + extent.cx <= clip.right;
    const bool fitsDown = top + metrics.tmInternalLeading / 2 >= clip.top &&
                          top + metrics.tmHeight - metrics.tmDescent / 2 <= clip.bottom;
    if (fitsAcross && fitsDown)
        return;
    // The room is what the line has from its reference point to the clip's edges.
    const int room = (align & TA_CENTER) == TA_CENTER ? 2 * std::min(x - clip.left, clip.right - x)
                     : (align & TA_RIGHT) != 0        ? x - clip.left
                                                      : clip.right - x;
    (*watcher)({std::wstring(text),
                {static_cast<float>(std::max(0, room)), static_cast<float>(std::max(0L, clip.bottom - top))},
                {static_cast<float>(extent.cx), static_cast<float>(metrics.tmHeight)}});
}

Gdiplus::RectF GrownByPadding(Gdiplus::RectF box, TextAlign horizontal, float padding)
{
    if (horizontal == TextAlign::Center)
        box.X -= padding / 2;
    else if (horizontal == TextAlign::Far)
        box.X -= padding;
    box.Width += padding;
    return box;
}

} // namespace

void WatchCutTexts(std::function<void(const CutText&)> watcher)
{
    auto shared = watcher ? std::make_shared<const std::function<void(const CutText&)>>(std::move(watcher)) : nullptr;
    const std::lock_guard<std::mutex> hold(g_watcherLock);
    g_cutTextWatcher = std::move(shared);
}

bool HasRightToLeftLetters(std::wstring_view text) noexcept
{
    return std::any_of(text.begin(), text.end(), [](wchar_t c) {
        return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
               c == 0x200F || c == 0x202B || c == 0x202E;
    });
}

void DrawGdiLine(HDC dc, int x, int y, UINT options, const RECT& clip, std::wstring_view text)
{
    if (!text.empty() && (options & ETO_CLIPPED) != 0)
        ReportIfCut(dc, x, y, clip, text);
    ExtTextOutW(dc, x, y, options, &clip, text.data(), static_cast<UINT>(text.size()), nullptr);
}

void DrawUiText(Gdiplus::Graphics& graphics, std::wstring_view text, const Gdiplus::RectF& box, const TextStyle& style)
{
    if (text.empty())
        return;
    ReportIfCut(graphics, text, box, style);
    if (RightToLeft(text, style)) {
        DrawWithGdi(graphics, text, box, style);
        return;
    }
    std::wstring face;
    const CUiFont font(style.points, style.weight, FaceOf(style, face));
    if (!font.Get())
        return;
    // On a mirrored surface (a right-to-left window's) the text keeps its glyphs the right way round: it is
    // drawn unmirrored into the box's place on the device, starting from the right.
    TextStyle placed = style;
    Gdiplus::RectF target = box;
    Gdiplus::Matrix saved;
    graphics.GetTransform(&saved);
    const bool mirrored = Mirrors(saved);
    if (mirrored) {
        const RECT device = DeviceBox(graphics, box);
        target = Gdiplus::RectF(static_cast<Gdiplus::REAL>(device.left), static_cast<Gdiplus::REAL>(device.top),
                                static_cast<Gdiplus::REAL>(device.right - device.left),
                                static_cast<Gdiplus::REAL>(device.bottom - device.top));
        if (style.horizontal != TextAlign::Center)
            placed.horizontal = style.horizontal == TextAlign::Near ? TextAlign::Far : TextAlign::Near;
        graphics.ResetTransform();
    }
    // A line that fits without the measuring padding (see ReportIfCut) shows every glyph; but GDI+ lays the line
    // out with the padding and may leave out its last letter, so the box grows by the padding on the sides the
    // alignment spreads the line to. A line that fits its box keeps its place.
    if (!style.wrap && !style.ellipsis)
        target = GrownByPadding(target, placed.horizontal, PointsToPixels(style.points) / 3.0f);
    Gdiplus::StringFormat format;
    SetUpFormat(format, placed);
    const Gdiplus::SolidBrush brush(style.color);
    {
        const CTextHint hint(graphics);
        const std::wstring shown = style.ellipsis && !style.wrap
                                       ? FittedWithEllipsis(graphics, text, *font.Get(), format, target.Width)
                                       : std::wstring(text);
        graphics.DrawString(shown.c_str(), static_cast<INT>(shown.size()), font.Get(), target, &format, &brush);
    }
    if (mirrored)
        graphics.SetTransform(&saved);
}

Gdiplus::SizeF MeasureUiText(Gdiplus::Graphics& graphics, std::wstring_view text, const TextStyle& style,
                             float maxWidth)
{
    if (text.empty())
        return {};
    if (RightToLeft(text, style)) {
        const SIZE size = MeasureWithGdi(text, style, static_cast<int>(maxWidth));
        return {static_cast<float>(size.cx), static_cast<float>(size.cy)};
    }
    std::wstring face;
    const CUiFont font(style.points, style.weight, FaceOf(style, face));
    if (!font.Get())
        return {};
    Gdiplus::StringFormat format;
    SetUpFormat(format, style);
    format.SetTrimming(Gdiplus::StringTrimmingNone);
    Gdiplus::RectF measured;
    const CTextHint hint(graphics);
    graphics.MeasureString(text.data(), static_cast<INT>(text.size()), font.Get(),
                           Gdiplus::RectF(0, 0, maxWidth, 100000.0f), &format, &measured);
    return {measured.Width, measured.Height};
}
