#include "uikit/dialogs/LumoraMessageDlg.h"

#include "framework/Gdi.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "uikit/Fonts.h"
#include "uikit/Services.h"
#include "uikit/dialogs/DialogSetup.h"

#include <OrvanScanUI/Instance.h>

namespace {

constexpr UINT kHeadingId = 1863;
constexpr float kHeadingPoints = 12.0f;
constexpr float kMessagePoints = 10.0f;

UINT IconBitmap(MessageIcon icon) noexcept
{
    switch (icon) {
    case MessageIcon::Error:
        return IDB_ERROR_ICON;
    case MessageIcon::Warning:
        return IDB_WARNING_ICON;
    case MessageIcon::Information:
        return IDB_INFORMATION_ICON;
    case MessageIcon::None:
        break;
    }
    return 0;
}

// The text as one line in the DC's own font, as the box's size is reckoned.
SIZE MeasureOneLine(HWND window, const std::wstring& text)
{
    SIZE extent{};
    const CClientDC dc(window);
    if (dc && !text.empty())
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    return extent;
}

// The height of the text word-wrapped to the width in the message label's font.
int WrappedHeight(HWND window, const std::wstring& text, int width)
{
    const CClientDC dc(window);
    const CGdiFont font = CreateUiGdiFont(MulDiv(static_cast<int>(kMessagePoints), ScreenDpi(), 72));
    if (!dc || !font || text.empty() || width <= 0)
        return 0;
    const CSelection selected(dc, font.Get());
    RECT box{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
    return box.bottom;
}

} // namespace

CLumoraMessageDlg::CLumoraMessageDlg(std::wstring text, UINT style)
    : m_text(std::move(text)), m_style(style), m_set(ButtonSetOfStyle(style))
{
    RefreshScreenDpi();
    if (const UINT bitmap = IconBitmap(IconOfStyle(style)))
        m_icon = LoadResourceBitmap(bitmap);
}

bool CLumoraMessageDlg::OnInitDialog()
{
    CBorderlessDialog::OnInitDialog();
    TakeApplicationTitle(Handle());

    SIZE box = MessageBoxSize(MeasureOneLine(Handle(), m_text), m_set.fixClose);
    // The size is reckoned from the text as one line in the DC's own font; where the wrapped message needs
    // more lines than that leaves room for, the box grows so that none of it is cut off, with a margin above
    // the button band.
    const ControlBounds reckoned = MessageTextPlaces(m_set.fixClose, box).message;
    const int needed = WrappedHeight(Handle(), m_text, reckoned.width);
    if (needed > reckoned.height)
        box.cy += needed - reckoned.height + Scaled(10);
    SetFrameSize(box.cx, box.cy);

    const std::vector<ControlBounds> places = MessageButtonBounds(m_style, box);
    for (size_t i = 0; i < m_set.buttons.size() && i < places.size(); ++i) {
        const MessageButton& button = m_set.buttons[i];
        m_buttons[i].Create(Handle(), button.command, Framework::LoadText(button.textId),
                            i == 0 ? ButtonKind::Primary : ButtonKind::Secondary, places[i]);
    }

    const MessageTextBounds texts = MessageTextPlaces(m_set.fixClose, box);
    if (m_set.fixClose)
        m_heading.Create(Handle(), kHeadingId, Framework::LoadText(IDS_HEADING_CANNOT_COMMUNICATE), true, texts.heading,
                         kHeadingPoints);
    if (m_message.Create(Handle(), kMessageTextId, m_text, false, texts.message, kMessagePoints)) {
        // Wrapped at words like an edit control; what does not fit below is cut off.
        SetWindowLongW(m_message.Handle(), GWL_STYLE, GetWindowLongW(m_message.Handle(), GWL_STYLE) | SS_EDITCONTROL);
    }
    return true;
}

bool CLumoraMessageDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    int answer = 0;
    if (HIWORD(wParam) == BN_CLICKED && m_set.AnswerTo(LOWORD(wParam), answer)) {
        EndDialog(answer);
        return true;
    }
    return CBorderlessDialog::OnCommand(wParam, lParam);
}

void CLumoraMessageDlg::PaintContent(Gdiplus::Graphics& graphics)
{
    if (m_icon) {
        const POINT place = MessageIconPlace();
        DrawScaled(graphics, *m_icon, place.x, place.y);
    }
}
