// Fixed-point sine and cosine for circular placements: a value times the
// sine of a whole number of degrees, from a table of 91 entries scaled by
// 16384.
//
//   SineTable, ScaledSin, ScaledCos, PolarOffset
#pragma once

#include <cstdint>

#include "baselib/geometry.h"

// Entry i is round(16384 x sin i degrees), i = 0..90.
extern const int32_t SineTable[91];

// a x sin(deg) for any whole deg, rounded toward zero. The product is taken
// in 64 bits, so any int radius is safe.
int ScaledSin(int a, int deg);
// ScaledSin(a, 90 - deg).
int ScaledCos(int a, int deg);
// (ScaledCos(r, deg), ScaledSin(r, deg)).
Point PolarOffset(int r, int deg);
