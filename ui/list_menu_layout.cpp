/*
 * Computes a list menu's size and place by plain arithmetic on its arguments, and runs the polling
 * loop that keeps a highlight under the pointer, with finding and drawing rows left to the
 * caller's functions.
 */
#include "ui/list_menu_layout.h"

#include <algorithm>

#include "baselib/mouse.h"
#include "media/input_waits.h"

Rect PlayAreaOf(int screenWidth, int screenHeight) {
    const int h = std::min(screenHeight, 400);
    return Rect((screenWidth - 640) / 2, (screenHeight - h) / 2, 640, h);
}

ListMenuLayout LayOutListMenu(int x, int y, int count, int rows, int widest, int minWidth, int screenWidth,
                              int screenHeight) {
    ListMenuLayout layout;
    layout.visibleRows = std::max(0, std::min(count, rows));
    layout.scrollBar = rows < count;
    // A longest text of 10 bytes and a least width of 120 give max(11, 15) = 15 characters: rows
    // of 120 pixels, in a window 144 wide with a scroll bar.
    const int characters = std::max(widest + 1, minWidth / 8);
    layout.itemWidth = characters * 8;
    const int w = layout.itemWidth + (layout.scrollBar ? 24 : 8);
    const int h = layout.visibleRows * 20 + 20;
    if (x == 0xFFFF) {
        const Rect play = PlayAreaOf(screenWidth, screenHeight);
        x = play.x + (640 - w) / 2;
        y = play.y + (400 - h) / 2;
    }
    // The inner max keeps the limit at 0 for a menu larger than the screen, which then starts at
    // the edge.
    x = std::min(std::max(x, 0), std::max(0, screenWidth - w));
    y = std::min(std::max(y, 0), std::max(0, screenHeight - h));
    layout.window = Rect(x / 8 * 8, y, w, h);
    if (layout.scrollBar) layout.bar = Rect(w - 20, 16, 16, layout.visibleRows * 20);
    return layout;
}

void TrackRowUnderPointer(int& highlighted, const std::function<int(const Point&)>& rowAt,
                          const std::function<void(int)>& drawRow) {
    Point pointer(0, 0);
    for (;;) {
        GameMouse.Position(pointer);
        const int row = rowAt(pointer);
        if (row != highlighted) {
            const int old = highlighted;
            // Changed before drawing, since drawRow may read it.
            highlighted = row;
            GameMouse.Hide();
            drawRow(old);
            drawRow(row);
            GameMouse.Show();
        }
        // Tested last, so even a press released at once sets the highlight.
        if (!IsLeftButtonDown()) break;
    }
}
