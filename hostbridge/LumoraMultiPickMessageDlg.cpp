#include "hostbridge/LumoraMultiPickMessageDlg.h"

#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "settings/ControlFactories.h"
#include "uikit/Services.h"
#include "uikit/dialogs/DialogSetup.h"
#include "uikit/dialogs/MessageBoxLayout.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Images.h>
#include <OrvanScanUI/Settings.h>

namespace {

constexpr UINT kContinueCommand = IDOK;
constexpr UINT kStopCommand = IDNO;
constexpr float kTextPoints = 10.0f;

using Quelto::SettingId;

int SettingValue(SettingId id)
{
    return g_settings ? g_settings->GetValue(id) : 0;
}

} // namespace

int PagesScannedBeforeMultipick(int pageCount, int multipickPage) noexcept
{
    return pageCount + 1 - multipickPage;
}

CLumoraMultiPickMessageDlg::CLumoraMultiPickMessageDlg(int mode) : m_mode(mode)
{
    RefreshScreenDpi();
    SetCaption(Framework::LoadText(IsNotice() ? IDS_MULTIPICK_ERROR : IDS_MULTIPICK_RECOVERY));
}

bool CLumoraMultiPickMessageDlg::OnInitDialog()
{
    CBorderlessDialog::OnInitDialog();
    TakeApplicationTitle(Handle());
    ShowButtonBand(false);
    if (IsNotice())
        BuildNotice();
    else
        BuildRecovery();
    return true;
}

CLumoraLabel& CLumoraMultiPickMessageDlg::AddLabel(const std::wstring& text, const ControlBounds& bounds)
{
    CLumoraLabel& label = m_labels.at(m_labelCount++);
    if (label.Create(Handle(), kMessageTextId, text, false, bounds, kTextPoints))
        SetWindowLongW(label.Handle(), GWL_STYLE, GetWindowLongW(label.Handle(), GWL_STYLE) | SS_EDITCONTROL);
    return label;
}

void CLumoraMultiPickMessageDlg::BuildNotice()
{
    const int width = Metric(MetricId::MultiPickNoticeWidth);
    const int height = Metric(MetricId::MultiPickNoticeHeight);
    SetFrameSize(width, height);
    // The notice has no close button.
    ShowWindow(CloseButton().Handle(), SW_HIDE);
    EnableWindow(CloseButton().Handle(), FALSE);

    const int top = height - Scaled(70);
    m_first.Create(
        Handle(), kContinueCommand, Framework::LoadText(IDS_CONTINUE), ButtonKind::Primary,
        {width - Metric(MetricId::MultiPickContinueOffset), top, Metric(MetricId::MultiPickContinueWidth), Scaled(35)});
    m_stop.Create(
        Handle(), kStopCommand, Framework::LoadText(IDS_STOP), ButtonKind::Secondary,
        {width - Metric(MetricId::MultiPickStopOffset), top, Metric(MetricId::MultiPickStopWidth), Scaled(35)});
    const int caption = Metric(MetricId::CaptionHeight);
    AddLabel(Framework::LoadText(IDS_MULTIPICK_DETECTED),
             {Scaled(30), caption + Scaled(23), width - Scaled(50), height - caption - Scaled(90)});
}

void CLumoraMultiPickMessageDlg::BuildRecovery()
{
    if (g_settings)
        g_settings->SetValue(SettingId::MultipickRecovery, 0);
    const int width = Metric(MetricId::MultiPickRecoveryWidth);
    const int height = Metric(MetricId::MultiPickRecoveryHeight);
    SetFrameSize(width, height);

    const int okWidth = Metric(MetricId::MultiPickOkWidth);
    m_first.Create(Handle(), kContinueCommand, Framework::LoadText(IDS_OK), ButtonKind::Primary,
                   {(width - okWidth) / 2, height - Scaled(73), okWidth, Scaled(35)});
    m_choice = CreateBoundRadioGroup(this, std::wstring(), SettingId::MultipickRecovery, kDetectionChoiceId,
                                     {LayoutKind::MultiPickDialog, 0, 0, 0});

    const int caption = Metric(MetricId::CaptionHeight);
    const int message = Metric(MetricId::MultiPickMessageHeight);
    AddLabel(Framework::LoadText(IDS_MULTIPICK_RECOVERY_ADVICE),
             {Scaled(30), caption + Scaled(23), width - Scaled(50), message + Scaled(10)});

    m_pageCount = g_host ? g_host->GetPageCount() : 0;
    const int scanned = PagesScannedBeforeMultipick(m_pageCount, g_host ? g_host->GetMultipickPageNumber() : 0);
    const int captionWidth = Metric(MetricId::MultiPickPagesCaptionWidth);
    // The numbers stand right of their captions' full width (a caption as wide as its place would run into a
    // number at captionWidth + S(10)); the last image's caption and the image keep that column.
    const int imageColumn = captionWidth + Scaled(10);
    const int numberX = Scaled(30) + captionWidth + Scaled(10);
    const int y1 = caption + message + Scaled(46);
    const int y2 = caption + message + Scaled(75);
    const int y3 = caption + message + Scaled(110);
    AddLabel(Framework::LoadText(IDS_PAGES_SCANNED), {Scaled(30), y1, captionWidth, Scaled(25)});
    AddLabel(std::to_wstring(scanned), {numberX, y1, Scaled(30), Scaled(25)});
    if (SettingValue(SettingId::PageSides) != 0 && SettingValue(SettingId::DuplexCounted) != 0) {
        AddLabel(Framework::LoadText(IDS_DUPLEX_PAGES_SCANNED), {Scaled(30), y2, captionWidth, Scaled(25)});
        AddLabel(std::to_wstring(scanned / 2), {numberX, y2, Scaled(30), Scaled(25)});
    }
    if (m_pageCount != 0)
        AddLabel(Framework::LoadText(IDS_LAST_SUCCESSFUL_IMAGE),
                 {imageColumn, y3, width - imageColumn - 10, Scaled(20)});
}

bool CLumoraMultiPickMessageDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kContinueCommand:
            EndDialog(IDYES);
            return true;
        case kStopCommand:
            if (IsNotice()) {
                EndDialog(IDNO);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return CBorderlessDialog::OnCommand(wParam, lParam);
}

void CLumoraMultiPickMessageDlg::PaintContent(Gdiplus::Graphics& graphics)
{
    if (IsNotice() || m_pageCount == 0 || !g_host || !g_images)
        return;
    // The last good page, fetched at each paint; the store keeps it.
    Gdiplus::Image* page = g_images->GetImage(g_host->GetPageImageKey(m_pageCount));
    if (!page)
        return;
    const int x = Metric(MetricId::MultiPickPagesCaptionWidth) + Scaled(28);
    const int y = Metric(MetricId::CaptionHeight) + Metric(MetricId::MultiPickMessageHeight) + Scaled(130);
    const auto width = static_cast<INT>(page->GetWidth());
    const auto height = static_cast<INT>(page->GetHeight());
    const Gdiplus::Rect place(x, y, width + 20, height + 20);
    graphics.DrawImage(page, place, 0, 0, width, height, Gdiplus::UnitPixel);
    // A white sheet on the white dialog needs an edge to be seen (the shadow picture is not drawn).
    const Gdiplus::Pen edge(Grey(Metric(MetricId::FrameGrey)), 1.0f);
    graphics.DrawRectangle(&edge, place.X, place.Y, place.Width - 1, place.Height - 1);
}
