/*
 * Draws the feeder's sample sheets with GDI+ rather than loading them from image files.
 * DrawSamplePage sizes a bitmap for the paper, lays a CPainter over it, passes the painter to one
 * drawing function chosen by index and stamps the resolution on the result. The drawing functions
 * give positions in inches and the painter turns them into pixels, so a layout keeps its
 * proportions when the resolution changes. A transform set on the painter's Graphics also moves
 * what the painter draws afterwards, which is how the letter gets its skew and the notes are
 * turned over.
 */
#include "samplehost/imaging/SamplePages.h"

#include <cmath>
#include <string>
#include <vector>

namespace SampleHost {

namespace {

constexpr double kPaperWidthInches = 8.5;
constexpr double kPaperHeightInches = 11.0;

// The first installed family of a few common faces; GDI+ draws nothing with an unknown one.
std::unique_ptr<Gdiplus::FontFamily> Family(bool serif)
{
    static const std::vector<const wchar_t*> kSerif = {L"Liberation Serif", L"Times New Roman", L"DejaVu Serif"};
    static const std::vector<const wchar_t*> kSans = {L"Liberation Sans", L"Arial", L"DejaVu Sans", L"Tahoma"};
    for (const wchar_t* face : serif ? kSerif : kSans) {
        // A FontFamily object is made even for a face that is not installed. Its status tells
        // whether the lookup worked, so the loop tests it before handing the family out.
        auto family = std::make_unique<Gdiplus::FontFamily>(face);
        if (family->GetLastStatus() == Gdiplus::Ok && family->IsAvailable())
            return family;
    }
    // The inner call passes false and so cannot come back here: the recursion is one level deep.
    if (serif)
        return Family(false);
    // With none of the faces installed the caller still gets an object, not a null pointer, as
    // Text passes the result straight to the font.
    return std::make_unique<Gdiplus::FontFamily>(L"Liberation Sans");
}

// Draws on a page with positions in inches. It keeps a Graphics on the bitmap, so the bitmap has
// to outlive the painter.
class CPainter
{
public:
    CPainter(Gdiplus::Bitmap& page, int resolution) : m_graphics(&page), m_resolution(resolution)
    {
        m_graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        m_graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
        // The figures from In are pixels already. Pixel units keep GDI+ from scaling them by the
        // bitmap's own resolution, which is set only after the drawing.
        m_graphics.SetPageUnit(Gdiplus::UnitPixel);
    }

    Gdiplus::Graphics& Graphics() { return m_graphics; }

    // Inches to pixels.
    Gdiplus::REAL In(double inches) const { return static_cast<Gdiplus::REAL>(inches * m_resolution); }

    // Text in a box (inches), wrapped; size in points.
    void Text(const std::wstring& text, double left, double top, double width, double height, double points,
              bool bold = false, bool serif = true, Gdiplus::Color colour = Gdiplus::Color(255, 20, 20, 24))
    {
        const auto family = Family(serif);
        // A point is 1/72 inch, so 12 points at 300 pixels per inch make a font of 50 pixels.
        Gdiplus::Font font(family.get(), In(points / 72.0), bold ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular,
                           Gdiplus::UnitPixel);
        Gdiplus::SolidBrush brush(colour);
        Gdiplus::RectF box(In(left), In(top), In(width), In(height));
        // Without a string format GDI+ wraps at the box's width and clips at its edges, so a box
        // has to be tall enough for its wrapped text.
        m_graphics.DrawString(text.c_str(), static_cast<INT>(text.size()), &font, box, nullptr, &brush);
    }

    void Line(double x1, double y1, double x2, double y2, Gdiplus::Color colour, double widthInches)
    {
        Gdiplus::Pen pen(colour, In(widthInches));
        m_graphics.DrawLine(&pen, In(x1), In(y1), In(x2), In(y2));
    }

private:
    Gdiplus::Graphics m_graphics;
    int m_resolution;
};

const wchar_t kLetterBody[] =
    L"Thank you for your order of the twelve archive boxes and the desk scanner, which left our warehouse this "
    L"morning. The boxes come flat and fold without tools; the scanner is packed separately and should reach "
    L"you one day later.\n\n"
    L"We have added the spare feeder rollers that you asked about at the trade fair. Fitting them takes a few "
    L"minutes: open the feeder cover, lift the old roller out of its two clips and press the new one in until "
    L"it clicks. The leaflet in the box shows each step.\n\n"
    L"Should anything be missing or damaged, please call us on the number below or reply to this letter. We "
    L"will send a replacement the same day.";

const wchar_t kNotesBody[] =
    L"1. The new filing plan starts on the first of next month. Each team keeps its own shelf; shared "
    L"documents go to the cabinet by the window.\n\n"
    L"2. Old invoices are scanned before they are archived. Scan them as PDF, two-sided, at 300 ppi, and name "
    L"the files by invoice number.\n\n"
    L"3. The feeder jams less when the stack is fanned first and the staples are taken out.\n\n"
    L"4. Next meeting: Thursday at ten, in the small room.";

void DrawLetter(CPainter& painter)
{
    // The whole sheet lies a little skewed on the glass: the content turns 1.5 degrees clockwise.
    Gdiplus::Graphics& g = painter.Graphics();
    // GDI+ puts each new transform in front of the earlier ones, so a point goes through these
    // three calls from last to first: the sheet's centre moves to the origin, the sheet turns, the
    // centre moves back. The centre at (4.25, 5.5) stays where it is, and the right end of the 6.5
    // inch rule lies about 0.17 inch lower than its left end.
    g.TranslateTransform(painter.In(kPaperWidthInches / 2), painter.In(kPaperHeightInches / 2));
    g.RotateTransform(1.5f);
    g.TranslateTransform(-painter.In(kPaperWidthInches / 2), -painter.In(kPaperHeightInches / 2));

    painter.Text(L"Orvan Office Supplies", 1.0, 0.9, 6.5, 0.5, 20, true, false, Gdiplus::Color(255, 1, 150, 216));
    painter.Text(L"14 Harbour Road \x00B7 Eastport \x00B7 Telephone 0123 456 789", 1.0, 1.35, 6.5, 0.3, 9, false, false,
                 Gdiplus::Color(255, 90, 90, 90));
    painter.Line(1.0, 1.7, 7.5, 1.7, Gdiplus::Color(255, 1, 150, 216), 0.02);
    painter.Text(L"Ms. Ingrid Lindqvist\nLindqvist & Sons\n3 Mill Lane\nNorthbridge", 1.0, 2.1, 3.5, 1.0, 11);
    painter.Text(L"12 March", 6.0, 2.1, 1.5, 0.3, 11);
    painter.Text(L"Your order 4471", 1.0, 3.4, 6.5, 0.3, 12, true);
    painter.Text(L"Dear Ms. Lindqvist,", 1.0, 3.9, 6.5, 0.3, 11);
    painter.Text(kLetterBody, 1.0, 4.3, 6.5, 4.0, 11);
    painter.Text(L"Kind regards,\n\n\nTomas Berg\nCustomer Service", 1.0, 8.4, 4.0, 1.5, 11);
}

void DrawUpsideDownNotes(CPainter& painter)
{
    // The sheet went into the feeder upside down.
    Gdiplus::Graphics& g = painter.Graphics();
    // Together the two calls send (x, y) to (8.5 - x, 11 - y): the title's corner at (1.0, 1.0)
    // lands at (7.5, 10.0). The half turn alone would put the whole sheet at negative coordinates,
    // outside the bitmap.
    g.TranslateTransform(painter.In(kPaperWidthInches), painter.In(kPaperHeightInches));
    g.RotateTransform(180.0f);
    painter.Text(L"Meeting Notes", 1.0, 1.0, 6.5, 0.6, 22, true, false);
    painter.Text(L"Office move and archive \x2014 notes of the meeting on 9 March", 1.0, 1.6, 6.5, 0.4, 11, false,
                 false, Gdiplus::Color(255, 90, 90, 90));
    painter.Line(1.0, 2.05, 7.5, 2.05, Gdiplus::Color(255, 40, 40, 40), 0.015);
    painter.Text(kNotesBody, 1.0, 2.4, 6.5, 6.0, 12);
}

void DrawPicturePage(CPainter& painter)
{
    Gdiplus::Graphics& g = painter.Graphics();
    painter.Text(L"Spring Catalogue", 1.0, 0.9, 6.5, 0.6, 24, true, false, Gdiplus::Color(255, 200, 60, 40));

    // A landscape: sky, sun, hills, a red house.
    const Gdiplus::RectF picture(painter.In(1.0), painter.In(1.8), painter.In(6.5), painter.In(4.5));
    Gdiplus::LinearGradientBrush sky(picture, Gdiplus::Color(255, 60, 130, 220), Gdiplus::Color(255, 200, 230, 255),
                                     Gdiplus::LinearGradientModeVertical);
    g.FillRectangle(&sky, picture);
    // The hills are whole ellipses larger than the picture: the near one reaches x = 9.0 and y =
    // 8.0, while the picture ends at 7.5 and 6.3. The clip cuts them to its edges.
    g.SetClip(picture);
    Gdiplus::SolidBrush sun(Gdiplus::Color(255, 255, 210, 60));
    g.FillEllipse(&sun, painter.In(5.7), painter.In(2.2), painter.In(0.9), painter.In(0.9));
    Gdiplus::SolidBrush farHill(Gdiplus::Color(255, 90, 160, 80));
    g.FillEllipse(&farHill, painter.In(0.2), painter.In(4.6), painter.In(5.0), painter.In(3.0));
    Gdiplus::SolidBrush nearHill(Gdiplus::Color(255, 50, 120, 50));
    g.FillEllipse(&nearHill, painter.In(3.5), painter.In(5.0), painter.In(5.5), painter.In(3.0));
    Gdiplus::SolidBrush wall(Gdiplus::Color(255, 190, 40, 40));
    g.FillRectangle(&wall, painter.In(2.3), painter.In(4.6), painter.In(1.1), painter.In(0.8));
    Gdiplus::SolidBrush roof(Gdiplus::Color(255, 90, 40, 30));
    // The roof overhangs the wall by 0.15 inch on either side, and its base at 4.62 overlaps the
    // wall's top at 4.6 so that no gap shows between them.
    const Gdiplus::PointF roofPoints[] = {{painter.In(2.15), painter.In(4.62)},
                                          {painter.In(2.85), painter.In(4.05)},
                                          {painter.In(3.55), painter.In(4.62)}};
    g.FillPolygon(&roof, roofPoints, 3);
    // The clip has to go before the frame and the text below. The pen is centred on the picture's
    // edge, so half the frame lies outside, and the text lies there entirely.
    g.ResetClip();
    Gdiplus::Pen frame(Gdiplus::Color(255, 40, 40, 40), painter.In(0.02));
    g.DrawRectangle(&frame, picture);

    painter.Text(L"The garden range is back: seed trays, cold frames and the folding potting bench, all in stock "
                 L"from the first of April. Order before Easter for free delivery.",
                 1.0, 6.6, 6.5, 1.2, 12);
    const Gdiplus::Color swatches[] = {Gdiplus::Color(255, 230, 60, 50), Gdiplus::Color(255, 250, 190, 40),
                                       Gdiplus::Color(255, 70, 170, 80), Gdiplus::Color(255, 40, 110, 200)};
    // A step of 1.7 is a swatch of 1.4 plus a gap of 0.3. The fourth runs from 6.1 to 7.5 and ends
    // at the right margin. The bound has to match the length of swatches.
    for (int i = 0; i < 4; ++i) {
        Gdiplus::SolidBrush brush(swatches[i]);
        g.FillRectangle(&brush, painter.In(1.0 + i * 1.7), painter.In(8.1), painter.In(1.4), painter.In(0.9));
    }
    painter.Text(L"Poppy \x00B7 Sunflower \x00B7 Fern \x00B7 Lake", 1.0, 9.15, 6.5, 0.4, 10, false, false);
}

} // namespace

BitmapPtr DrawSamplePage(int index, int resolution)
{
    // Rounds to whole pixels: 300 pixels per inch gives 2550 x 3300, and at 75 the width of 637.5
    // becomes 638.
    BitmapPtr page = NewBitmap(static_cast<int>(std::lround(kPaperWidthInches * resolution)),
                               static_cast<int>(std::lround(kPaperHeightInches * resolution)));
    if (!page)
        return nullptr;
    {
        // The inner block destroys the painter, and with it the Graphics on the bitmap, before the
        // page is changed again and returned.
        CPainter painter(*page, resolution);
        switch (index) {
        case 1:
            DrawUpsideDownNotes(painter);
            break;
        case 2:
            DrawPicturePage(painter);
            break;
        default:
            DrawLetter(painter);
            break;
        }
    }
    // This changes no pixels; it records their density, so that 2550 pixels at 300 read as 8.5
    // inches.
    page->SetResolution(static_cast<Gdiplus::REAL>(resolution), static_cast<Gdiplus::REAL>(resolution));
    return page;
}

// The size comes from the caller in pixels, so a back can match a front of another paper size. The
// resolution has to be above zero, as the height is divided by it.
BitmapPtr DrawBackSide(int pageNumber, int resolution, int width, int height)
{
    BitmapPtr page = NewBitmap(width, height);
    if (!page)
        return nullptr;
    {
        CPainter painter(*page, resolution);
        // The page's height in inches: 3300 pixels at 300 give 11.0, which puts the note's top at
        // 10.0, one inch above the lower edge.
        const double bottom = static_cast<double>(height) / resolution;
        painter.Text(L"Page " + std::to_wstring(pageNumber) + L", reverse side", 1.0, bottom - 1.0, 6.5, 0.4, 9, false,
                     false, Gdiplus::Color(255, 120, 120, 120));
    }
    page->SetResolution(static_cast<Gdiplus::REAL>(resolution), static_cast<Gdiplus::REAL>(resolution));
    return page;
}

} // namespace SampleHost
