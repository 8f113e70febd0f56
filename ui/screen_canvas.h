// The whole-screen canvas: the screen cut down to multiples of 16, through
// which the strategic map, its panels' outlines and the screens drawn
// straight onto the frame buffer are painted.
//
//   ScreenCanvas, FitScreenCanvasToScreen
#pragma once

#include "ui/canvas.h"

extern Canvas ScreenCanvas;

// Gives the canvas the screen's area cut down to multiples of 16 (640 x 480,
// or 800 x 592 on an 800 x 600 screen); start-up calls it once the display
// size is chosen.
void FitScreenCanvasToScreen();
