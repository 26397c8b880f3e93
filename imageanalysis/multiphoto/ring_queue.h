// A first-in first-out queue of pixel runs (one or more neighbouring pixels of a row) for the flood
// fills of the background segmentation. It grows as a fill needs, so a fill always runs to its end.
#pragma once

#include <cstdint>
#include <vector>

struct queued_run
{
    std::int32_t x_first;
    std::int32_t x_last;
    std::int32_t y;
};

struct ring_queue
{
    std::vector<queued_run> data; // capacity entries; grows by doubling when full
    std::uint32_t head = 0;       // the oldest entry
    std::uint32_t tail = 0;       // the next free entry
    std::uint32_t count = 0;
};

// Allocates `capacity` entries and empties the queue; false when memory runs out.
bool ring_queue_init(ring_queue* q, std::uint32_t capacity);
// Doubles the storage; false when memory runs out.
bool ring_queue_grow(ring_queue* q);
void ring_queue_free(ring_queue* q);

// Adds the run x_first .. x_last of row y; false when the queue is full and cannot grow.
inline bool ring_queue_push_run(ring_queue* q, std::int32_t x_first, std::int32_t x_last, std::int32_t y)
{
    if (q->count == q->data.size() && !ring_queue_grow(q))
        return false;
    q->data[q->tail] = {x_first, x_last, y};
    q->tail = q->tail + 1 == q->data.size() ? 0 : q->tail + 1;
    ++q->count;
    return true;
}

// Adds one point.
inline bool ring_queue_push(ring_queue* q, std::int32_t x, std::int32_t y)
{
    return ring_queue_push_run(q, x, x, y);
}

// Removes the oldest run; -1 when the queue is empty, else 0.
inline std::int32_t ring_queue_pop(ring_queue* q, queued_run* run)
{
    if (q->count == 0)
        return -1;
    *run = q->data[q->head];
    q->head = q->head + 1 == q->data.size() ? 0 : q->head + 1;
    --q->count;
    return 0;
}

inline std::uint32_t ring_queue_count(const ring_queue* q)
{
    return q->count;
}
