/*
 * A check box tied to one setting: NeedsRefresh reads the store into the box, and OnChildNotify
 * writes a click back to the store. Both keep m_value in step with the stored value, so that a
 * reread after a click finds no change to report. Create binds the setting first, because every
 * later store access goes through it.
 */
#include "uikit/bound/TavoCheckBox.h"

#include "uikit/Services.h"
#include "uikit/bound/FittedText.h"

CTavoCheckBox::CTavoCheckBox(CSync* parent) noexcept : CBoundNode(parent, static_cast<Quelto::SettingId>(-1)) {}

CTavoCheckBox::~CTavoCheckBox()
{
    ReleaseCompanions();
    DestroyWindow();
}

bool CTavoCheckBox::Create(const std::wstring& caption, HWND parent, Quelto::SettingId setting, UINT controlId,
                           const ControlBounds& bounds)
{
    BindSetting(setting, controlId);
    const bool created = CLumoraCheckBox::Create(parent, controlId, caption, bounds);
    // The opposite of the store's value, so that the first sync reports a change and tells the ancestors.
    m_value = Store().GetValue(setting) == 0;
    Sync();
    return created;
}

std::wstring CTavoCheckBox::GetFittedText(const std::wstring& text) const
{
    bool cut = false;
    std::wstring fitted = FitToWidth(Handle(), text, Metric(MetricId::CheckBoxCaptionFitWidth), cut);
    return fitted + (cut ? L"...\n" : L"\n");
}

bool CTavoCheckBox::NeedsRefresh()
{
    const bool wasEnabled = IsWindowEnabled(Handle()) != FALSE;
    const bool value = Store().GetValue(Setting()) != 0;
    // m_value follows the store even while the setting is disabled and the mark is empty. A stored
    // 1 therefore shows again on enabling without counting as a change.
    const bool changed = value != m_value;
    m_value = value;
    const bool enabled = Store().IsEnabled(Setting());
    if (enabled != wasEnabled) {
        EnableWindow(Handle(), enabled);
        if (const HDC dc = GetDC(Handle())) {
            Paint(dc);
            ReleaseDC(Handle(), dc);
        }
    }
    SetChecked(m_value && enabled);
    SyncDependants();
    return changed;
}

bool CTavoCheckBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // The second of two quick clicks can arrive as BN_DOUBLECLICKED; it has to toggle the box as
    // well, or it would be lost.
    const UINT code = HIWORD(wParam);
    if (message != WM_COMMAND || (code != BN_CLICKED && code != BN_DOUBLECLICKED))
        return CLumoraCheckBox::OnChildNotify(message, wParam, lParam, result);
    m_value = !m_value;
    SetChecked(m_value);
    Store().SetValue(Setting(), m_value ? 1 : 0);
    PropagateChange();
    return false;
}
