// A first-in first-out queue of pixel positions for the flood fills of the background segmentation.
// It grows as a fill needs, so a fill always runs to its end.
#pragma once

#include <cstdint>
#include <vector>

struct queued_point
{
    std::int32_t x;
    std::int32_t y;
};

struct ring_queue
{
    std::vector<queued_point> data; // capacity entries; grows by doubling when full
    std::uint32_t head = 0;         // the oldest entry
    std::uint32_t tail = 0;         // the next free entry
    std::uint32_t count = 0;
};

// Allocates `capacity` entries and empties the queue; false when memory runs out.
bool ring_queue_init(ring_queue* q, std::uint32_t capacity);
// Adds a point; false when the queue is full and cannot grow.
bool ring_queue_push(ring_queue* q, std::int32_t x, std::int32_t y);
// Removes the oldest point; -1 when the queue is empty, else 0.
std::int32_t ring_queue_pop(ring_queue* q, std::int32_t* x, std::int32_t* y);
std::uint32_t ring_queue_count(const ring_queue* q);
void ring_queue_free(ring_queue* q);
