// The GDI+ fonts that a thread draws its texts with, kept from one paint to the next: making a font costs
// more than drawing most captions with it, and a window draws the same few fonts on every paint.
//
// A store belongs to the thread that makes it, and the text drawer of that thread takes its fonts from the
// thread's newest store; a thread with none makes a font for each text. The store's end deletes its fonts,
// so its owner decides when they go, and GDI+ must still run then: CGdiplusSession keeps one for the thread
// that starts GDI+ and ends it before GdiplusShutdown; the progress runners' threads keep one for as long as
// their dialog runs. End a store on its own thread (or once that thread has ended); while it lives, only its
// own thread uses its fonts, so they need no lock.
#pragma once

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <compare>
#include <map>
#include <memory>
#include <string>

// What makes a GDI+ font: an installed family, a size in the unit, a style (Gdiplus::FontStyle bits).
struct FontKey
{
    std::wstring family;
    Gdiplus::REAL size = 0;
    INT style = Gdiplus::FontStyleRegular;
    Gdiplus::Unit unit = Gdiplus::UnitPixel;

    auto operator<=>(const FontKey&) const = default;
};

// A font of the key, owned by the caller; null when GDI+ could not make one of an available family.
std::unique_ptr<Gdiplus::Font> MakeFont(const FontKey& key);

class CFontStore
{
public:
    // Keeps the calling thread's fonts from now on, in place of the store it had.
    CFontStore() noexcept;
    // Deletes the fonts; the thread goes back to the store it had before, if that still lives.
    ~CFontStore();
    CFontStore(const CFontStore&) = delete;
    CFontStore& operator=(const CFontStore&) = delete;

    // The calling thread's newest store, or null when the thread keeps no fonts.
    static CFontStore* OfThisThread() noexcept;

    // The font of the key, made at its first use; null when none could be made (and then tried again next
    // time). It lives as long as the store.
    const Gdiplus::Font* Font(const FontKey& key);

private:
    const DWORD m_thread;
    // The store made before this one, on any thread; the list of live stores is guarded by a lock.
    CFontStore* m_older = nullptr;
    std::map<FontKey, std::unique_ptr<Gdiplus::Font>> m_fonts;
};
