/*
 * Turns the host's pointer position and button bits into screen or panel-relative coordinates and
 * separate button values of 0 or 1. The relative reads subtract GameMouse.origin, so the panel
 * concerned must have been selected for drawing first. Hide and Show only keep a count.
 */
#include "baselib/mouse.h"

#include "baselib/platform.h"

Mouse GameMouse;

int Mouse::Hide() { return hideCount++; }

int Mouse::Show() {
    int old = hideCount;
    if (hideCount > 0) --hideCount;
    return old;
}

void Mouse::PositionRelative(Point& point) {
    int left = 0, right = 0;
    ReadMouseRelative(point.x, point.y, left, right);
}

void Mouse::Position(Point& point) { ReadXY(point.x, point.y); }

void Mouse::ReadXY(int& x, int& y) {
    int left = 0, right = 0;
    ReadMouseState(x, y, left, right);
}

int Mouse::LeftDown() {
    int x = 0, y = 0, left = 0, right = 0;
    ReadMouseState(x, y, left, right);
    return left;
}

int Mouse::RightDown() {
    int x = 0, y = 0, left = 0, right = 0;
    ReadMouseState(x, y, left, right);
    return right;
}

namespace {

// Bit 0 is the left button and bit 1 the right: buttons 3 sets both to 1, buttons 2 only the
// right.
void SplitButtons(int buttons, int& left, int& right) {
    left = (buttons & 1) != 0 ? 1 : 0;
    right = (buttons & 2) != 0 ? 1 : 0;
}

void MakeRelative(int& x, int& y) {
    x -= GameMouse.origin.x;
    y -= GameMouse.origin.y;
}

}  // namespace

void ReadMouseState(int& x, int& y, int& left, int& right) {
    int buttons = 0;
    ReadMouseNow(x, y, buttons);
    SplitButtons(buttons, left, right);
}

void ReadMouseRelative(int& x, int& y, int& left, int& right) {
    ReadMouseState(x, y, left, right);
    MakeRelative(x, y);
}

void ReadMousePressRelative(int& x, int& y, int& left, int& right) {
    int buttons = 0;
    ReadMouse(x, y, buttons);
    SplitButtons(buttons, left, right);
    MakeRelative(x, y);
}
