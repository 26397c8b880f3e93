#include "uikit/controls/LumoraSpinner.h"

#include "framework/Gdi.h"
#include "resources/ResourceIds.h"

namespace {

constexpr UINT kSpinnerId = 0xFFFF;
constexpr UINT_PTR kTurnTimer = 1862;
constexpr UINT kTurnPeriodMs = 50;
constexpr float kTurnStep = 20.0f;
constexpr float kFullTurn = 360.0f;

} // namespace

CLumoraSpinner::CLumoraSpinner() = default;

bool CLumoraSpinner::Create(HWND parent, const ControlBounds& bounds)
{
    m_size = SIZE{bounds.width, bounds.height};
    m_arc = LoadResourceBitmap(IDB_SPINNER_ARC);
    if (!CControl::Create(parent, kSpinnerId, WS_VISIBLE, bounds.Rect()))
        return false;
    m_backBuffer = CreateArgbBitmap(m_size.cx, m_size.cy);
    return true;
}

void CLumoraSpinner::Start()
{
    m_running = true;
    SetTimer(*this, kTurnTimer, kTurnPeriodMs, nullptr);
    InvalidateRect(*this, nullptr, FALSE);
}

void CLumoraSpinner::Stop()
{
    KillTimer(*this, kTurnTimer);
    m_running = false;
    InvalidateRect(*this, nullptr, TRUE);
}

void CLumoraSpinner::Draw(HDC dc)
{
    if (!m_backBuffer)
        return;
    {
        Gdiplus::Graphics graphics(m_backBuffer.get());
        graphics.Clear(Gdiplus::Color(0xFFFFFFFF));
        if (m_running && m_arc) {
            graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
            graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
            // Each copy turns about the centre, where the arc picture's own corner lands; the second turns twice
            // as far.
            graphics.TranslateTransform(m_size.cx * 0.5f, m_size.cy * 0.5f);
            for (int copy = 0; copy < 2; ++copy) {
                graphics.RotateTransform(m_angle);
                graphics.DrawImage(m_arc.get(), 0, 0, m_size.cx, m_size.cy);
            }
        }
    }
    Gdiplus::Graphics target(dc);
    target.DrawImage(m_backBuffer.get(), 0, 0, m_size.cx, m_size.cy);
}

bool CLumoraSpinner::PreTranslateMessage(MSG& message)
{
    return message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE && message.hwnd == Handle();
}

void CLumoraSpinner::OnPaint()
{
    CPaintDC dc(*this);
    Draw(dc);
}

bool CLumoraSpinner::OnEraseBkgnd(HDC dc)
{
    // Stopped, the spinner is plain white.
    RECT client = ClientRect();
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return true;
}

void CLumoraSpinner::OnTimer(UINT_PTR)
{
    if (m_angle > kFullTurn)
        m_angle = 0.0f;
    m_angle += kTurnStep;
    InvalidateRect(*this, nullptr, FALSE);
}
