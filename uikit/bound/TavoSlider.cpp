/*
 * Keeps a trackbar and one stored setting in step, and paints what surrounds the trackbar. Scroll
 * notifications reach OnScroll, which works out the new position and hands it to MoveThumb; that
 * places the thumb, writes the store and tells the other nodes. Store changes come back through
 * NeedsRefresh, which moves the thumb only when the value differs from m_lastValue. Both
 * directions share m_lastValue, in thumb units, and m_dragging, which holds back enabling and
 * disabling. Create lays out icons, texts and caption once, and the drawing methods use those
 * rectangles.
 */
#include "uikit/bound/TavoSlider.h"

#include "uikit/Services.h"
#include "uikit/TextDrawer.h"

#include <algorithm>

namespace {

const Gdiplus::Color kEnabledText(255, 0, 0, 0);
const Gdiplus::Color kDisabledText(255, 140, 140, 140);

// A line of 10-point text as the end texts are measured: no wrapping.
float TextWidth(const std::wstring& text)
{
    const HDC screen = GetDC(nullptr);
    if (screen == nullptr)
        return 0.0f;
    float width = 0.0f;
    {
        Gdiplus::Graphics graphics(screen);
        width = MeasureUiText(graphics, text, TextStyle{}).Width;
    }
    ReleaseDC(nullptr, screen);
    return width;
}

} // namespace

CTavoSliderCtrl::~CTavoSliderCtrl()
{
    ReleaseCompanions();
    DestroyWindow();
}

bool CTavoSliderCtrl::Create(const std::wstring& caption, SliderKind style, bool reportsDragging, HWND parent,
                             const std::wstring& lowText, const std::wstring& highText, UINT iconBitmapId,
                             Quelto::SettingId setting, UINT controlId, const RECT& rect)
{
    BindSetting(setting, controlId);
    m_parent = parent;
    m_reportsDragging = reportsDragging;
    m_wholeArea = rect;
    RECT slider = rect;
    if (iconBitmapId != 0)
        m_icons = LoadResourceBitmapKeyed(iconBitmapId);
    if (m_icons) {
        m_greyIcons = MakeDisabledBitmap(*m_icons);
        // The bitmap holds two pictures side by side, so one icon is half its width. These sizes
        // stay unscaled because DrawCaption uses them as source pixels; only the target rectangles
        // are scaled.
        m_iconWidth = static_cast<int>(m_icons->GetWidth()) / 2;
        m_iconHeight = static_cast<int>(m_icons->GetHeight());
        const int w = Scaled(m_iconWidth);
        const int h = Scaled(m_iconHeight);
        // Centres the icon on the slider's height: with top 100, bottom 120 and an icon 30 high,
        // the icon starts at 100 - (30 - 20) / 2 = 95.
        const int iconTop = rect.top - (h - (rect.bottom - rect.top)) / 2;
        m_leftIcon = {rect.left, iconTop, w, h};
        m_rightIcon = {rect.right - w, iconTop, w, h};
        m_wholeArea = {rect.left, iconTop, rect.right, iconTop + h};
        // The icons take their room from the slider, one icon width at each side, so the whole
        // control stays within the given left and right.
        slider = {rect.left + w, rect.top, rect.right - w, rect.bottom};
    }
    // Must be known before the range is read and before Sync, since both convert stored values by
    // it.
    m_tenths = style == SliderKind::Arch;
    const bool created = CLumoraSlider::Create(
        parent, controlId, style, {slider.left, slider.top, slider.right - slider.left, slider.bottom - slider.top});

    // The end texts come as a pair: if either is empty, neither is kept or drawn.
    if (!lowText.empty() && !highText.empty()) {
        m_lowText = lowText;
        m_highText = highText;
        m_lowTextWidth = TextWidth(lowText);
        m_highTextWidth = TextWidth(highText);
        const float y = static_cast<float>(rect.bottom + Scaled(4));
        m_lowTextAt = {static_cast<float>(rect.left), y};
        m_highTextAt = {static_cast<float>(rect.right) - m_highTextWidth, y};
        m_wholeArea.bottom += Scaled(20);
    }

    int low = 0;
    int high = 100;
    // Without a range in the store the thumb runs from 0 to 100. In tenths, a stored range of -450
    // to 450 becomes -45 to 45.
    if (Store().GetRange(setting, low, high)) {
        m_low = m_tenths ? low / 10 : low;
        m_high = m_tenths ? high / 10 : high;
    }
    SetRange(m_low, m_high);
    PlaceThumb(m_low + 1);
    // A page is a fifth of the range: for -100 to 100 it is 40.
    m_pageStep = (m_high - m_low) / 5;

    if (!caption.empty()) {
        m_caption = caption;
        m_captionAt = {static_cast<float>(rect.left), static_cast<float>(rect.top - Scaled(20))};
        m_wholeArea.top = rect.top - Scaled(20);
    }
    Sync();
    return created;
}

bool CTavoSliderCtrl::ParentIsRightToLeft() const noexcept
{
    return m_parent != nullptr && (GetWindowLongW(m_parent, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
}

void CTavoSliderCtrl::DrawCaption(Gdiplus::Graphics& graphics) const
{
    // IsWindowVisible is also false while a parent is hidden, so nothing is drawn then either.
    if (!IsWindowVisible(Handle()))
        return;
    const bool enabled = IsWindowEnabled(Handle()) != FALSE;
    const bool rightToLeft = ParentIsRightToLeft();
    RECT client{};
    if (m_parent != nullptr)
        GetClientRect(m_parent, &client);
    const float clientWidth = static_cast<float>(client.right);
    const float line = static_cast<float>(Scaled(20));
    TextStyle style;
    style.color = enabled ? kEnabledText : kDisabledText;

    if (!m_caption.empty()) {
        if (rightToLeft) {
            TextStyle reversed = style;
            reversed.rightToLeft = true;
            // The box runs from the parent's left edge to the caption's mirrored start: in a
            // client 400 wide with X at 30 it ends at 370.
            DrawUiText(graphics, m_caption, {0.0f, m_captionAt.Y, clientWidth - m_captionAt.X, line}, reversed);
        } else {
            DrawUiText(graphics, m_caption, {m_captionAt.X, m_captionAt.Y, 10000.0f, line}, style);
        }
    }
    if (Gdiplus::Bitmap* icons = enabled ? m_icons.get() : m_greyIcons.get()) {
        // The mirror transform lives only in this block, so it covers the icons and not the end
        // texts, whose positions are mirrored by hand below.
        CRtlMirrorTransform mirror(m_parent, &graphics);
        graphics.DrawImage(icons, m_leftIcon, 0, 0, m_iconWidth, m_iconHeight, Gdiplus::UnitPixel);
        graphics.DrawImage(icons, m_rightIcon, m_iconWidth, 0, m_iconWidth, m_iconHeight, Gdiplus::UnitPixel);
    }
    if (!m_lowText.empty()) {
        const auto at = [&](const Gdiplus::PointF& point, float width) {
            // Mirrors the left edge of a text: in a client 400 wide, a text at 30 that is 50 wide
            // goes to 400 - 30 - 50 = 320.
            return rightToLeft ? clientWidth - point.X - width : point.X;
        };
        DrawUiText(graphics, m_lowText, {at(m_lowTextAt, m_lowTextWidth), m_lowTextAt.Y, m_lowTextWidth + 4, line},
                   style);
        DrawUiText(graphics, m_highText, {at(m_highTextAt, m_highTextWidth), m_highTextAt.Y, m_highTextWidth + 4, line},
                   style);
    }
}

void CTavoSliderCtrl::DrawCaptionMirrored(HDC dc) const
{
    // DrawCaption places the caption, the end texts and the icons for a right-to-left parent itself; a
    // mirrored surface would turn them back to the left-to-right side, past the parent's edges.
    CRtlPaintScope scope(m_parent, dc, CRtlPaintScope::Drawing::AsIs);
    DrawCaption(scope.Graphics());
}

void CTavoSliderCtrl::ShowAll(bool show)
{
    ShowWindow(Handle(), show ? SW_SHOW : SW_HIDE);
    for (const auto& companion : Companions())
        ShowWindow(companion->Handle(), show ? SW_SHOW : SW_HIDE);
    // Caption, icons and texts are the parent's pixels, so hiding the windows does not remove
    // them; the parent has to erase and repaint the area.
    if (m_parent != nullptr)
        InvalidateRect(m_parent, &m_wholeArea, TRUE);
}

void CTavoSliderCtrl::EnableAll(bool enable)
{
    // Disabling the slider in mid-drag would cut off its mouse input. The skipped change is not
    // lost: NeedsRefresh compares with the window's real state, so a later refresh tries again.
    if (!m_dragging) {
        EnableWindow(Handle(), enable);
        for (const auto& companion : Companions())
            EnableWindow(companion->Handle(), enable);
    }
    if (m_parent != nullptr)
        InvalidateRect(m_parent, &m_wholeArea, TRUE);
}

void CTavoSliderCtrl::Refresh()
{
    RefreshWith(ToInt(Setting()), PendingMark::Clear);
}

// True only when the thumb's value changed. In tenths, a store change from 40 to 47 leaves the
// thumb at 4 and gives false, yet the dependants are still synced, as they may show the finer
// value.
bool CTavoSliderCtrl::NeedsRefresh()
{
    const bool wasEnabled = IsWindowEnabled(Handle()) != FALSE;
    const bool enabled = Store().IsEnabled(Setting());
    int value = Store().GetValue(Setting());
    if (m_tenths)
        value /= 10;
    // An empty m_lastValue differs from any number, so the first reload always places the thumb.
    const bool changed = m_lastValue != value;
    if (changed) {
        m_lastValue = value;
        PlaceThumb(value);
    }
    if (enabled != wasEnabled)
        EnableAll(enabled);
    SyncDependants();
    return changed;
}

bool CTavoSliderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    const bool handled = CLumoraSlider::OnChildNotify(message, wParam, lParam, result);
    if (message != WM_HSCROLL)
        return handled;
    // The position comes as 16 unsigned bits; the cast to short restores the sign, so 65516 is
    // read as -20.
    OnScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    result = 0;
    return true;
}

// Steps count from m_lastValue, not from where the trackbar has put its own thumb, and are held
// within the range: from 90 with a page of 40 and an end of 100, a page right gives 100. Codes
// that set no new position store the last one again.
void CTavoSliderCtrl::OnScroll(UINT code, int position)
{
    // Any scroll code starts the dragging state, those from the keyboard too, and SB_ENDSCROLL
    // closes it.
    if (m_reportsDragging && !m_dragging) {
        Store().SetValue(Quelto::SettingId::SliderDragging, 1);
        m_dragging = true;
    }
    const int last = m_lastValue.value_or(m_low);
    const auto endDrag = [this] {
        Store().SetValue(Quelto::SettingId::SliderDragging, 0);
        m_dragging = false;
    };
    int p = last;
    switch (code) {
    case SB_LINELEFT:
        p = std::max(last - 1, m_low);
        break;
    case SB_LINERIGHT:
        p = std::min(last + 1, m_high);
        break;
    case SB_PAGELEFT:
        p = std::max(last - m_pageStep, m_low);
        break;
    case SB_PAGERIGHT:
        p = std::min(last + m_pageStep, m_high);
        break;
    case SB_THUMBPOSITION:
        if (position != 0 && position != 1) {
            p = position;
            endDrag();
        }
        break;
    case SB_THUMBTRACK:
        p = position;
        break;
    case SB_LEFT:
        p = m_low;
        break;
    case SB_RIGHT:
        p = m_high;
        break;
    case SB_ENDSCROLL:
        endDrag();
        break;
    default:
        break;
    }
    MoveThumb(p);
}

void CTavoSliderCtrl::PlaceThumb(int position)
{
    // The trackbar redrawn too: only then does it move its own thumb, which its mouse handling hits.
    SendMessageW(Handle(), TBM_SETPOS, TRUE, position);
    SetPos(position);
}

void CTavoSliderCtrl::MoveThumb(int position)
{
    // Set before the store is written, so that a refresh during SetValue sees its own value and
    // leaves the thumb alone. In tenths, position 4 is stored as 40 and reads back as 4.
    m_lastValue = position;
    PlaceThumb(position);
    Store().SetValue(Setting(), Stored(position));
    PropagateChange();
    Sync();
}
