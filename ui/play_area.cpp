/*
 * Computes the centred play area, which is (0, 40, 640, 400) on a 640 x 480 screen.
 */
#include "ui/play_area.h"

#include <algorithm>

#include "baselib/draw.h"

Rect PlayArea() {
    const Rect screen = FullScreenRect();
    const int h = std::min(screen.h, 400);
    return Rect((screen.w - 640) / 2, (screen.h - h) / 2, 640, h);
}
