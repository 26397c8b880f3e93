// A setting with a few choices as a column of radio buttons under a caption. The group is a refresh node
// without a window; it owns its buttons and its caption label. It marks the button of the stored value
// (a stored value that is no choice moves no mark), stores the value of the button the user picks (by
// click, Space, or moving onto it with the arrow keys), and follows the setting's enabled state; while the
// setting is disabled the marks stay as they are. UI thread.
#pragma once

#include "uikit/bound/BoundNode.h"
#include "uikit/controls/LumoraLabel.h"
#include "uikit/controls/LumoraRadio.h"

#include <memory>
#include <string>
#include <vector>

class CTavoRadioGroup;

class CTavoRadio : public CLumoraRadio
{
public:
    CTavoRadio(CTavoRadioGroup& group, int value) noexcept : m_group(group), m_value(value) {}

    int Value() const noexcept { return m_value; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnSetFocus(HWND previous) override;

private:
    CTavoRadioGroup& m_group;
    int m_value;
};

class CTavoRadioGroup : public CBoundNode
{
public:
    explicit CTavoRadioGroup(CSync* parent) noexcept : CBoundNode(parent, static_cast<Quelto::SettingId>(0)) {}

    // Takes over the buttons, which must already be windows, and shows the stored value. The caption label
    // stands S(21) above the first button, as wide as the width given. Always true.
    bool Create(const std::wstring& caption, Quelto::SettingId setting,
                std::vector<std::unique_ptr<CTavoRadio>> buttons, HWND parent, const ControlBounds& bounds);

    // Checks the button with that control id and stores its value, also when it was checked already.
    void Select(UINT radioId);
    // The index of the first button of that value, or -1.
    int IndexOfValue(int value) const noexcept;
    // Checks button index, unchecks the others; only the checked one is a tab stop.
    void CheckOnly(int index);

    int Selected() const noexcept { return m_selected; }
    const std::vector<CTavoRadio*>& Buttons() const noexcept { return m_buttons; }
    CLumoraLabel* CaptionLabel() const noexcept { return m_label; }

protected:
    bool NeedsRefresh() override;

private:
    std::vector<CTavoRadio*> m_buttons;
    CLumoraLabel* m_label = nullptr;
    int m_selected = -1;
};
