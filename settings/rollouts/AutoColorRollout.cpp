// Auto Detect Color: how readily colour is detected, and the output mode of a page detected as colour and
// of one that is not, each shown as a page picture turning into another under a grey "Output As" arrow.
#include "settings/rollouts/RolloutCreators.h"

#include "resources/ResourceIds.h"
#include "uikit/CommonUI.h"
#include "uikit/Painting.h"
#include "uikit/TextDrawer.h"

#include <objidl.h>

#include <gdiplus.h>

namespace {

using Quelto::SettingId;

constexpr UINT kHeaderId = 1087;
constexpr UINT kSensitivityId = 2123;
constexpr UINT kColorOutputId = 2124;
constexpr UINT kNoColorOutputId = 2126;
// Both output-mode settings are compared with these two values; any other value takes the default
// of its side, colour or black and white.
constexpr int kGrayMode = 4;
constexpr int kHalftoneMode = 128;

// The frames of the page pictures.
enum PageFrame : int
{
    // The order is that of the frames in the picture strip, left to right: the value times the
    // frame width is the frame's x. PageFrameCount divides the strip, so it must stay last and
    // match the picture.
    ColorPage = 0,
    GrayPage = 1,
    HalftonePage = 2,
    BlackAndWhitePage = 3,
    PageFrameCount = 4
};

constexpr int kPictureGap = 4;
constexpr int kRightPictureX = 150;
constexpr int kArrowGap = 10;
constexpr int kArrowLength = 96;
constexpr int kArrowBar = 15;
constexpr int kArrowHeight = 35;
constexpr int kArrowHead = 12;
constexpr int kRightToLeftLabelX = 115;
constexpr float kLabelPoints = 8.0f;

// Mode 4 gives GrayPage and 128 gives HalftonePage on both sides; for other modes the caller names
// the frame, ColorPage for detected colour and BlackAndWhitePage for none.
int FrameOf(int mode, int otherwise)
{
    return mode == kGrayMode ? GrayPage : mode == kHalftoneMode ? HalftonePage : otherwise;
}

// The places of the pictures are worked out once in BuildRows, while their frames are chosen from
// the settings at each painting. A changed mode therefore needs a repaint but no new layout.
class CAutoColorRollout final : public CFeatureDlg
{
public:
    using CFeatureDlg::CFeatureDlg;

protected:
    // The boxes stand on rows 2 and 4, and each row of pictures is placed from the box above it.
    void BuildRows() override
    {
        m_sensitivity = AddIconSlider(IDS_SENSITIVITY, IDB_SENSITIVITY_ICONS, SettingId::AutoColorSensitivity,
                                      kSensitivityId, 0, 0, 4);
        m_colorOutput =
            AddComboBox(IDS_OUTPUT_MODE_IF_COLOR, SettingId::ColorDetectedOutputMode, kColorOutputId, 0, 2, 0);
        m_noColorOutput =
            AddComboBox(IDS_OUTPUT_MODE_IF_NO_COLOR, SettingId::NoColorOutputMode, kNoColorOutputId, 0, 4, 0);
        AddTooltip(m_sensitivity, IDS_TIP_COLOR_SENSITIVITY);
        SetRefreshOrder({m_colorOutput, m_noColorOutput, m_sensitivity});
        PaintCaptionOf(m_sensitivity, true);

        m_pages = LoadResourceBitmap(IDB_OUTPUT_PAGES);
        // If the strip does not load, the frame sizes stay 0 and PaintExtras draws nothing; the
        // controls work without it.
        if (m_pages) {
            // A strip 120 pixels wide gives four frames of 30.
            m_frameWidth = static_cast<int>(m_pages->GetWidth()) / PageFrameCount;
            m_frameHeight = static_cast<int>(m_pages->GetHeight());
        }
        // Both pictures of a line start 4 pixels under the box. At 96 dpi, a box at x 20, y 100,
        // 40 high, with frames 30 wide, puts the left picture at (20, 144) and the right one at
        // (170, 144).
        const auto line = [&](double row, Gdiplus::Rect& left, Gdiplus::Rect& right) {
            const LayoutRect box = GetControlLayout(Place(0, row, 0));
            const int y = box.y + box.height + Scaled(kPictureGap);
            left = {box.x, y, Scaled(m_frameWidth), Scaled(m_frameHeight)};
            right = {box.x + Scaled(kRightPictureX), y, Scaled(m_frameWidth), Scaled(m_frameHeight)};
        };
        line(2, m_colorFrom, m_colorTo);
        line(4, m_noColorFrom, m_noColorTo);
    }

    std::optional<bool> HeaderEnabled() const override { return ImageProcessingOn(); }

    void OnUpdate(int settingId) override
    {
        // The right-hand pictures show these two modes, so the window is repainted for them. The
        // sensitivity changes no picture. The base class is told of every setting below, these two
        // included.
        if (settingId == static_cast<int>(SettingId::ColorDetectedOutputMode) ||
            settingId == static_cast<int>(SettingId::NoColorOutputMode)) {
            NeedsRefresh();
            InvalidateRect(Handle(), nullptr, FALSE);
        }
        CFeatureDlg::OnUpdate(settingId);
    }

    // Joins two texts: the first names the mode for detected colour, the second the mode for the
    // rest. Nothing is put between them, so a separator has to be part of the prefix text. Unknown
    // modes fall back as in FrameOf, which keeps words and pictures in agreement.
    void UpdateSummary() override
    {
        const int color = Value(SettingId::ColorDetectedOutputMode);
        const int noColor = Value(SettingId::NoColorOutputMode);
        m_headerText = Text(color == kGrayMode       ? IDS_SUMMARY_GRAY_PREFIX
                            : color == kHalftoneMode ? IDS_SUMMARY_HALFTONE_PREFIX
                                                     : IDS_SUMMARY_COLOR_PREFIX) +
                       Text(noColor == kGrayMode       ? IDS_MODE_GRAY
                            : noColor == kHalftoneMode ? IDS_MODE_HALFTONE
                                                       : IDS_MODE_BLACK_WHITE);
        m_tabLine = m_headerText;
    }

    void PaintExtras(Gdiplus::Graphics& graphics) override
    {
        if (!m_pages)
            return;
        {
            // Covers the pictures only. It must end before the arrows are drawn, because
            // DrawOutputArrow mirrors its own coordinates and would otherwise be mirrored twice.
            CRtlMirrorTransform mirror(Handle(), &graphics);
            const auto draw = [&](int frame, const Gdiplus::Rect& to) {
                // The part taken from the strip is in its own pixels; the target rectangle is
                // already scaled.
                DrawPicturePart(graphics, *m_pages, to, frame * m_frameWidth, 0, m_frameWidth, m_frameHeight);
            };
            // The left pictures stand for the detected page and stay fixed; the two draws after
            // them follow the settings.
            draw(ColorPage, m_colorFrom);
            draw(GrayPage, m_noColorFrom);
            draw(FrameOf(Value(SettingId::ColorDetectedOutputMode), ColorPage), m_colorTo);
            draw(FrameOf(Value(SettingId::NoColorOutputMode), BlackAndWhitePage), m_noColorTo);
        }
        DrawOutputArrow(graphics, m_colorFrom.X + m_colorFrom.Width, m_colorFrom.Y);
        DrawOutputArrow(graphics, m_noColorFrom.X + m_noColorFrom.Width, m_noColorFrom.Y);
    }

private:
    // Takes the right edge and the top of the left picture. With x0 50 at 96 dpi, the bar runs
    // from 60 to 156 and the tip reaches 168, just short of a right picture at 170.
    void DrawOutputArrow(Gdiplus::Graphics& graphics, int x0, int y0) const
    {
        const bool rightToLeft = (GetWindowLongW(Handle(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
        RECT client{};
        GetClientRect(Handle(), &client);
        // Placed as in a left-to-right window, then mirrored with it.
        const auto x = [&](int at) { return rightToLeft ? client.right - 1 - at : at; };
        const int top = y0 - Scaled(4);
        const int barLeft = x0 + Scaled(kArrowGap);
        // Centres the bar on the head: (35 - 15) / 2 puts it 10 below the head's top.
        const int barTop = top + (Scaled(kArrowHeight) - Scaled(kArrowBar)) / 2;
        const int barRight = barLeft + Scaled(kArrowLength);
        Gdiplus::SolidBrush grey(Grey(220));
        // Mirroring swaps the ends: in a client 400 wide, 60 becomes 339 and 156 becomes 243. The
        // smaller one is the left edge, as the width passed is positive.
        graphics.FillRectangle(&grey, std::min(x(barLeft), x(barRight)), barTop, Scaled(kArrowLength),
                               Scaled(kArrowBar));
        // All three corners go through x, so right to left the head points left.
        const Gdiplus::Point head[] = {{x(barRight), top},
                                       {x(barRight + Scaled(kArrowHead)), top + Scaled(kArrowHeight) / 2},
                                       {x(barRight), top + Scaled(kArrowHeight)}};
        graphics.FillPolygon(&grey, head, 3);

        TextStyle label;
        label.points = kLabelPoints;
        label.rightToLeft = rightToLeft;
        label.horizontal = TextAlign::Center;
        const std::wstring text = Text(IDS_OUTPUT_AS);
        // The label's box starts at the bar's left edge on the screen, which is the mirrored right
        // end in a right-to-left window.
        const int left = rightToLeft ? x(barRight) : barLeft;
        DrawUiText(graphics, text,
                   {static_cast<float>(left), static_cast<float>(barTop), static_cast<float>(Scaled(kArrowLength)),
                    static_cast<float>(Scaled(kArrowBar + 6))},
                   label);
    }

    CTavoSliderCtrl* m_sensitivity = nullptr;
    CTavoComboBox* m_colorOutput = nullptr;
    CTavoComboBox* m_noColorOutput = nullptr;
    BitmapPtr m_pages;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    // The four rectangles are kept in left-to-right coordinates; mirroring happens only while
    // painting.
    Gdiplus::Rect m_colorFrom;
    Gdiplus::Rect m_colorTo;
    Gdiplus::Rect m_noColorFrom;
    Gdiplus::Rect m_noColorTo;
};

} // namespace

// The way in from other files, as the class itself is hidden in the unnamed namespace.
RolloutHeader CreateAutoColorRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width)
{
    return MakeRollout<CAutoColorRollout>(tabPage, kind, IDS_AUTO_DETECT_COLOR, kHeaderId, column, row, width);
}
