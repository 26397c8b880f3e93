/*
 * Lets the user enter a custom page size in inches or centimetres. The unit is stored as soon as
 * it is picked, and OnNotify then converts the two figures on screen; OnOK reads the figures back
 * from the text, turns centimetres into inches and stores them only if the host accepts the size.
 * Since the store can thus change before OK, OnInitDialog notes the three values first and PutBack
 * restores them on Cancel or close. RunCustomPageSize wraps this up and reports whether OK ended
 * the dialog.
 */
#include "settings/dialogs/PageSizeDlg.h"

#include "foundation/utils/Text.h"
#include "resources/ResourceIds.h"
#include "settings/panels/PanelParts.h"
#include "uikit/CommonUI.h"
#include "uikit/Services.h"
#include "uikit/bound/EditInput.h"

#include "framework/Resources.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Instance.h>
#include <OrvanScanUI/Settings.h>

#include <cmath>
#include <cwchar>

namespace {

using Quelto::MeasureUnit;
using Quelto::SettingId;

constexpr UINT kWidthId = 2129;
constexpr UINT kHeightId = 2130;
constexpr UINT kUnitsId = 2131;
constexpr int kFieldLength = 6;
constexpr std::size_t kReadLength = 50;
using EditInput::kCentimetresPerInch;
constexpr float kThousandths = 1000.0f;
// Measured from the dialog's bottom edge up to the top of the buttons. Like the label positions
// below, it is unscaled here and scaled where it is used.
constexpr int kButtonsAboveBottom = 40;
constexpr int kOkWidth = 72;
constexpr int kWidthLabelY = 71;
constexpr int kHeightLabelY = 118;
constexpr int kUnitsLabelY = 162;
constexpr int kTitleY = 18;
constexpr int kTitleRightMargin = 5;
constexpr float kTitlePoints = 12.0f;

Placement Field(double row)
{
    return {LayoutKind::PageSizeDialog, 0, row, 0};
}

MeasureUnit Units()
{
    return static_cast<MeasureUnit>(g_settings->GetValue(SettingId::PageSizeUnits));
}

} // namespace

float ReadPageSizeText(const std::wstring& text, const std::wstring& decimalSeparator)
{
    // The user's separator becomes a period, which is what %f expects in the C locale: with a
    // comma as separator, "21,5" is read as 21.5. Reading stops at the first character that does
    // not fit, so "12abc" gives 12, while empty text or "abc" gives 0.
    const std::wstring plain = ReplacedAll(text.substr(0, kReadLength), decimalSeparator, L".");
    float value = 0;
    if (std::swscanf(plain.c_str(), L"%f", &value) != 1)
        return 0;
    return value;
}

float CentimetresToInches(float centimetres)
{
    // Rounds to a thousandth of an inch: 21 cm is 8.2677 inches, which becomes 8268 / 1000 =
    // 8.268.
    return std::round(centimetres / kCentimetresPerInch * kThousandths) / kThousandths;
}

// The separator is fetched once, so that figures are written and read back with the same one for
// as long as the dialog lives.
CPageSizeDlg::CPageSizeDlg() : m_separator(UserDecimalSeparator()) {}

CPageSizeDlg::~CPageSizeDlg()
{
    m_units.reset();
    m_height.reset();
    m_width.reset();
}

bool CPageSizeDlg::OnInitDialog()
{
    CBorderlessDialog::OnInitDialog();
    // Has to come before the controls exist, because PutBack relies on these being the values from
    // before any change.
    m_widthOnEntry = g_settings->GetFloat(SettingId::CustomWidth);
    m_heightOnEntry = g_settings->GetFloat(SettingId::CustomHeight);
    m_unitsOnEntry = g_settings->GetValue(SettingId::PageSizeUnits);
    const int width = Metric(MetricId::PageSizeWidth);
    const int height = Metric(MetricId::PageSizeHeight);
    SetFrameSize(width, height);
    ShowCaptionText(false);
    const HWND self = Handle();

    m_width = CreateBoundEdit(this, EditKind::PageSize, {}, SettingId::CustomWidth, kWidthId, Field(0));
    // EM_LIMITTEXT limits what the user types, not text that the program sets, so ShowFigure is
    // not bound by it.
    SendMessageW(m_width->Handle(), EM_LIMITTEXT, kFieldLength, 0);
    m_height = CreateBoundEdit(this, EditKind::PageSize, {}, SettingId::CustomHeight, kHeightId, Field(1));
    SendMessageW(m_height->Handle(), EM_LIMITTEXT, kFieldLength, 0);
    m_units = CreateBoundComboBoxPlain(this, {}, SettingId::PageSizeUnits, kUnitsId, Field(2));
    // Directs the combo box's notices to this dialog, where OnNotify converts the figures.
    m_units->notifyHandler = this;

    const int buttonTop = height - Scaled(kButtonsAboveBottom);
    const int buttonHeight = Metric(MetricId::DialogButtonHeight);
    m_ok.Create(self, IDOK, Framework::LoadText(IDS_OK), ButtonKind::Primary,
                {Metric(MetricId::PageSizeOkX), buttonTop, Scaled(kOkWidth), buttonHeight});
    m_cancel.Create(self, IDCANCEL, Framework::LoadText(IDS_CANCEL), ButtonKind::Secondary,
                    {Metric(MetricId::PageSizeCancelX), buttonTop, Metric(MetricId::DialogButtonWidth), buttonHeight});
    SendMessageW(self, DM_SETDEFID, IDOK, 0);

    // The title runs from its own x to 5 px short of the close button: with the button at 370 and
    // the title at 20, at a scale of 1, it is 345 wide. The button's place is read only after the
    // frame has its size.
    m_title.Create(
        self, kCaptionClickCommand, Framework::LoadText(IDS_CUSTOM_SCAN_SIZE), true,
        {Metric(MetricId::PageSizeTitleX), Scaled(kTitleY),
         ChildRectIn(CloseButton().Handle(), self).left - Scaled(kTitleRightMargin) - Metric(MetricId::PageSizeTitleX),
         Metric(MetricId::ControlHeight)},
        kTitlePoints);
    const int labelX = Metric(MetricId::PageSizeCaptionX);
    // The labels end where the fields begin.
    const int labelWidth = Metric(MetricId::PageSizeFieldX) - labelX;
    const int labelHeight = Metric(MetricId::ControlHeight);
    m_widthLabel.Create(self, kCaptionClickCommand, Framework::LoadText(IDS_WIDTH), false,
                        {labelX, Scaled(kWidthLabelY), labelWidth, labelHeight});
    m_heightLabel.Create(self, kCaptionClickCommand, Framework::LoadText(IDS_HEIGHT), false,
                         {labelX, Scaled(kHeightLabelY), labelWidth, labelHeight});
    m_unitsLabel.Create(self, kCaptionClickCommand, Framework::LoadText(IDS_EDGE_UNITS), false,
                        {labelX, Scaled(kUnitsLabelY), labelWidth, labelHeight});
    Sync();
    SetFocus(m_width->Handle());
    return false;
}

bool CPageSizeDlg::NeedsRefresh()
{
    // The casts give the list a single element type, without which the loop would not compile. The
    // units come before the two figures, and the three controls must exist by the time this is
    // called.
    for (CSync* node :
         {static_cast<CSync*>(m_units.get()), static_cast<CSync*>(m_width.get()), static_cast<CSync*>(m_height.get())})
        node->Sync();
    return true;
}

float CPageSizeDlg::ReadEdit(const CTavoEdit* edit) const
{
    return ReadPageSizeText(edit->Text(), m_separator);
}

void CPageSizeDlg::ShowFigure(CTavoEdit* edit, float value)
{
    // Formats with two decimals and then swaps in the user's separator, so 8.268 shows as "8.27"
    // or "8,27".
    const std::wstring text = ReplacedAll(TarnUtils::Format(L"%0.2f", static_cast<double>(value)), L".", m_separator);
    // Must be set before SetWindowTextW, because an edit control reports the change before that
    // call returns.
    edit->skipNextChange = true;
    SetWindowTextW(edit->Handle(), text.c_str());
}

bool CPageSizeDlg::OnNotify(int controlId, int value)
{
    // Picking the unit that is already stored ends here; otherwise the figures would be converted
    // a second time.
    if (controlId != static_cast<int>(kUnitsId) || value == g_settings->GetValue(SettingId::PageSizeUnits))
        return true;
    g_settings->SetValue(SettingId::PageSizeUnits, value);
    // The text still holds figures in the former unit, although the new one is already stored.
    // Going to centimetres, 8.5 becomes 21.59, and going back to inches it becomes 8.5 again. An
    // empty field counts as 0 and then shows "0.00".
    float width = ReadEdit(m_width.get());
    float height = ReadEdit(m_height.get());
    const MeasureUnit units = Units();
    if (units == MeasureUnit::Centimetres) {
        width *= kCentimetresPerInch;
        height *= kCentimetresPerInch;
    } else if (units == MeasureUnit::Inches) {
        width /= kCentimetresPerInch;
        height /= kCentimetresPerInch;
    } else {
        // For any other unit the figures stay as typed.
        return true;
    }
    ShowFigure(m_width.get(), width);
    ShowFigure(m_height.get(), height);
    return true;
}

void CPageSizeDlg::OnOK()
{
    float width = ReadEdit(m_width.get());
    float height = ReadEdit(m_height.get());
    const MeasureUnit units = Units();
    if (units == MeasureUnit::Centimetres) {
        width = CentimetresToInches(width);
        height = CentimetresToInches(height);
    }
    // Centimetres have become inches by now; the unit is passed along as the user chose it.
    if (g_host->IsCustomPageSizeValid(width, height, units)) {
        g_settings->SetFloat(SettingId::CustomWidth, width);
        g_settings->SetFloat(SettingId::CustomHeight, height);
        EndDialog(IDOK);
        return;
    }
    // The dialog stays open with nothing stored. Focus goes to the width if that is refused,
    // otherwise to the height; if each passes by itself and only the pair is refused, focus is not
    // directed to either.
    g_director->MessageBoxId(Handle(), IDS_ERROR_VALUE_NOT_SUPPORTED, nullptr, MB_OK | MB_ICONERROR);
    if (!g_host->IsCustomWidthValid(width))
        SetFocus(m_width->Handle());
    else if (!g_host->IsCustomHeightValid(height))
        SetFocus(m_height->Handle());
}

void CPageSizeDlg::PutBack()
{
    g_settings->SetFloat(SettingId::CustomWidth, m_widthOnEntry);
    g_settings->SetFloat(SettingId::CustomHeight, m_heightOnEntry);
    // The unit belongs here too, because OnNotify stores it at once.
    g_settings->SetValue(SettingId::PageSizeUnits, m_unitsOnEntry);
}

void CPageSizeDlg::OnCancel()
{
    PutBack();
    EndDialog(IDCANCEL);
}

void CPageSizeDlg::OnFrameClose()
{
    OnCancel();
}

bool RunCustomPageSize(HWND owner)
{
    CPageSizeDlg dialog;
    // The owner is raised to its top-level window, since a modal dialog disables its owner and a
    // child window alone would leave the rest usable. Any result but IDOK counts as not confirmed.
    return dialog.DoModal(owner != nullptr ? GetAncestor(owner, GA_ROOT) : nullptr) == IDOK;
}
