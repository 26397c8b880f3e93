// The list of the prompt for changed shortcuts: one owner-drawn row a name, in a thin grey frame, shortened
// with "..." when it is wider than its row, and the whole name as the row's tooltip (an '&' shows as itself
// in both). Rows are S(25) high; the list draws no selection. Scrolling repaints the list and its parent.
// UI thread only; the list keeps its own copy of the names.
#pragma once

#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "uikit/controls/ControlBounds.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct FittedName
{
    std::wstring text;
    bool shortened = false; // the caller appends "..."
};

// The name cut to a width as the rows cut it, measuring with `width` (pixels of a text). A name that fits
// stays; so does one of only blanks and asterisks. Otherwise the first characters that the average width of
// the name's characters lets fit, fewer when those are still too wide. Never a negative count, never a
// division by zero, whatever the name and the width.
FittedName FitNameToWidth(const std::wstring& name, int width, const std::function<int(std::wstring_view)>& measure);

class CShortCutChangedListBox : public CListBox
{
public:
    // A list with a vertical scroll bar and the rows of the names, in the order given.
    bool Create(HWND parent, UINT id, const ControlBounds& bounds, std::vector<std::wstring> names);

    const std::vector<std::wstring>& Names() const noexcept { return m_names; }

    INT_PTR OnToolHitTest(POINT point, TOOLINFOW& info) const override;

protected:
    bool DrawItem(DRAWITEMSTRUCT& item) override;
    bool MeasureItem(MEASUREITEMSTRUCT& item) override;
    bool OnNotify(WPARAM wParam, NMHDR& header, LRESULT& result) override;
    bool OnEraseBkgnd(HDC dc) override;
    void OnVScroll(UINT code, int position, HWND scrollBar) override;
    bool OnMouseWheel(UINT keys, short delta, POINT screenPoint) override;

private:
    void InvalidateWithParent() const noexcept;

    std::vector<std::wstring> m_names;
    CGdiFont m_font;
    // The text of the last tooltip handed out; it must outlive the notification that asked for it.
    std::wstring m_tipText;
};
