// Saturating and weighted arithmetic on unsigned 32-bit values, as the
// message windows and lists use it.
//
//   WeightedAverage, AddCapped, SubtractFloorZero
#pragma once

#include <cstdint>

#include "baselib/integer.h"

// (a x wa + b x wb) / (wa + wb); 0 when both weights are 0. The products and
// the sum are taken in 64 bits.
inline uint32_t WeightedAverage(uint32_t a, uint32_t wa, uint32_t b, uint32_t wb) {
    const uint64_t weights = uint64_t{wa} + wb;
    if (weights == 0)
        return 0;
    return static_cast<uint32_t>((uint64_t{a} * wa + uint64_t{b} * wb) / weights);
}
// min(a + b, cap), the sum taken without wrapping.
inline uint32_t AddCapped(uint32_t a, uint32_t b, uint32_t cap) {
    const uint64_t sum = uint64_t{a} + b;
    return sum < cap ? static_cast<uint32_t>(sum) : cap;
}
// a - b, 0 when b >= a.
inline uint32_t SubtractFloorZero(uint32_t a, uint32_t b) { return SaturatingSub(a, b); }
