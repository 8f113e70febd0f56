/*
 * Works in plain integers from byte and line counts. CentredMessageBoxPlace or QuestionBoxPlace
 * proposes a corner, and LayOutMessageBox then keeps it on the screen and places the buttons; all
 * three take the width from BoxWidth, so they agree.
 */
#include "ui/message_box_layout.h"

#include <algorithm>

namespace {

int BoxWidth(int widest) { return std::max(widest * 8 + 32, 160); }

int BoxHeight(int lines, int kind) {
    const int below = kind == kQuestionBox ? 76 : kind == kInformationBox ? 52 : 32;
    return lines * 20 + below;
}

// Rounded down (towards minus infinity) to a multiple of 8.
int FloorTo8(int v) { return v >= 0 ? v / 8 * 8 : -((-v + 7) / 8 * 8); }

}  // namespace

MessageBoxLayout LayOutMessageBox(int x, int y, int widest, int lines, int kind, int screenWidth,
                                  int screenHeight) {
    MessageBoxLayout layout;
    const int w = BoxWidth(widest), h = BoxHeight(lines, kind);
    // The zero bound comes last, so a box wider or taller than the screen starts at 0 and runs
    // over the far edge.
    if (x + w > screenWidth) x = screenWidth - w;
    if (y + h > screenHeight) y = screenHeight - h;
    layout.box = Rect(std::max(0, FloorTo8(x)), std::max(0, y), w, h);
    layout.buttonX = (w - kMessageBoxButtonW) / 2;
    if (kind == kQuestionBox) {
        layout.firstY = h - 56;
        layout.secondY = h - 32;
        layout.firstShown = layout.secondShown = true;
    } else if (kind == kInformationBox) {
        layout.firstY = h - 32;
        layout.firstShown = true;
    }
    return layout;
}

Point CentredMessageBoxPlace(int y, int widest, int lines, int kind, int screenWidth, int screenHeight) {
    const int x = FloorTo8((screenWidth - BoxWidth(widest)) / 2);
    if (y == 0xFFFF) y = (screenHeight - (lines + (kind == kInformationBox ? 1 : 0)) * 20 - 32) / 2;
    return Point(x, y);
}

Point QuestionBoxPlace(int px, int py, int widest, int lines) {
    // Widest 20 gives width 192, so px 300 becomes 204, then 200; py lands 10 pixels below the
    // first button's top, its middle.
    return Point((px - BoxWidth(widest) / 2) / 8 * 8, py - lines * 20 - 30);
}
