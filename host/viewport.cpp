/*
 * Computes a whole-number scale and centring offsets for a picture in a window, then uses them in
 * reverse to map window pixels to picture pixels.
 */
#include "host/viewport.h"

#include <algorithm>

namespace host::detail {
namespace {

// Plain division rounds toward zero, which would put pixels just outside the edge into row or
// column 0. FloorDiv(-1, 3) gives -1 instead; b must be positive.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

int FittingScale(int areaWidth, int areaHeight, int contentWidth, int contentHeight) {
    if (contentWidth <= 0 || contentHeight <= 0) return 1;
    return std::max(1, std::min(areaWidth / contentWidth, areaHeight / contentHeight));
}

Viewport FitViewport(int windowWidth, int windowHeight, int contentWidth, int contentHeight) {
    Viewport v;
    // A 640x420 picture in a 1920x1080 window gets min(3, 2) = 2, with offsets 320 and 120. In a
    // window smaller than the picture the scale stays 1 and the offsets turn negative.
    v.scale = FittingScale(windowWidth, windowHeight, contentWidth, contentHeight);
    v.offsetX = (windowWidth - contentWidth * v.scale) / 2;
    v.offsetY = (windowHeight - contentHeight * v.scale) / 2;
    return v;
}

void WindowToContent(const Viewport& viewport, int windowX, int windowY, int& contentX, int& contentY) {
    contentX = FloorDiv(windowX - viewport.offsetX, viewport.scale);
    contentY = FloorDiv(windowY - viewport.offsetY, viewport.scale);
}

}  // namespace host::detail
