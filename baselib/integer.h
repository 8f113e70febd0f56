// Integer helpers: arithmetic with caps and floors, percentages, square root
// and the bit fields packed into the game's records.
//
// Declared here:
//   MultiplyDivide, PercentOf, SumCapped, SaturatingSub, SaturatingSubByte,
//   SumCappedByte, WeightedMean, SharePercent, IntegerSqrt,
//   GetByteField, GetWordField, GetLongField,
//   SetByteField, SetWordField, SetLongField
//
// The game's numbers are changed almost only through these, so the rounding,
// the caps and the order of the arguments are part of the game's rules.
#pragma once

#include <cstdint>

// a * b / c, truncated toward 0; -1 when c is 0. The product is exact (wider
// than 32 bits); a quotient outside the int range is held at its nearest end.
int MultiplyDivide(int a, int b, int c);
// a percent of b: MultiplyDivide(a, b, 100).
int PercentOf(int a, int b);
// min(a + b, cap). The sum is exact; a result outside the int range is held
// at its nearest end.
int SumCapped(int a, int b, int cap);
// a - b when b < a, else 0.
uint32_t SaturatingSub(uint32_t a, uint32_t b);
// The same on the low bytes of a and b.
uint8_t SaturatingSubByte(uint32_t a, uint32_t b);
// The low bytes of a and b added; the sum when it is below the low byte of
// cap, else that byte.
uint8_t SumCappedByte(uint32_t a, uint32_t b, uint32_t cap);
// (a * wa + b * wb) / (wa + wb), truncated toward 0; 0 when both weights are
// 0. Weights are never negative.
int WeightedMean(int a, int wa, int b, int wb);
// a * 100 / (a + b), unsigned; 50 when both are 0.
uint32_t SharePercent(uint32_t a, uint32_t b);
// The largest r with r * r <= n; 0 for 0.
uint32_t IntegerSqrt(uint32_t n);

// Bit fields. A mask selects the field; its lowest set bit gives the shift.
// Reading divides (value & mask) by that bit (0 for a mask of 0). Writing
// clears the mask's bits and ORs in value times that bit; the value is not
// masked, so callers pass values that fit the field.
uint8_t GetByteField(uint8_t value, uint8_t mask);
uint16_t GetWordField(uint16_t value, uint16_t mask);
uint32_t GetLongField(uint32_t value, uint32_t mask);
void SetByteField(uint8_t* pointer, uint32_t value, uint8_t mask);
void SetWordField(uint16_t* pointer, uint32_t value, uint16_t mask);
void SetLongField(uint32_t* pointer, uint32_t value, uint32_t mask);
