// A setting with a list of choices as a drop-down box, optionally under a caption label. The box shows the
// choices that the store allows now, in the store's order, selects the stored value (and puts a stored value
// that is not on show right: the store gets the first item's value), stores the user's pick unless the
// owner's CNotifyHandler refuses it, and follows the setting's enabled state, from its first sync on.
//
// Two items get texts made at run time: the custom page size of the page-size settings ("Custom (8.50 x
// 11.00 inches)") and the document feeder of the source setting while job reservation is on. UI thread.
#pragma once

#include "uikit/bound/BoundNode.h"
#include "uikit/controls/LumoraComboBox.h"
#include "uikit/controls/LumoraLabel.h"
#include "uikit/controls/NotifyHandler.h"

#include <optional>
#include <string>
#include <vector>

class CTavoComboBox : public CLumoraComboBox, public CBoundNode
{
public:
    CTavoComboBox(CSync* parent, bool withLabel) noexcept;
    ~CTavoComboBox() override;

    bool Create(const std::wstring& caption, HWND parent, Quelto::SettingId setting, UINT controlId,
                const ControlBounds& bounds);

    // Moves the box without resizing it, and its caption label S(18) above it.
    void SetPos(int x, int y);
    void AddChoice(int value, std::wstring text);
    // Selects the first item of that value; no such item leaves the selection alone.
    void SelectByValue(int value);
    // The selected text cut to the combo box summaries' width, with "...\n" when cut.
    std::wstring GetFittedText();

    // The caption label, or null when the box has none.
    CLumoraLabel* CaptionLabel() const noexcept { return m_label; }
    // The choices on show, index for index the list's items.
    const std::vector<Quelto::Choice>& Items() const noexcept { return m_items; }

    // Asked before a user's pick is stored; not owned.
    CNotifyHandler* notifyHandler = nullptr;

protected:
    bool NeedsRefresh() override;
    void OnUpdate(int settingId) override;
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnPaint() override;
    void OnShowWindow(bool show, UINT status) override;

private:
    void RebuildItems();
    void SyncItems();
    std::wstring CustomPageSizeText() const;
    std::wstring SpecialText(const Quelto::Choice& choice) const;
    int IndexOfValue(int value) const;

    bool m_withLabel;
    CLumoraLabel* m_label = nullptr;
    bool m_created = false;
    std::optional<Quelto::ChoiceListToken> m_listToken;
    std::optional<int> m_lastValue;
    std::wstring m_currentText;
    std::wstring m_decimalSeparator;
    std::vector<Quelto::Choice> m_choices;
    std::vector<Quelto::Choice> m_items;
};
