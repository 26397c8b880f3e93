// The dialog that asks for a shortcut's name: when creating a shortcut (with the choice of the shortcut
// its settings start from, setting NewShortcutBase), when renaming the current one and when saving the
// current settings as a new one. It checks the name itself: 1 to 128 characters once trimmed, and unique
// among the shortcuts without regard to case (a rename may keep the shortcut's own name in another case).
// Modal, on the UI thread, without a parent window; messages go through the director.
#pragma once

#include "settings/ControlFactories.h"
#include "uikit/DialogFrame.h"
#include "uikit/controls/LumoraButton.h"
#include "uikit/controls/LumoraEdit.h"
#include "uikit/controls/LumoraLabel.h"

#include <memory>
#include <string>
#include <string_view>

enum class ShortcutNameMode : int
{
    Create = 1,
    Rename = 2,
    SaveAs = 3,
};

inline constexpr UINT kShortcutNameEditId = 1841;
inline constexpr UINT kShortcutBaseComboId = 1855;

// The name as the dialog keeps it: white space removed at both ends.
std::wstring TrimShortcutName(std::wstring_view name);
// True when another shortcut (in rename mode: other than the current one) has the name in any case.
bool IsShortcutNameInUse(ShortcutNameMode mode, std::wstring_view name);

class CShortcutNameDlg final : public CBorderlessDialog
{
public:
    explicit CShortcutNameDlg(ShortcutNameMode mode);

    // Rename mode: the current name, shown selected.
    void SetName(std::wstring name) { m_name = std::move(name); }
    // After IDOK: the trimmed name.
    const std::wstring& GetName() const noexcept { return m_name; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool PreTranslateMessage(MSG& message) override;
    void PaintContent(Gdiplus::Graphics& graphics) override;

private:
    ShortcutNameMode m_mode;
    std::wstring m_name;
    CLumoraLabel m_title;
    CLumoraLabel m_prompt;
    CLumoraLabel m_basedOn;
    CLumoraEdit m_edit;
    CLumoraButton m_ok;
    CLumoraButton m_cancel;
    std::unique_ptr<CTavoComboBox> m_base;
    CToolTip m_toolTip;
};
