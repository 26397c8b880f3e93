#include "uikit/bound/TavoSpin.h"

#include "uikit/Services.h"

namespace {

constexpr int kThousandths = 1000;

bool ChangesThePicture(Quelto::SettingId id)
{
    return id == Quelto::SettingId::Brightness || id == Quelto::SettingId::Contrast || id == Quelto::SettingId::Midtone;
}

} // namespace

CTavoSpinCtrl::~CTavoSpinCtrl()
{
    ReleaseCompanions();
    DestroyWindow();
}

bool CTavoSpinCtrl::Create(const std::wstring& caption, HWND parent, Quelto::SettingId setting, UINT controlId,
                           const ControlBounds& bounds)
{
    BindSetting(setting, controlId);
    m_caption = caption;
    const bool created = CUpDown::Create(parent, controlId, WS_VISIBLE | UDS_ARROWKEYS, bounds.Rect());
    int low = 0;
    int high = 100;
    if (Store().GetRange(setting, low, high)) {
        m_low = InDegrees() ? low / kThousandths : low;
        m_high = InDegrees() ? high / kThousandths : high;
    }
    SetRange(m_low, m_high);
    SetPos(0);
    Sync();
    return created;
}

bool CTavoSpinCtrl::NeedsRefresh()
{
    if (!Store().IsEnabled(Setting())) {
        EnableWindow(Handle(), FALSE);
        return false;
    }
    EnableWindow(Handle(), TRUE);
    int value = Store().GetValue(Setting());
    if (InDegrees())
        value /= kThousandths;
    if (GetPos() != value)
        SetPos(value);
    return false;
}

bool CTavoSpinCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message != WM_VSCROLL)
        return CUpDown::OnChildNotify(message, wParam, lParam, result);
    if (LOWORD(wParam) == SB_THUMBPOSITION)
        OnClick(GetPos());
    result = 0;
    return true;
}

void CTavoSpinCtrl::OnClick(int position)
{
    const int stored = Store().GetValue(Setting());
    if (stored == position)
        return;
    int value = position;
    if (InDegrees()) {
        value = position * kThousandths;
        // Inside the range a click is one degree from the exact stored angle; at an end it is the end.
        if (m_low * kThousandths < value && value < m_high * kThousandths)
            value = value > stored ? stored + kThousandths : stored - kThousandths;
    }
    Store().SetValue(Setting(), value);
    if (ChangesThePicture(Setting()))
        Broadcast(Quelto::Notice::PageImageChanged, 0);
    PropagateChange();
}
