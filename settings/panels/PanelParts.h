// What the settings panels share: the white cards on their grey ground, where a child stands in its
// parent, syncing a control that may not exist, the panel frame, and the Save Shortcut Settings command.
// UI thread.
#pragma once

#include "framework/Dialog.h"
#include "uikit/Sync.h"

#include <windows.h>

#include <string>

#include <objidl.h>

#include <gdiplus.h>

// A card of a panel, in the panel's client pixels; all zero until the panel is built.
struct Card
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The panels' grey ground and their cards' white and bottom line.
inline constexpr COLORREF kPanelGround = RGB(240, 240, 240);
inline const Gdiplus::Color kPanelGroundFill{0xFFF0F0F0};
void FillPanelGround(Gdiplus::Bitmap& buffer);
void PaintCard(Gdiplus::Graphics& graphics, const Card& card);

// The child's window rectangle in the parent's client coordinates (left smaller than right also in a
// right-to-left parent).
RECT ChildRectIn(HWND child, HWND parent);
// The same for a control that may not exist: all zero then.
RECT PlaceOf(const CWnd* control, HWND parent);

// Syncs each node that exists, in order.
void SyncEach(std::initializer_list<CSync*> nodes);

// A child dialog frame holding controls, created hidden; the owner gives it its size.
DialogFrame ChildPanelFrame();

// A text with every occurrence of one part replaced, for figures typed and shown with the user's decimal
// separator (UserDecimalSeparator).
std::wstring ReplacedAll(std::wstring text, const std::wstring& from, const std::wstring& to);

// Whether any page is picked in the thumbnail strip (several pages selected for one action).
bool AnyPageSelected();

// The command that keeps the current settings in the current shortcut.
inline constexpr UINT kSaveShortcutSettingsCommand = 1053;
// Keeps them and tells every panel to reread its settings.
void SaveShortcutSettings();
