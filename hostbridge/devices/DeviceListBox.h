// The owner-drawn list of devices that both device dialogs show: rows S(40) high in a white frame with a grey
// edge, the text left-to-right even in a mirrored window, the selected row on a coloured ground. Each row's
// tooltip shows its whole text (as far as a tooltip's 80-character buffer holds). Erasing paints white only
// below the last row; scrolling and the wheel repaint the owner too, which draws beside the rows.
//
// The list holds no data: the owner gives each row's text and, optionally, paints after a row. A row index
// that the owner does not know gives an empty text. UI thread only.
#pragma once

#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "uikit/controls/ToolTipText.h"

#include <functional>
#include <string>

class CDeviceListBox : public CListBox
{
public:
    struct Look
    {
        COLORREF selectedGround = RGB(194, 217, 241);
        int textX = 30; // at 96 dpi
    };
    // The text drawn in row i, and the whole text its tooltip shows.
    using RowText = std::function<std::wstring(int row, bool whole)>;
    // Called after row i was drawn (DRAWITEMSTRUCT as the list got it).
    using AfterDraw = std::function<void(const DRAWITEMSTRUCT& item)>;

    bool Create(HWND parent, UINT id, const RECT& rect, RowText rowText, Look look, AfterDraw afterDraw = {});

    // The rows' font: the language's face, S(16) high, a little lighter than regular.
    HFONT Font() const noexcept { return m_font.Get(); }
    int TextWidth(const std::wstring& text) const;
    static int RowHeight();
    // Draws every row again (after the owner's data changed).
    void RedrawRows() const noexcept { InvalidateRect(Handle(), nullptr, FALSE); }

    INT_PTR OnToolHitTest(POINT point, TOOLINFOW& info) const override;

    // Up or Down pressed while the list has the focus: the dialogs follow the list's own move with it.
    bool IsArrowKeyFor(const MSG& message) const noexcept;
    // The row that the list's own handling of the arrow key will reach from row current of count rows.
    // The list is set to current first, so that its move and the dialog's agree.
    int FollowArrowKey(int key, int current, int count) const noexcept;

protected:
    void PreSubclassWindow() override;
    bool DrawItem(DRAWITEMSTRUCT& item) override;
    bool MeasureItem(MEASUREITEMSTRUCT& item) override;
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnNotify(WPARAM wParam, NMHDR& header, LRESULT& result) override;
    bool OnEraseBkgnd(HDC dc) override;
    bool OnMouseWheel(UINT keys, short delta, POINT screenPoint) override;
    void OnVScroll(UINT code, int position, HWND scrollBar) override;

private:
    void DrawRow(const DRAWITEMSTRUCT& item);
    void RepaintWithOwner() const;

    RowText m_rowText;
    AfterDraw m_afterDraw;
    Look m_look;
    CGdiFont m_font;
    CToolTipText m_toolTip;
};
