/*
 * Routes the ways of picking a radio button into CTavoRadioGroup::Select: a click, a BM_SETCHECK
 * with a nonzero wParam, and focus that arrives while an arrow key is down. Select marks the
 * button, writes its value to the store and then reports upward. NeedsRefresh goes the other way:
 * it reads the store and marks the matching button through the same CheckOnly. A button keeps only
 * a reference to its group, so the group must outlive it.
 */
#include "uikit/bound/TavoRadioGroup.h"

#include "uikit/Services.h"

#include <algorithm>

LRESULT CTavoRadio::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case BM_SETCHECK:
        // A button is checked through its group, and never unchecked by itself.
        if (wParam != 0)
            m_group.Select(ControlId());
        return 0;
    case BM_GETCHECK:
        return IsChecked() ? BST_CHECKED : BST_UNCHECKED;
    default:
        return CLumoraRadio::WindowProc(message, wParam, lParam);
    }
}

bool CTavoRadio::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        m_group.Select(ControlId());
        return false;
    }
    return CLumoraRadio::OnChildNotify(message, wParam, lParam, result);
}

void CTavoRadio::OnSetFocus(HWND previous)
{
    // Moving through the group with the arrow keys picks; tabbing onto a button does not.
    const bool arrow =
        GetKeyState(VK_LEFT) < 0 || GetKeyState(VK_RIGHT) < 0 || GetKeyState(VK_UP) < 0 || GetKeyState(VK_DOWN) < 0;
    if (!IsChecked() && arrow)
        m_group.Select(ControlId());
    CLumoraRadio::OnSetFocus(previous);
}

bool CTavoRadioGroup::Create(const std::wstring& caption, Quelto::SettingId setting,
                             std::vector<std::unique_ptr<CTavoRadio>> buttons, HWND parent, const ControlBounds& bounds)
{
    // The group has no window of its own, so it is bound under the first button's control id, or 0
    // when there are no buttons.
    BindSetting(setting, buttons.empty() ? 0 : buttons.front()->ControlId());
    for (std::unique_ptr<CTavoRadio>& button : buttons)
        m_buttons.push_back(&Own(std::move(button)));
    if (!m_buttons.empty()) {
        // The first button's rectangle in the parent's own coordinates, which a mirrored parent also counts
        // from its right edge (MapWindowPoints then swaps left and right; the placement would not).
        RECT first{};
        GetWindowRect(m_buttons.front()->Handle(), &first);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&first), 2);
        auto label = std::make_unique<CLumoraLabel>();
        label->Create(parent, static_cast<UINT>(-1), caption, false,
                      {std::min(first.left, first.right), first.top - Scaled(21), bounds.width, Scaled(20)});
        m_label = &Own(std::move(label));
    }
    Sync();
    return true;
}

int CTavoRadioGroup::IndexOfValue(int value) const noexcept
{
    const auto it = std::find_if(m_buttons.begin(), m_buttons.end(),
                                 [value](const CTavoRadio* button) { return button->Value() == value; });
    return it == m_buttons.end() ? -1 : static_cast<int>(it - m_buttons.begin());
}

// An index that fits no button, such as -1, clears every mark and leaves no tab stop. WS_TABSTOP
// travels with the mark, so that Tab enters the group at the chosen button.
void CTavoRadioGroup::CheckOnly(int index)
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        CTavoRadio& button = *m_buttons[i];
        const bool checked = static_cast<int>(i) == index;
        button.SetChecked(checked);
        const LONG style = GetWindowLongW(button.Handle(), GWL_STYLE);
        SetWindowLongW(button.Handle(), GWL_STYLE, checked ? style | WS_TABSTOP : style & ~WS_TABSTOP);
        InvalidateRect(button.Handle(), nullptr, FALSE);
    }
}

void CTavoRadioGroup::Select(UINT radioId)
{
    const auto it = std::find_if(m_buttons.begin(), m_buttons.end(),
                                 [radioId](const CTavoRadio* button) { return button->ControlId() == radioId; });
    if (it == m_buttons.end())
        return;
    // The index and the marks are set before the store is written, so a refresh set off by
    // SetValue finds the same index and reports no change.
    m_selected = static_cast<int>(it - m_buttons.begin());
    CheckOnly(m_selected);
    Store().SetValue(Setting(), (*it)->Value());
    UpdateUpward(ToInt(Setting()));
}

// True only when the mark moved; a change of the enabled state alone is dealt with here and gives
// false.
bool CTavoRadioGroup::NeedsRefresh()
{
    if (m_buttons.empty())
        return false;
    // The first button speaks for all of them, because the loop below enables and disables them
    // together.
    const bool wasEnabled = IsWindowEnabled(m_buttons.front()->Handle()) != FALSE;
    const int old = m_selected;
    const bool enabled = Store().IsEnabled(Setting());
    if (enabled) {
        // With choices 0, 2 and 5, a stored 3 gives -1, and both m_selected and the mark stay
        // where they were.
        if (const int index = IndexOfValue(Store().GetValue(Setting())); index >= 0) {
            m_selected = index;
            CheckOnly(index);
        }
    }
    if (enabled != wasEnabled) {
        for (CTavoRadio* button : m_buttons) {
            EnableWindow(button->Handle(), enabled);
            if (const HDC dc = GetDC(button->Handle())) {
                button->Paint(dc);
                ReleaseDC(button->Handle(), dc);
            }
        }
    }
    return old != m_selected;
}
