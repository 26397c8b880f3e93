// The one text drawer of the user interface: captions, labels and messages are drawn through it onto a GDI+
// surface. Left-to-right text is drawn with GDI+; right-to-left text (reading order asked for, or Arabic or
// Hebrew letters in it) with GDI on the surface's device context, since GDI+ neither joins nor reorders those
// scripts. Both roads take the same style and box and give the same placement rules.
//
// The box is in the surface's coordinates (its world transform applies on the GDI+ road only; a mirrored
// surface draws right-to-left text straight, which is what a mirrored window wants). Fonts come from the one
// font lookup (uikit/Fonts.h), in points at ScreenDpi.
#pragma once

#include "uikit/Fonts.h"

#include <functional>
#include <string>
#include <string_view>

enum class TextAlign
{
    Near, // left (top); right in right-to-left reading order
    Center,
    Far
};

struct TextStyle
{
    float points = 10.0f;
    FontWeight weight = FontWeight::Regular;
    Gdiplus::Color color{255, 0, 0, 0};
    TextAlign horizontal = TextAlign::Near;
    TextAlign vertical = TextAlign::Near;
    bool wrap = false;        // break lines at words; otherwise one line, cut at the box
    bool ellipsis = false;    // end a cut line with "..."
    bool rightToLeft = false; // right-to-left reading order even without such letters
    std::wstring face;        // empty: the language's face
};

// True when the text holds a letter of a right-to-left script (Hebrew, Arabic and their presentation forms).
bool HasRightToLeftLetters(std::wstring_view text) noexcept;

void DrawUiText(Gdiplus::Graphics& graphics, std::wstring_view text, const Gdiplus::RectF& box, const TextStyle& style);

// The size the text takes in the style, wrapped to maxWidth when the style wraps (one line otherwise).
Gdiplus::SizeF MeasureUiText(Gdiplus::Graphics& graphics, std::wstring_view text, const TextStyle& style,
                             float maxWidth = 100000.0f);

// A text that did not fit its box: one line wider than its box without an ellipsis to end it, or wrapped
// lines taller than their box. Sizes are in the drawing surface's units, as the box is.
struct CutText
{
    std::wstring text;
    Gdiplus::SizeF box;
    Gdiplus::SizeF needed;
};

// One line drawn with GDI itself at (x, y) of the DC, placed by the DC's text alignment, in its font and
// colours, with ExtTextOutW's options and clipped to `clip` when they ask for it (logical coordinates of the
// DC). The painters that draw straight into a device context (list rows, the faces of boxes, the placeholder
// page) draw their text through it, so that a cut line of theirs is watched as the text drawer's are.
void DrawGdiLine(HDC dc, int x, int y, UINT options, const RECT& clip, std::wstring_view text);

// Watches every text that DrawUiText or DrawGdiLine draws and reports the ones that do not fit, on the
// drawing thread; an empty watcher stops watching. The layout checks of the 31 languages use it: a cut caption is a
// fault of a window's layout that no pixel test finds in every language. Costs nothing while nobody watches.
void WatchCutTexts(std::function<void(const CutText&)> watcher);
