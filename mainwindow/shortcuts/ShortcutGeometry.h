// Where the Scan Shortcuts area puts what no layout metric places, and its colours: the title and hint, the
// list and the button below it, the Job Reservation row, the pointer from the selected row to the panel
// beside the area, and within a row the icon, the name and a modified shortcut's Save and Undo buttons.
// Pixels at 96 dpi, client coordinates of the area (a row's: of the list item); pass each through Scaled.
#pragma once

#include <windows.h>

namespace MainWindow::ShortcutGeometry {

// The title and the hint above the list, and the "modified" label beside the hint, which moves left by the
// width of the list's scroll bar while that shows.
constexpr int kTitleTop = 10;
constexpr int kTitleWidth = 400;
constexpr int kHintTop = 35;
constexpr int kHintWidth = 350;
constexpr int kCaptionHeight = 25;
constexpr int kModifiedHeight = 23;
constexpr int kScrollBarRoom = 16;

// The list, in its bold font, with fewer rows when the Job Reservation row stands below it.
constexpr int kListLeft = 40;
constexpr int kListTop = 70;
constexpr int kListFontHeight = 16;
constexpr int kRowsWithReservation = 7;
constexpr int kRowsWithoutReservation = 9;

// "Create New Scan Shortcut" below the list, at least as wide as its caption and this much more.
constexpr int kNewButtonBelowList = 35;
constexpr int kNewButtonPadding = 24;

// The Job Reservation row, at the bottom of the area.
constexpr int kJobRowAboveBottom = 42;
constexpr int kJobRowWidth = 200;

// The pointer: a triangle at the area's far edge, this wide, reaching this far above and below the row.
constexpr int kPointerWidth = 20;
constexpr int kPointerReach = 10;

// Within a row: the icon, then the name, which leaves room at the right for the two buttons; the buttons
// stand this far from the row's right end and below its top.
constexpr int kIconLeft = 21;
constexpr int kNameLeft = 64;
constexpr int kNameRoomLess = 150;
constexpr int kSaveButtonFromRight = 59;
constexpr int kUndoButtonFromRight = 31;
constexpr int kItemButtonTop = 6;
constexpr int kItemButtonWidth = 24;
constexpr int kItemButtonHeight = 28;

constexpr COLORREF kHintColour = RGB(0, 149, 214);
constexpr COLORREF kPointerColour = RGB(240, 240, 240);
// A row's frame, the fill of the selected row, and the focus frame drawn over it.
constexpr COLORREF kItemFrame = RGB(200, 200, 200);
constexpr COLORREF kSelectedItem = RGB(194, 217, 241);
constexpr COLORREF kFocusFrame = RGB(100, 149, 237);

} // namespace MainWindow::ShortcutGeometry
