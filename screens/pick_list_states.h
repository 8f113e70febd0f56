// The five ListStates the pick lists keep between showings (declared with
// their lists) and their filling at start-up.
//
// Declared here:
//   ResetPickListStates
#pragma once

// Each state gets the rectangle whose origin is a quarter and whose size
// is half of the game screen (for both rectangles), first row 0, first
// column 1, sort column 0 and flags 0x10 (enlarged); the map picker opens
// centred again.
void ResetPickListStates(int screenWidth, int screenHeight);
