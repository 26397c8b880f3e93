#include "uikit/DialogFrame.h"

#include "framework/Gdi.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "uikit/Services.h"
#include "uikit/TextDrawer.h"
#include "uikit/controls/LumoraLabel.h"
#include "uikit/controls/RightToLeft.h"

#include <OrvanScanUI/Host.h>

#include <cmath>

namespace {

// The close strip's frames: normal, pressed (not shown), hover, pressed (not shown), disabled.
constexpr int kCloseFrames = 5;
constexpr int kCloseNormal = 0;
constexpr int kCloseHover = 2;
constexpr int kCloseDisabled = 4;
constexpr SIZE kCloseFrameSize{23, 24};

constexpr float kCaptionPoints = 14.0f;
constexpr int kCaptionX = 70;
constexpr int kCaptionY = 18;
constexpr int kCaptionWidth = 250;
constexpr int kCaptionHeight = 20;

TextStyle CaptionStyle()
{
    TextStyle style;
    style.points = kCaptionPoints;
    style.weight = FontWeight::Bold;
    style.ellipsis = true;
    return style;
}

void DrawSeparator(Gdiplus::Graphics& graphics, int width, int y)
{
    const Gdiplus::Pen pen(Grey(Metric(MetricId::FrameGrey)), static_cast<Gdiplus::REAL>(Scaled(2)));
    graphics.DrawLine(&pen, 0, y, width, y);
}

// The border in the frame grey along the four edges: the inner half of a separator's width. Filled as four
// bands, since a pen drawn round the whole buffer costs as much as filling it.
void DrawBorder(Gdiplus::Graphics& graphics, int width, int height)
{
    const int edge = (Scaled(2) + 1) / 2;
    const Gdiplus::SolidBrush grey(Grey(Metric(MetricId::FrameGrey)));
    graphics.FillRectangle(&grey, 0, 0, width, edge);
    graphics.FillRectangle(&grey, 0, height - edge, width, edge);
    graphics.FillRectangle(&grey, 0, 0, edge, height);
    graphics.FillRectangle(&grey, width - edge, 0, edge, height);
}

} // namespace

LRESULT CaptionHitTest(HWND window, POINT screenPoint, LRESULT defaultHit)
{
    if (defaultHit != HTCLIENT)
        return defaultHit;
    POINT client = screenPoint;
    ScreenToClient(window, &client);
    if (client.y >= 0 && client.y < Metric(MetricId::CaptionHeight))
        return HTCAPTION;
    return defaultHit;
}

bool CCaptionDrag::Begin(HWND window)
{
    POINT cursor{};
    GetCursorPos(&cursor);
    POINT client = cursor;
    ScreenToClient(window, &client);
    if (client.y >= Metric(MetricId::CaptionHeight))
        return false;
    RECT place{};
    GetWindowRect(window, &place);
    m_window = window;
    m_lastCursor = cursor;
    m_startOrigin = {place.left, place.top};
    SetCapture(window);
    return true;
}

void CCaptionDrag::Follow()
{
    if (!m_window)
        return;
    POINT cursor{};
    GetCursorPos(&cursor);
    const int dx = cursor.x - m_lastCursor.x;
    const int dy = cursor.y - m_lastCursor.y;
    if (dx == 0 && dy == 0)
        return;
    RECT place{};
    GetWindowRect(m_window, &place);
    SetWindowPos(m_window, nullptr, place.left + dx, place.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_lastCursor = cursor;
}

void CCaptionDrag::Cancel()
{
    if (m_window)
        SetWindowPos(m_window, nullptr, m_startOrigin.x, m_startOrigin.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    End();
}

void CCaptionDrag::End()
{
    HWND window = std::exchange(m_window, nullptr);
    if (window && GetCapture() == window)
        ReleaseCapture();
}

bool CFrameCloseButton::Create(HWND parent, int frameWidth)
{
    m_strip = LoadResourceBitmap(IDB_CLOSE_BUTTON);
    const POINT place = PlaceFor(frameWidth);
    const RECT rect{place.x, place.y, place.x + Scaled(kCloseFrameSize.cx), place.y + Scaled(kCloseFrameSize.cy)};
    return CreateEx(0, L"BUTTON", std::wstring(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, rect, parent,
                    kFrameCloseCommand);
}

POINT CFrameCloseButton::PlaceFor(int frameWidth) const
{
    return {frameWidth - Scaled(13) - Scaled(15), Scaled(8)};
}

void CFrameCloseButton::MoveFor(int frameWidth)
{
    if (!Handle())
        return;
    const POINT place = PlaceFor(frameWidth);
    SetWindowPos(Handle(), nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CFrameCloseButton::Paint(HDC dc)
{
    const RECT client = ClientRect();
    Gdiplus::Graphics graphics(dc);
    const Gdiplus::SolidBrush white(Gdiplus::Color(255, 255, 255, 255));
    graphics.FillRectangle(&white, 0, 0, static_cast<INT>(client.right), static_cast<INT>(client.bottom));
    const int frame = !IsWindowEnabled(Handle()) ? kCloseDisabled : Hovering() ? kCloseHover : kCloseNormal;
    if (m_strip) {
        DrawStripFrame(graphics, *m_strip, kCloseFrames, frame, 0, 0);
    } else {
        // Without its picture the button still shows what it does.
        const Gdiplus::Pen pen(Grey(frame == kCloseHover ? 80 : 140), static_cast<Gdiplus::REAL>(Scaled(2)));
        const int inset = Scaled(7);
        graphics.DrawLine(&pen, inset, inset, client.right - inset, client.bottom - inset);
        graphics.DrawLine(&pen, client.right - inset, inset, inset, client.bottom - inset);
    }
    if (GetFocus() == Handle()) {
        RECT focus = client;
        InflateRect(&focus, -Scaled(2), -Scaled(2));
        DrawFocusRect(dc, &focus);
    }
}

bool CFrameCloseButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message == WM_DRAWITEM) {
        Paint(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hDC);
        result = TRUE;
        return true;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}

bool CFrameCloseButton::OnEraseBkgnd(HDC)
{
    return true;
}

void CFrameCloseButton::OnMouseMove(UINT keys, POINT point)
{
    if (m_hover.OnMouseMove(Handle()))
        InvalidateRect(Handle(), nullptr, FALSE);
    CWnd::OnMouseMove(keys, point);
}

void CFrameCloseButton::OnMouseLeave()
{
    if (m_hover.OnMouseLeave())
        InvalidateRect(Handle(), nullptr, FALSE);
}

DialogFrame CBorderlessDialog::BorderlessTemplate()
{
    DialogFrame frame;
    frame.style = WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX | DS_SHELLFONT | DS_SYSMODAL;
    // The templates of Arabic and Hebrew are mirrored.
    frame.exStyle = WS_EX_CONTROLPARENT | RightToLeftTemplateStyles(Framework::ResourceLanguage());
    frame.width = 316;
    frame.height = 129;
    return frame;
}

CBorderlessDialog::CBorderlessDialog(CWnd* parent) : CSyncDialogEx(BorderlessTemplate(), parent) {}

CBorderlessDialog::CBorderlessDialog(UINT templateId, CWnd* parent) : CSyncDialogEx(templateId, parent) {}

bool CBorderlessDialog::OnInitDialog()
{
    const bool focusFirst = CSyncDialogEx::OnInitDialog();
    // The system-modal template makes the window topmost at creation; the dialog is an ordinary one.
    SetWindowPos(Handle(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_logo = LoadResourceBitmap(IDB_CAPTION_LOGO, MirrorPictures());
    if (m_size.cx == 0) {
        const RECT client = ClientRect();
        m_size = {client.right, client.bottom};
    }
    m_close.Create(Handle(), m_size.cx);
    if (m_toolTip.Create(Handle())) {
        const std::wstring text = Framework::TryLoadText(IDS_TIP_CLOSE).value_or(L"Close");
        m_toolTip.AddTool(m_close.Handle(), text);
    }
    return focusFirst;
}

void CBorderlessDialog::SetFrameSize(int width, int height)
{
    m_size = {width, height};
    SetWindowPos(Handle(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_backBuffer = CreateArgbBitmap(width, height);
    m_close.MoveFor(width);
    InvalidateRect(Handle(), nullptr, FALSE);
}

std::wstring CBorderlessDialog::Caption() const
{
    if (!m_caption.empty())
        return m_caption;
    return g_host && g_host->IsTwainMode() ? L"Orvan TWAIN" : L"Orvan Scan";
}

int CBorderlessDialog::CaptionEnd() const
{
    BitmapPtr scratch = CreateArgbBitmap(1, 1);
    if (!scratch)
        return Scaled(kCaptionX + kCaptionWidth);
    Gdiplus::Graphics graphics(scratch.get());
    const Gdiplus::SizeF size = MeasureUiText(graphics, Caption(), CaptionStyle());
    return Scaled(kCaptionX) + std::min(Scaled(kCaptionWidth), static_cast<int>(std::lround(size.Width)));
}

void CBorderlessDialog::PaintContent(Gdiplus::Graphics&) {}

void CBorderlessDialog::OnFrameClose()
{
    if (IsModal())
        EndDialog(IDCANCEL);
    else
        DestroyWindow();
}

void CBorderlessDialog::PaintFrame(Gdiplus::Graphics& graphics)
{
    const int width = m_size.cx;
    const int height = m_size.cy;
    const int caption = Metric(MetricId::CaptionHeight);
    const int band = Metric(MetricId::ButtonBandHeight);
    DrawSeparator(graphics, width, caption - Scaled(3));
    if (m_logo)
        DrawScaled(graphics, *m_logo, Scaled(30), Scaled(15));
    if (m_captionText) {
        DrawUiText(graphics, Caption(),
                   Gdiplus::RectF(static_cast<Gdiplus::REAL>(Scaled(kCaptionX)),
                                  static_cast<Gdiplus::REAL>(Scaled(kCaptionY)),
                                  static_cast<Gdiplus::REAL>(Scaled(kCaptionWidth)),
                                  static_cast<Gdiplus::REAL>(Scaled(kCaptionHeight))),
                   CaptionStyle());
    }

    if (m_buttonBand)
        DrawSeparator(graphics, width, height - band + Scaled(3));
}

void CBorderlessDialog::PaintTo(HDC dc)
{
    if (!m_backBuffer && m_size.cx > 0)
        m_backBuffer = CreateArgbBitmap(m_size.cx, m_size.cy);
    if (!m_backBuffer)
        return;
    const bool opaque = FillBitmap(*m_backBuffer, Gdiplus::Color(255, 255, 255, 255));
    {
        Gdiplus::Graphics buffer(m_backBuffer.get());
        const CRtlMirrorTransform mirror(Handle(), &buffer);
        // The mirror takes a pixel's left edge x to width - 1 - x, which is that pixel's mirror image's right
        // edge: filled areas would land one pixel left of their place, the border at the left edge off the
        // buffer and the right edge's column left bare. One pixel more puts every area onto its mirror image.
        if (mirror.Applied())
            buffer.TranslateTransform(-1.0f, 0.0f, Gdiplus::MatrixOrderPrepend);
        PaintFrame(buffer);
        PaintContent(buffer);
        DrawBorder(buffer, m_size.cx, m_size.cy);
    }
    // The buffer is already mirrored for a right-to-left window: it goes to the screen as it is, with the
    // DC's own mirroring switched off so that it is not turned round a second time.
    if (opaque && CopyOpaqueBuffer(dc, *m_backBuffer))
        return;
    CRtlPaintScope screen(Handle(), dc, CRtlPaintScope::Drawing::AsIs);
    screen.Graphics().DrawImage(m_backBuffer.get(), 0, 0, m_size.cx, m_size.cy);
}

void CBorderlessDialog::OnPaint()
{
    const CPaintDC dc(Handle());
    PaintTo(dc);
}

void CBorderlessDialog::RepaintNow()
{
    const CClientDC dc(Handle());
    PaintTo(dc);
}

bool CBorderlessDialog::OnEraseBkgnd(HDC)
{
    return true;
}

LRESULT CBorderlessDialog::OnNcHitTest(POINT screenPoint)
{
    return CaptionHitTest(Handle(), screenPoint, CSyncDialogEx::OnNcHitTest(screenPoint));
}

bool CBorderlessDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case kFrameCloseCommand:
        OnFrameClose();
        return true;
    case kCaptionClickCommand:
        if (m_drag.Active())
            m_drag.End();
        else
            m_drag.Begin(Handle());
        return true;
    default:
        return CSyncDialogEx::OnCommand(wParam, lParam);
    }
}

LRESULT CBorderlessDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CAPTURECHANGED && m_drag.Active() && reinterpret_cast<HWND>(lParam) != Handle())
        m_drag.End();
    if (message == WM_INITDIALOG) {
        // The close button is made before the derived dialog makes its controls, which would make it the
        // first tab stop and the focus of the new dialog: once they are all made, it goes last in the tab
        // order (the bottom of the children's z-order), before the dialog manager picks the first focus.
        const LRESULT result = CSyncDialogEx::WindowProc(message, wParam, lParam);
        if (m_close.Handle())
            SetWindowPos(m_close.Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return result;
    }
    return CSyncDialogEx::WindowProc(message, wParam, lParam);
}

void CBorderlessDialog::OnMouseMove(UINT keys, POINT point)
{
    m_drag.Follow();
    CSyncDialogEx::OnMouseMove(keys, point);
}

void CBorderlessDialog::OnLButtonUp(UINT keys, POINT point)
{
    m_drag.End();
    CSyncDialogEx::OnLButtonUp(keys, point);
}

bool CBorderlessDialog::PreTranslateMessage(MSG& message)
{
    // Esc during a drag by the caption puts the window back and does nothing else.
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE && m_drag.Active()) {
        m_drag.Cancel();
        return true;
    }
    if (m_toolTip.Handle() && message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST)
        m_toolTip.RelayEvent(message);
    return CSyncDialogEx::PreTranslateMessage(message);
}
