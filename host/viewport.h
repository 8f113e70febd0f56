// Inside host/: where the picture lies in a window that shows it at a
// whole-number scale, centred (letterboxed), and how the window's pixels
// map back to the picture's.
#pragma once

namespace host::detail {

struct Viewport {
    int scale = 1;
    int offsetX = 0, offsetY = 0;  // window pixels left of and above the picture
};

// The largest whole scale (at least 1) at which the content fits the area.
int FittingScale(int areaWidth, int areaHeight, int contentWidth, int contentHeight);
// The content at its fitting scale, centred in a window of the given size.
Viewport FitViewport(int windowWidth, int windowHeight, int contentWidth, int contentHeight);
// A window pixel as a content pixel, rounding down (also left of and above
// the picture, where the result is negative).
void WindowToContent(const Viewport& viewport, int windowX, int windowY, int& contentX, int& contentY);

}  // namespace host::detail
