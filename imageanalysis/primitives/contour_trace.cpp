// Contour search and tracing.
//
// The start search scans rows from the bottom up and each row from the right, and starts a contour
// at the left end of a run of object pixels that no contour has touched yet. The trace then walks the
// boundary with a three-pixel look-ahead (ahead-left, ahead, ahead-right), starting northward so that
// the background west of the start pixel lies behind its left hand; a diagonal move is split into two
// 4-neighbour steps. It ends when it comes back to the start pixel, and gives up (result 0) when the
// chain grows longer than the image has pixels, which only a boundary that never returns to its start
// can do. Where it fails: objects touching the image border are traced only partly along the border,
// because a look-ahead that leaves the image turns the walk.
#include "primitives/contour_trace.h"

#include <cstring>
#include <new>

namespace {

constexpr std::uint8_t kObject = 255;
constexpr std::uint8_t kTraced = 255;
constexpr int kHeadings = 4;
constexpr int kFailedStepsOfIsolatedPixel = 4;

// Headings in the order of a right turn; y grows downward.
enum heading : int
{
    kWest,
    kNorth,
    kEast,
    kSouth,
};
constexpr std::int32_t kForwardX[kHeadings] = {-1, 0, 1, 0};
constexpr std::int32_t kForwardY[kHeadings] = {0, -1, 0, 1};

int turned_right(int h)
{
    return (h + 1) % kHeadings;
}
int turned_left(int h)
{
    return (h + kHeadings - 1) % kHeadings;
}

struct pixel
{
    std::int32_t x;
    std::int32_t y;
};

bool inside(const image_record& image, pixel p)
{
    return p.x >= 0 && p.y >= 0 && static_cast<std::uint32_t>(p.x) < image.width &&
           static_cast<std::uint32_t>(p.y) < image.height;
}

std::uint8_t& at(const image_record& image, pixel p)
{
    return image_row(image, static_cast<std::uint32_t>(p.y))[p.x];
}

bool is_object(const image_record& image, pixel p)
{
    return at(image, p) == kObject;
}

// Value of a pixel, 0 outside the image.
std::uint8_t value_or_zero(const image_record& image, std::int32_t x, std::int32_t y)
{
    const pixel p{x, y};
    return inside(image, p) ? at(image, p) : 0;
}

// The growing chain of one trace.
struct chain
{
    contour_point* first;
    contour_point* tail;
    pixel start;
    image_record& traced;
    std::uint64_t longest;
};

enum class append_result
{
    appended,
    closed,
    failed,
};

append_result append(chain& c, pixel p)
{
    if (p.x == c.start.x && p.y == c.start.y)
        return append_result::closed;
    if (contour_append_point(&c.tail, p.x, p.y) != 0)
        return append_result::failed;
    at(c.traced, p) = kTraced;
    ++c.first->count;
    return c.first->count > c.longest ? append_result::failed : append_result::appended;
}

// Appends the points in order; stops at the first that closes or fails the chain.
append_result append_all(chain& c, pixel first, pixel second)
{
    const append_result result = append(c, first);
    return result == append_result::appended ? append(c, second) : result;
}

} // namespace

std::int32_t contour_append_point(contour_point** tail, std::int32_t x, std::int32_t y)
{
    auto* point = new (std::nothrow) contour_point{x, y, 0, nullptr};
    if (point == nullptr)
        return 1;
    (*tail)->next = point;
    *tail = point;
    return 0;
}

std::int32_t contour_trace(contour_point* first, const image_record* image, image_record* traced, std::int32_t start_x,
                           std::int32_t start_y)
{
    first->x = start_x;
    first->y = start_y;
    first->count = 1;
    first->next = nullptr;
    chain c{first, first, {start_x, start_y}, *traced, std::uint64_t{image->width} * image->height};

    pixel current{start_x, start_y};
    int h = kNorth;
    int failed_steps = 0;
    for (;;) {
        const std::int32_t fx = kForwardX[h], fy = kForwardY[h];
        const int left = turned_left(h);
        const std::int32_t lx = kForwardX[left], ly = kForwardY[left];
        const pixel ahead_left{current.x + fx + lx, current.y + fy + ly};
        const pixel ahead{current.x + fx, current.y + fy};
        const pixel ahead_right{current.x + fx - lx, current.y + fy - ly};

        append_result result = append_result::appended;
        bool moved = false;
        // The candidates are tried ahead-left, ahead, ahead-right; one that lies outside the image ends the
        // search for this heading, and the tracer turns right instead.
        if (inside(*image, ahead_left)) {
            if (is_object(*image, ahead_left)) {
                result = append_all(c, ahead, ahead_left);
                current = ahead_left;
                h = left;
                moved = true;
            } else if (inside(*image, ahead)) {
                if (is_object(*image, ahead)) {
                    result = append(c, ahead);
                    current = ahead;
                    moved = true;
                } else if (inside(*image, ahead_right) && is_object(*image, ahead_right)) {
                    const pixel right_side{current.x - lx, current.y - ly};
                    result = append_all(c, right_side, ahead_right);
                    current = ahead_right;
                    moved = true;
                }
            }
        }

        if (result == append_result::closed)
            return 1;
        if (result == append_result::failed)
            return 0;
        if (moved) {
            failed_steps = 0;
            continue;
        }
        if (++failed_steps == kFailedStepsOfIsolatedPixel)
            return 1;
        h = turned_right(h);
    }
}

std::int32_t contour_find_start(const image_record* image, image_record* traced, std::int32_t* start_x,
                                std::int32_t* start_y, std::int32_t* scan_row, std::int32_t* scan_column,
                                std::int32_t strict)
{
    const auto width = static_cast<std::int32_t>(image->width);
    for (std::int32_t y = *scan_row; y >= 0; --y) {
        const std::uint8_t* row = image_row(*image, static_cast<std::uint32_t>(y));
        const std::uint8_t* traced_row = image_row(*traced, static_cast<std::uint32_t>(y));
        std::int32_t x = y == *scan_row ? *scan_column : width - 1;
        while (x >= 0) {
            if (row[x] != kObject) {
                --x;
                continue;
            }
            const bool right_end_traced = traced_row[x] == kTraced;
            std::int32_t run_start = x;
            while (run_start > 0 && row[run_start - 1] == kObject)
                --run_start;
            x = run_start - 1;
            if (right_end_traced || traced_row[run_start] == kTraced)
                continue;
            if (strict != 0 &&
                (value_or_zero(*image, run_start - 1, y - 1) != 0 || value_or_zero(*image, run_start - 1, y + 1) != 0))
                continue;
            image_row(*traced, static_cast<std::uint32_t>(y))[run_start] = kTraced;
            *start_x = run_start;
            *start_y = y;
            *scan_row = y;
            *scan_column = run_start;
            return 1;
        }
    }
    *scan_row = -1;
    return 0;
}

void contour_points_free(contour_point* first)
{
    while (first != nullptr) {
        contour_point* next = first->next;
        delete first;
        first = next;
    }
}

void contour_list_free(contour_list* list)
{
    contour_entry* entry = list->first;
    while (entry != nullptr) {
        contour_entry* next = entry->next;
        contour_points_free(entry->first);
        delete entry;
        entry = next;
    }
    list->count = 0;
    list->first = nullptr;
}

std::int32_t image_find_contours(image_record* image, contour_list* list, std::int32_t strict)
{
    image_record* traced = image_create(image->height, image->width, 0, 1);
    if (traced == nullptr)
        return list->count;
    image_fill(traced, 0);

    contour_entry* last = list->first;
    while (last != nullptr && last->next != nullptr)
        last = last->next;

    std::int32_t scan_row = static_cast<std::int32_t>(image->height) - 1;
    std::int32_t scan_column = static_cast<std::int32_t>(image->width) - 1;
    std::int32_t x = 0, y = 0;
    while (contour_find_start(image, traced, &x, &y, &scan_row, &scan_column, strict) != 0) {
        auto* entry = new (std::nothrow) contour_entry{nullptr, nullptr};
        auto* first = new (std::nothrow) contour_point{x, y, 0, nullptr};
        if (entry == nullptr || first == nullptr) {
            delete entry;
            delete first;
            break;
        }
        entry->first = first;
        if (contour_trace(first, image, traced, x, y) == 0) {
            // Out of memory, or a walk that never closed: keep only the contours completed before.
            contour_points_free(first);
            delete entry;
            break;
        }
        (last == nullptr ? list->first : last->next) = entry;
        last = entry;
        ++list->count;
    }

    for (std::uint32_t row = 0; row < image->height; ++row)
        std::memcpy(image_row(*image, row), image_row(*traced, row), image->width);
    image_free(&traced);
    return list->count;
}
