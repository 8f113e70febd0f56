// The screen area the strategic map is drawn in and the few calls it needs
// of the frame buffer: putting and reading one-byte-a-pixel images, moving
// an area, collecting the updates of a step into one, hiding the mouse.
// Coordinates are relative to the view's area (the screen cut down to
// multiples of 16).
//
// Declared here:
//   MapViewRect, SetMapViewRect, PutMapImage, GetMapImage, CopyMapArea,
//   MapScreenUpdate, MapMouseHidden
#pragma once

#include <cstdint>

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

// The mouse is hidden while one lives.
class MapMouseHidden {
public:
    MapMouseHidden();
    ~MapMouseHidden();
    MapMouseHidden(const MapMouseHidden&) = delete;
    MapMouseHidden& operator=(const MapMouseHidden&) = delete;
};
