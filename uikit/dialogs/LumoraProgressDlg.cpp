#include "uikit/dialogs/LumoraProgressDlg.h"

#include "resources/ResourceIds.h"
#include "uikit/CommonUI.h"

#include <algorithm>

namespace {

constexpr UINT_PTR kBarTimer = 1862;
constexpr UINT kBarTickMs = 10;
const Gdiplus::Color kBarBlue(255, 0x01, 0x96, 0xD6);
// At 96 dpi: the splash, the picture's place on it, and the bar along its bottom edge, which stops short
// of the right edge.
constexpr SIZE kSplashSize{600, 350};
constexpr RECT kPicturePlace{90, 75, 590, 275};
constexpr int kBarHeight = 5;
constexpr int kBarRightGap = 3;

} // namespace

int NextBusyBarLength(int length, int width) noexcept
{
    return length + 1 > width ? 0 : length + 1;
}

int VisibleBusyBarWidth(int length, int width) noexcept
{
    return std::clamp(length, 0, std::max(0, width - Scaled(kBarRightGap)));
}

CLumoraProgressDlg::CLumoraProgressDlg(ProgressRecord& record) : m_record(record)
{
    RefreshScreenDpi();
    m_picture = LoadResourceBitmap(IDB_SPLASH);
}

bool CLumoraProgressDlg::OnInitDialog()
{
    CBorderlessDialog::OnInitDialog();
    // The splash has no close button: its frame's stays hidden and out of the tab order.
    ShowWindow(CloseButton().Handle(), SW_HIDE);
    EnableWindow(CloseButton().Handle(), FALSE);
    ShowButtonBand(false);
    if (!m_record.Publish(Handle())) {
        // Stopped before it could show.
        EndDialog(0);
        return false;
    }
    m_width = Scaled(kSplashSize.cx);
    m_height = Scaled(kSplashSize.cy);
    SetFrameSize(m_width, m_height);
    SetTimer(Handle(), kBarTimer, kBarTickMs, nullptr);
    return false;
}

bool CLumoraProgressDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (wParam == kBusyBoxClose && lParam == 0) {
        KillTimer(Handle(), kBarTimer);
        EndDialog(0);
        return true;
    }
    return CBorderlessDialog::OnCommand(wParam, lParam);
}

void CLumoraProgressDlg::OnOK() {}

void CLumoraProgressDlg::OnCancel()
{
    // Alt+F4 (the system's Close command comes as IDCANCEL). Esc never gets here.
    if (!m_record.twainMode)
        ExitProcess(0);
}

void CLumoraProgressDlg::OnFrameClose() {}

void CLumoraProgressDlg::OnTimer(UINT_PTR)
{
    m_barLength = NextBusyBarLength(m_barLength, m_width);
    InvalidateRect(Handle(), nullptr, FALSE);
}

void CLumoraProgressDlg::OnDestroy()
{
    KillTimer(Handle(), kBarTimer);
    m_record.Withdraw();
    CBorderlessDialog::OnDestroy();
}

bool CLumoraProgressDlg::PreTranslateMessage(MSG& message)
{
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE)
        return true;
    return CBorderlessDialog::PreTranslateMessage(message);
}

void CLumoraProgressDlg::PaintContent(Gdiplus::Graphics& graphics)
{
    // The splash covers the frame's caption strip: it is all white ground, picture and bar.
    const Gdiplus::SolidBrush white(Gdiplus::Color(255, 255, 255, 255));
    graphics.FillRectangle(&white, 0, 0, m_width, m_height);
    if (m_picture) {
        graphics.DrawImage(m_picture.get(),
                           Gdiplus::Rect(Scaled(kPicturePlace.left), Scaled(kPicturePlace.top),
                                         Scaled(kPicturePlace.right - kPicturePlace.left),
                                         Scaled(kPicturePlace.bottom - kPicturePlace.top)),
                           0, 0, static_cast<INT>(m_picture->GetWidth()), static_cast<INT>(m_picture->GetHeight()),
                           Gdiplus::UnitPixel);
    }
    const int bar = VisibleBusyBarWidth(m_barLength, m_width);
    if (bar > 0) {
        const Gdiplus::SolidBrush blue(kBarBlue);
        graphics.FillRectangle(&blue, 0, m_height - Scaled(kBarHeight), bar, Scaled(kBarHeight));
    }
}
