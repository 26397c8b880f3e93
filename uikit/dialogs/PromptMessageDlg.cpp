/*
 * Builds the prompt's controls, placed by hand from the frame's size, and turns a click on No into
 * the dialog's result. The list is created before the buttons, which makes the tab order list,
 * Yes, No, Cancel. Yes and Cancel carry the standard ids and are left to the base class.
 */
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
// At 96 dpi. The message and the list keep a margin on either side; the list starts below the message.
constexpr int kSideMargin = 30;
constexpr int kMessageLeft = 32;
constexpr int kMessageBelowCaption = 4;
constexpr int kMessageShorterThanCaption = 20;
constexpr int kListTop = 110;
// The buttons' row above the bottom edge, from right to left: Cancel, then No and Yes a pitch apart.
constexpr int kButtonsAboveBottom = 43;
constexpr int kCancelRightInset = 104;
constexpr int kButtonPitch = 88;
constexpr int kButtonWidth = 72;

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

    // One row is scaled first and then multiplied, so the height is a whole number of rows: 3 x 25
    // = 75 at 96 dpi. Scaling 75 in one go could round differently. kRowHeight has to match the
    // row height that the list box sets for itself.
    m_list.Create(
        Handle(), kListId,
        {Scaled(kSideMargin), Scaled(kListTop), width - Scaled(2 * kSideMargin), kVisibleRows * Scaled(kRowHeight)},
        m_names);

    const int buttonTop = height - Scaled(kButtonsAboveBottom);
    const int buttonHeight = Metric(MetricId::DialogButtonHeight);
    // Counted from the right edge at 96 dpi, Yes starts at 104 + 2 x 88 = 280, No at 192 and
    // Cancel at 104. At 72 wide, Yes and No each leave a gap of 16 to the next button.
    m_yes.Create(Handle(), IDOK, Framework::LoadText(IDS_YES), ButtonKind::Primary,
                 {width - Scaled(kCancelRightInset + 2 * kButtonPitch), buttonTop, Scaled(kButtonWidth), buttonHeight});
    m_no.Create(Handle(), kSecondButtonCommand, Framework::LoadText(IDS_NO), ButtonKind::Secondary,
                {width - Scaled(kCancelRightInset + kButtonPitch), buttonTop, Scaled(kButtonWidth), buttonHeight});
    m_cancel.Create(Handle(), IDCANCEL, Framework::LoadText(IDS_CANCEL), ButtonKind::Secondary,
                    {width - Scaled(kCancelRightInset), buttonTop, Metric(MetricId::DialogButtonWidth), buttonHeight});

    const int caption = Metric(MetricId::CaptionHeight);
    m_message.Create(Handle(), kMessageTextId, Framework::LoadText(IDS_ASK_SAVE_MODIFIED_SHORTCUTS), false,
                     {Scaled(kMessageLeft), caption + Scaled(kMessageBelowCaption), width - Scaled(2 * kSideMargin),
                      caption - Scaled(kMessageShorterThanCaption)},
                     kMessagePoints);
    // The list, the first tab stop, takes the focus.
    return true;
}

bool CPromptMessageDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The high word is compared too, because other notifications of the same button arrive with
    // the same id.
    if (LOWORD(wParam) == kSecondButtonCommand && HIWORD(wParam) == BN_CLICKED) {
        EndDialog(IDNO);
        return true;
    }
    return CBorderlessDialog::OnCommand(wParam, lParam);
}
