/*
 * Builds a PDF in memory as one growing byte string. BuildPdf derives the object numbers from the
 * page index beforehand, so the page tree can refer to pages not yet written. CPdfFile notes the
 * byte offset at which each object begins, and Finish turns those offsets into the cross-reference
 * table and trailer. An object must be begun, filled and ended before the next one, and Finish
 * comes last because it moves the bytes out.
 */
#include "samplehost/imaging/PdfWriter.h"

#include <cstdio>

namespace SampleHost {

namespace {

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", value);
    return text;
}

class CPdfFile
{
public:
    // Starts object number `number`; numbers are handed out in order from 1.
    void BeginObject(int number)
    {
        if (static_cast<int>(m_offsets.size()) < number)
            m_offsets.resize(number, 0);
        // The offset is taken before the header is appended, because a cross-reference entry must
        // point at the first digit of "1 0 obj".
        m_offsets[number - 1] = m_bytes.size();
        m_bytes += std::to_string(number) + " 0 obj\n";
    }
    void EndObject() { m_bytes += "\nendobj\n"; }
    void Append(const std::string& text) { m_bytes += text; }
    void Append(const std::vector<std::uint8_t>& bytes) { m_bytes.append(bytes.begin(), bytes.end()); }

    std::string Finish(int rootObject)
    {
        const std::size_t xref = m_bytes.size();
        m_bytes += "xref\n0 " + std::to_string(m_offsets.size() + 1) + "\n0000000000 65535 f \n";
        for (std::size_t offset : m_offsets) {
            char entry[32];
            // An entry must be exactly 20 bytes, as readers seek by entry number: ten digits, a
            // space, five digits, a space, n, a space and a newline.
            std::snprintf(entry, sizeof(entry), "%010zu 00000 n \n", offset);
            m_bytes += entry;
        }
        m_bytes += "trailer\n<< /Size " + std::to_string(m_offsets.size() + 1) + " /Root " +
                   std::to_string(rootObject) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
        return std::move(m_bytes);
    }

private:
    // A binary comment after the header tells readers that the file holds binary data.
    std::string m_bytes = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> m_offsets;
};

} // namespace

std::string BuildPdf(const std::vector<PdfPage>& pages)
{
    // Objects: 1 catalogue, 2 page tree, then three a page: page, contents, image.
    CPdfFile file;
    // Page 0 gets objects 3, 4 and 5, page 1 gets 6, 7 and 8.
    auto pageObject = [](std::size_t i) { return 3 + static_cast<int>(i) * 3; };

    file.BeginObject(1);
    file.Append("<< /Type /Catalog /Pages 2 0 R >>");
    file.EndObject();

    std::string kids;
    for (std::size_t i = 0; i < pages.size(); ++i)
        kids += (i ? " " : "") + std::to_string(pageObject(i)) + " 0 R";
    file.BeginObject(2);
    file.Append("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>");
    file.EndObject();

    for (std::size_t i = 0; i < pages.size(); ++i) {
        const PdfPage& page = pages[i];
        const int number = pageObject(i);
        // A PDF point is 1/72 inch, so 1700 pixels at 200 per inch give 612.00 points. Without a
        // positive resolution, 72 makes one pixel one point and avoids a division by zero.
        const double resolution = page.resolution > 0 ? page.resolution : 72;
        const std::string width = Number(page.width * 72.0 / resolution);
        const std::string height = Number(page.height * 72.0 / resolution);
        const std::string image = "Im" + std::to_string(i + 1);

        file.BeginObject(number);
        file.Append("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + width + " " + height +
                    "] /Resources << /XObject << /" + image + " " + std::to_string(number + 2) +
                    " 0 R >> >> /Contents " + std::to_string(number + 1) + " 0 R >>");
        file.EndObject();

        // An image XObject fills a unit square, so the cm matrix stretches it to the page's width
        // and height; q and Q keep that change local.
        const std::string drawing = "q " + width + " 0 0 " + height + " 0 0 cm /" + image + " Do Q\n";
        file.BeginObject(number + 1);
        file.Append("<< /Length " + std::to_string(drawing.size()) + " >>\nstream\n" + drawing + "endstream");
        file.EndObject();

        file.BeginObject(number + 2);
        file.Append("<< /Type /XObject /Subtype /Image /Width " + std::to_string(page.width) + " /Height " +
                    std::to_string(page.height) +
                    " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode /Length " +
                    std::to_string(page.jpeg.size()) + " >>\nstream\n");
        file.Append(page.jpeg);
        // This newline lies outside /Length, which covers the JPEG bytes alone.
        file.Append("\nendstream");
        file.EndObject();
    }
    return file.Finish(1);
}

} // namespace SampleHost
