/*
 * Pins down integer helpers where plain arithmetic would overflow, divide by zero or leave the
 * rounding open. Each test passes literal values to free functions and compares the results with
 * worked answers, so the tests can run in any order. Quotients drop their fraction toward zero,
 * and results out of range are held at a limit instead of wrapping.
 */
#include "baselib/integer.h"

#include <climits>

#include <gtest/gtest.h>

namespace {

struct MultiplyDivideCase {
    int a, b, c, expected;
};

TEST(Integer, MultiplyDivide) {
    // A zero divisor gives -1. The next two rows fix the rounding: -21 / 2 becomes -10, not -11.
    const MultiplyDivideCase cases[] = {
        {7, 3, 0, -1},
        {-7, 3, 2, -10},
        {7, -3, -2, 10},
        {100, 50, 100, 50},
        {3000000, 1000, 1000, 3000000},  // the product passes 32 bits
        {INT_MIN, 1, -1, INT_MAX},       // the quotient does not fit: held
        {INT_MAX, INT_MAX, -1, INT_MIN},
        {INT_MIN, 1, 1, INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MultiplyDivide(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
    }
    EXPECT_EQ(PercentOf(30, 250), 75);
    EXPECT_EQ(PercentOf(-33, 10), -3);
}

TEST(Integer, CapsAndFloors) {
    EXPECT_EQ(SumCapped(90, 20, 100), 100);
    EXPECT_EQ(SumCapped(90, -20, 100), 70);
    EXPECT_EQ(SumCapped(INT_MAX, 1, INT_MAX), INT_MAX);
    EXPECT_EQ(SumCapped(INT_MIN, -1, 0), INT_MIN);
    EXPECT_EQ(SaturatingSub(3, 5), 0u);
    EXPECT_EQ(SaturatingSub(5, 3), 2u);
    EXPECT_EQ(SaturatingSub(5, 5), 0u);
    // Only the low bytes count: 0x05 - 0x03 = 2, and below 0x03 - 0x05 is held at 0.
    EXPECT_EQ(SaturatingSubByte(0x105, 0x203), 2);
    EXPECT_EQ(SaturatingSubByte(0x103, 0x5), 0);
    EXPECT_EQ(SumCappedByte(200, 100, 255), 255);
    EXPECT_EQ(SumCappedByte(0x1F0, 0x10, 0x1FF), 255);  // 0x100 is not below 0xFF
    // The cap is cut to its low byte too, 0x64 = 100, and 30 is below it.
    EXPECT_EQ(SumCappedByte(10, 20, 0x164), 30);
    EXPECT_EQ(SumCappedByte(50, 50, 100), 100);         // not below the cap: the cap
}

TEST(Integer, MeansAndShares) {
    EXPECT_EQ(WeightedMean(10, 1, 20, 1), 15);
    EXPECT_EQ(WeightedMean(10, 3, 20, 1), 12);
    EXPECT_EQ(WeightedMean(-10, 1, 5, 2), 0);
    // -7 / 2 is cut to -3. Weights that add up to zero give 0 instead of a division by zero.
    EXPECT_EQ(WeightedMean(-10, 1, 3, 1), -3);
    EXPECT_EQ(WeightedMean(10, 0, 20, 0), 0);
    EXPECT_EQ(WeightedMean(3000000, 2000, 3000000, 2000), 3000000);
    EXPECT_EQ(SharePercent(0, 0), 50u);
    EXPECT_EQ(SharePercent(1, 2), 33u);
    EXPECT_EQ(SharePercent(5, 0), 100u);
    EXPECT_EQ(SharePercent(0, 7), 0u);
    // The two parts add up to 6000000000, which does not fit in 32 bits.
    EXPECT_EQ(SharePercent(3000000000u, 3000000000u), 50u);
}

TEST(Integer, IntegerSqrt) {
    // The root is rounded down: 4294836225 is 65535 squared, and every larger 32-bit value still
    // gives 65535.
    const struct {
        uint32_t n, root;
    } cases[] = {{0, 0},   {1, 1},     {2, 1},           {3, 1},   {4, 2},
                 {15, 3},  {16, 4},    {17, 4},          {99, 9},  {10000, 100},
                 {65535, 255}, {65536, 256}, {4294836225u, 65535}, {4294967295u, 65535}};
    for (const auto& c : cases) EXPECT_EQ(IntegerSqrt(c.n), c.root) << c.n;
}

TEST(Integer, BitFields) {
    // The value is shifted up to the mask's lowest bit and replaces only the masked bits: 2 under
    // 0x30 becomes 0x20, so 0xCF turns into 0xEF.
    uint8_t byte = 0xCF;
    SetByteField(&byte, 2, 0x30);
    EXPECT_EQ(byte, 0xEF);
    byte = 0x00;
    SetByteField(&byte, 2, 0x30);
    EXPECT_EQ(byte, 0x20);
    EXPECT_EQ(GetByteField(0xEF, 0x30), 2);
    EXPECT_EQ(GetByteField(0xEF, 0), 0);

    uint16_t word = 0xFFFF;
    SetWordField(&word, 0x5, 0x0F00);
    EXPECT_EQ(word, 0xF5FF);
    EXPECT_EQ(GetWordField(0xF5FF, 0x0F00), 5);

    uint32_t dword = 0;
    SetLongField(&dword, 3, 0xC0000000u);
    EXPECT_EQ(dword, 0xC0000000u);
    EXPECT_EQ(GetLongField(0xC0000001u, 0xC0000000u), 3u);
    EXPECT_EQ(GetLongField(0x12345678u, 0), 0u);
}

}  // namespace
