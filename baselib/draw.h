// The drawing state of the text console and the screens.
//
//   ResetDrawing
#pragma once

// Brings the drawing state and every screen to their start: cleared, shown
// and blitted.
void ResetDrawing();
