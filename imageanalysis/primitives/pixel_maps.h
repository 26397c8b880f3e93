// Pixel-by-pixel maps between images of one size: grey conversion, thresholding, mask combination.
#pragma once

#include "primitives/image_record.h"

#include <cstdint>

constexpr std::int32_t kGreyModeLuma = 0;
constexpr std::int32_t kThresholdStartWhite = 1; // mode of image_threshold that clears to 255 first

// dst (1 channel) = 0.299 R + 0.587 G + 0.114 B of the 3-channel src, in single precision, truncated.
// Nothing when `mode` is not kGreyModeLuma, or src has no rows or fewer than three channels.
void image_rgb_to_gray(const image_record* src, image_record* dst, std::int32_t mode);
// Clears a 1-channel dst to 255 (mode kThresholdStartWhite) or 0, then writes `value` wherever src < t.
// Nothing when src is not 1-channel.
void image_threshold(const image_record* src, image_record* dst, std::int32_t t, double value, std::int32_t mode);
// out = 255 where a is not 255 and b is not 0, else 0; all 1-channel and of one size, otherwise nothing.
void image_mask_combine(const image_record* a, const image_record* b, image_record* out);
