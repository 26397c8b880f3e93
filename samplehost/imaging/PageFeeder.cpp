/*
 * Supplies original pages by index from one of two sources. A feeder made from a folder holds its
 * images in m_loaded, sorted by name; a default feeder leaves that list empty, and the empty list
 * is what makes Count, Original and BackSide fall back to the drawn samples. FromFolder therefore
 * refuses a folder without images rather than return an empty feeder. The loaded bitmaps stay
 * inside, and callers receive new ones.
 */
#include "samplehost/imaging/PageFeeder.h"

#include "samplehost/imaging/SamplePages.h"

#include <algorithm>
#include <cwctype>
#include <memory>

namespace SampleHost {

namespace {

// A folder page without a resolution of its own is taken as scanned at this one.
constexpr int kDefaultOriginalResolution = 200;

struct SearchClose
{
    void operator()(HANDLE search) const
    {
        // FindFirstFileW reports failure as INVALID_HANDLE_VALUE, which unique_ptr holds as a
        // non-null pointer, so the deleter has to test for it.
        if (search != INVALID_HANDLE_VALUE)
            FindClose(search);
    }
};
using SearchPtr = std::unique_ptr<std::remove_pointer_t<HANDLE>, SearchClose>;

std::wstring Lower(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towlower(c); });
    return text;
}

} // namespace

CPageFeeder::CPageFeeder() = default;

bool CPageFeeder::IsImageFileName(const std::wstring& name)
{
    const std::wstring extension = LowerExtension(name);
    for (const wchar_t* known : {L".bmp", L".jpg", L".jpeg", L".png", L".tif", L".tiff", L".gif"}) {
        if (extension == known)
            return true;
    }
    return false;
}

std::optional<CPageFeeder> CPageFeeder::FromFolder(const std::wstring& folder, std::wstring& error)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const SearchPtr search(FindFirstFileW((folder + L"\\*").c_str(), &found));
    if (search.get() == INVALID_HANDLE_VALUE) {
        error = L"cannot read the folder of pages: " + folder;
        return std::nullopt;
    }
    // The first entry is already in found, so it is tested before FindNextFileW overwrites it.
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsImageFileName(found.cFileName))
            names.emplace_back(found.cFileName);
    } while (FindNextFileW(search.get(), &found));
    if (names.empty()) {
        error = L"the folder of pages holds no image file: " + folder;
        return std::nullopt;
    }
    // Sorting ignores case and compares character by character, so page10.png comes before
    // page2.png.
    std::sort(names.begin(), names.end(),
              [](const std::wstring& a, const std::wstring& b) { return Lower(a) < Lower(b); });

    CPageFeeder feeder;
    for (const std::wstring& name : names) {
        const std::wstring path = folder + L"\\" + name;
        BitmapPtr image = LoadImageFile(path);
        if (!image) {
            error = L"not a readable image: " + path;
            return std::nullopt;
        }
        const int resolution = ResolutionOf(*image, kDefaultOriginalResolution);
        feeder.m_loaded.push_back({std::shared_ptr<Gdiplus::Bitmap>(std::move(image)), resolution});
    }
    return feeder;
}

int CPageFeeder::Count() const
{
    return m_loaded.empty() ? kSamplePageCount : static_cast<int>(m_loaded.size());
}

BitmapPtr CPageFeeder::Original(int index, int resolution, int& originalResolution) const
{
    if (m_loaded.empty()) {
        originalResolution = resolution;
        return DrawSamplePage(index, resolution);
    }
    if (index < 0 || index >= static_cast<int>(m_loaded.size()))
        return nullptr;
    const Loaded& loaded = m_loaded[index];
    originalResolution = loaded.resolution;
    // Going through a pixel buffer gives the caller a bitmap of its own, apart from the shared one
    // in m_loaded.
    return FromPixels(ReadPixels(*loaded.image));
}

BitmapPtr CPageFeeder::BackSide(int index, int resolution, int& originalResolution) const
{
    // Paper of 8.5 by 11 inches serves drawn pages and an index outside the folder's pages: 1700
    // by 2200 pixels at 200. A folder page replaces both size and resolution with its own.
    int width = static_cast<int>(8.5 * resolution);
    int height = 11 * resolution;
    originalResolution = resolution;
    if (!m_loaded.empty() && index >= 0 && index < static_cast<int>(m_loaded.size())) {
        const Loaded& loaded = m_loaded[index];
        originalResolution = loaded.resolution;
        width = static_cast<int>(loaded.image->GetWidth());
        height = static_cast<int>(loaded.image->GetHeight());
    }
    return DrawBackSide(index + 1, originalResolution, width, height);
}

} // namespace SampleHost
