#include "uikit/Fonts.h"

#include "uikit/CommonUI.h"
#include "uikit/Services.h"

#include <map>
#include <mutex>
#include <vector>

namespace {

// Tried in this order when a face is not installed: faces that cover Latin, Greek and Cyrillic (and, for
// DejaVu, Arabic and Hebrew) on the systems the library runs on, then the CJK faces.
const wchar_t* const kFallbackFaces[] = {
    L"Liberation Sans",      L"DejaVu Sans",      L"Arial",  L"Tahoma",        L"Segoe UI",
    L"Microsoft Sans Serif", L"Noto Sans CJK SC", L"SimHei", L"Malgun Gothic", L"Noto Sans CJK JP",
};

bool Installed(const std::wstring& face)
{
    if (face.empty())
        return false;
    const Gdiplus::FontFamily family(face.c_str());
    return family.GetLastStatus() == Gdiplus::Ok && family.IsAvailable();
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

std::wstring Resolve(const std::wstring& face)
{
    if (Installed(face))
        return face;
    for (const wchar_t* fallback : kFallbackFaces) {
        if (Installed(fallback))
            return fallback;
    }
    return AnyInstalledFamily();
}

} // namespace

std::wstring ResolveFontFamily(const std::wstring& face)
{
    static std::mutex lock;
    static std::map<std::wstring, std::wstring> resolved;
    {
        const std::lock_guard<std::mutex> hold(lock);
        if (const auto known = resolved.find(face); known != resolved.end())
            return known->second;
    }
    std::wstring family = Resolve(face);
    // An empty answer is not kept: no font at all may also mean that GDI+ was not started yet.
    if (!family.empty()) {
        const std::lock_guard<std::mutex> hold(lock);
        resolved.emplace(face, family);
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

std::unique_ptr<Gdiplus::Font> CreateUiFont(float points, FontWeight weight, const std::wstring& face)
{
    const std::wstring family = ResolveFontFamily(face);
    if (family.empty())
        return nullptr;
    const int style = weight == FontWeight::Bold ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular;
    auto font = std::make_unique<Gdiplus::Font>(family.c_str(), PointsToPixels(points), style, Gdiplus::UnitPixel);
    if (font->GetLastStatus() != Gdiplus::Ok || !font->IsAvailable())
        return nullptr;
    return font;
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
