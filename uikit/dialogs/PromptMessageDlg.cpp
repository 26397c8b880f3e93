#include "uikit/dialogs/PromptMessageDlg.h"

#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "uikit/Services.h"
#include "uikit/dialogs/MessageBoxLayout.h"

namespace {

constexpr UINT kListId = 1843;
constexpr int kVisibleRows = 3;
constexpr int kRowHeight = 25;
constexpr float kMessagePoints = 10.0f;

} // namespace

CPromptMessageDlg::CPromptMessageDlg(std::vector<std::wstring> names) : m_names(std::move(names))
{
    RefreshScreenDpi();
}

bool CPromptMessageDlg::OnInitDialog()
{
    CBorderlessDialog::OnInitDialog();
    const int width = Metric(MetricId::PromptWidth);
    const int height = Metric(MetricId::PromptHeight);
    SetFrameSize(width, height);

    const int listTop = Scaled(110);
    m_list.Create(Handle(), kListId, {Scaled(30), listTop, width - Scaled(60), kVisibleRows * Scaled(kRowHeight)},
                  m_names);

    const int buttonTop = height - Scaled(43);
    const int buttonHeight = Metric(MetricId::DialogButtonHeight);
    m_yes.Create(Handle(), IDOK, Framework::LoadText(IDS_YES), ButtonKind::Primary,
                 {width - Scaled(280), buttonTop, Scaled(72), buttonHeight});
    m_no.Create(Handle(), kSecondButtonCommand, Framework::LoadText(IDS_NO), ButtonKind::Secondary,
                {width - Scaled(192), buttonTop, Scaled(72), buttonHeight});
    m_cancel.Create(Handle(), IDCANCEL, Framework::LoadText(IDS_CANCEL), ButtonKind::Secondary,
                    {width - Scaled(104), buttonTop, Metric(MetricId::DialogButtonWidth), buttonHeight});

    const int caption = Metric(MetricId::CaptionHeight);
    m_message.Create(Handle(), kMessageTextId, Framework::LoadText(IDS_ASK_SAVE_MODIFIED_SHORTCUTS), false,
                     {Scaled(32), caption + Scaled(4), width - Scaled(60), caption - Scaled(20)}, kMessagePoints);
    // The list, the first tab stop, takes the focus.
    return true;
}

bool CPromptMessageDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kSecondButtonCommand && HIWORD(wParam) == BN_CLICKED) {
        EndDialog(IDNO);
        return true;
    }
    return CBorderlessDialog::OnCommand(wParam, lParam);
}
