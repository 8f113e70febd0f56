// The screen geometry windows are placed by: the 640-wide play area, at
// most 400 lines high, centred on the screen.
//
// Declared here:
//   PlayArea
#pragma once

#include "baselib/geometry.h"

// (x, y, 640, min(screen height, 400)), x and y relative to the screen.
Rect PlayArea();
