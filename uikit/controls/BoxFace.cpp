#include "uikit/controls/BoxFace.h"

#include "framework/Gdi.h"
#include "uikit/CommonUI.h"
#include "uikit/Fonts.h"
#include "uikit/TextDrawer.h"
#include "uikit/controls/RightToLeft.h"

#include <algorithm>
#include <string>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kFrameWidth = 2;
constexpr int kTextAreaInset = 2;
constexpr int kTextAreaRightInset = 3;
constexpr int kPictureRoom = 29;
constexpr int kBoxFontHeight = 13;

void FillSolid(HDC dc, const RECT& rect, COLORREF colour)
{
    CGdiBrush brush(CreateSolidBrush(colour));
    FillRect(dc, &rect, brush.Get());
}

} // namespace

COLORREF BoxFrameColour(bool enabled, bool hovering) noexcept
{
    if (!enabled)
        return RGB(220, 220, 220);
    return hovering ? RGB(127, 127, 127) : RGB(200, 200, 200);
}

COLORREF BoxSeparatorColour(bool enabled) noexcept
{
    return enabled ? RGB(200, 200, 200) : RGB(220, 220, 220);
}

RECT BoxTextRect(HWND window) noexcept
{
    RECT area{};
    GetClientRect(window, &area);
    area.left += kTextAreaInset;
    area.top += kTextAreaInset;
    area.right -= kTextAreaRightInset + Scaled(kPictureRoom);
    area.bottom -= kTextAreaInset;
    return area;
}

POINT BoxTextOrigin(HDC dc, const RECT& textArea) noexcept
{
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return POINT{metrics.tmMaxCharWidth / 2 - 2, (textArea.top + textArea.bottom - metrics.tmHeight) / 2};
}

CGdiFont CreateBoxFont()
{
    return CreateUiGdiFont(Scaled(kBoxFontHeight), FontWeight::Bold);
}

std::wstring FitBoxText(HDC dc, const std::wstring& text, int room)
{
    SIZE whole{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &whole);
    if (whole.cx <= room)
        return text;
    constexpr wchar_t kEllipsis[] = L"\u2026";
    SIZE dots{};
    GetTextExtentPoint32W(dc, kEllipsis, 1, &dots);
    int fits = 0;
    GetTextExtentExPointW(dc, text.c_str(), static_cast<int>(text.size()),
                          std::max(0, room - static_cast<int>(dots.cx)), &fits, nullptr, &whole);
    return text.substr(0, static_cast<std::size_t>(fits)) + kEllipsis;
}

void PaintBoxFace(HWND window, HDC target, const BoxFace& face)
{
    RECT client{};
    GetClientRect(window, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (width <= 0 || height <= 0)
        return;

    // The surface is drawn left to right; in a window laid out right to left every place is mirrored here,
    // the text is set from the right in right-to-left reading order, and the copy is not mirrored again.
    const bool mirrored = IsLaidOutRightToLeft(window);
    const auto place = [&](const RECT& rect) { return mirrored ? MirroredIn(rect, width) : rect; };

    CMemoryDC memory(target);
    CGdiBitmap surface(CreateCompatibleBitmap(target, width, height));
    if (!memory || !surface)
        return;
    CSelection surfaceSelection(memory, surface.Get());
    PatBlt(memory, 0, 0, width, height, WHITENESS);

    const RECT textArea = place(BoxTextRect(window));
    {
        const CGdiFont font = CreateBoxFont();
        CSelection fontSelection(memory, font.Get());
        const COLORREF oldText = SetTextColor(memory, face.textColour);
        const COLORREF oldBack = SetBkColor(memory, kWhite);
        const POINT origin = BoxTextOrigin(memory, BoxTextRect(window));
        UINT options = face.textOptions;
        int x = origin.x;
        if (mirrored) {
            SetTextAlign(memory, TA_RIGHT | TA_TOP | TA_RTLREADING);
            options |= ETO_RTLREADING;
            x = width - origin.x;
        }
        const std::wstring text = face.ellipsis
                                      ? FitBoxText(memory, face.text, mirrored ? x - textArea.left : textArea.right - x)
                                      : face.text;
        DrawGdiLine(memory, x, origin.y, options, textArea, text);
        SetTextColor(memory, oldText);
        SetBkColor(memory, oldBack);
    }

    if (face.picture) {
        Gdiplus::Graphics graphics(memory);
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
        const RECT at = place(face.pictureRect);
        graphics.DrawImage(face.picture, Gdiplus::Rect(at.left, at.top, at.right - at.left, at.bottom - at.top), 0, 0,
                           static_cast<INT>(face.picture->GetWidth()), static_cast<INT>(face.picture->GetHeight()),
                           Gdiplus::UnitPixel);
    }

    {
        CGdiPen pen(CreatePen(PS_INSIDEFRAME, kFrameWidth, BoxFrameColour(face.enabled, face.hovering)));
        CSelection penSelection(memory, pen.Get());
        CSelection brushSelection(memory, GetStockObject(NULL_BRUSH));
        Rectangle(memory, client.left, client.top, client.right, client.bottom);
    }
    FillSolid(memory, place(face.separator), BoxSeparatorColour(face.enabled));

    if (face.focused)
        DrawFocusRect(memory, &textArea);
    // A mirrored DC puts logical x on device column width - 1 - x, one left of where the copy belongs.
    if (mirrored)
        BitBlt(target, -1, 0, width, height, memory, 0, 0, SRCCOPY | NOMIRRORBITMAP);
    else
        BitBlt(target, 0, 0, width, height, memory, 0, 0, SRCCOPY);
}
