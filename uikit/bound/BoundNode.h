// The binding that every settings-bound control shares: the setting it shows, its control id, the nodes
// that must reread the store after it stored a change (its dependants), and the windows it owns beside its
// own (its companions: a caption label, the edit and spin of a slider, the second control of a check box
// row, the buttons of a radio group).
//
// A bound control is a refresh-chain node under its panel's node. It pulls its value and enabled state from
// the settings store in its NeedsRefresh (the reload, run by CSync::Sync), and after a user's change it
// stores the value, tells its ancestors (StoreDone) and lets its dependants reread the store. A control
// whose node was never synchronised only marks itself pending (CSync::UpdateUpward).
//
// Ownership: dependants are borrowed (they may be companions of this control or of another one of its
// group); companions are owned and destroyed, last first, before the control's own window goes, once the
// dependants are forgotten so that no companion's last messages reach back into a half-destroyed group.
// Thread: the UI thread; the settings store is g_settings (uikit/Services.h).
#pragma once

#include "framework/Wnd.h"
#include "uikit/Sync.h"

#include <OrvanScanUI/SettingId.h>
#include <OrvanScanUI/Settings.h>

#include <memory>
#include <string>
#include <vector>

class CBoundNode : public CSync
{
public:
    ~CBoundNode() override;

    Quelto::SettingId Setting() const noexcept { return m_setting; }
    UINT BoundControlId() const noexcept { return m_controlId; }

    // A node that rereads the store after this control stored a change, in the order added.
    void AddDependant(CSync& node) { m_dependants.push_back(&node); }

    // Takes a window that lives and dies with this control; returns it.
    template <typename Window>
    Window& Own(std::unique_ptr<Window> companion)
    {
        Window& window = *companion;
        m_companions.push_back(std::move(companion));
        return window;
    }
    const std::vector<std::unique_ptr<CWnd>>& Companions() const noexcept { return m_companions; }

    // Tells this node and its ancestors that the setting changed, then lets the dependants reread the store:
    // what follows every change that the control stored (or that an owner stored on its behalf).
    void PropagateChange();

protected:
    CBoundNode(CSync* parent, Quelto::SettingId unbound) noexcept : CSync(parent), m_setting(unbound) {}

    void BindSetting(Quelto::SettingId setting, UINT controlId) noexcept
    {
        m_setting = setting;
        m_controlId = controlId;
    }

    // The settings store. Bound controls exist only while an instance (or a test) has set it.
    static Quelto::IScanSettings& Store() noexcept;

    void SyncDependants();

    // Forgets the dependants and destroys the companions: for destructors that must do it before their
    // own part goes.
    void ReleaseCompanions() noexcept;

private:
    Quelto::SettingId m_setting;
    UINT m_controlId = 0;
    std::vector<CSync*> m_dependants;
    std::vector<std::unique_ptr<CWnd>> m_companions;
};

// The decimal separator of the user's interface language, as bound controls show decimal numbers.
std::wstring UserDecimalSeparator();

// The store's setting id for a number that the host hands around as an int.
inline int ToInt(Quelto::SettingId id) noexcept
{
    return static_cast<int>(id);
}
