// The size and place of a list menu: rows of 20 pixels under a 16-pixel
// top strip, each row as wide as the longest text and one byte more (at
// least the menu's least width), with a vertical scroll bar when there are
// more rows than the menu shows.
//
// Declared here:
//   ListMenuLayout, LayOutListMenu, PlayAreaOf, TrackRowUnderPointer
#pragma once

#include <functional>

#include "baselib/geometry.h"

struct ListMenuLayout {
    int visibleRows = 0;
    bool scrollBar = false;
    int itemWidth = 0;  // pixels
    Rect window;        // on the screen, x on an 8-pixel column
    Rect bar;           // in the window, when there is a scroll bar
};

// The area most windows are placed in: 640 wide and at most 400 high,
// centred on the screen.
Rect PlayAreaOf(int screenWidth, int screenHeight);

// A menu of count rows with rows shown at once, whose longest text has
// 'widest' bytes, asked at (x, y) (x 0xFFFF centres it in the play area)
// on a screen of the size. The window is kept inside the screen.
ListMenuLayout LayOutListMenu(int x, int y, int count, int rows, int widest, int minWidth, int screenWidth,
                              int screenHeight);

// While the left button is held the highlight follows the row under the
// pointer (0xFFFF off the rows), the row it leaves and the row it takes
// redrawn with the pointer hidden; highlighted is left on the row of the
// release.
void TrackRowUnderPointer(int& highlighted, const std::function<int(const Point&)>& rowAt,
                          const std::function<void(int)>& drawRow);
