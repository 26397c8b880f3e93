// Shows the dialog frame with text of both reading orders, left to right and mirrored, at a chosen
// resolution, so that a picture of the screen can be looked at:  uikit-gallery.exe [dpi] [seconds]
#include <windows.h>

#include "framework/MessagePump.h"
#include "uikit/CommonUI.h"
#include "uikit/DialogFrame.h"
#include "uikit/Services.h"
#include "uikit/TextDrawer.h"

#include <cstdlib>
#include <string>

namespace {

// Two of these are shown side by side, differing in their place and in whether they are mirrored.
// The rows of text are drawn by the same code in both.
class CGalleryDialog : public CBorderlessDialog
{
public:
    CGalleryDialog(POINT origin, bool mirrored) : m_origin(origin), m_mirrored(mirrored) {}

protected:
    bool OnInitDialog() override
    {
        // The style must be in place before the base class builds the frame, because child windows
        // take over a parent's right-to-left layout when they are created.
        if (m_mirrored)
            SetWindowLongW(Handle(), GWL_EXSTYLE, GetWindowLongW(Handle(), GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
        const bool result = CBorderlessDialog::OnInitDialog();
        SetFrameSize(Metric(MetricId::MessageBoxWidth), Metric(MetricId::MessageBoxHeight));
        SetWindowPos(Handle(), nullptr, m_origin.x, m_origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return result;
    }

    void PaintContent(Gdiplus::Graphics& graphics) override
    {
        // The y passed in is already in scaled pixels, while the margins and the height are scaled
        // here. A margin of 20 on both sides accounts for the 40 taken off the width.
        const auto row = [&](int y, const wchar_t* text, const TextStyle& style) {
            DrawUiText(graphics, text,
                       Gdiplus::RectF(static_cast<Gdiplus::REAL>(Scaled(20)), static_cast<Gdiplus::REAL>(y),
                                      static_cast<Gdiplus::REAL>(FrameSize().cx - Scaled(40)),
                                      static_cast<Gdiplus::REAL>(Scaled(22))),
                       style);
        };
        // The metric comes back scaled, so only the extra 10 needs Scaled. At 96 dots per inch the
        // rows start at 70, 96, 126 and so on.
        const int top = Metric(MetricId::CaptionHeight) + Scaled(10);
        TextStyle regular;
        row(top, L"Do you want to save changes to the shortcuts?", regular);
        TextStyle bold = regular;
        bold.weight = FontWeight::Bold;
        bold.points = 12.0f;
        row(top + Scaled(26), L"Unable to Communicate with the Scanner", bold);
        TextStyle hebrew = regular;
        hebrew.face = L"DejaVu Sans";
        // A \x escape goes on for as long as hexadecimal digits follow, so each one here is ended
        // by a backslash, a space or the closing quote.
        row(top + Scaled(56), L"\x05E1\x05E8\x05D9\x05E7\x05D4 \x05D7\x05D3\x05E9\x05D4", hebrew);
        row(top + Scaled(82), L"\x0645\x0633\x062D \x0636\x0648\x0626\x064A \x062C\x062F\x064A\x062F", hebrew);
        TextStyle cut = regular;
        cut.ellipsis = true;
        cut.color = Gdiplus::Color(255, 0, 149, 214);
        row(top + Scaled(108), L"A long caption that does not fit into its box and ends with dots at its end", cut);
    }

private:
    POINT m_origin;
    bool m_mirrored;
};

} // namespace

int main(int argc, char** argv)
{
    // Declared first and therefore destroyed last, after both dialogs, which draw with GDI+.
    const CGdiplusSession gdiplus;
    // This must come before the dialogs, since the second one's position is already scaled. An
    // argument that is not a number reads as 0.
    SetScreenDpi(argc > 1 ? std::atoi(argv[1]) : 96);
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 5;
    CGalleryDialog plain({20, 20}, false);
    // At 96 the first frame covers 20 to 397, so a start at 420 leaves a gap.
    CGalleryDialog mirrored({Scaled(420), 20}, true);
    plain.Create(nullptr);
    mirrored.Create(nullptr);
    ShowWindow(plain, SW_SHOW);
    ShowWindow(mirrored, SW_SHOW);
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    // The time is checked between short waits that pump messages, so the dialogs keep painting
    // until the end is reached.
    while (GetTickCount64() < end)
        Framework::WaitPumping({}, 50);
    return 0;
}
