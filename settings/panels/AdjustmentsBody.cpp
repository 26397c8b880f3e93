#include "settings/panels/AdjustmentsBody.h"

#include "resources/ResourceIds.h"
#include "settings/ControlFactories.h"
#include "settings/SettingControlIds.h"
#include "uikit/CommonUI.h"
#include "uikit/Painting.h"
#include "uikit/Services.h"
#include "uikit/TextDrawer.h"

#include "framework/Resources.h"

#include <OrvanScanUI/Images.h>
#include <OrvanScanUI/Settings.h>

namespace {

using Quelto::Notice;
using Quelto::SettingId;

constexpr int kCardX = 20;
constexpr int kCardMargin = 40;
constexpr int kRotateAbove = 32;
constexpr int kRotateBelow = 18;
constexpr int kExposureAbove = 38;
constexpr int kExposureBelow = 164; // room for the three sliders under Auto Exposure
constexpr int kDestinationAbove = 48;
constexpr int kDestinationBelow = 14;
constexpr int kTitleBelowCardTop = 5;
constexpr int kRightToLeftTitleInset = 32;
constexpr float kTitlePoints = 11.0f;
constexpr int kTooltipWidth = 300;

Placement Strip(double column, double row, double width)
{
    return {LayoutKind::AdjustmentsStrip, column, row, width};
}

POINT Position(double column, double row, double width)
{
    const LayoutRect place = GetControlLayout(Strip(column, row, width));
    return {place.x, place.y};
}

void ShowCheck(CTavoCheckBox* box, bool show)
{
    if (box != nullptr && box->Handle() != nullptr)
        ShowWindow(box->Handle(), show ? SW_SHOW : SW_HIDE);
}

void ShowSlider(CTavoSliderCtrl* slider, bool show)
{
    if (slider != nullptr)
        slider->ShowAll(show);
}

void DisableCheck(CTavoCheckBox* box)
{
    if (box == nullptr || box->Handle() == nullptr)
        return;
    EnableWindow(box->Handle(), FALSE);
    InvalidateRect(box->Handle(), nullptr, FALSE);
    UpdateWindow(box->Handle());
}

void DisableWindow(const CWnd* control)
{
    if (control != nullptr && control->Handle() != nullptr)
        EnableWindow(control->Handle(), FALSE);
}

} // namespace

CAdjustmentsBody::CAdjustmentsBody(CWnd* parent) : CSyncDialogEx(ChildPanelFrame(), parent) {}

CAdjustmentsBody::~CAdjustmentsBody()
{
    m_fileType.reset();
    m_sendTo.reset();
    m_threshold.reset();
    m_autoThreshold.reset();
    m_midtone.reset();
    m_contrast.reset();
    m_brightness.reset();
    m_autoExposure.reset();
    m_tooltip.DestroyWindow();
    DestroyWindow();
}

bool CAdjustmentsBody::OnInitDialog()
{
    CSyncDialogEx::OnInitDialog();
    // The rotate pictures point the same way in every language.
    m_rotateLeft.Create(Handle(), kRotateLeftCommand, IDB_ROTATE_LEFT_BUTTON, false, Position(0, 0, 1));
    m_rotateRight.Create(Handle(), kRotateRightCommand, IDB_ROTATE_RIGHT_BUTTON, false, Position(1, 0, 1));
    const auto text = [](UINT id) { return Framework::LoadText(id); };
    m_autoExposure =
        CreateBoundCheckBox(this, text(IDS_AUTO_EXPOSURE), SettingId::AutoExposure, kAutoExposureId, Strip(0, 1, 0));
    m_brightness = CreateBoundSlider(this, text(IDS_BRIGHTNESS), IDB_BRIGHTNESS_ICONS, SettingId::Brightness,
                                     kBrightnessId, Strip(0, 2, 4));
    m_contrast = CreateBoundSlider(this, text(IDS_CONTRAST), IDB_CONTRAST_ICONS, SettingId::Contrast, kContrastId,
                                   Strip(0, 3, 4));
    m_midtone =
        CreateBoundSlider(this, text(IDS_MIDTONE), IDB_MIDTONE_ICONS, SettingId::Midtone, kMidtoneId, Strip(0, 4, 0));
    m_autoThreshold =
        CreateBoundCheckBox(this, text(IDS_AUTO_THRESHOLD), SettingId::AutoThreshold, kAutoThresholdId, Strip(0, 1, 0));
    m_threshold = CreateBoundSlider(this, text(IDS_THRESHOLD), IDB_BRIGHTNESS_ICONS, SettingId::Threshold, kThresholdId,
                                    Strip(0, 2, 4));
    if (!g_host->IsTwainMode()) {
        m_fileType = CreateBoundComboBox(this, text(IDS_FILE_TYPE), SettingId::FileType, kFileTypeId, Strip(0, 5, 2));
        m_sendTo = CreateBoundComboBox(this, text(IDS_SEND_TO), SettingId::Destination, kSendToId, Strip(2, 5, 2));
    }
    m_titleX = static_cast<float>(GetControlLayout(Strip(0, 0, 0)).x);

    const int x = Scaled(kCardX);
    const auto card = [&](const CWnd* control, int width, int above, int below) {
        const RECT place = PlaceOf(control, Handle());
        const int y = place.top - Scaled(above);
        return Card{x, y, width, place.bottom + Scaled(below) - y};
    };
    const int margin = Scaled(kCardMargin);
    m_rotateCard = card(&m_rotateLeft, Metric(MetricId::WideDetailPanelWidth) - margin, kRotateAbove, kRotateBelow);
    m_exposureCard =
        card(m_autoExposure.get(), Metric(MetricId::DetailPanelWidth) - margin, kExposureAbove, kExposureBelow);
    if (m_fileType)
        m_destinationCard =
            card(m_fileType.get(), Metric(MetricId::DetailPanelWidth) - margin, kDestinationAbove, kDestinationBelow);
    Sync();
    if (m_tooltip.Create(Handle())) {
        m_tooltip.SetMaxTipWidth(kTooltipWidth);
        m_tooltip.AddTool(m_rotateLeft.Handle(), text(IDS_TIP_ROTATE_LEFT));
        m_tooltip.AddTool(m_rotateRight.Handle(), text(IDS_TIP_ROTATE_RIGHT));
        m_tooltip.Activate(true);
    }
    m_initialised = true;
    return true;
}

bool CAdjustmentsBody::PreTranslateMessage(MSG& message)
{
    if (m_tooltip.Handle() != nullptr)
        m_tooltip.RelayEvent(message);
    return CSyncDialogEx::PreTranslateMessage(message);
}

bool CAdjustmentsBody::NeedsRefresh()
{
    const bool threshold = g_settings->GetValue(SettingId::ImageMode) == Quelto::kThresholdImageMode;
    ShowCheck(m_autoExposure.get(), !threshold);
    ShowSlider(m_brightness.get(), !threshold);
    ShowSlider(m_contrast.get(), !threshold);
    ShowSlider(m_midtone.get(), !threshold);
    ShowCheck(m_autoThreshold.get(), threshold);
    ShowSlider(m_threshold.get(), threshold);
    SyncEach({m_autoExposure.get(), m_brightness.get(), m_contrast.get(), m_midtone.get(), m_autoThreshold.get(),
              m_threshold.get(), m_fileType.get(), m_sendTo.get()});
    for (CLumoraImgButton* button : {&m_rotateLeft, &m_rotateRight})
        if (button->Handle() != nullptr)
            button->EnableButton(true);
    return true;
}

void CAdjustmentsBody::OnUpdate(int settingId)
{
    switch (static_cast<SettingId>(settingId)) {
    case SettingId::AutoExposure:
    case SettingId::AutoThreshold:
        NeedsRefresh();
        break;
    case SettingId::Destination:
        BroadcastToAll(Notice::Resync);
        break;
    default:
        break;
    }
}

void CAdjustmentsBody::OnMessage(Notice code, int argument)
{
    if (!m_initialised)
        return;
    if (code == Notice::Resync) {
        Sync();
        InvalidateRect(Handle(), nullptr, FALSE);
    } else if (code == Notice::SettingChanged && argument == static_cast<int>(SettingId::ImageMode)) {
        SyncEach({m_fileType.get()});
    }
}

void CAdjustmentsBody::Rotate(Quelto::RotateDirection direction)
{
    g_host->Rotate(direction);
    BroadcastToAll(Notice::PageImageChanged, Quelto::NoticeArg::PageImageReplaced);
}

void CAdjustmentsBody::OnRotateLeft()
{
    Rotate(Quelto::RotateDirection::Left);
}

void CAdjustmentsBody::OnRotateRight()
{
    Rotate(Quelto::RotateDirection::Right);
}

bool CAdjustmentsBody::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case kRotateLeftCommand:
        OnRotateLeft();
        return true;
    case kRotateRightCommand:
        OnRotateRight();
        return true;
    default:
        return CSyncDialogEx::OnCommand(wParam, lParam);
    }
}

void CAdjustmentsBody::DisableControls()
{
    DisableCheck(m_autoExposure.get());
    for (CTavoSliderCtrl* slider : {m_brightness.get(), m_contrast.get(), m_midtone.get()})
        if (slider != nullptr)
            slider->EnableAll(false);
    DisableCheck(m_autoThreshold.get());
    if (m_threshold)
        m_threshold->EnableAll(false);
    for (CLumoraImgButton* button : {&m_rotateLeft, &m_rotateRight})
        if (button->Handle() != nullptr)
            button->EnableButton(false);
    DisableWindow(m_fileType.get());
    DisableWindow(m_sendTo.get());
}

void CAdjustmentsBody::ShowPanel(bool show)
{
    if (show) {
        const int settingsView = static_cast<int>(Quelto::DetailView::Settings);
        g_settings->SetValue(SettingId::DetailView, settingsView);
        g_images->SetProperty(Quelto::ImageProperty::DetailView, settingsView);
        Sync();
    }
    ShowWindow(Handle(), show ? SW_SHOW : SW_HIDE);
    EnableMessages(show);
    if (show)
        InvalidateRect(Handle(), nullptr, FALSE);
}

bool CAdjustmentsBody::OnEraseBkgnd(HDC)
{
    return true;
}

void CAdjustmentsBody::PaintTitle(Gdiplus::Graphics& graphics, const Card& card, UINT textId, int clientWidth) const
{
    TextStyle style;
    style.points = kTitlePoints;
    style.weight = FontWeight::Bold;
    const float top = static_cast<float>(card.y + Scaled(kTitleBelowCardTop));
    const float height = static_cast<float>(Scaled(24));
    if (GetWindowLongW(Handle(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) {
        style.rightToLeft = true;
        const float right = static_cast<float>(clientWidth - Scaled(kRightToLeftTitleInset));
        DrawUiText(graphics, Framework::LoadText(textId), {0, top, right, height}, style);
    } else {
        DrawUiText(graphics, Framework::LoadText(textId),
                   {m_titleX, top, static_cast<float>(card.x + card.width) - m_titleX, height}, style);
    }
}

void CAdjustmentsBody::OnPaint()
{
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(Handle(), &paint);
    const auto paintStrip = [this](Gdiplus::Graphics& graphics, const RECT& client) {
        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
        PaintCard(graphics, m_rotateCard);
        PaintTitle(graphics, m_rotateCard, IDS_ROTATE, client.right);
        PaintCard(graphics, m_exposureCard);
        PaintTitle(graphics, m_exposureCard, IDS_EXPOSURE, client.right);
        if (m_fileType) {
            PaintCard(graphics, m_destinationCard);
            PaintTitle(graphics, m_destinationCard, IDS_DESTINATION, client.right);
        }
        for (CTavoSliderCtrl* slider : {m_brightness.get(), m_contrast.get(), m_midtone.get(), m_threshold.get()})
            if (slider != nullptr && slider->Handle() != nullptr && IsWindowVisible(slider->Handle()))
                slider->DrawCaption(graphics);
    };
    PaintThroughBackBuffer(Handle(), dc, paintStrip, kPanelGroundFill);
    EndPaint(Handle(), &paint);
}

HBRUSH CAdjustmentsBody::OnCtlColor(HDC dc, HWND control, UINT message)
{
    if (message == WM_CTLCOLORDLG)
        return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    return CSyncDialogEx::OnCtlColor(dc, control, message);
}
