// The mouse: the pointer's position and buttons read from the host, a
// hide counter kept around drawing, and the mouse origin, the on-screen
// top-left of the panel whose drawing context is current, from which the
// relative reads are measured. Every read pumps one window message.
//
//   Mouse (Hide, Show, PositionRelative, Position, ReadXY, LeftDown, RightDown,
//          ConfineToBox, ConfineToPoints)
//   GameMouse, ReadMouseState, ReadMouseRelative, ReadMousePressRelative
#pragma once

#include "baselib/geometry.h"

class Mouse {
public:
    // Counts the hides; returns the count before the call. The pointer itself
    // stays visible: the frame buffer is drawn in memory and the host shows
    // the cursor above it, so nothing needs taking off the screen.
    int Hide();
    // Counts one hide down, never below 0; returns the count before the call.
    int Show();

    // The pointer relative to the mouse origin.
    void PositionRelative(Point& point);
    // The pointer in screen coordinates.
    void Position(Point& point);
    void ReadXY(int& x, int& y);
    // 1 when the button is down.
    int LeftDown();
    int RightDown();

    // Ranges for the pointer: the window's pointer is never held in a range,
    // so these exist for their callers and do nothing.
    void ConfineToBox(const Box&) {}
    void ConfineToPoints(const Point&, const Point&) {}

    int hideCount = 0;
    // Set by Panel::SelectDrawing; saved and restored with the drawing state.
    Point origin{0, 0};
};

extern Mouse GameMouse;

// The pointer in screen coordinates and the two buttons as they are now
// (1 when down).
void ReadMouseState(int& x, int& y, int& left, int& right);
// The same, measured from the mouse origin.
void ReadMouseRelative(int& x, int& y, int& left, int& right);
// As ReadMouseRelative for a read that looks for a press: a press whose
// release has come too reads as down once (ReadMouse).
void ReadMousePressRelative(int& x, int& y, int& left, int& right);
