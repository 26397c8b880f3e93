// Flood fills that grow the page background from seed points over the segmentation's images.
//
// Every image has the mask's size and one channel. A fill takes the seeds queued, lets a neighbour
// (of the 3 x 3 block around a point, the point itself included) join when its mask value is still
// 255 and it passes the fill's test, writes `fill` into the mask there and queues it. What a fill
// reaches does not depend on the order it visits the points in.
#pragma once

#include "multiphoto/ring_queue.h"
#include "primitives/image_record.h"

#include <cstdint>

// A neighbour n of p joins when B(n) is above the background level and either A(n) is within
// `difference_limit` of A(p) where K(p) is at most `contrast_limit`, or B(n) is within
// `difference_limit` of B(p). False when the queue cannot grow or the images do not match.
bool multiphoto_fill_background(ring_queue& q, const image_record& A, image_record& mask, const image_record& B,
                                const image_record& K, std::uint8_t fill, std::int32_t contrast_limit,
                                std::int32_t difference_limit);

// A neighbour n of p joins when M(n) equals M(p). False when the queue cannot grow or the images do
// not match.
bool multiphoto_fill_equal(ring_queue& q, const image_record& M, image_record& mask, std::uint8_t fill);
