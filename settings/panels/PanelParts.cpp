/*
 * Holds small helpers without state of their own that the settings panels call while they build,
 * place, sync and paint themselves.
 */
#include "settings/panels/PanelParts.h"

#include "uikit/Messenger.h"
#include "uikit/Painting.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Host.h>
#include <OrvanScanUI/Shortcuts.h>

#include <utility>

namespace {

const Gdiplus::Color kCardWhite(0xFFFFFFFF);
const Gdiplus::Color kCardLine(0xFFDCDCDC);

} // namespace

void FillPanelGround(Gdiplus::Bitmap& buffer)
{
    FillBitmap(buffer, kPanelGroundFill);
}

void PaintCard(Gdiplus::Graphics& graphics, const Card& card)
{
    Gdiplus::SolidBrush white(kCardWhite);
    // The white is opaque: copied rather than blended over the ground, for the same pixels at less cost.
    const Gdiplus::CompositingMode blending = graphics.GetCompositingMode();
    graphics.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
    graphics.FillRectangle(&white, card.x, card.y, card.width, card.height);
    graphics.SetCompositingMode(blending);
    Gdiplus::Pen line(kCardLine, 1.0f);
    // The line lies just under the white: a card at y 10 with height 50 fills rows 10 to 59 and
    // has its line on row 60.
    graphics.DrawLine(&line, card.x, card.y + card.height, card.x + card.width, card.y + card.height);
}

RECT ChildRectIn(HWND child, HWND parent)
{
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    // A mirrored parent counts x from its right edge, so the edges can come out exchanged, such as
    // left 300 and right 100.
    if (rect.left > rect.right)
        std::swap(rect.left, rect.right);
    return rect;
}

RECT PlaceOf(const CWnd* control, HWND parent)
{
    if (control == nullptr || control->Handle() == nullptr)
        return {};
    return ChildRectIn(control->Handle(), parent);
}

void SyncEach(std::initializer_list<CSync*> nodes)
{
    for (CSync* node : nodes)
        if (node != nullptr)
            node->Sync();
}

DialogFrame ChildPanelFrame()
{
    DialogFrame frame;
    // Without WS_VISIBLE the frame starts hidden. WS_EX_CONTROLPARENT below lets the Tab key walk
    // into the panel's controls.
    frame.style = WS_CHILD | DS_SETFONT | DS_CONTROL | WS_CLIPCHILDREN;
    frame.exStyle = WS_EX_CONTROLPARENT;
    frame.width = 100;
    frame.height = 100;
    return frame;
}

void SaveShortcutSettings()
{
    // Saved first, so that panels rereading on the notice find the new state.
    g_shortcuts->SaveCurrentSettings();
    CMessenger::BroadcastToAll(Quelto::Notice::CurrentShortcutChanged);
}

std::wstring ReplacedAll(std::wstring text, const std::wstring& from, const std::wstring& to)
{
    // An empty part is found at every position, so the loop below would not end.
    if (from.empty() || from == to)
        return text;
    // The search goes on behind the inserted text, so a replacement containing the searched part
    // is not replaced again: "." to ".." turns "1.5" into "1..5" and stops.
    for (std::size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool AnyPageSelected()
{
    const int count = g_host->GetPageCount();
    for (int i = 0; i < count; ++i)
        if (g_host->IsPageSelected(i))
            return true;
    return false;
}
