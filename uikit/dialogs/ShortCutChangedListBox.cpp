/*
 * Shows the names as framed, owner-drawn rows that cannot be selected, cuts a name that is too
 * wide and offers the full name as a tooltip. Create stores the names and the font that the later
 * callbacks use; drawing, hit test and tooltip text all find a name by its row number in m_names.
 * The row painting and OnEraseBkgnd share the client area: the rows cover their own rectangles,
 * and the erase fills just the rest.
 */
#include "uikit/dialogs/ShortCutChangedListBox.h"

#include "uikit/CommonUI.h"
#include "uikit/Fonts.h"
#include "uikit/TextDrawer.h"

#include <algorithm>

namespace {

constexpr int kRowHeight = 25;
constexpr int kFontHeight = 14;
constexpr LONG kFontWeight = 275;
constexpr COLORREF kRowFrame = RGB(200, 200, 200);

// The list's face at its own light weight, through the one font lookup.
CGdiFont MakeListFont()
{
    // The lookup's font is read back as a LOGFONTW, so that the second font differs from it in
    // weight alone. If a step fails, the first font is used as it is.
    CGdiFont font = CreateUiGdiFont(Scaled(kFontHeight));
    LOGFONTW description{};
    if (!font || !GetObjectW(font.Get(), sizeof(description), &description))
        return font;
    description.lfWeight = kFontWeight;
    CGdiFont light(CreateFontIndirectW(&description));
    return light ? std::move(light) : std::move(font);
}

} // namespace

// Estimates the cut from average widths instead of trying each length. Example: 14 characters
// measure 140 and the width is 75, so 75 / (140 / 14 + 1) gives 6 characters. If those 6 measure
// 90, then 90 / 14 = 6 per character, (90 - 75) / 6 = 2 are taken off, and 4 remain.
FittedName FitNameToWidth(const std::wstring& name, int width, const std::function<int(std::wstring_view)>& measure)
{
    const int whole = measure(name);
    if (whole <= width)
        return {name, false};
    const size_t end = name.find_last_not_of(L" *");
    const int length = end == std::wstring::npos ? 0 : static_cast<int>(end + 1);
    // A name of nothing but spaces and asterisks comes back whole, however wide; the division by
    // length below needs at least 1.
    if (length == 0)
        return {name, false};
    // As many characters as the name's average character width lets fit.
    int count = std::clamp(width / (whole / length + 1), 0, static_cast<int>(name.size()));
    // The + 1 above keeps the divisor from being 0 and the count below length. A negative width,
    // as when the room is narrower than the dots, is clamped to 0 characters.
    const int cut = measure(std::wstring_view(name).substr(0, static_cast<size_t>(count)));
    if (cut > width) {
        // The division is by the whole name's length, not by count, so the width per character
        // comes out low and rather more characters are removed than too few. The correction is
        // made once, without measuring again.
        if (const int perCharacter = cut / length; perCharacter != 0)
            count -= (cut - width) / perCharacter;
    }
    return {name.substr(0, static_cast<size_t>(std::max(0, count))), true};
}

bool CShortCutChangedListBox::Create(HWND parent, UINT id, const ControlBounds& bounds, std::vector<std::wstring> names)
{
    m_names = std::move(names);
    m_font = MakeListFont();
    // There is no LBS_SORT here: the rows must stay in the order of m_names, since a row number is
    // used as an index into it.
    const DWORD style = WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | WS_CLIPCHILDREN | LBS_NOSEL | LBS_NOTIFY |
                        LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
    if (!CListBox::Create(parent, id, style, bounds.Rect()))
        return false;
    SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, Scaled(kRowHeight));
    for (const std::wstring& name : m_names)
        AddString(name);
    EnableToolTips();
    return true;
}

bool CShortCutChangedListBox::MeasureItem(MEASUREITEMSTRUCT& item)
{
    item.itemHeight = static_cast<UINT>(Scaled(kRowHeight));
    return true;
}

bool CShortCutChangedListBox::DrawItem(DRAWITEMSTRUCT& item)
{
    // The item id of an empty list is -1, which as an unsigned value also fails the size test. A
    // change of focus alone draws nothing.
    if (item.itemID >= m_names.size() || !(item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)))
        return true;
    const int width = item.rcItem.right - item.rcItem.left;
    const int height = item.rcItem.bottom - item.rcItem.top;

    // Drawn off-screen and copied in one piece.
    const CMemoryDC memory(item.hDC);
    const CGdiBitmap bitmap(CreateCompatibleBitmap(item.hDC, width, height));
    if (!memory || !bitmap)
        return true;
    // The order of declaration matters: destruction runs backwards, so the selection ends before
    // the bitmap is deleted, and the bitmap goes before the memory DC.
    const CSelection bitmapSelected(memory, bitmap.Get());
    {
        const CGdiPen pen(CreatePen(PS_INSIDEFRAME, 1, kRowFrame));
        const CSelection penSelected(memory, pen.Get());
        Rectangle(memory, 0, 0, width, height);
        // These two lines make the left and right sides of the frame two pixels thick; top and
        // bottom keep one pixel each.
        MoveToEx(memory, 1, 0, nullptr);
        LineTo(memory, 1, height);
        MoveToEx(memory, width - 2, 0, nullptr);
        LineTo(memory, width - 2, height);
    }
    // Just inside the frame. ETO_OPAQUE fills this rectangle behind the text and ETO_CLIPPED cuts
    // the text at its edges, so the frame stays intact.
    RECT text{2, 1, width - 2, height - 1};
    const int left = Scaled(10);

    // The name is measured in the font it is drawn in and cut to the room right of its start, leaving room
    // for the "..." of a cut name, so that the row shows where a name goes on.
    const CSelection fontSelected(memory, m_font.Get());
    const auto measure = [&](std::wstring_view part) {
        SIZE extent{};
        if (!part.empty())
            GetTextExtentPoint32W(memory, part.data(), static_cast<int>(part.size()), &extent);
        return static_cast<int>(extent.cx);
    };
    const std::wstring& name = m_names[item.itemID];
    const int room = text.right - left;
    // The name is tried against the full room first, so the dots take room only from a name that
    // needs them. With a room of 200 and dots 12 wide, a name of 190 is shown whole, while one of
    // 210 is cut to fit 188.
    FittedName fitted = FitNameToWidth(name, room, measure);
    if (fitted.shortened) {
        static constexpr wchar_t kEllipsis[] = L"...";
        fitted = FitNameToWidth(name, room - measure(kEllipsis), measure);
        fitted.text += kEllipsis;
    }
    const int y = (height - Scaled(kFontHeight)) / 2;
    DrawGdiLine(memory, left, y, ETO_OPAQUE | ETO_CLIPPED, text, fitted.text);
    BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, width, height, memory, 0, 0, SRCCOPY);
    return true;
}

INT_PTR CShortCutChangedListBox::OnToolHitTest(POINT point, TOOLINFOW& info) const
{
    const int row = ItemFromPoint(point);
    if (row < 0 || static_cast<size_t>(row) >= m_names.size())
        return -1;
    // Each row is a tool of its own, with its number as the id. The callback text makes the
    // tooltip ask by TTN_NEEDTEXTW, where OnNotify gets the row back as idFrom.
    info.hwnd = Handle();
    info.uId = static_cast<UINT_PTR>(row);
    info.rect = ItemRect(row);
    info.lpszText = LPSTR_TEXTCALLBACKW;
    return row;
}

bool CShortCutChangedListBox::OnNotify(WPARAM wParam, NMHDR& header, LRESULT& result)
{
    if (header.code != TTN_NEEDTEXTW)
        return CListBox::OnNotify(wParam, header, result);
    auto& request = reinterpret_cast<NMTTDISPINFOW&>(header);
    const size_t row = request.hdr.idFrom;
    // Kept in a member because the tooltip reads the text through the pointer after this method
    // has returned.
    m_tipText = row < m_names.size() ? m_names[row] : std::wstring();
    // An '&' of a name is shown, not taken for a mnemonic.
    SetWindowLongW(header.hwndFrom, GWL_STYLE, GetWindowLongW(header.hwndFrom, GWL_STYLE) | TTS_NOPREFIX);
    request.lpszText = m_tipText.data();
    result = 0;
    return true;
}

bool CShortCutChangedListBox::OnEraseBkgnd(HDC dc)
{
    // The rows draw themselves; what lies below the last one is white.
    RECT below = ClientRect();
    const int count = GetCount();
    if (count > 0) {
        const RECT last = ItemRect(count - 1);
        below.top = std::max(below.top, last.bottom);
    }
    // With two rows of 25 in a client height of 75, the strip from 50 to 75 is filled. When the
    // last row reaches the bottom edge or lies beyond it, nothing is left to fill.
    if (below.top < below.bottom)
        FillRect(dc, &below, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return true;
}

// Marks the whole list for repainting with its background erased, and the parent without erasing.
// Both scroll handlers call it before the base class scrolls.
void CShortCutChangedListBox::InvalidateWithParent() const noexcept
{
    InvalidateRect(Handle(), nullptr, TRUE);
    InvalidateRect(GetParent(Handle()), nullptr, FALSE);
}

void CShortCutChangedListBox::OnVScroll(UINT code, int position, HWND scrollBar)
{
    InvalidateWithParent();
    CListBox::OnVScroll(code, position, scrollBar);
}

bool CShortCutChangedListBox::OnMouseWheel(UINT keys, short delta, POINT screenPoint)
{
    InvalidateWithParent();
    return CListBox::OnMouseWheel(keys, delta, screenPoint);
}
