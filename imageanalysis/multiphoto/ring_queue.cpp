#include "multiphoto/ring_queue.h"

#include <limits>

namespace {

constexpr std::uint32_t kSmallestCapacity = 16;

// Doubles the storage, laying the entries out again from index 0.
bool grow(ring_queue& q)
{
    const std::size_t old_capacity = q.data.size();
    if (old_capacity > std::numeric_limits<std::uint32_t>::max() / 2)
        return false;
    try {
        std::vector<queued_point> larger(old_capacity < kSmallestCapacity ? kSmallestCapacity : old_capacity * 2);
        for (std::uint32_t i = 0; i < q.count; ++i)
            larger[i] = q.data[(q.head + i) % old_capacity];
        q.data.swap(larger);
    } catch (...) {
        return false;
    }
    q.head = 0;
    q.tail = q.count;
    return true;
}

} // namespace

bool ring_queue_init(ring_queue* q, std::uint32_t capacity)
{
    q->head = q->tail = q->count = 0;
    try {
        q->data.assign(capacity < kSmallestCapacity ? kSmallestCapacity : capacity, queued_point{});
    } catch (...) {
        return false;
    }
    return true;
}

bool ring_queue_push(ring_queue* q, std::int32_t x, std::int32_t y)
{
    if (q->count == q->data.size() && !grow(*q))
        return false;
    q->data[q->tail] = {x, y};
    q->tail = q->tail + 1 == q->data.size() ? 0 : q->tail + 1;
    ++q->count;
    return true;
}

std::int32_t ring_queue_pop(ring_queue* q, std::int32_t* x, std::int32_t* y)
{
    if (q->count == 0)
        return -1;
    const queued_point p = q->data[q->head];
    q->head = q->head + 1 == q->data.size() ? 0 : q->head + 1;
    --q->count;
    *x = p.x;
    *y = p.y;
    return 0;
}

std::uint32_t ring_queue_count(const ring_queue* q)
{
    return q->count;
}

void ring_queue_free(ring_queue* q)
{
    std::vector<queued_point>().swap(q->data);
    q->head = q->tail = q->count = 0;
}
