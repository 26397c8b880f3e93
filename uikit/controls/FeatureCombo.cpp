#include "uikit/controls/FeatureCombo.h"

#include "resources/ResourceIds.h"
#include "uikit/Services.h"
#include "uikit/controls/BoxFace.h"
#include "uikit/controls/RightToLeft.h"

namespace {

constexpr UINT kLabelId = 0xFFFF;
constexpr int kLabelGap = 20;
constexpr int kLabelHeight = 16;
constexpr float kLabelPoints = 10.0f;
constexpr int kPictureRoom = 28;
constexpr int kPictureInset = 2;
constexpr int kSeparatorGap = 4;
constexpr int kSeparatorInset = 2;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kDisabledText = RGB(140, 140, 140);

bool IsHighSurrogate(wchar_t c) noexcept
{
    return c >= 0xD800 && c <= 0xDBFF;
}

// Keeps the first count characters; a count of 0 or less empties the text, one past its end leaves it.
// A cut never leaves half of a surrogate pair.
void KeepFirst(std::wstring& text, long long count)
{
    if (count <= 0) {
        text.clear();
        return;
    }
    if (static_cast<unsigned long long>(count) >= text.size())
        return;
    text.resize(static_cast<size_t>(count));
    if (!text.empty() && IsHighSurrogate(text.back()))
        text.pop_back();
}

} // namespace

FeatureCombo::FeatureCombo() = default;

bool FeatureCombo::Create(HWND parent, UINT id, const std::wstring& caption, const ControlBounds& bounds)
{
    m_plus = LoadResourceBitmapKeyed(IDB_ROLLOUT_PLUS);
    const ControlBounds box{bounds.x, bounds.y, bounds.width, Metric(MetricId::RolloutHeaderHeight)};
    if (!CControl::Create(parent, id, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_OWNERDRAW, box.Rect()))
        return false;
    if (ReadsRightToLeft(parent))
        TakeRightToLeftLayout(*this);
    m_label.Create(parent, kLabelId, caption, false,
                   {bounds.x, bounds.y - Scaled(kLabelGap), bounds.width, Scaled(kLabelHeight)}, kLabelPoints);
    return true;
}

void FeatureCombo::SetValueText(std::wstring text)
{
    m_valueText = std::move(text);
    if (Handle())
        InvalidateRect(*this, nullptr, FALSE);
}

RECT FeatureCombo::GetTextRect(HWND window) noexcept
{
    return BoxTextRect(window);
}

bool FeatureCombo::FitText(HWND window, std::wstring& text, int maxWidth)
{
    CClientDC dc(window);
    const CGdiFont font = CreateBoxFont();
    CSelection selection(dc, font.Get());
    return FitTextToWidth(text, maxWidth, [&dc](std::wstring_view part) {
        SIZE size{};
        GetTextExtentPoint32W(dc, part.data(), static_cast<int>(part.size()), &size);
        return static_cast<int>(size.cx);
    });
}

bool FeatureCombo::FitTextToWidth(std::wstring& text, int maxWidth, const TextMeasure& measure)
{
    const long long width = measure(text);
    const long long length = static_cast<long long>(text.size());
    if (width <= maxWidth)
        return false;
    if (length == 0)
        return true;

    // A first cut from the mean character width, three characters short for the dots.
    const long long perCharacter = width / length + 1;
    const long long fitting = maxWidth / perCharacter;
    KeepFirst(text, fitting - 3);

    // Still too wide: take off as many characters as the excess holds at the original mean width.
    const long long cutWidth = measure(text);
    if (cutWidth > maxWidth) {
        const long long mean = cutWidth / length;
        if (mean == 0)
            return true;
        KeepFirst(text, fitting - (cutWidth - maxWidth) / mean);
    }
    return true;
}

std::wstring FeatureCombo::FittedBoxText()
{
    std::wstring text = BoxText();
    const RECT area = GetTextRect(*this);
    int originX = 0;
    {
        CClientDC dc(*this);
        const CGdiFont font = CreateBoxFont();
        CSelection selection(dc, font.Get());
        originX = BoxTextOrigin(dc, area).x;
    }
    // Both are device pixels already; scaling them again would let a cut text run under the picture at
    // more than 96 dots per inch.
    const int room = area.right - area.left - originX;
    if (FitText(*this, text, room))
        text += L"...";
    return text;
}

void FeatureCombo::Paint(HDC dc)
{
    const bool enabled = IsWindowEnabled(*this) != FALSE;
    m_label.SetTextColour(enabled ? kBlack : kDisabledText);

    const RECT client = ClientRect();
    const int pictureLeft = client.right - Scaled(kPictureRoom);
    BoxFace face;
    face.text = FittedBoxText();
    face.textColour = enabled ? BoxTextColour() : kDisabledText;
    face.enabled = enabled;
    face.hovering = Hovering();
    face.focused = GetFocus() == Handle();
    if (enabled && m_plus) {
        const int width = Scaled(static_cast<int>(m_plus->GetWidth()));
        const int height = Scaled(static_cast<int>(m_plus->GetHeight()));
        const int x = pictureLeft + (Scaled(kPictureRoom) - width) / 2 - Scaled(kPictureInset);
        const int y = (client.bottom - height) / 2;
        face.picture = m_plus.get();
        face.pictureRect = RECT{x, y, x + width, y + height};
    }
    face.separator = RECT{pictureLeft - kSeparatorGap, kSeparatorInset, pictureLeft - kSeparatorGap + 1,
                          client.bottom - kSeparatorInset};
    PaintBoxFace(*this, dc, face);
}

void FeatureCombo::MoveLabel(int x, int y)
{
    if (m_label.Handle())
        SetWindowPos(m_label, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool FeatureCombo::DrawItem(DRAWITEMSTRUCT& item)
{
    // Every change, the focus's too, repaints the whole box with its focus cue as it stands now.
    Paint(item.hDC);
    return true;
}

void FeatureCombo::PreSubclassWindow()
{
    EnableToolTips();
}

bool FeatureCombo::OnEraseBkgnd(HDC)
{
    return true;
}

void FeatureCombo::OnShowWindow(bool show, UINT status)
{
    if (m_label.Handle())
        ShowWindow(m_label, show ? SW_SHOW : SW_HIDE);
    CButton::OnShowWindow(show, status);
}

bool FeatureCombo::OnNotify(WPARAM wParam, NMHDR& header, LRESULT& result)
{
    return m_toolTip.TryAnswer(header, result, [this] { return BoxText(); }) ||
           CButton::OnNotify(wParam, header, result);
}
