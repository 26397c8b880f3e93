// Where the main window puts its own few controls that no layout metric places: the headings over the panel,
// the page counter, the zoom slider beside the page buttons and the caption's two small buttons. All values
// are pixels at 96 dpi, client coordinates of the main window; pass each through Scaled on its own.
#pragma once

namespace MainWindow::Geometry {

// The headings stand this far right of the panel's left edge, each one line high.
constexpr int kHeadingIndent = 20;
constexpr int kHeadingLineHeight = 20;
// On the home screen the upper heading names the settings and the lower one the current shortcut; on the
// page screens only the lower heading shows, one line higher.
constexpr int kUpperHeadingTop = 65;
constexpr int kLowerHeadingTopHome = 85;
constexpr int kLowerHeadingTopPages = 75;

// The page counter ("3/12"), centred in the bottom band.
constexpr int kPageCounterHalfWidth = 30;
constexpr int kPageCounterWidth = 70;
constexpr int kPageCounterHeight = 20;
constexpr int kPageCounterAboveBottom = 35;

// The zoom slider, right of the add-pages and delete buttons, with its top a little below theirs.
constexpr int kAddPagesLeft = 20;
constexpr int kDeletePagesLeft = 70;
constexpr int kZoomLeft = 200;
constexpr int kZoomRight = 450;
constexpr int kZoomTopBelowButtons = 3;
constexpr int kZoomBottomBelowButtons = 33;

// Minimize and Select Device, left of the frame's close button, counted from the window's right edge.
constexpr int kCaptionButtonTop = 8;
constexpr int kCaptionButtonsRightMargin = 13;
constexpr int kMinimizeFromRight = 45;
constexpr int kSelectDeviceFromRight = 75;

} // namespace MainWindow::Geometry
