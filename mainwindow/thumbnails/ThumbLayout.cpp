#include "mainwindow/thumbnails/ThumbLayout.h"

#include "foundation/utils/Text.h"
#include "uikit/CommonUI.h"

#include <algorithm>
#include <cstdint>

namespace Thumbnails {
namespace {

constexpr int kColumnGap = 25;
constexpr int kRowGap = 50;
constexpr int kTop = 30;
// Room below the last row.
constexpr int kBottom = 40;

} // namespace

Grid Grid::At(int cellSize, int width)
{
    return {cellSize, width, Scaled(kColumnGap), Scaled(kRowGap), Scaled(kTop)};
}

int Grid::Columns() const noexcept
{
    const int pitch = Pitch();
    return pitch > 0 ? std::max(1, width / pitch) : 1;
}

POINT Grid::CellOrigin(int index) const noexcept
{
    const int columns = Columns();
    const int row = index / columns;
    const int column = index % columns;
    return {column * Pitch() + gap / 2, top + row * RowPitch()};
}

void Grid::VisibleRange(int scroll, int height, int count, int& first, int& end) const noexcept
{
    const int pitch = std::max(1, RowPitch());
    const int columns = Columns();
    // A row reaches from its origin to the next row's (the caption lies in the gap).
    const int firstRow = std::max(0, (scroll - top) / pitch - (scroll < top ? 1 : 0));
    const int lastRow = std::max(0, (scroll + height - top) / pitch);
    first = std::min(count, firstRow * columns);
    end = std::min(count, (lastRow + 1) * columns);
}

int Grid::HitCell(POINT point, int count, bool grown) const noexcept
{
    const int growX = grown ? gap / 2 : 0;
    const int growY = grown ? rowGap / 2 : 0;
    // Only the cells of the row and column around the point can hold it.
    int first = 0;
    int end = 0;
    VisibleRange(point.y - growY - 1, 2 * growY + 2, count, first, end);
    for (int k = first; k < end; ++k) {
        const POINT origin = CellOrigin(k);
        if (point.x >= origin.x - growX && point.x < origin.x + cellSize + growX && point.y >= origin.y - growY &&
            point.y < origin.y + cellSize + growY)
            return k;
    }
    return -1;
}

ScrollRange ComputeScrollRange(const Grid& grid, int visiblePages, int currentPage, int viewHeight)
{
    ScrollRange range;
    if (visiblePages <= 0)
        return range;
    const int lastY = grid.CellOrigin(visiblePages - 1).y;
    const std::int64_t total = static_cast<std::int64_t>(lastY) + grid.RowPitch() + Scaled(kBottom);
    if (total <= viewHeight)
        return range;
    range.shown = true;
    range.total = static_cast<int>(std::min<std::int64_t>(total, INT32_MAX));
    range.view = viewHeight;
    const std::int64_t wanted =
        grid.cellSize + static_cast<std::int64_t>(lastY) * currentPage / visiblePages - viewHeight / 2;
    range.position = static_cast<int>(std::clamp<std::int64_t>(wanted, 0, range.total - viewHeight));
    return range;
}

int HundredthsOfUnit(int pixels, int pixelsPerUnit) noexcept
{
    if (pixelsPerUnit <= 0)
        return 0;
    return static_cast<int>(static_cast<std::int64_t>(pixels) * 100 / pixelsPerUnit);
}

std::wstring SizeCaption(const std::wstring& format, int widthHundredths, int heightHundredths)
{
    return TarnUtils::Format(format.c_str(), widthHundredths / 100.0, heightHundredths / 100.0);
}

} // namespace Thumbnails
