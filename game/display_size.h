// The choice of the display size at start-up: 640 wide, or 800 when the
// desktop is wider and the player takes it, as high as the work area holds.
//
// Declared here:
//   ChooseDisplaySize, DisplayHeightFor
#pragma once

// The screen height for a work area of that height at that width: rounded
// down to a multiple of 16, at most 592 at 800 wide and 480 at 640.
int DisplayHeightFor(int workHeight, int width);
// Offers the sizes when the work area is wider than 640 and resizes the
// screen; a resize that cannot be had ends the game through FatalExit.
void ChooseDisplaySize();
