/*
 * Looks a resource up in up to three languages and builds strings and bitmaps from the bytes of
 * the loaded module, which are viewed in place and not freed. A raw resource is settled by the
 * first language that has bytes, while a text goes on to the next language also when its block
 * exists but its entry is empty. The chosen language is one atomic value, read anew at each
 * lookup.
 */
#include "framework/Resources.h"

#include <array>
#include <atomic>
#include <cstring>

namespace Framework {
namespace {

std::atomic<LANGID> g_language{kFallbackLanguage};

constexpr int kStringsPerBlock = 16;
constexpr LANGID kNeutralLanguage = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);

// The chosen language first, then US English, then resources compiled without a language.
std::array<LANGID, 3> LanguagesToTry() noexcept
{
    return {ResourceLanguage(), kFallbackLanguage, kNeutralLanguage};
}

std::span<const std::byte> FindInLanguage(LPCWSTR type, LPCWSTR name, LANGID language) noexcept
{
    const HMODULE module = ModuleInstance();
    HRSRC found = FindResourceExW(module, type, name, language);
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(module, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        return {};
    return {static_cast<const std::byte*>(bytes), SizeofResource(module, found)};
}

// One entry of a string-table block: sixteen counted UTF-16 strings in a row.
std::optional<std::wstring> StringOfBlock(std::span<const std::byte> block, UINT id)
{
    // The block has no index, so the entries before the wanted one are stepped over by their
    // length words. An unused id still takes one word, a length of zero.
    const auto* text = reinterpret_cast<const wchar_t*>(block.data());
    const auto* end = text + block.size() / sizeof(wchar_t);
    for (UINT index = 0; text < end; ++index) {
        const size_t length = static_cast<unsigned short>(*text++);
        // A length that reaches past the end of the block stops the search before anything beyond
        // it is read.
        if (length > static_cast<size_t>(end - text))
            return std::nullopt;
        if (index == id % kStringsPerBlock)
            return length ? std::optional<std::wstring>(std::wstring(text, length)) : std::nullopt;
        text += length;
    }
    return std::nullopt;
}

} // namespace

HINSTANCE ModuleInstance() noexcept
{
    // The address of a function in this code identifies the module that contains it. The reference
    // count stays as it is, so nothing has to be released.
    static const HINSTANCE module = [] {
        HMODULE self = nullptr;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCWSTR>(&ModuleInstance), &self);
        return self;
    }();
    return module;
}

void SetResourceLanguage(LANGID language) noexcept
{
    // Spanish with the modern sort, what Windows names Spain's Spanish, reads the one Spanish table, as it
    // takes the Spanish layout metrics.
    if (language == MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN))
        language = MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH);
    g_language.store(language);
}

LANGID ResourceLanguage() noexcept
{
    return g_language.load();
}

std::span<const std::byte> FindModuleResource(LPCWSTR type, LPCWSTR name) noexcept
{
    for (const LANGID language : LanguagesToTry()) {
        if (auto bytes = FindInLanguage(type, name, language); !bytes.empty())
            return bytes;
    }
    return {};
}

std::optional<std::wstring> TryLoadText(UINT id)
{
    // Blocks are numbered from 1: id 35 lies in block 35 / 16 + 1 = 3, at index 35 % 16 = 3.
    const LPCWSTR block = MAKEINTRESOURCEW(id / kStringsPerBlock + 1);
    for (const LANGID language : LanguagesToTry()) {
        if (auto text = StringOfBlock(FindInLanguage(RT_STRING, block, language), id))
            return text;
    }
    return std::nullopt;
}

std::wstring LoadText(UINT id)
{
    return TryLoadText(id).value_or(std::wstring());
}

CGdiBitmap LoadBitmapResource(UINT id)
{
    const auto bytes = FindModuleResource(RT_BITMAP, MAKEINTRESOURCEW(id));
    if (bytes.size() < sizeof(BITMAPINFOHEADER))
        return {};
    const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes.data());
    const BITMAPINFOHEADER& header = info->bmiHeader;
    if (header.biCompression != BI_RGB && header.biCompression != BI_BITFIELDS)
        return {};
    // A zero biClrUsed means a full palette up to 8 bits per pixel, so 4 bits give 16 entries;
    // deeper bitmaps then have none.
    const size_t colours = header.biClrUsed ? header.biClrUsed : (header.biBitCount <= 8 ? 1u << header.biBitCount : 0);
    // The three colour masks follow the header only when it is the plain BITMAPINFOHEADER; the
    // larger headers contain them.
    const size_t masks = header.biCompression == BI_BITFIELDS && header.biSize == sizeof(BITMAPINFOHEADER) ? 3 : 0;
    const size_t pixelsAt = header.biSize + (colours + masks) * sizeof(RGBQUAD);
    // Rows are padded to four bytes: 10 pixels of 24 bits make 240 bits, (240 + 31) / 32 = 8, so
    // 32 bytes.
    const size_t stride = ((static_cast<size_t>(header.biWidth) * header.biBitCount + 31) / 32) * 4;
    // A negative height marks rows stored from the top down; the size needs its magnitude.
    const size_t pixelBytes = stride * static_cast<size_t>(header.biHeight < 0 ? -header.biHeight : header.biHeight);
    if (header.biWidth <= 0 || pixelsAt + pixelBytes > bytes.size())
        return {};
    void* pixels = nullptr;
    // The section is made from the resource's own header and colours, so its pixel layout matches
    // and the rows can be copied in one piece.
    CGdiBitmap bitmap(CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!bitmap || !pixels)
        return {};
    std::memcpy(pixels, bytes.data() + pixelsAt, pixelBytes);
    GdiFlush();
    return bitmap;
}

} // namespace Framework
