#include "uikit/dialogs/LumoraMessageDlg.h"

#include "framework/Gdi.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "uikit/Services.h"
#include "uikit/dialogs/TabOrder.h"

#include <OrvanScanUI/Instance.h>

namespace {

constexpr UINT kHeadingId = 1863;
constexpr UINT kMessageId = 1844;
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

// The window text of the application's boxes: the full title, or the base title while no instance exists.
std::wstring ApplicationTitle()
{
    return g_director ? g_director->GetTitle() : Framework::LoadText(IDS_APP_TITLE);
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
    // No other window of the thread keeps the mouse while the box asks.
    SetCapture(Handle());
    ReleaseCapture();
    SetText(ApplicationTitle());

    const SIZE box = MessageBoxSize(MeasureOneLine(Handle(), m_text), m_set.fixClose);
    SetFrameSize(box.cx, box.cy);

    const std::vector<ControlBounds> places = MessageButtonBounds(m_style, box);
    for (size_t i = 0; i < m_set.buttons.size() && i < places.size(); ++i) {
        const MessageButton& button = m_set.buttons[i];
        m_buttons[i].Create(Handle(), button.command, Framework::LoadText(button.textId),
                            i == 0 ? ButtonKind::Primary : ButtonKind::Secondary, places[i]);
    }
    MoveCloseButtonLast(*this);

    const MessageTextBounds texts = MessageTextPlaces(m_set.fixClose, box);
    if (m_set.fixClose)
        m_heading.Create(Handle(), kHeadingId, Framework::LoadText(IDS_HEADING_CANNOT_COMMUNICATE), true, texts.heading,
                         kHeadingPoints);
    if (m_message.Create(Handle(), kMessageId, m_text, false, texts.message, kMessagePoints)) {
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
