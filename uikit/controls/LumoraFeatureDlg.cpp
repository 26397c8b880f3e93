#include "uikit/controls/LumoraFeatureDlg.h"

#include "uikit/CommonUI.h"

namespace {

constexpr int kLabelGapAfterMove = 18;
constexpr int kSummaryWidth = 250;

} // namespace

CLumoraFeatureDlg::~CLumoraFeatureDlg() = default;

bool CLumoraFeatureDlg::Create(HWND parent, UINT id, const std::wstring& title, bool afterScan,
                               const ControlBounds& bounds)
{
    m_title = title;
    if (!FeatureCombo::Create(parent, id, title, bounds))
        return false;
    if (!m_rollout)
        return CaptionLabel().Handle() != nullptr;
    return m_rollout->CreateRollout(title, afterScan, bounds.x, bounds.y, id);
}

void CLumoraFeatureDlg::SetPos(int x, int y)
{
    SetWindowPos(*this, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_rollout)
        m_rollout->SetRolloutPosition(x, y);
    MoveLabel(x, y - Scaled(kLabelGapAfterMove));
}

void CLumoraFeatureDlg::SyncRollout()
{
    if (m_rollout)
        m_rollout->RolloutNode().Sync();
}

std::wstring CLumoraFeatureDlg::GetFittedText() const
{
    std::wstring text = m_rollout ? m_rollout->TabLine() : std::wstring();
    if (FitText(*this, text, Scaled(kSummaryWidth)))
        text += L"...\n";
    return text;
}

std::wstring CLumoraFeatureDlg::BoxText() const
{
    return m_rollout ? m_rollout->HeaderText() : std::wstring();
}

bool CLumoraFeatureDlg::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
        return FeatureCombo::OnChildNotify(message, wParam, lParam, result);
    // The header's own click: the parent never hears of it.
    result = 0;
    if (!m_rollout)
        return true;
    const bool hadFocus = GetFocus() == Handle();
    m_rollout->Expand();
    if (hadFocus)
        SendMessageW(GetParent(*this), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_rollout->RolloutWindow()), TRUE);
    return true;
}
