// Output Page Size: the input and the output page size; the custom size in either box runs the custom
// page-size dialog and is kept only when the dialog ends with OK. The output size "scan area" shows the
// scan area's place, size and unit. The header shows the output size's text (the input's without one).
#include "settings/rollouts/RolloutCreators.h"

#include "resources/ResourceIds.h"
#include "settings/SettingControlIds.h"
#include "settings/dialogs/PageSizeDlg.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Settings.h>

namespace {

using Quelto::SettingId;

constexpr UINT kHeaderId = 1912;
constexpr UINT kOutputSizeId = 1913;
constexpr UINT kXId = 1877;
constexpr UINT kYId = 1878;
constexpr UINT kWidthId = 1879;
constexpr UINT kHeightId = 1880;
constexpr UINT kUnitsId = 1881;
constexpr float kLabelPoints = 11.0f;
// The output size that shows the scan-area rows.
constexpr int kScanAreaSize = 21;

class CPageSizeRollout final : public CFeatureDlg, public CNotifyHandler
{
public:
    using CFeatureDlg::CFeatureDlg;

    ~CPageSizeRollout() override { m_scanAreaLabel.DestroyWindow(); }

    bool OnNotify(int controlId, int value) override
    {
        if (value != Quelto::kCustomPageSize)
            return true;
        CTavoComboBox* box = nullptr;
        SettingId setting{};
        if (controlId == static_cast<int>(kInputPageSizeId)) {
            box = m_input;
            setting = SettingId::InputPageSize;
        } else if (controlId == static_cast<int>(kOutputSizeId)) {
            box = m_output;
            setting = SettingId::OutputPageSize;
        } else {
            return true;
        }
        if (RunCustomPageSize(Handle())) {
            g_settings->SetValue(setting, Quelto::kCustomPageSize);
            return true;
        }
        box->Sync();
        return false;
    }

protected:
    void BuildRows() override
    {
        m_input = AddComboBox(IDS_INPUT_PAGE_SIZE, SettingId::InputPageSize, kInputPageSizeId, 0, 0, 0);
        m_input->notifyHandler = this;
        m_output = AddComboBox(IDS_OUTPUT_PAGE_SIZE, SettingId::OutputPageSize, kOutputSizeId, 0, 1, 0);
        m_output->notifyHandler = this;
        m_scanAreaLabel.Create(Handle(), kCaptionClickCommand, Text(IDS_SCAN_AREA), true,
                               GetControlLayout(Place(0, 2.2, 0)), kLabelPoints);
        m_x = AddNumberEdit(IDS_SCAN_AREA_X, SettingId::ScanAreaX, kXId, 0, 3.2, 1);
        m_y = AddNumberEdit(IDS_SCAN_AREA_Y, SettingId::ScanAreaY, kYId, 4, 3.2, 1);
        m_width = AddNumberEdit(IDS_WIDTH, SettingId::ScanAreaWidth, kWidthId, 0, 4.4, 1);
        m_height = AddNumberEdit(IDS_HEIGHT, SettingId::ScanAreaHeight, kHeightId, 4, 4.4, 1);
        m_units = AddComboBox(IDS_EDGE_UNITS, SettingId::ScanAreaUnits, kUnitsId, 0, 5.6, 3);
        for (const CTavoEdit* edit : {m_x, m_y, m_width, m_height})
            PaintCaptionOf(edit);
        SetRefreshOrder({m_input, m_output, m_x, m_y, m_width, m_height, m_units});
        ShowScanArea();
    }

    bool NeedsRefresh() override
    {
        CFeatureDlg::NeedsRefresh();
        UpdateSummary();
        return false;
    }

    void OnUpdate(int) override
    {
        ShowScanArea();
        Sync();
        NeedsRefresh();
        RepaintHeader();
        InvalidateRect(Handle(), nullptr, FALSE);
    }

    void UpdateSummary() override
    {
        for (CTavoComboBox* box : {m_input, m_output})
            if (box != nullptr) {
                m_headerText = box->Text();
                m_tabLine = box->GetFittedText();
            }
    }

private:
    void ShowScanArea()
    {
        const int show = Value(SettingId::OutputPageSize) == kScanAreaSize ? SW_SHOW : SW_HIDE;
        for (const CWnd* row :
             {static_cast<const CWnd*>(&m_scanAreaLabel), static_cast<const CWnd*>(m_x), static_cast<const CWnd*>(m_y),
              static_cast<const CWnd*>(m_width), static_cast<const CWnd*>(m_height), static_cast<const CWnd*>(m_units)})
            if (row != nullptr && row->Handle() != nullptr)
                ShowWindow(row->Handle(), show);
    }

    CTavoComboBox* m_input = nullptr;
    CTavoComboBox* m_output = nullptr;
    CLumoraLabel m_scanAreaLabel;
    CTavoEdit* m_x = nullptr;
    CTavoEdit* m_y = nullptr;
    CTavoEdit* m_width = nullptr;
    CTavoEdit* m_height = nullptr;
    CTavoComboBox* m_units = nullptr;
};

} // namespace

RolloutHeader CreatePageSizeRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width)
{
    return MakeRollout<CPageSizeRollout>(tabPage, kind, IDS_OUTPUT_PAGE_SIZE, kHeaderId, column, row, width);
}
