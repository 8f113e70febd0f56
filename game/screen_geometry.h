// The screen geometry every screen places its windows by: the screen cut
// down to multiples of 16, the 640 x 400 play area centred in it, the two
// places of a 368 x 128 speech window, and the sizes that follow from the
// display (the map's read unit and the window store's capacity). A face's
// record is the face cache's FaceRecordSize on every display.
//
// Declared here:
//   ScreenRect, PlayArea, UpperSpeechPos, LowerSpeechPos,
//   MapChunkSize, WindowStoreCapacity, SetupScreenGeometry
#pragma once

#include "baselib/geometry.h"

extern Rect ScreenRect;
extern Rect PlayArea;
extern Point UpperSpeechPos;
extern Point LowerSpeechPos;
// The unit in which the map picture is read.
extern int MapChunkSize;
// The size of the window save-under store (WindowMem).
extern int WindowStoreCapacity;

// Computes the geometry from the current screen (at start-up and again once
// the display size is chosen) and ends with the screen faded to black.
void SetupScreenGeometry();
