// The file writers: every type's pages read back with GDI+, and the PDF writer's structure (the
// qpdf check of its file runs beside, in check-pdf).
#include "samplehost/imaging/FileWriters.h"
#include "samplehost/imaging/GdiplusSession.h"
#include "samplehost/imaging/SamplePages.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

using OrvanTests::CScratchFolder;
using Quelto::FileType;
using SampleHost::BitmapPtr;

// Three small pages, each filled with its own colour and a dark corner.
std::vector<BitmapPtr> ColouredPages()
{
    const Gdiplus::Color colours[] = {Gdiplus::Color(255, 200, 40, 40), Gdiplus::Color(255, 40, 160, 60),
                                      Gdiplus::Color(255, 40, 60, 200)};
    std::vector<BitmapPtr> pages;
    for (const Gdiplus::Color& colour : colours) {
        BitmapPtr page = SampleHost::NewBitmap(120, 160);
        Gdiplus::Graphics graphics(page.get());
        Gdiplus::SolidBrush fill(colour);
        graphics.FillRectangle(&fill, 0, 0, 120, 160);
        // The corner differs from the fill on every page, so a reader can tell a page stored
        // upside down or mirrored from a correct one.
        Gdiplus::SolidBrush corner(Gdiplus::Color(255, 0, 0, 0));
        graphics.FillRectangle(&corner, 0, 0, 20, 20);
        // The PDF test relies on this resolution for its page size; the pixel checks don't use it.
        page->SetResolution(100.0f, 100.0f);
        pages.push_back(std::move(page));
    }
    return pages;
}

// The pointers are borrowed: they are good only while the vector they were taken from keeps its
// pages.
std::vector<Gdiplus::Bitmap*> Pointers(const std::vector<BitmapPtr>& pages)
{
    std::vector<Gdiplus::Bitmap*> pointers;
    pointers.reserve(pages.size());
    for (const BitmapPtr& page : pages)
        pointers.push_back(page.get());
    return pointers;
}

class Writers : public ::testing::Test
{
protected:
    // Must stay the first member. GDI+ has to be running before the pages are drawn and may stop
    // only after they are destroyed, and members are built in order and destroyed in reverse.
    SampleHost::CGdiplusSession gdiplus;
    CScratchFolder folder;
    std::vector<BitmapPtr> pages = ColouredPages();
};

TEST_F(Writers, EveryImageTypeReadsBackWithItsPagesAndColours)
{
    struct Case
    {
        FileType type;
        const wchar_t* name;
        UINT frames;
        int tolerance;
    };
    // All three pages are passed every time, but only TIFF holds them all; the others keep the
    // first. JPEG is lossy, so its colours may be off by up to 24, while the rest must match
    // exactly.
    const Case cases[] = {{FileType::Bmp, L"page.bmp", 1, 0},
                          {FileType::Png, L"page.png", 1, 0},
                          {FileType::Jpeg, L"page.jpg", 1, 24},
                          {FileType::Tiff, L"pages.tif", 3, 0}};
    for (const Case& c : cases) {
        const std::wstring path = folder / c.name;
        ASSERT_EQ(SampleHost::WritePages(Pointers(pages), c.type, path, 90, false), S_OK);
        // GDI+ keeps the file open as long as this bitmap lives. It ends with each pass, so no
        // file is still held when the scratch folder goes.
        Gdiplus::Bitmap file(path.c_str());
        ASSERT_EQ(file.GetLastStatus(), Gdiplus::Ok);
        GUID dimension = Gdiplus::FrameDimensionPage;
        EXPECT_EQ(file.GetFrameCount(&dimension), c.frames);
        for (UINT frame = 0; frame < c.frames; ++frame) {
            file.SelectActiveFrame(&dimension, frame);
            EXPECT_EQ(file.GetWidth(), 120u);
            EXPECT_EQ(file.GetHeight(), 160u);
            Gdiplus::Color read, written;
            // This point lies in the page's fill and (5, 5) in its dark corner, both clear of the
            // edge between them, where JPEG would blend the colours.
            file.GetPixel(80, 100, &read);
            pages[frame]->GetPixel(80, 100, &written);
            EXPECT_NEAR(read.GetR(), written.GetR(), c.tolerance) << c.name << " page " << frame;
            EXPECT_NEAR(read.GetG(), written.GetG(), c.tolerance);
            EXPECT_NEAR(read.GetB(), written.GetB(), c.tolerance);
            file.GetPixel(5, 5, &read);
            EXPECT_LT(read.GetR(), 40) << "the dark corner";
        }
    }
}

TEST_F(Writers, NeverLeavesAFileUnderTheNameWhenItMayNotReplaceOne)
{
    const std::wstring path = folder / L"kept.png";
    ASSERT_TRUE(OrvanTests::WriteBytes(path, "an older file"));
    // The last argument says whether an existing file may be replaced. With false the call must
    // fail and leave the older bytes as they were.
    EXPECT_EQ(SampleHost::WritePages(Pointers(pages), FileType::Png, path, 90, false),
              HRESULT_FROM_WIN32(ERROR_FILE_EXISTS));
    EXPECT_EQ(OrvanTests::ReadBytes(path), "an older file");
    EXPECT_EQ(SampleHost::WritePages(Pointers(pages), FileType::Png, path, 90, true), S_OK);
    EXPECT_EQ(Gdiplus::Bitmap(path.c_str()).GetWidth(), 120u);
    // An empty page list is an error even when replacing is allowed, and it must not leave an
    // empty file behind.
    EXPECT_EQ(SampleHost::WritePages({}, FileType::Png, folder / L"none.png", 90, true), E_INVALIDARG);
    EXPECT_FALSE(std::filesystem::exists(folder / L"none.png"));
}

std::size_t Occurrences(const std::string& text, const std::string& what)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

// check-pdf sets ORVAN_PDF_OUT to have this file kept for qpdf.
TEST_F(Writers, PdfHoldsOneJpegPageAPageSizedByItsResolution)
{
    const char* keep = std::getenv("ORVAN_PDF_OUT");
    std::wstring path = folder / L"pages.pdf";
    // Widens the value byte by byte, which reproduces an ASCII path exactly.
    if (keep && *keep)
        path.assign(keep, keep + std::strlen(keep));
    // A kept file from an earlier run would otherwise still be there if nothing were written. When
    // there is none, the failure is of no interest.
    DeleteFileW(path.c_str());

    std::vector<BitmapPtr> mixed = ColouredPages();
    // One page of another size in the same file shows that each page gets its own MediaBox.
    mixed[2] = SampleHost::DrawSamplePage(2, 50);
    ASSERT_EQ(SampleHost::WritePages(Pointers(mixed), FileType::Pdf, path, 80, true), S_OK);
    const std::string pdf = OrvanTests::ReadBytes(path);
    EXPECT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
    // The space after "Page" matters: without it the "/Type /Pages" node of the page tree would be
    // counted too.
    EXPECT_EQ(Occurrences(pdf, "/Type /Page "), 3u);
    EXPECT_EQ(Occurrences(pdf, "/Filter /DCTDecode"), 3u);
    // PDF measures in points, 72 to the inch: 120 / 100 * 72 = 86.40 and 160 / 100 * 72 = 115.20.
    // A Letter page of 8.5 x 11 inches gives 612 x 792.
    EXPECT_NE(pdf.find("/MediaBox [0 0 86.40 115.20]"), std::string::npos) << "120 x 160 pixels at 100 ppi";
    EXPECT_NE(pdf.find("/MediaBox [0 0 612.00 792.00]"), std::string::npos) << "a Letter page";
    EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
}

} // namespace
