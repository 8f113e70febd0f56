/*
 * Folds an angle into 0..90 degrees, looks its sine up and puts the sign back last. Cosine and
 * polar offsets go through the same sine, so they share its rounding.
 */
#include "media/scaled_sine.h"

const int32_t SineTable[91] = {
    0, 286, 572, 857, 1143, 1428, 1713, 1997, 2280, 2563,
    2845, 3126, 3406, 3686, 3964, 4240, 4516, 4790, 5063, 5334,
    5604, 5872, 6138, 6402, 6664, 6924, 7182, 7438, 7692, 7943,
    8192, 8438, 8682, 8923, 9162, 9397, 9630, 9860, 10087, 10311,
    10531, 10749, 10963, 11174, 11381, 11585, 11786, 11982, 12176, 12365,
    12551, 12733, 12911, 13085, 13255, 13421, 13583, 13741, 13894, 14044,
    14189, 14330, 14466, 14598, 14726, 14849, 14968, 15082, 15191, 15296,
    15396, 15491, 15582, 15668, 15749, 15826, 15897, 15964, 16026, 16083,
    16135, 16182, 16225, 16262, 16294, 16322, 16344, 16362, 16374, 16382,
    16384,
};

int ScaledSin(int a, int deg) {
    // The remainder keeps the sign of deg, so d lies in -359..359 and can be negated without
    // overflow.
    int d = deg % 360;
    const bool negativeAngle = d < 0;
    if (negativeAngle)
        d = -d;
    const bool lowerHalf = d > 180;
    if (lowerHalf)
        d = 360 - d;
    if (d > 90)
        d = 180 - d;
    // Division of a signed value truncates toward zero, as the table's
    // callers expect.
    int64_t r = static_cast<int64_t>(a) * SineTable[d] / 16384;
    // Two sign changes cancel. ScaledSin(100, -210) folds 210 to 150, then to 30, and gives 100 *
    // 8192 / 16384 = 50, positive.
    if (negativeAngle != lowerHalf)
        r = -r;
    return static_cast<int>(r);
}

int ScaledCos(int a, int deg) {
    // 90 - deg taken in 64 bits, reduced before it narrows, so no degree
    // value overflows.
    return ScaledSin(a, static_cast<int>((90 - static_cast<int64_t>(deg)) % 360));
}

Point PolarOffset(int r, int deg) { return Point(ScaledCos(r, deg), ScaledSin(r, deg)); }
