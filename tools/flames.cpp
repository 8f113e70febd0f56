/*
 * Paints a fire column by column, each one's height set by noise and its distance from the middle.
 */
#include "tools/flames.h"

#include <algorithm>
#include <cmath>

#include "tools/map_raster.h"

void PaintFlames(Picture& picture, int x0, int x1, int baseY, int tall, int frame, int seed) {
    for (int x = x0; x < x1; ++x) {
        const float n = FractalNoise(x / 3.0f, frame * 1.7f, seed);
        // The last factor falls from 1 in the middle to about 0.2 at the edges.
        const int h = static_cast<int>(tall * (0.45f + 0.75f * n) * (1.0f - std::abs(x - (x0 + x1) / 2.0f) / ((x1 - x0) / 1.6f)));
        for (int k = 0; k < h; ++k) {
            const float t = static_cast<float>(k) / std::max(1, h);
            picture.Set(x, baseY - k, t > 0.8f ? 10 : t > 0.45f ? 11 : t > 0.2f ? 14 : 15);
        }
    }
}
