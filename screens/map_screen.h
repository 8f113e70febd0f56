// The screen area the strategic map is drawn in and the few calls it needs
// of the frame buffer: putting and reading one-byte-a-pixel images, moving
// an area, collecting the updates of a step into one, hiding the mouse.
// Coordinates are relative to the view's area (the screen cut down to
// multiples of 16).
//
// Declared here:
//   MapViewRect, SetMapViewRect, PutMapImage, GetMapImage, CopyMapArea,
//   MapScreenUpdate, MapMouseHidden, ScopedDrawing
#pragma once

#include <cstdint>

#include "baselib/draw.h"
#include "baselib/geometry.h"

// The view's area on the screen; by default the whole screen cut down to
// multiples of 16.
Rect MapViewRect();
void SetMapViewRect(const Rect& rect);

void PutMapImage(int x, int y, int w, int h, const uint8_t* pixels);
void GetMapImage(int x, int y, int w, int h, uint8_t* pixels);
void CopyMapArea(int fromX, int fromY, int w, int h, int toX, int toY);

// The screen updates made while one lives reach the window together.
class MapScreenUpdate {
public:
    MapScreenUpdate();
    ~MapScreenUpdate();
    MapScreenUpdate(const MapScreenUpdate&) = delete;
    MapScreenUpdate& operator=(const MapScreenUpdate&) = delete;
};

// Draws, while one lives, with this origin and clip, colour mode and
// raster op; the drawing state before it comes back after it.
class ScopedDrawing {
public:
    ScopedDrawing(const Point& origin, const Rect& clip, int colourMode, int rasterOp);
    ~ScopedDrawing();
    ScopedDrawing(const ScopedDrawing&) = delete;
    ScopedDrawing& operator=(const ScopedDrawing&) = delete;

private:
    DrawingStateRecord* saved_;
    int mode_, op_, foreground_;
};

// The mouse is hidden while one lives.
class MapMouseHidden {
public:
    MapMouseHidden();
    ~MapMouseHidden();
    MapMouseHidden(const MapMouseHidden&) = delete;
    MapMouseHidden& operator=(const MapMouseHidden&) = delete;
};
