// The multipick dialog, which the scan road shows when the scanner reports several sheets fed at once, in one
// of two modes. The notice asks whether to stop or continue: Continue (also Enter) answers IDYES, Stop IDNO,
// Esc IDCANCEL; it has no close button. The recovery dialog tells how many pages were scanned, shows the
// last good page, lets the user choose how multipick detection goes on for the rest of the job (setting
// MultipickRecovery, cleared to 0 as the dialog opens) and asks for the unscanned pages to be reloaded: OK
// (also Enter) answers IDYES, Esc and the close button IDCANCEL.
//
// The detection choice is the settings' radio group for setting MultipickRecovery, made by the settings'
// control factory at the multipick dialog's layout kind, so that it offers the choices the host's store
// gives and stores the user's pick at once. Only the scan road opens the dialog.
// Host services read: the settings store (55, 56, 715), the host's page count, multipick page number and
// page image keys, the image store. UI thread only; modal, centred by the dialog framework.
#pragma once

#include "uikit/DialogFrame.h"
#include "uikit/Messenger.h"
#include "uikit/bound/TavoRadioGroup.h"
#include "uikit/controls/LumoraButton.h"
#include "uikit/controls/LumoraLabel.h"

#include <array>
#include <memory>
#include <string>

// The mode word's low four bits: 4 the notice, anything else the recovery dialog.
inline constexpr int kMultiPickNotice = 4;
inline constexpr int kMultiPickRecovery = 0;

// The first radio of the recovery dialog's detection choice.
inline constexpr UINT kDetectionChoiceId = 1157;

// The pages that the recovery dialog reports as scanned successfully: the pages counted, less the host's
// multipick page number k, plus one. A two-sided job reports half of them as duplex pages.
int PagesScannedBeforeMultipick(int pageCount, int multipickPage) noexcept;

class CLumoraMultiPickMessageDlg : public CBorderlessDialog, private CMessenger
{
public:
    explicit CLumoraMultiPickMessageDlg(int mode);

protected:
    bool OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PaintContent(Gdiplus::Graphics& graphics) override;

private:
    bool IsNotice() const noexcept { return (m_mode & 0x0F) == kMultiPickNotice; }
    void BuildNotice();
    void BuildRecovery();
    CLumoraLabel& AddLabel(const std::wstring& text, const ControlBounds& bounds);

    int m_mode;
    int m_pageCount = 0;
    CLumoraButton m_first; // Continue, or OK
    CLumoraButton m_stop;
    std::unique_ptr<CTavoRadioGroup> m_choice;
    std::array<CLumoraLabel, 6> m_labels; // message, pages caption and number, duplex pair, last image
    size_t m_labelCount = 0;
};
