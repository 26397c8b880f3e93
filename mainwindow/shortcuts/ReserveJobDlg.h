// The job-reservation dialog of the Scan Shortcuts area. Its bound controls write settings 64 to 67
// (reservation on, use a PIN, the PIN, hide the PIN) to the store as the user changes them; the dialog
// keeps the four values it found, writes them back on Cancel, Esc or the close button, and on OK first has
// the PIN field commit and check what was typed (a PIN that is not four digits keeps the dialog open), then
// asks the shortcut manager to commit. The job name shown is this computer's name.
// Modal, on the UI thread. A hidden PIN is shown in no tooltip and written to no log.
#pragma once

#include "settings/ControlFactories.h"
#include "uikit/DialogFrame.h"
#include "uikit/controls/LumoraButton.h"
#include "uikit/controls/LumoraLabel.h"

#include <memory>
#include <string>

inline constexpr UINT kReserveOkId = 1156;
inline constexpr UINT kReserveEnableId = 1904;
inline constexpr UINT kReserveTitleId = 1905;
inline constexpr UINT kReserveJobNameId = 1906;
inline constexpr UINT kReserveUsePinId = 1907;
inline constexpr UINT kReservePinId = 1908;
inline constexpr UINT kReserveHideId = 1909;

class CReserveJobDlg final : public CBorderlessDialog
{
public:
    explicit CReserveJobDlg(CWnd* parent = nullptr);

protected:
    bool OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
    void OnFrameClose() override;
    bool PreTranslateMessage(MSG& message) override;
    void PaintContent(Gdiplus::Graphics& graphics) override;
    bool NeedsRefresh() override;
    void OnUpdate(int settingId) override;

private:
    struct Remembered
    {
        bool enabled = false;
        bool usePin = false;
        bool hide = false;
        std::wstring pin;
    };

    void ShowPinMasked();
    void PutBack();

    CLumoraLabel m_title;
    CLumoraLabel m_jobName;
    CLumoraButton m_ok;
    CLumoraButton m_cancel;
    std::unique_ptr<CTavoCheckBox> m_enable;
    std::unique_ptr<CTavoCheckBox> m_usePin;
    std::unique_ptr<CTavoCheckBox> m_hide;
    std::unique_ptr<CTavoEdit> m_pin;
    CToolTip m_toolTip;
    Remembered m_remembered;
};
