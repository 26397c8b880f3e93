#include "uikit/controls/LumoraComboBox.h"

#include "resources/ResourceIds.h"
#include "uikit/CommonUI.h"
#include "uikit/Fonts.h"
#include "uikit/TextDrawer.h"
#include "uikit/controls/BoxFace.h"
#include "uikit/controls/RightToLeft.h"
#include "uikit/controls/StateImages.h"

namespace {

// The window holds the closed box and the dropped list of eight rows.
constexpr int kRowHeight = 26;
constexpr int kListRows = 8;
constexpr int kClosedAllowance = 48;
constexpr int kRowPadding = 6;
constexpr int kFontHeight = 13;
constexpr int kArrowWidth = 29;
constexpr int kArrowInset = 2;
constexpr UINT kTextOptions = ETO_OPAQUE | ETO_CLIPPED | ETO_NUMERICSLATIN;
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kDisabledText = RGB(140, 140, 140);
constexpr COLORREF kItemText = RGB(0, 0, 30);
constexpr COLORREF kSelectedItemText = RGB(255, 255, 255);
constexpr COLORREF kSelectedItemBack = RGB(0, 150, 214);
constexpr COLORREF kItemBack = RGB(255, 255, 255);

} // namespace

bool CLumoraComboBox::Create(HWND parent, UINT id, const ControlBounds& bounds)
{
    const ControlBounds window{bounds.x, bounds.y, bounds.width,
                               bounds.height - kClosedAllowance + kListRows * Scaled(kRowHeight)};
    const DWORD style =
        WS_VISIBLE | WS_VSCROLL | WS_GROUP | WS_TABSTOP | CBS_HASSTRINGS | CBS_OWNERDRAWFIXED | CBS_DROPDOWNLIST;
    if (!CControl::Create(parent, id, style, window.Rect()))
        return false;
    if (ReadsRightToLeft(parent))
        TakeRightToLeftLayout(*this);

    m_font = CreateUiGdiFont(Scaled(kFontHeight));
    SendMessageW(*this, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.Get()), TRUE);

    const BitmapPtr keyed = LoadResourceBitmapKeyed(IDB_COMBO_CHEVRON);
    if (!keyed)
        return false;
    const int width = static_cast<int>(keyed->GetWidth());
    const int height = static_cast<int>(keyed->GetHeight());
    m_chevron = CreateArgbBitmap(width, height);
    if (!m_chevron)
        return false;
    {
        // The chevron stands on the grey of the arrow pictures, which its disabled look keeps.
        Gdiplus::Graphics graphics(m_chevron.get());
        graphics.Clear(Gdiplus::Color(kArrowBackground));
        graphics.DrawImage(keyed.get(), Gdiplus::Rect(0, 0, width, height), 0, 0, width, height, Gdiplus::UnitPixel);
    }
    m_disabledChevron = MakeArrowDisabledImage(*m_chevron);
    InvalidateRect(*this, nullptr, FALSE);
    return true;
}

RECT CLumoraComboBox::ArrowRect() const noexcept
{
    const RECT client = ClientRect();
    return RECT{client.right - Scaled(kArrowWidth) - kArrowInset, client.top + kArrowInset, client.right - kArrowInset,
                client.bottom - kArrowInset};
}

void CLumoraComboBox::DrawControl(HDC dc)
{
    const bool enabled = IsWindowEnabled(*this) != FALSE;
    BoxFace face;
    if (const int selected = GetCurSel(); selected >= 0)
        face.text = ItemText(selected);
    face.textColour = enabled ? kText : kDisabledText;
    face.textOptions = kTextOptions;
    face.ellipsis = true;
    face.enabled = enabled;
    face.hovering = Hovering();
    face.focused = GetFocus() == Handle();
    face.picture = enabled ? m_chevron.get() : m_disabledChevron.get();
    face.pictureRect = ArrowRect();
    face.separator =
        RECT{face.pictureRect.left - 1, face.pictureRect.top, face.pictureRect.left, face.pictureRect.bottom};
    PaintBoxFace(*this, dc, face);
}

bool CLumoraComboBox::MeasureItem(MEASUREITEMSTRUCT& measure)
{
    measure.itemHeight = static_cast<UINT>(Scaled(kRowHeight) - kRowPadding);
    return true;
}

bool CLumoraComboBox::DrawItem(DRAWITEMSTRUCT& item)
{
    if (item.itemID == static_cast<UINT>(-1))
        return true;
    if (item.itemState & ODS_COMBOBOXEDIT) {
        CClientDC dc(*this);
        DrawControl(dc);
        return true;
    }
    DrawListItem(item);
    return true;
}

void CLumoraComboBox::DrawListItem(const DRAWITEMSTRUCT& item)
{
    const HDC dc = item.hDC;
    if (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        const bool selected = (item.itemState & ODS_SELECTED) != 0;
        CSelection font(dc, m_font.Get());
        const COLORREF oldText = SetTextColor(dc, selected ? kSelectedItemText : kItemText);
        const COLORREF oldBack = SetBkColor(dc, selected ? kSelectedItemBack : kItemBack);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        const std::wstring text = ItemText(static_cast<int>(item.itemID));
        const RECT& row = item.rcItem;
        DrawGdiLine(dc, row.left + metrics.tmMaxCharWidth / 2, (row.top + row.bottom - metrics.tmHeight) / 2,
                    kTextOptions, row, text);
        SetTextColor(dc, oldText);
        SetBkColor(dc, oldBack);
    }
    if ((item.itemAction & ODA_FOCUS) && (item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT))
        DrawFocusRect(dc, &item.rcItem);
}

void CLumoraComboBox::PreSubclassWindow()
{
    EnableToolTips();
}

void CLumoraComboBox::OnPaint()
{
    // The whole closed box is ours; the system's own painting would only repeat it.
    CPaintDC dc(*this);
    DrawControl(dc);
}

bool CLumoraComboBox::OnEraseBkgnd(HDC)
{
    return true;
}

HBRUSH CLumoraComboBox::OnCtlColor(HDC, HWND, UINT)
{
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

bool CLumoraComboBox::OnNotify(WPARAM wParam, NMHDR& header, LRESULT& result)
{
    return m_toolTip.TryAnswer(header, result, [this] { return Text(); }) ||
           CComboBox::OnNotify(wParam, header, result);
}
