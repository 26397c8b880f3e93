// Where the controls of the settings panels, rollouts and the smaller settings dialogs stand.
//
// One function places every such control: from the kind of window that holds it, a column choice, a row
// and a width choice it gives a rectangle in that window's client coordinates. Every number comes from the
// UI language's metrics or from sizes written for 96 dpi and scaled by ScreenDpi; nothing is measured from
// a window, so the answer depends only on the language and the screen. Both must be known (g_commonUI, or
// US English before an instance exists, and ScreenDpi) before the first panel is built. UI thread.
#pragma once

#include "uikit/controls/ControlBounds.h"

// A control's place in pixels: it covers x to x + width and y to y + height of its parent's client area.
using LayoutRect = ControlBounds;

// The window that holds the control. A value not named here is laid out as SettingsBody.
enum class LayoutKind : int
{
    SettingsBody = 0,       // the basic settings body
    AdjustmentsStrip = 1,   // the adjustments strip
    DetailTab = 2,          // detail tabs before a scan; the File Name and File Type rollout headers
    DetailTabAfterScan = 3, // detail tabs after a scan (Manage Images): the geometry of DetailTab
    RolloutBody = 4,        // inside an open rollout, its OK and Cancel buttons included
    MultiPickDialog = 6,    // the radio group of the multipick dialog
    PageSizeDialog = 7,     // the custom page-size dialog
    ShortcutNameDialog = 10,
    LocalCopyDialog = 11,
    JobReservationDialog = 12,
};

// The row of a rollout's OK and Cancel buttons; any other row, however close, is a row of the pitch.
inline constexpr double kRolloutButtonRow = 10.0;

// The rectangle of a control. Column and width choices are truncated toward zero and pick a metric. The row
// picks a metric in the settings body, the adjustments strip and the page-size and job-reservation dialogs;
// in the detail tabs, rollouts and the local-copy dialog it multiplies the row pitch, so 2.4 stands between
// rows 2 and 3. The height is the common control height everywhere.
LayoutRect GetControlLayout(LayoutKind kind, double column, double row, double widthChoice);

// Where a control is placed: the layout kind and the three placement numbers, as the factories take them.
struct Placement
{
    LayoutKind kind = LayoutKind::SettingsBody;
    double column = 0;
    double row = 0;
    double width = 0;
};

inline LayoutRect GetControlLayout(const Placement& place)
{
    return GetControlLayout(place.kind, place.column, place.row, place.width);
}
