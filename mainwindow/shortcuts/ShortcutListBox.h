// The owner-drawn list of the Scan Shortcuts area: one fixed-height item a shortcut, in list order, whose
// text is the shortcut's exact name. The list finds an item's shortcut by that name (case-sensitive) each
// time it needs it; the area draws the items. A scroll or wheel message repaints the area too (the
// selection's pointer follows the item); erasing paints only what lies below the last item. Each item's
// tooltip is its shortcut's whole name. UI thread.
#pragma once

#include "framework/Controls.h"
#include "framework/ToolTip.h"

#include <optional>
#include <string>

class CShortcutArea;

inline constexpr UINT kShortcutListId = 1853;
inline constexpr int kShortcutItemHeight = 42;

class CShortcutListBox final : public CListBox
{
public:
    explicit CShortcutListBox(CShortcutArea& area) noexcept : m_area(area) {}

    bool Create(HWND parent, const RECT& rect);

    std::wstring ItemText(int item) const;
    // The shortcut of an item, by its exact name; none when the item or such a shortcut does not exist.
    std::optional<int> ShortcutIndexOfItem(int item) const;
    // The first item whose text is the shortcut's exact name.
    std::optional<int> ItemOfShortcut(int index) const;
    // The first item with exactly this text.
    std::optional<int> ItemOfName(const std::wstring& name) const;
    void InsertItem(int item, const std::wstring& text) const;
    void DeleteItem(int item) const;
    // Scrolls by whole items, down for a positive count.
    void ScrollItems(int count) const;

protected:
    bool DrawItem(DRAWITEMSTRUCT& item) override;
    bool MeasureItem(MEASUREITEMSTRUCT& item) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnEraseBkgnd(HDC dc) override;
    void OnContextMenu(HWND window, POINT screenPoint) override;
    void OnSetFocus(HWND previous) override;

private:
    void UpdateToolTip(POINT point);

    CShortcutArea& m_area;
    CToolTip m_toolTip;
    std::optional<int> m_tipItem;
};
