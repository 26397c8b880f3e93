/*
 * Writes pages to a temporary file beside the target, which takes the final name only once it is
 * complete. WritePages checks its input and sends the work by type: PDF to SavePdf, which wraps
 * the JPEG data from EncodeJpeg, TIFF to SaveTiff and the Windows Imaging Component, and the other
 * types, with the first page, to a GDI+ encoder found by its MIME type. Failures travel up as
 * HRESULT values to the one place that removes the temporary file. GDI+ must be running; COM is
 * entered here only for TIFF.
 */
#include "samplehost/imaging/FileWriters.h"

#include "samplehost/imaging/Bitmaps.h"
#include "samplehost/imaging/Files.h"
#include "samplehost/imaging/PdfWriter.h"

#include <wincodec.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace SampleHost {

namespace {

// unique_ptr skips the deleter for null, so a pointer that a failed call left null may be wrapped
// as well.
struct ComRelease
{
    void operator()(IUnknown* object) const { object->Release(); }
};
template <typename Interface>
using ComPtr = std::unique_ptr<Interface, ComRelease>;
using StreamPtr = ComPtr<IStream>;

bool EncoderOf(const wchar_t* mimeType, CLSID& clsid)
{
    UINT count = 0, size = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0)
        return false;
    // The size covers the records and the strings they point to, so it is more than count records.
    // Those strings live in this buffer, and the class identifier is copied out before it goes.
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

// Null stands for a type that GDI+ does not write here; WritePages then keeps its E_INVALIDARG.
const wchar_t* MimeTypeOf(Quelto::FileType type)
{
    switch (type) {
    case Quelto::FileType::Bmp:
        return L"image/bmp";
    case Quelto::FileType::Jpeg:
        return L"image/jpeg";
    case Quelto::FileType::Png:
        return L"image/png";
    default:
        return nullptr;
    }
}

// An encoder parameter list of one long value.
class COneParameter
{
public:
    // The parameter list points at m_value inside this same object. That is why copying is
    // forbidden and why the object must live until the Save call returns.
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
    // Quality is held to 1 to 100: 0 becomes 1 and 150 becomes 100.
    COneParameter parameters(Gdiplus::EncoderQuality, static_cast<ULONG>(std::clamp(quality, 1, 100)));
    return FromStatus(bitmap.Save(path.c_str(), &clsid, parameters.Get()));
}

// TIFF goes through the imaging component directly, one frame a page. GDI+'s own TIFF encoder (Wine's,
// at least) keeps a copy of every page it writes for as long as the process lives.

class CComApartment
{
public:
    // Entry fails when the thread already runs COM in the other threading model. COM is usable
    // then, but CoUninitialize must be left out, as it may only answer a successful entry.
    CComApartment() noexcept : m_entered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~CComApartment()
    {
        if (m_entered)
            CoUninitialize();
    }
    CComApartment(const CComApartment&) = delete;
    CComApartment& operator=(const CComApartment&) = delete;

private:
    bool m_entered;
};

HRESULT WriteTiffFrame(IWICBitmapEncoder& encoder, Gdiplus::Bitmap& page)
{
    PixelBuffer pixels = ReadPixels(page);
    if (pixels.bytes.empty())
        return E_OUTOFMEMORY;
    IWICBitmapFrameEncode* rawFrame = nullptr;
    IPropertyBag2* rawOptions = nullptr;
    HRESULT result = encoder.CreateNewFrame(&rawFrame, &rawOptions);
    // Wrapped before the result is checked, so that each return below releases whatever was handed
    // out.
    const ComPtr<IWICBitmapFrameEncode> frame(rawFrame);
    const ComPtr<IPropertyBag2> options(rawOptions);
    if (FAILED(result))
        return result;
    // GDI+'s 24-bit RGB lies in memory as blue, green, red.
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    // The order matters: the frame must be initialized before its size, resolution and format are
    // set, and all of that comes before the pixels.
    if (FAILED(result = frame->Initialize(options.get())) ||
        FAILED(result = frame->SetSize(static_cast<UINT>(pixels.width), static_cast<UINT>(pixels.height))) ||
        FAILED(result = frame->SetResolution(page.GetHorizontalResolution(), page.GetVerticalResolution())) ||
        FAILED(result = frame->SetPixelFormat(&format)))
        return result;
    // SetPixelFormat may put the nearest format the encoder supports into the variable. With any
    // other format the rows would be misread, so the page is refused.
    if (format != GUID_WICPixelFormat24bppBGR)
        return E_NOTIMPL;
    if (FAILED(result = frame->WritePixels(static_cast<UINT>(pixels.height), static_cast<UINT>(pixels.stride),
                                           static_cast<UINT>(pixels.bytes.size()), pixels.bytes.data())))
        return result;
    return frame->Commit();
}

HRESULT SaveTiff(const std::vector<Gdiplus::Bitmap*>& pages, const std::wstring& path)
{
    // Declared first so that COM is left last, after the pointers below have been released.
    const CComApartment apartment;
    IWICImagingFactory* rawFactory = nullptr;
    HRESULT result = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                      reinterpret_cast<void**>(&rawFactory));
    const ComPtr<IWICImagingFactory> factory(rawFactory);
    if (FAILED(result))
        return result;
    IWICStream* rawStream = nullptr;
    if (FAILED(result = factory->CreateStream(&rawStream)))
        return result;
    const ComPtr<IWICStream> stream(rawStream);
    if (FAILED(result = stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)))
        return result;
    IWICBitmapEncoder* rawEncoder = nullptr;
    if (FAILED(result = factory->CreateEncoder(GUID_ContainerFormatTiff, nullptr, &rawEncoder)))
        return result;
    const ComPtr<IWICBitmapEncoder> encoder(rawEncoder);
    if (FAILED(result = encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)))
        return result;
    for (Gdiplus::Bitmap* page : pages) {
        if (FAILED(result = WriteTiffFrame(*encoder, *page)))
            return result;
    }
    // Completes the file after its frames were committed one by one. Returning then releases the
    // stream and with it the open file, which WritePages needs before it can rename it.
    return encoder->Commit();
}

HRESULT SavePdf(const std::vector<Gdiplus::Bitmap*>& pages, const std::wstring& path, int quality)
{
    std::vector<PdfPage> pdfPages;
    for (Gdiplus::Bitmap* page : pages) {
        PdfPage pdfPage;
        pdfPage.jpeg = EncodeJpeg(*page, quality);
        // One page that cannot be encoded ends the whole save before any file is written.
        if (pdfPage.jpeg.empty())
            return E_FAIL;
        pdfPage.width = static_cast<int>(page->GetWidth());
        pdfPage.height = static_cast<int>(page->GetHeight());
        // Keeps the resolution at 1 or more, even for a page that carries 0.
        pdfPage.resolution = std::max(1, static_cast<int>(std::lround(page->GetHorizontalResolution())));
        pdfPages.push_back(std::move(pdfPage));
    }
    return WriteWholeFile(path, BuildPdf(pdfPages)) ? S_OK : E_FAIL;
}

// A name beside path that no file has yet.
std::wstring TemporaryNameBeside(const std::wstring& path)
{
    // The tick count gives runs different starting numbers, and a name that is taken moves on to
    // the next: "scan.pdf.4711.partial", then 4712. Staying in the target's folder lets the final
    // move be a plain rename.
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
    // TRUE ties the memory to the stream, so releasing the stream frees it on each way out.
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &rawStream)))
        return {};
    StreamPtr stream(rawStream);
    COneParameter parameters(Gdiplus::EncoderQuality, static_cast<ULONG>(std::clamp(quality, 1, 100)));
    if (bitmap.Save(stream.get(), &clsid, parameters.Get()) != Gdiplus::Ok)
        return {};
    STATSTG stat{};
    // STATFLAG_NONAME leaves out the name, which would otherwise have to be freed.
    if (FAILED(stream->Stat(&stat, STATFLAG_NONAME)))
        return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.cbSize.QuadPart));
    LARGE_INTEGER start{};
    ULONG read = 0;
    // Saving leaves the stream's position behind the written data, so it goes back to the start
    // first. A short read counts as failure.
    if (FAILED(stream->Seek(start, STREAM_SEEK_SET, nullptr)) ||
        FAILED(stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read)) || read != bytes.size())
        return {};
    return bytes;
}

HRESULT WritePages(const std::vector<Gdiplus::Bitmap*>& pages, Quelto::FileType type, const std::wstring& path,
                   int quality, bool replace)
{
    // An empty list or a null page is refused before any file is made.
    if (pages.empty() || std::find(pages.begin(), pages.end(), nullptr) != pages.end())
        return E_INVALIDARG;
    // Refuses before the costly encoding. The move below, without the replace flag, checks again
    // for a file that has appeared in the meantime.
    if (!replace && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return HRESULT_FROM_WIN32(ERROR_FILE_EXISTS);

    const std::wstring temporary = TemporaryNameBeside(path);
    // Stays in place for a type that none of the branches handles.
    HRESULT result = E_INVALIDARG;
    if (type == Quelto::FileType::Pdf) {
        result = SavePdf(pages, temporary, quality);
    } else if (type == Quelto::FileType::Tiff) {
        result = SaveTiff(pages, temporary);
    } else if (const wchar_t* mime = MimeTypeOf(type)) {
        CLSID clsid{};
        if (!EncoderOf(mime, clsid))
            result = E_NOTIMPL;
        else if (type == Quelto::FileType::Jpeg)
            result = SaveJpegQuality(*pages.front(), temporary, clsid, quality);
        else
            result = FromStatus(pages.front()->Save(temporary.c_str(), &clsid, nullptr));
    }
    if (SUCCEEDED(result)) {
        const DWORD flags = replace ? MOVEFILE_REPLACE_EXISTING : 0;
        // The target is touched only here, so an encoding failure leaves an older file as it was.
        // The error code is taken at once, before the deletion below can change it.
        if (!MoveFileExW(temporary.c_str(), path.c_str(), flags | MOVEFILE_WRITE_THROUGH))
            result = HRESULT_FROM_WIN32(GetLastError());
    }
    // Covers failed writing and a failed move alike; when no temporary file was made, the deletion
    // has nothing to do.
    if (FAILED(result))
        DeleteFileW(temporary.c_str());
    return result;
}

} // namespace SampleHost
