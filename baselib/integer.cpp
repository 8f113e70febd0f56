/*
 * Widens signed sums and products to 64 bits and clamps them back to int at the end, so a large
 * intermediate value survives until the division or cap. The bit-field functions shift by
 * multiplying or dividing by the mask's lowest set bit.
 */
#include "baselib/integer.h"

#include <algorithm>
#include <climits>

namespace {

int HoldInIntRange(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// Complement plus 1 is the mask's negative, which shares only the lowest set bit with it: 0x38
// gives 8, and 0 gives 0.
uint32_t LowestSetBit(uint32_t mask) { return mask & (~mask + 1u); }

}  // namespace

int MultiplyDivide(int a, int b, int c) {
    if (c == 0) return -1;
    // Taken in 64 bits, so a large product does not wrap; C++ division
    // already truncates toward 0.
    return HoldInIntRange(static_cast<int64_t>(a) * b / c);
}

int PercentOf(int a, int b) { return MultiplyDivide(a, b, 100); }

int SumCapped(int a, int b, int cap) {
    return HoldInIntRange(std::min<int64_t>(static_cast<int64_t>(a) + b, cap));
}

uint32_t SaturatingSub(uint32_t a, uint32_t b) { return b < a ? a - b : 0; }

uint8_t SaturatingSubByte(uint32_t a, uint32_t b) {
    return static_cast<uint8_t>(SaturatingSub(a & 0xFFu, b & 0xFFu));
}

uint8_t SumCappedByte(uint32_t a, uint32_t b, uint32_t cap) {
    // Added in 32 bits so the carry is kept: 200 + 100 is 300, which a cap of 250 turns into 250,
    // not 44.
    const uint32_t sum = (a & 0xFFu) + (b & 0xFFu);
    const uint32_t capByte = cap & 0xFFu;
    return static_cast<uint8_t>(sum < capByte ? sum : capByte);
}

int WeightedMean(int a, int wa, int b, int wb) {
    const int64_t weights = static_cast<int64_t>(wa) + wb;
    if (weights == 0) return 0;
    return HoldInIntRange((static_cast<int64_t>(a) * wa + static_cast<int64_t>(b) * wb) / weights);
}

uint32_t SharePercent(uint32_t a, uint32_t b) {
    const uint64_t total = static_cast<uint64_t>(a) + b;
    if (total == 0) return 50;
    return static_cast<uint32_t>(static_cast<uint64_t>(a) * 100u / total);
}

uint32_t IntegerSqrt(uint32_t n) {
    if (n == 0) return 0;
    // A first guess near the root, then Newton's steps until they stop
    // shrinking.
    uint32_t r = 1;
    uint32_t s = n;
    // Ends with r no smaller than the whole root; for 10, r and s go 1 and 10, 2 and 5, 4 and 2.
    while (r < s) {
        s /= 2;
        r *= 2;
    }
    for (;;) {
        const uint32_t previous = r;
        r = (r + n / r) / 2;
        // Testing for equality alone could loop forever: for 8 the steps swing between 2 and 3,
        // and the smaller is the root.
        if (r >= previous) return previous;
    }
}

uint8_t GetByteField(uint8_t value, uint8_t mask) {
    return static_cast<uint8_t>(GetLongField(value, mask));
}

uint16_t GetWordField(uint16_t value, uint16_t mask) {
    return static_cast<uint16_t>(GetLongField(value, mask));
}

uint32_t GetLongField(uint32_t value, uint32_t mask) {
    // Without this test the division below would be by 0.
    if (mask == 0) return 0;
    return (value & mask) / LowestSetBit(mask);
}

void SetByteField(uint8_t* pointer, uint32_t value, uint8_t mask) {
    *pointer = static_cast<uint8_t>((*pointer & ~static_cast<uint32_t>(mask)) | value * LowestSetBit(mask));
}

void SetWordField(uint16_t* pointer, uint32_t value, uint16_t mask) {
    *pointer = static_cast<uint16_t>((*pointer & ~static_cast<uint32_t>(mask)) | value * LowestSetBit(mask));
}

void SetLongField(uint32_t* pointer, uint32_t value, uint32_t mask) {
    *pointer = (*pointer & ~mask) | value * LowestSetBit(mask);
}
