/*
 * Paints a tab header from its stored state and steers pointer and focus for it. The setters only
 * store values, so a change shows after Repaint or another invalidation; the owner-draw request
 * then reaches DrawItem and ends in Paint. Paint reads the flags, the hover tracker, the focus and
 * the page's summary afresh and keeps no picture between calls. The inactive flag cuts across all
 * this: Paint leaves the header unlit, OnSetFocus sends the focus on, and the broadcasting
 * subclass turns a press into a notice.
 */
#include "settings/panels/InfoTab.h"

#include "uikit/CommonUI.h"
#include "uikit/Painting.h"
#include "uikit/TextDrawer.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr float kCaptionPoints = 11.0f;
constexpr float kSummaryPoints = 8.0f;
constexpr float kChineseSummaryPoints = 7.7f;
constexpr LANGID kSimplifiedChinese = 2052;
constexpr int kTextX = 10;
constexpr int kCaptionY = 4;
constexpr int kSummaryY = 22;
constexpr float kOutlineWidth = 5.0f;

struct Look
{
    Gdiplus::Color background;
    Gdiplus::Color text;
};

// A selected tab ignores enabled and keeps white text. An unselected, disabled one gets 969696
// text on 787878, or on 8C8C8C when lit.
Look LookOf(bool selected, bool lit, bool enabled)
{
    const Gdiplus::Color white(0xFFFFFFFF);
    if (selected)
        return {Gdiplus::Color(lit ? 0xFF00A5E0 : 0xFF0096D6), white};
    return {Gdiplus::Color(lit ? 0xFF8C8C8C : 0xFF787878), enabled ? white : Gdiplus::Color(0xFF969696)};
}

} // namespace

// Takes a size but stores edges: x 5, y 10, width 100, height 50 become {5, 10, 105, 60}. The
// layout direction is copied from the parent, and Paint later reads it back from the header's own
// window.
bool CInfoTab::Create(const std::wstring& caption, HWND parent, UINT id, int x, int y, int width, int height)
{
    m_caption = caption;
    m_window = {x, y, x + width, y + height};
    const bool rightToLeft = (GetWindowLongW(parent, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    return CButton::Create(parent, id, WS_VISIBLE | BS_OWNERDRAW, m_window, caption,
                           rightToLeft ? WS_EX_LAYOUTRTL | WS_EX_RTLREADING : 0);
}

void CInfoTab::Repaint() const
{
    // The state may be set before the window exists; there is nothing to invalidate then.
    if (Handle() != nullptr)
        InvalidateRect(Handle(), nullptr, FALSE);
}

bool CInfoTab::DrawItem(DRAWITEMSTRUCT& item)
{
    Paint(item.hDC);
    return true;
}

void CInfoTab::Paint(HDC dc)
{
    RECT client{};
    GetClientRect(Handle(), &client);
    const int width = client.right;
    const int height = client.bottom;
    // A GDI+ bitmap cannot have an empty side, so a collapsed tab draws nothing.
    if (width <= 0 || height <= 0)
        return;
    const bool rightToLeft = (GetWindowLongW(Handle(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    const bool lit = !m_inactive && (m_hover.Hovering() || GetFocus() == Handle());
    const Look look = LookOf(m_selected, lit, IsWindowEnabled(Handle()) != FALSE);

    // Everything is drawn in memory and reaches the window in one DrawImage, so no half-drawn
    // state is seen.
    Gdiplus::Bitmap buffer(width, height, PixelFormat32bppARGB);
    {
        Gdiplus::Graphics graphics(&buffer);
        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
        {
            // Only the shapes are mirrored. The transform ends with this block, before the text,
            // which is placed for right to left by its own rectangles.
            CRtlMirrorTransform mirror(Handle(), &graphics);
            Gdiplus::SolidBrush fill(look.background);
            graphics.FillRectangle(&fill, 0, 0, width, height);
            Gdiplus::Pen outline(look.background, kOutlineWidth);
            graphics.DrawRectangle(&outline, 0, 0, width - 1, height - 1);
            if (m_selected) {
                // The pointer at the page's side.
                Gdiplus::SolidBrush white(Gdiplus::Color(0xFFFFFFFF));
                // At 96 dpi and width 200 the corners are (190, 38), (200, 20) and (200, 56): a
                // notch 10 deep and 36 high in the right edge.
                const Gdiplus::Point corners[] = {
                    {width - Scaled(10), Scaled(38)}, {width, Scaled(20)}, {width, Scaled(56)}};
                graphics.FillPolygon(&white, corners, 3);
            }
        }
        TextStyle caption;
        caption.points = kCaptionPoints;
        caption.weight = FontWeight::Bold;
        caption.color = look.text;
        caption.rightToLeft = rightToLeft;
        TextStyle summary;
        summary.points = GetUserDefaultUILanguage() == kSimplifiedChinese ? kChineseSummaryPoints : kSummaryPoints;
        summary.color = look.text;
        summary.rightToLeft = rightToLeft;
        // The pages cut their lines to the widths of their controls and rollouts, wider than the tab: a line
        // that does not fit ends in an ellipsis rather than in half a letter.
        summary.ellipsis = true;
        // Right to left, both start at width - 10 and run leftwards.
        const float x = static_cast<float>(Scaled(kTextX));
        const float textWidth = static_cast<float>(width) - x - (rightToLeft ? 0.0f : x);
        const float left = rightToLeft ? 0.0f : x;
        DrawUiText(graphics, m_caption,
                   {rightToLeft ? 0.0f : x, static_cast<float>(Scaled(kCaptionY)), static_cast<float>(width) - 2 * x,
                    static_cast<float>(Scaled(kSummaryY - kCaptionY))},
                   caption);
        // The page is borrowed: it must outlive the header's last painting. Without one, only the
        // caption is drawn.
        if (m_page != nullptr) {
            // One line a control or rollout, drawn line by line: the right-to-left road draws single lines.
            const std::wstring& text = m_page->Summary();
            // Measured once on a tall and a descending letter, so the line step does not depend on
            // the text.
            const float lineHeight = MeasureUiText(graphics, L"Ag", summary).Height;
            float y = static_cast<float>(Scaled(kSummaryY));
            for (std::size_t start = 0; start < text.size() && y < height;) {
                // The last line has no break: find gives npos and min turns it into the text's
                // size. "A\n\nB" gives 0 to 1, an empty line at 2 that only moves y down, and 3 to
                // 4; start is then 5 and the loop ends.
                const std::size_t end = std::min(text.find(L'\n', start), text.size());
                if (end > start)
                    DrawUiText(graphics, std::wstring_view(text).substr(start, end - start),
                               {left, y, textWidth, lineHeight}, summary);
                y += lineHeight;
                start = end + 1;
            }
        }
    }
    CRtlPaintScope scope(Handle(), dc, CRtlPaintScope::Drawing::AsIs);
    scope.Graphics().DrawImage(&buffer, rightToLeft ? -1 : 0, 0, width, height);
}

void CInfoTab::OnMouseMove(UINT keys, POINT point)
{
    if (m_hover.OnMouseMove(Handle()))
        InvalidateRect(Handle(), nullptr, TRUE);
    CButton::OnMouseMove(keys, point);
}

void CInfoTab::OnMouseLeave()
{
    if (m_hover.OnMouseLeave())
        InvalidateRect(Handle(), nullptr, TRUE);
    CButton::OnMouseLeave();
}

bool CInfoTab::OnEraseBkgnd(HDC)
{
    // Paint covers the whole client area, so erasing first would only flicker.
    return true;
}

void CInfoTab::OnSetFocus(HWND previous)
{
    if (m_inactive) {
        // A covered page's header is no stop for Tab.
        const bool backwards = (GetKeyState(VK_TAB) & 0x8000) && (GetKeyState(VK_SHIFT) & 0x8000);
        // Posted, not sent, so that the current focus change ends before the next one starts. The
        // final FALSE makes the first value a direction: 1 is the previous control, 0 the next.
        // Focus that arrives without Shift and Tab held down moves on forwards.
        PostMessageW(GetParent(Handle()), WM_NEXTDLGCTL, backwards ? 1 : 0, FALSE);
        return;
    }
    CButton::OnSetFocus(previous);
    Repaint();
}

void CBroadcastInfoTab::OnLButtonDown(UINT keys, POINT point)
{
    // The press is not handed to the button, so it neither looks pushed nor sends its click
    // command.
    if (IsInactive()) {
        Broadcast(Quelto::Notice::ClickOutsideRollout);
        return;
    }
    CInfoTab::OnLButtonDown(keys, point);
}
