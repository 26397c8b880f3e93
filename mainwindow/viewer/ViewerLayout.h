// Where the viewer's parts lie, at 96 dots per inch (scaled with Scaled), shared by its window code and its
// painter.
#pragma once

namespace ViewerLayout {

// The view: this far from the left and right edges, and from the top (under the caption line).
inline constexpr int kSideMargin = 20;
inline constexpr int kTopMargin = 52;
// The close button and the plate drawn under it, from the window's right edge.
inline constexpr int kCloseButtonFromRight = 20;
inline constexpr int kCloseButtonTop = 5;

} // namespace ViewerLayout
