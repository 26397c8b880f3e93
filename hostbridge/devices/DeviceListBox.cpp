#include "hostbridge/devices/DeviceListBox.h"

#include "hostbridge/devices/DeviceList.h"
#include "uikit/CommonUI.h"
#include "uikit/Fonts.h"
#include "uikit/TextDrawer.h"

#include <algorithm>

namespace {

constexpr int kRowHeight = 40;
constexpr int kFontHeight = 16;
constexpr LONG kRowFontWeight = 372;
constexpr COLORREF kEdgeColour = RGB(200, 200, 200);
// The tooltip text buffer of the system's notification: 80 characters with the NUL.
constexpr std::size_t kTipBufferCharacters = 80;

CGdiFont CreateRowFont()
{
    LOGFONTW font{};
    font.lfHeight = -Scaled(kFontHeight);
    font.lfWeight = kRowFontWeight;
    const std::wstring face = ResolveFontFamily(UiFontFace()).substr(0, LF_FACESIZE - 1);
    std::copy(face.begin(), face.end(), font.lfFaceName);
    return CGdiFont(CreateFontIndirectW(&font));
}

bool IsMirrored(HWND window)
{
    return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
}

} // namespace

bool CDeviceListBox::Create(HWND parent, UINT id, const RECT& rect, RowText rowText, Look look, AfterDraw afterDraw)
{
    m_rowText = std::move(rowText);
    m_afterDraw = std::move(afterDraw);
    m_look = look;
    m_font = CreateRowFont();
    return CListBox::Create(parent, id,
                            WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_OWNERDRAWFIXED |
                                LBS_HASSTRINGS,
                            rect);
}

int CDeviceListBox::RowHeight()
{
    return Scaled(kRowHeight);
}

int CDeviceListBox::TextWidth(const std::wstring& text) const
{
    const CClientDC dc(Handle());
    const CSelection font(dc, m_font.Get());
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

void CDeviceListBox::PreSubclassWindow()
{
    EnableToolTips();
}

bool CDeviceListBox::MeasureItem(MEASUREITEMSTRUCT& item)
{
    item.itemHeight = static_cast<UINT>(RowHeight());
    return true;
}

bool CDeviceListBox::DrawItem(DRAWITEMSTRUCT& item)
{
    if (item.itemID == static_cast<UINT>(-1))
        return true;
    if ((item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
        DrawRow(item);
        if (m_afterDraw)
            m_afterDraw(item);
    }
    if ((item.itemAction & ODA_FOCUS) != 0) {
        RECT focus = item.rcItem;
        InflateRect(&focus, -2, -1);
        DrawFocusRect(item.hDC, &focus);
    }
    return true;
}

void CDeviceListBox::DrawRow(const DRAWITEMSTRUCT& item)
{
    const RECT& place = item.rcItem;
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    const CMemoryDC memory(item.hDC);
    const CGdiBitmap bitmap(CreateCompatibleBitmap(item.hDC, width, height));
    if (!memory || !bitmap)
        return;
    const CSelection bitmapSelection(memory, bitmap.Get());
    RECT row{0, 0, width, height};

    const CGdiPen edge(CreatePen(PS_INSIDEFRAME, 1, kEdgeColour));
    {
        const CSelection pen(memory, edge.Get());
        const CSelection brush(memory, GetStockObject(WHITE_BRUSH));
        Rectangle(memory, row.left, row.top, row.right, row.bottom);
        for (const int x : {row.left + 1, row.right - 2}) {
            MoveToEx(memory, x, row.top, nullptr);
            LineTo(memory, x, row.bottom);
        }
    }
    InflateRect(&row, -2, -1);

    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const int index = static_cast<int>(item.itemID);
    std::wstring text = m_rowText ? m_rowText(index, false) : std::wstring();
    if ((item.itemAction & ODA_SELECT) != 0 && selected)
        SetWindowTextW(Handle(), text.c_str());
    if (IsMirrored(GetParent(Handle())))
        text = EmbeddedLeftToRight(text);

    const CSelection font(memory, m_font.Get());
    SetTextColor(memory, RGB(0, 0, 0));
    SetBkColor(memory, selected ? m_look.selectedGround : RGB(255, 255, 255));
    TEXTMETRICW metrics{};
    GetTextMetricsW(memory, &metrics);
    const int y = (row.top + row.bottom - metrics.tmHeight) / 2;
    DrawGdiLine(memory, Scaled(m_look.textX), y, ETO_OPAQUE | ETO_CLIPPED, row, text);
    BitBlt(item.hDC, place.left, place.top, width, height, memory, 0, 0, SRCCOPY);
}

bool CDeviceListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // Gaining the focus selects the same row again, which draws it with the focus.
    if (message == WM_COMMAND && HIWORD(wParam) == LBN_SETFOCUS) {
        if (GetCurSel() >= 0)
            SetCurSel(GetCurSel());
        return false;
    }
    return CListBox::OnChildNotify(message, wParam, lParam, result);
}

bool CDeviceListBox::IsArrowKeyFor(const MSG& message) const noexcept
{
    return message.message == WM_KEYDOWN && (message.wParam == VK_UP || message.wParam == VK_DOWN) &&
           GetFocus() == Handle();
}

int CDeviceListBox::FollowArrowKey(int key, int current, int count) const noexcept
{
    const int next = key == VK_UP ? current - 1 : key == VK_DOWN ? current + 1 : current;
    if (next == current || next < 0 || next >= count)
        return current;
    SetCurSel(current);
    return next;
}

INT_PTR CDeviceListBox::OnToolHitTest(POINT point, TOOLINFOW& info) const
{
    const int row = ItemFromPoint(point);
    if (row < 0)
        return -1;
    info.hwnd = Handle();
    info.uId = static_cast<UINT_PTR>(row);
    info.rect = ItemRect(row);
    info.uFlags = 0;
    info.lpszText = LPSTR_TEXTCALLBACKW;
    return row;
}

bool CDeviceListBox::OnNotify(WPARAM wParam, NMHDR& header, LRESULT& result)
{
    if (!CToolTipText::IsRequest(header))
        return CListBox::OnNotify(wParam, header, result);
    const int row = static_cast<int>(header.idFrom);
    return m_toolTip.TryAnswer(header, result, [&] {
        std::wstring text = m_rowText ? m_rowText(row, true) : std::wstring();
        if (IsMirrored(Handle()))
            text = EmbeddedLeftToRight(text);
        return BoundedTipText(text, kTipBufferCharacters);
    });
}

bool CDeviceListBox::OnEraseBkgnd(HDC dc)
{
    const RECT client = ClientRect();
    const int rowsBottom = GetCount() * RowHeight();
    if (rowsBottom < client.bottom) {
        RECT below{client.left, std::max<LONG>(client.top, rowsBottom), client.right, client.bottom};
        FillRect(dc, &below, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    return true;
}

void CDeviceListBox::RepaintWithOwner() const
{
    InvalidateRect(GetParent(Handle()), nullptr, FALSE);
    InvalidateRect(Handle(), nullptr, FALSE);
}

bool CDeviceListBox::OnMouseWheel(UINT keys, short delta, POINT screenPoint)
{
    RepaintWithOwner();
    return CListBox::OnMouseWheel(keys, delta, screenPoint);
}

void CDeviceListBox::OnVScroll(UINT code, int position, HWND scrollBar)
{
    RepaintWithOwner();
    CListBox::OnVScroll(code, position, scrollBar);
}
