// The strategic map's place on the screen and the brackets its steps draw
// in. The map is drawn through the screen canvas, whose area is the view:
// map drawing is relative to it.
//
// Declared here:
//   MapViewRect, MapScreenUpdate, MapMouseHidden
#pragma once

#include "baselib/geometry.h"

// The view's area on the screen: the screen canvas's area.
Rect MapViewRect();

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
