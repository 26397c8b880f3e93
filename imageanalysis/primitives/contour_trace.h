// Contours of the objects of a binary image, traced as 4-connected chains of pixel positions.
//
// A contour is a singly linked list of points whose first node carries the point count; a list holds
// the contours in the order they were found. The caller owns a list and frees it with
// contour_list_free. The trace follows an object's boundary with the object on its left hand, so that
// outer boundaries run clockwise on the screen.
#pragma once

#include "primitives/image_record.h"

#include <cstdint>

struct contour_point
{
    std::int32_t x;
    std::int32_t y;
    std::uint32_t count; // in the first node only: the contour's number of points; 0 in the others
    contour_point* next;
};

struct contour_entry
{
    contour_point* first;
    contour_entry* next;
};

struct contour_list
{
    std::int32_t count;
    contour_entry* first;
};

constexpr std::int32_t kStrictStart = 1; // start only where the pixels above-left and below-left are 0

// Traces every contour of `image`, appending them to `list` (empty on entry), and returns the list's
// count. Afterwards `image` holds 255 on every traced pixel and 0 elsewhere. When memory runs out the
// list keeps the contours completed before.
std::int32_t image_find_contours(image_record* image, contour_list* list, std::int32_t strict);

// Finds the next start pixel, scanning rows bottom to top and each row right to left from the
// position in scan_row and scan_column; 1 with the start in start_x and start_y, 0 when none is left.
std::int32_t contour_find_start(const image_record* image, image_record* traced, std::int32_t* start_x,
                                std::int32_t* start_y, std::int32_t* scan_row, std::int32_t* scan_column,
                                std::int32_t strict);

// Follows one contour from its start pixel into the list that begins at `first`, marking its points in
// `traced`. 1 when it closes (or the start is an isolated pixel); 0 when memory runs out or the chain
// grows past width x height points.
std::int32_t contour_trace(contour_point* first, const image_record* image, image_record* traced, std::int32_t start_x,
                           std::int32_t start_y);

// Appends a node behind *tail and moves *tail to it; 0, or 1 when out of memory.
std::int32_t contour_append_point(contour_point** tail, std::int32_t x, std::int32_t y);

// Frees every contour of the list, node by node, and leaves it empty.
void contour_list_free(contour_list* list);
// Frees one chain of points.
void contour_points_free(contour_point* first);
