/*
 * Turns clicks on an up-down control into steps of a stored setting and paints the control as two
 * arrow halves. The control moves its own position first; OnChildNotify then passes that position
 * to OnClick, which works out the value to store and tells the other nodes. NeedsRefresh brings
 * store changes back into the position. For settings in degrees the control counts whole degrees
 * while the store holds thousandths, so Create, NeedsRefresh and OnClick each convert.
 */
#include "uikit/bound/TavoSpin.h"

#include "framework/Gdi.h"
#include "uikit/CommonUI.h"
#include "uikit/Painting.h"
#include "uikit/Services.h"
#include "uikit/controls/LumoraEdit.h"

#include <algorithm>

namespace {

constexpr int kThousandths = 1000;

const Gdiplus::Color kArrow(0xFF0196D6);
const Gdiplus::Color kDisabledArrow(0xFFC8C8C8);
const Gdiplus::Color kPressedGround(0xFF0196D6);
const Gdiplus::Color kPressedArrow(0xFFFFFFFF);
// The widest triangle, scaled; a narrow box gets a smaller one.
constexpr int kArrowWidth = 8;

// A triangle pointing up or down, centred in the box.
void DrawArrow(Gdiplus::Graphics& graphics, const Gdiplus::RectF& box, bool up, const Gdiplus::Color& colour)
{
    const float width = std::min(static_cast<float>(Scaled(kArrowWidth)), box.Width - 4.0f);
    if (width < 2.0f)
        return;
    const float height = width / 2.0f;
    const float left = box.X + (box.Width - width) / 2.0f;
    const float top = box.Y + (box.Height - height) / 2.0f;
    const float base = up ? top + height : top;
    const float tip = up ? top : top + height;
    const Gdiplus::PointF points[] = {Gdiplus::PointF(left, base), Gdiplus::PointF(left + width, base),
                                      Gdiplus::PointF(left + width / 2.0f, tip)};
    const Gdiplus::SolidBrush brush(colour);
    graphics.FillPolygon(&brush, points, 3);
}

bool ChangesThePicture(Quelto::SettingId id)
{
    return id == Quelto::SettingId::Brightness || id == Quelto::SettingId::Contrast || id == Quelto::SettingId::Midtone;
}

} // namespace

CTavoSpinCtrl::~CTavoSpinCtrl()
{
    ReleaseCompanions();
    DestroyWindow();
}

bool CTavoSpinCtrl::Create(const std::wstring& caption, HWND parent, Quelto::SettingId setting, UINT controlId,
                           const ControlBounds& bounds)
{
    BindSetting(setting, controlId);
    m_caption = caption;
    const bool created = CHoverControl::Create(parent, controlId, WS_VISIBLE | UDS_ARROWKEYS, bounds.Rect());
    int low = 0;
    int high = 100;
    // The control's range is in shown units: a stored -45000 to 45000 in thousandths becomes -45
    // to 45. Without a stored range it stays 0 to 100.
    if (Store().GetRange(setting, low, high)) {
        m_low = InDegrees() ? low / kThousandths : low;
        m_high = InDegrees() ? high / kThousandths : high;
    }
    SetRange(m_low, m_high);
    SetPos(0);
    Sync();
    return created;
}

// Always false, as this node never reports a change of its own. While the setting is disabled the
// position is left as it was; it is read again at the first refresh after enabling.
bool CTavoSpinCtrl::NeedsRefresh()
{
    if (!Store().IsEnabled(Setting())) {
        EnableWindow(Handle(), FALSE);
        return false;
    }
    EnableWindow(Handle(), TRUE);
    int value = Store().GetValue(Setting());
    // The fraction is dropped toward zero: 12345 gives position 12, and -500 gives 0. OnClick
    // therefore steps from the stored value and not from this position.
    if (InDegrees())
        value /= kThousandths;
    if (GetPos() != value)
        SetPos(value);
    return false;
}

bool CTavoSpinCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message != WM_VSCROLL)
        return CHoverControl::OnChildNotify(message, wParam, lParam, result);
    // The up-down also sends SB_ENDSCROLL when the button is let go; only SB_THUMBPOSITION carries
    // a step, so the end of a click stores nothing.
    if (LOWORD(wParam) == SB_THUMBPOSITION)
        OnClick(GetPos());
    result = 0;
    return true;
}

void CTavoSpinCtrl::OnClick(int position)
{
    const int stored = Store().GetValue(Setting());
    if (stored == position)
        return;
    int value = position;
    if (InDegrees()) {
        // Here the position gives only the direction: from a stored 12345, a click up to 13 is
        // 13000, which is greater, so 13345 is stored and the fraction survives. With an upper end
        // of 45, a click from 44500 to position 45 is not inside the range, so exactly 45000 is
        // stored.
        value = position * kThousandths;
        // Inside the range a click is one degree from the exact stored angle; at an end it is the end.
        if (m_low * kThousandths < value && value < m_high * kThousandths)
            value = value > stored ? stored + kThousandths : stored - kThousandths;
    }
    Store().SetValue(Setting(), value);
    // These settings need a further notice for the page image, sent after the store holds the new
    // value, so that a listener reading it gets the new one.
    if (ChangesThePicture(Setting()))
        Broadcast(Quelto::Notice::PageImageChanged, 0);
    PropagateChange();
}

// Asks for the cursor's present place instead of using a stored one, so painting is right even
// when no mouse move came before it. Outside the client area the answer is None.
CTavoSpinCtrl::Half CTavoSpinCtrl::HalfUnderCursor() const noexcept
{
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(Handle(), &cursor);
    const RECT client = ClientRect();
    if (!PtInRect(&client, cursor))
        return Half::None;
    return cursor.y < client.bottom / 2 ? Half::Up : Half::Down;
}

void CTavoSpinCtrl::OnMouseMove(UINT keys, POINT point)
{
    const Half half = HalfUnderCursor();
    // Repaints only when the cursor crosses from one half to the other, not at each move within a
    // half. The base class gets every move regardless.
    if (half != m_hoverHalf) {
        m_hoverHalf = half;
        InvalidateRect(Handle(), nullptr, FALSE);
    }
    CHoverControl::OnMouseMove(keys, point);
}

bool CTavoSpinCtrl::OnEraseBkgnd(HDC)
{
    // OnPaint fills the whole client area itself; erasing first would only add flicker.
    return true;
}

void CTavoSpinCtrl::OnPaint()
{
    const CPaintDC dc(Handle());
    const RECT client = ClientRect();
    const auto width = static_cast<float>(client.right);
    const auto height = static_cast<float>(client.bottom);
    Gdiplus::Graphics graphics(dc);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    const Gdiplus::SolidBrush white(Gdiplus::Color(0xFFFFFFFF));
    graphics.FillRectangle(&white, 0.0f, 0.0f, width, height);

    const bool enabled = IsWindowEnabled(Handle()) != FALSE;
    const Half hover = enabled && Hovering() ? HalfUnderCursor() : Half::None;
    // The control holds the mouse while one of its arrows is pressed.
    const bool pressing = enabled && GetCapture() == Handle() && (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    const float middle = height / 2.0f;
    const Gdiplus::RectF halves[] = {Gdiplus::RectF(0.0f, 0.0f, width, middle),
                                     Gdiplus::RectF(0.0f, middle, width, height - middle)};
    for (int i = 0; i < 2; ++i) {
        const Half half = i == 0 ? Half::Up : Half::Down;
        // An arrow looks pressed only while the cursor is over it; sliding off with the button
        // still down gives back its normal look.
        const bool pressed = pressing && hover == half;
        if (pressed) {
            const Gdiplus::SolidBrush ground(kPressedGround);
            graphics.FillRectangle(&ground, halves[i]);
        }
        DrawArrow(graphics, halves[i], half == Half::Up, !enabled ? kDisabledArrow : pressed ? kPressedArrow : kArrow);
    }

    // The lines are drawn last, so that the pressed ground does not cover them, and without
    // smoothing, so that they stay sharp.
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
    // The edit's border, so that a field and its arrows read as one.
    const Gdiplus::Color edge = FieldBorderColour(enabled, hover != Half::None);
    const Gdiplus::Pen line(edge, 1.0f);
    graphics.DrawLine(&line, 0.0f, middle, width, middle);
    const Gdiplus::Pen border(edge, kFieldBorderWidth);
    // One less than the client size, because the right and bottom lines are drawn at x plus width
    // and y plus height and would otherwise fall outside.
    graphics.DrawRectangle(&border, 0.0f, 0.0f, width - 1.0f, height - 1.0f);
}
