#include "samplehost/imaging/FileWriters.h"

#include "samplehost/imaging/Files.h"
#include "samplehost/imaging/PdfWriter.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace SampleHost {

namespace {

struct ComRelease
{
    void operator()(IUnknown* object) const { object->Release(); }
};
using StreamPtr = std::unique_ptr<IStream, ComRelease>;

bool EncoderOf(const wchar_t* mimeType, CLSID& clsid)
{
    UINT count = 0, size = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0)
        return false;
    std::vector<std::uint8_t> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < count; ++i) {
        if (std::wstring_view(codecs[i].MimeType) == mimeType) {
            clsid = codecs[i].Clsid;
            return true;
        }
    }
    return false;
}

const wchar_t* MimeTypeOf(Quelto::FileType type)
{
    switch (type) {
    case Quelto::FileType::Bmp:
        return L"image/bmp";
    case Quelto::FileType::Jpeg:
        return L"image/jpeg";
    case Quelto::FileType::Png:
        return L"image/png";
    case Quelto::FileType::Tiff:
        return L"image/tiff";
    default:
        return nullptr;
    }
}

// An encoder parameter list of one long value.
class COneParameter
{
public:
    COneParameter(const GUID& what, ULONG value) : m_value(value)
    {
        m_parameters.Count = 1;
        m_parameters.Parameter[0].Guid = what;
        m_parameters.Parameter[0].Type = Gdiplus::EncoderParameterValueTypeLong;
        m_parameters.Parameter[0].NumberOfValues = 1;
        m_parameters.Parameter[0].Value = &m_value;
    }
    COneParameter(const COneParameter&) = delete;
    COneParameter& operator=(const COneParameter&) = delete;

    void Set(ULONG value) { m_value = value; }
    Gdiplus::EncoderParameters* Get() { return &m_parameters; }

private:
    ULONG m_value;
    Gdiplus::EncoderParameters m_parameters{};
};

HRESULT FromStatus(Gdiplus::Status status)
{
    return status == Gdiplus::Ok ? S_OK : E_FAIL;
}

HRESULT SaveJpegQuality(Gdiplus::Bitmap& bitmap, const std::wstring& path, const CLSID& clsid, int quality)
{
    COneParameter parameters(Gdiplus::EncoderQuality, static_cast<ULONG>(std::clamp(quality, 1, 100)));
    return FromStatus(bitmap.Save(path.c_str(), &clsid, parameters.Get()));
}

HRESULT SaveTiff(const std::vector<Gdiplus::Bitmap*>& pages, const std::wstring& path, const CLSID& clsid)
{
    COneParameter flag(Gdiplus::EncoderSaveFlag, Gdiplus::EncoderValueMultiFrame);
    Gdiplus::Bitmap& first = *pages.front();
    if (first.Save(path.c_str(), &clsid, pages.size() > 1 ? flag.Get() : nullptr) != Gdiplus::Ok)
        return E_FAIL;
    if (pages.size() == 1)
        return S_OK;
    flag.Set(Gdiplus::EncoderValueFrameDimensionPage);
    for (std::size_t i = 1; i < pages.size(); ++i) {
        if (first.SaveAdd(pages[i], flag.Get()) != Gdiplus::Ok)
            return E_FAIL;
    }
    flag.Set(Gdiplus::EncoderValueFlush);
    return FromStatus(first.SaveAdd(flag.Get()));
}

HRESULT SavePdf(const std::vector<Gdiplus::Bitmap*>& pages, const std::wstring& path, int quality)
{
    std::vector<PdfPage> pdfPages;
    for (Gdiplus::Bitmap* page : pages) {
        PdfPage pdfPage;
        pdfPage.jpeg = EncodeJpeg(*page, quality);
        if (pdfPage.jpeg.empty())
            return E_FAIL;
        pdfPage.width = static_cast<int>(page->GetWidth());
        pdfPage.height = static_cast<int>(page->GetHeight());
        pdfPage.resolution = std::max(1, static_cast<int>(std::lround(page->GetHorizontalResolution())));
        pdfPages.push_back(std::move(pdfPage));
    }
    return WriteWholeFile(path, BuildPdf(pdfPages)) ? S_OK : E_FAIL;
}

// A name beside path that no file has yet.
std::wstring TemporaryNameBeside(const std::wstring& path)
{
    for (unsigned attempt = GetTickCount() & 0xFFFF;; ++attempt) {
        std::wstring name = path + L"." + std::to_wstring(attempt) + L".partial";
        if (GetFileAttributesW(name.c_str()) == INVALID_FILE_ATTRIBUTES)
            return name;
    }
}

} // namespace

std::vector<std::uint8_t> EncodeJpeg(Gdiplus::Bitmap& bitmap, int quality)
{
    CLSID clsid{};
    if (!EncoderOf(L"image/jpeg", clsid))
        return {};
    IStream* rawStream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &rawStream)))
        return {};
    StreamPtr stream(rawStream);
    COneParameter parameters(Gdiplus::EncoderQuality, static_cast<ULONG>(std::clamp(quality, 1, 100)));
    if (bitmap.Save(stream.get(), &clsid, parameters.Get()) != Gdiplus::Ok)
        return {};
    STATSTG stat{};
    if (FAILED(stream->Stat(&stat, STATFLAG_NONAME)))
        return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.cbSize.QuadPart));
    LARGE_INTEGER start{};
    ULONG read = 0;
    if (FAILED(stream->Seek(start, STREAM_SEEK_SET, nullptr)) ||
        FAILED(stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read)) || read != bytes.size())
        return {};
    return bytes;
}

HRESULT WritePages(const std::vector<Gdiplus::Bitmap*>& pages, Quelto::FileType type, const std::wstring& path,
                   int quality, bool replace)
{
    if (pages.empty() || std::find(pages.begin(), pages.end(), nullptr) != pages.end())
        return E_INVALIDARG;
    if (!replace && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return HRESULT_FROM_WIN32(ERROR_FILE_EXISTS);

    const std::wstring temporary = TemporaryNameBeside(path);
    HRESULT result = E_INVALIDARG;
    if (type == Quelto::FileType::Pdf) {
        result = SavePdf(pages, temporary, quality);
    } else if (const wchar_t* mime = MimeTypeOf(type)) {
        CLSID clsid{};
        if (!EncoderOf(mime, clsid))
            result = E_NOTIMPL;
        else if (type == Quelto::FileType::Tiff)
            result = SaveTiff(pages, temporary, clsid);
        else if (type == Quelto::FileType::Jpeg)
            result = SaveJpegQuality(*pages.front(), temporary, clsid, quality);
        else
            result = FromStatus(pages.front()->Save(temporary.c_str(), &clsid, nullptr));
    }
    if (SUCCEEDED(result)) {
        const DWORD flags = replace ? MOVEFILE_REPLACE_EXISTING : 0;
        if (!MoveFileExW(temporary.c_str(), path.c_str(), flags | MOVEFILE_WRITE_THROUGH))
            result = HRESULT_FROM_WIN32(GetLastError());
    }
    if (FAILED(result))
        DeleteFileW(temporary.c_str());
    return result;
}

} // namespace SampleHost
