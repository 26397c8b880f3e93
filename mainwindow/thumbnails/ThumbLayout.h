// The thumbnail strip's layout as plain values: the grid of cells, which cells a scroll position shows,
// which cell a point hits, the scroll range, and the page-size caption's figures.
//
// Pixels are the strip's client pixels at the screen's resolution; y is unscrolled (the strip subtracts its
// scroll offset when it draws). Page indices count from 0. Nothing here divides by a value the host gave
// without checking it.
#pragma once

#include <windows.h>

#include <string>

namespace Thumbnails {

struct Grid
{
    int cellSize = 0; // a cell's square side (layout metric ThumbnailSize)
    int width = 0;    // the strip's current width
    int gap = 0;      // between columns, 25 at 96 dpi
    int rowGap = 0;   // between rows, room for the caption: 50 at 96 dpi
    int top = 0;      // above the first row: 30 at 96 dpi

    // The grid at the screen's resolution.
    static Grid At(int cellSize, int width);

    int Pitch() const noexcept { return cellSize + gap; }
    int RowPitch() const noexcept { return cellSize + rowGap; }
    // At least one.
    int Columns() const noexcept;
    POINT CellOrigin(int index) const noexcept;
    // The first and one past the last index whose cells reach into rows top .. top + height (unscrolled),
    // limited to count.
    void VisibleRange(int scroll, int height, int count, int& first, int& end) const noexcept;
    // The cell whose square holds the point (unscrolled), or -1. With grown, each cell is taken half a gap
    // wider on either side and half a row gap higher and lower.
    int HitCell(POINT point, int count, bool grown) const noexcept;
};

struct ScrollRange
{
    bool shown = false;
    int total = 0;
    int view = 0;
    int position = 0;
};

// The strip's scroll bar for visible pages (page count less the hidden ones) with the current page kept
// in view; hidden when everything fits. 32-bit and clamped.
ScrollRange ComputeScrollRange(const Grid& grid, int visiblePages, int currentPage, int viewHeight);

// A page size in measuring units cut (not rounded) to hundredths, from scan pixels and the scan pixels per
// unit: pixels * 100 / perUnit in integers. 0 for a host's 0 per unit.
int HundredthsOfUnit(int pixels, int pixelsPerUnit) noexcept;
// "8.50  x  11.00" in the caption's format (two %.2f) from hundredths.
std::wstring SizeCaption(const std::wstring& format, int widthHundredths, int heightHundredths);

} // namespace Thumbnails
