// The whole-screen canvas: the screen cut down to multiples of 16, through
// which the strategic map, its panels' outlines and the screens drawn
// straight onto the frame buffer are painted. Start-up gives it its area.
//
//   ScreenCanvas
#pragma once

#include "ui/canvas.h"

extern Canvas ScreenCanvas;
