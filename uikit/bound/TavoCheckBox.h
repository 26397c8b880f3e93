// An on/off setting as a check box. The mark shows the stored value while the setting is enabled; a
// disabled setting shows an empty, disabled box whatever is stored. A click stores the new value at once,
// tells the ancestors and lets the dependants (the part of the file name that the box switches) reread
// their enabled state. The parent still receives the click. UI thread.
#pragma once

#include "uikit/bound/BoundNode.h"
#include "uikit/controls/LumoraCheckBox.h"

#include <string>

class CTavoCheckBox : public CLumoraCheckBox, public CBoundNode
{
public:
    explicit CTavoCheckBox(CSync* parent) noexcept;
    ~CTavoCheckBox() override;

    bool Create(const std::wstring& caption, HWND parent, Quelto::SettingId setting, UINT controlId,
                const ControlBounds& bounds);

    // The text cut to the check box summaries' width, followed by "...\n" when cut and "\n" otherwise.
    std::wstring GetFittedText(const std::wstring& text) const;

protected:
    bool NeedsRefresh() override;
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    bool m_value = false;
};
