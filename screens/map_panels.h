// The panels of the strategic screen and the edge scrolling of the map.
//
// What is here so far is what the main window asks of them.
//   CurrentCursorIndex
#pragma once

#include <cstdint>

// The cursor code of the screen zone under the pointer: the edge-scroll
// direction bits (1 up, 2 down, 4 right, 8 left), or 0xFFFF for the arrow.
uint16_t CurrentCursorIndex();
