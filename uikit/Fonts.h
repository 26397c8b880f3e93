// The one font lookup of the user interface. A face name (the language's face, as a rule) is resolved to a
// family that is installed and draws the letters of the resource language (Framework::ResourceLanguage): a
// Japanese interface whose face is mapped to a Latin font gets a Japanese one instead. When the face does
// not do, the first family of a fall-back list that does takes its place (the faces of the language's
// script first), and failing those any installed family. GDI+ has no fall-back of its own (a font of
// an unknown face draws nothing), so every GDI+ and GDI font of the toolkit is made here.
//
// Sizes: GDI+ fonts take points and are made in pixels for ScreenDpi, so that text scales like every other
// size whatever resolution the drawing surface itself claims. Any thread may call these (each UI thread makes
// its own fonts, or keeps them in its CFontStore); resolved names are remembered, under a lock.
#pragma once

#include "framework/Gdi.h"
#include "uikit/FontStore.h"

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <memory>
#include <string>

enum class FontWeight
{
    Regular,
    Bold
};

// The installed family that draws the face in the resource language: the face itself when installed and
// it has the language's letters, else a fall-back. Empty only when no font at all is installed.
std::wstring ResolveFontFamily(const std::wstring& face);

// The language's face (g_commonUI's, or US English's before an instance exists).
std::wstring UiFontFace();

// What makes the GDI+ font of the face, size and weight: the resolved family, in pixels for ScreenDpi.
FontKey UiFontKey(float points, FontWeight weight, const std::wstring& face);

// A GDI+ font of the resolved face, points scaled for ScreenDpi. Null when GDI+ could not make one.
std::unique_ptr<Gdiplus::Font> CreateUiFont(float points, FontWeight weight = FontWeight::Regular,
                                            const std::wstring& face = UiFontFace());

// The GDI+ font to draw one text with: the calling thread's kept font (CFontStore) or, on a thread that keeps
// none, one made for this text. Use it within the one draw; Get() is null when GDI+ could not make the font.
class CUiFont
{
public:
    CUiFont(float points, FontWeight weight, const std::wstring& face);
    CUiFont(const CUiFont&) = delete;
    CUiFont& operator=(const CUiFont&) = delete;

    const Gdiplus::Font* Get() const noexcept { return m_font; }

private:
    std::unique_ptr<Gdiplus::Font> m_made;
    const Gdiplus::Font* m_font = nullptr;
};

// A GDI font of the resolved face with the given cell height in device pixels (as a negative LOGFONT height,
// the character height), the face cut to the 31 characters LOGFONT holds.
CGdiFont CreateUiGdiFont(int pixelHeight, FontWeight weight = FontWeight::Regular,
                         const std::wstring& face = UiFontFace());

// The pixel height of a point size at ScreenDpi, as both kinds of font use it.
float PointsToPixels(float points) noexcept;
