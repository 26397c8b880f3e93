/*
 * Sets up, enlarges and releases the circular storage whose head and tail the header's push and
 * pop advance; push calls for growth once count equals the storage size.
 */
#include "multiphoto/ring_queue.h"

#include <limits>

namespace {

constexpr std::uint32_t kSmallestCapacity = 16;

} // namespace

// Lays the entries out again from index 0 in storage twice as large.
bool ring_queue_grow(ring_queue* queue)
{
    ring_queue& q = *queue;
    const std::size_t old_capacity = q.data.size();
    if (old_capacity > std::numeric_limits<std::uint32_t>::max() / 2)
        return false;
    try {
        std::vector<queued_run> larger(old_capacity < kSmallestCapacity ? kSmallestCapacity : old_capacity * 2);
        // With 16 full entries and head 5, entries 5..15 move to 0..10 and 0..4 to 11..15.
        for (std::uint32_t i = 0; i < q.count; ++i)
            larger[i] = q.data[(q.head + i) % old_capacity];
        // Swapping after the copy leaves the queue intact if allocation throws.
        q.data.swap(larger);
    } catch (...) {
        return false;
    }
    q.head = 0;
    q.tail = q.count;
    return true;
}

bool ring_queue_init(ring_queue* q, std::uint32_t capacity)
{
    q->head = q->tail = q->count = 0;
    try {
        q->data.assign(capacity < kSmallestCapacity ? kSmallestCapacity : capacity, queued_run{});
    } catch (...) {
        return false;
    }
    return true;
}

void ring_queue_free(ring_queue* q)
{
    // Unlike clear(), the swap gives up the memory; a later push grows from zero to 16.
    std::vector<queued_run>().swap(q->data);
    q->head = q->tail = q->count = 0;
}
