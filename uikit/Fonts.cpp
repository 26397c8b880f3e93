#include "uikit/Fonts.h"

#include "uikit/CommonUI.h"
#include "uikit/Services.h"

#include "framework/Resources.h"

#include <initializer_list>
#include <iterator>
#include <map>
#include <mutex>
#include <vector>

namespace {

// Tried in this order when a face is not installed, or lacks the letters of the UI language: faces that
// cover Latin, Greek and Cyrillic (and, for DejaVu, Arabic and Hebrew) on the systems the library runs on,
// then the CJK faces. The faces of one script come first for a language of that script (ScriptFaces).
const wchar_t* const kFallbackFaces[] = {
    L"Liberation Sans",      L"DejaVu Sans",      L"Arial",  L"Tahoma",        L"Segoe UI",
    L"Microsoft Sans Serif", L"Noto Sans CJK SC", L"SimHei", L"Malgun Gothic", L"Noto Sans CJK JP",
};

struct ScriptFaces
{
    WORD primaryLanguage;
    wchar_t letter; // a letter that every text of the language's script needs
    std::initializer_list<const wchar_t*> faces;
};

// The languages whose script a Latin face lacks, with faces that have it: those of Windows and those of
// the systems the library is tested on. Traditional and Simplified Chinese share the letter and the
// sub-language picks the order.
const ScriptFaces kScripts[] = {
    {LANG_JAPANESE, L'\x3042', {L"Noto Sans CJK JP", L"Yu Gothic UI", L"Meiryo UI", L"MS UI Gothic"}},
    {LANG_KOREAN, L'\xD55C', {L"Noto Sans CJK KR", L"Malgun Gothic", L"Gulim"}},
    {LANG_CHINESE, L'\x4E2D', {L"Noto Sans CJK SC", L"Microsoft YaHei", L"SimHei", L"Noto Sans CJK TC"}},
    {LANG_THAI, L'\x0E01', {L"Loma", L"Leelawadee UI", L"Tahoma"}},
    {LANG_ARABIC, L'\x0627', {L"DejaVu Sans", L"Tahoma", L"Segoe UI"}},
    {LANG_HEBREW, L'\x05D0', {L"DejaVu Sans", L"Tahoma", L"Segoe UI"}},
    {LANG_GREEK, L'\x03A9', {L"Liberation Sans", L"DejaVu Sans", L"Segoe UI"}},
    {LANG_RUSSIAN, L'\x0416', {L"Liberation Sans", L"DejaVu Sans", L"Segoe UI"}},
};

const wchar_t* const kTraditionalChineseFaces[] = {L"Noto Sans CJK TC", L"Microsoft JhengHei", L"PMingLiU"};

bool Installed(const std::wstring& face)
{
    if (face.empty())
        return false;
    const Gdiplus::FontFamily family(face.c_str());
    return family.GetLastStatus() == Gdiplus::Ok && family.IsAvailable();
}

// Whether the family draws the letter itself (GDI reports a missing glyph rather than borrowing one).
bool HasLetter(const std::wstring& family, wchar_t letter)
{
    LOGFONTW description{};
    description.lfHeight = -16;
    description.lfCharSet = DEFAULT_CHARSET;
    family.copy(description.lfFaceName, LF_FACESIZE - 1);
    const CGdiFont font(CreateFontIndirectW(&description));
    const CMemoryDC dc(nullptr);
    if (!font || !dc)
        return true;
    const CSelection selected(dc.Get(), font.Get());
    WORD glyph = 0xFFFF;
    const DWORD found = GetGlyphIndicesW(dc.Get(), &letter, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
    return found != GDI_ERROR && glyph != 0xFFFF;
}

bool Draws(const std::wstring& face, wchar_t letter)
{
    return Installed(face) && (letter == 0 || HasLetter(face, letter));
}

std::wstring AnyInstalledFamily()
{
    const Gdiplus::InstalledFontCollection installed;
    const int count = installed.GetFamilyCount();
    if (count <= 0)
        return {};
    std::vector<Gdiplus::FontFamily> families(static_cast<size_t>(count));
    int found = 0;
    if (installed.GetFamilies(count, families.data(), &found) != Gdiplus::Ok)
        return {};
    for (int i = 0; i < found; ++i) {
        wchar_t name[LF_FACESIZE] = {};
        if (families[i].GetFamilyName(name) == Gdiplus::Ok && name[0] != L'\0')
            return name;
    }
    return {};
}

std::wstring Resolve(const std::wstring& face, LANGID language)
{
    const ScriptFaces* script = nullptr;
    for (const ScriptFaces& candidate : kScripts) {
        if (candidate.primaryLanguage == PRIMARYLANGID(language))
            script = &candidate;
    }
    const wchar_t letter = script ? script->letter : L'\0';
    if (Draws(face, letter))
        return face;
    std::vector<const wchar_t*> order;
    if (language == MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL))
        order.insert(order.end(), std::begin(kTraditionalChineseFaces), std::end(kTraditionalChineseFaces));
    if (script)
        order.insert(order.end(), script->faces.begin(), script->faces.end());
    order.insert(order.end(), std::begin(kFallbackFaces), std::end(kFallbackFaces));
    for (const wchar_t* fallback : order) {
        if (Draws(fallback, letter))
            return fallback;
    }
    // No face has the script's letters: any installed one still draws the Latin parts.
    for (const wchar_t* fallback : order) {
        if (Installed(fallback))
            return fallback;
    }
    return AnyInstalledFamily();
}

} // namespace

std::wstring ResolveFontFamily(const std::wstring& face)
{
    static std::mutex lock;
    static std::map<std::pair<std::wstring, LANGID>, std::wstring> resolved;
    const LANGID language = Framework::ResourceLanguage();
    const auto key = std::make_pair(face, language);
    {
        const std::lock_guard<std::mutex> hold(lock);
        if (const auto known = resolved.find(key); known != resolved.end())
            return known->second;
    }
    std::wstring family = Resolve(face, language);
    // An empty answer is not kept: no font at all may also mean that GDI+ was not started yet.
    if (!family.empty()) {
        const std::lock_guard<std::mutex> hold(lock);
        resolved.emplace(key, family);
    }
    return family;
}

std::wstring UiFontFace()
{
    return CurrentCommonUI().GetFontFaceName();
}

float PointsToPixels(float points) noexcept
{
    return points * static_cast<float>(ScreenDpi()) / 72.0f;
}

FontKey UiFontKey(float points, FontWeight weight, const std::wstring& face)
{
    return {ResolveFontFamily(face), PointsToPixels(points),
            weight == FontWeight::Bold ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular, Gdiplus::UnitPixel};
}

std::unique_ptr<Gdiplus::Font> CreateUiFont(float points, FontWeight weight, const std::wstring& face)
{
    return MakeFont(UiFontKey(points, weight, face));
}

CUiFont::CUiFont(float points, FontWeight weight, const std::wstring& face)
{
    const FontKey key = UiFontKey(points, weight, face);
    if (CFontStore* store = CFontStore::OfThisThread()) {
        m_font = store->Font(key);
    } else {
        m_made = MakeFont(key);
        m_font = m_made.get();
    }
}

CGdiFont CreateUiGdiFont(int pixelHeight, FontWeight weight, const std::wstring& face)
{
    LOGFONTW font{};
    font.lfHeight = -pixelHeight;
    font.lfWeight = weight == FontWeight::Bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = CLEARTYPE_QUALITY;
    const std::wstring family = ResolveFontFamily(face);
    family.copy(font.lfFaceName, LF_FACESIZE - 1);
    return CGdiFont(CreateFontIndirectW(&font));
}
