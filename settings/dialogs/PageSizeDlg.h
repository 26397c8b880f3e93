// The "Custom Scan Size" dialog: the width and height of a custom page size in inches or centimetres. The
// size is kept in the store as two inch floats (CustomWidth, CustomHeight) and only after the host has
// accepted it; the units choice is stored as it changes. Cancel puts back the three settings as they were
// when the dialog opened (the dialog takes no store snapshot, which belongs to the open rollout).
// Modal, UI thread; laid out with LayoutKind::PageSizeDialog.
#pragma once

#include "settings/ControlFactories.h"
#include "uikit/DialogFrame.h"
#include "uikit/controls/NotifyHandler.h"

#include <memory>
#include <string>

// The size as typed, read as the dialog reads it: the decimal separator stands for ".", an empty text or
// one that does not start with a number is 0.
float ReadPageSizeText(const std::wstring& text, const std::wstring& decimalSeparator);
// A size typed in centimetres, in inches rounded to thousandths (35.56 cm is 14 inches, not a hair over).
float CentimetresToInches(float centimetres);

class CPageSizeDlg final : public CBorderlessDialog, public CNotifyHandler
{
public:
    CPageSizeDlg();
    ~CPageSizeDlg() override;

    // The units box switches the shown figures between inches and centimetres; nothing is vetoed.
    bool OnNotify(int controlId, int value) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnFrameClose() override;
    bool NeedsRefresh() override;

private:
    float ReadEdit(const CTavoEdit* edit) const;
    void ShowFigure(CTavoEdit* edit, float value);
    void PutBack();

    std::wstring m_separator;
    float m_widthOnEntry = 0;
    float m_heightOnEntry = 0;
    int m_unitsOnEntry = 0;
    std::unique_ptr<CTavoEdit> m_width;
    std::unique_ptr<CTavoEdit> m_height;
    std::unique_ptr<CTavoComboBox> m_units;
    CLumoraButton m_ok;
    CLumoraButton m_cancel;
    CLumoraLabel m_title;
    CLumoraLabel m_widthLabel;
    CLumoraLabel m_heightLabel;
    CLumoraLabel m_unitsLabel;
};

// Runs the dialog over the owner's window; true when the custom size was stored.
bool RunCustomPageSize(HWND owner);
