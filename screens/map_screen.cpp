/*
 * Takes the map view from the screen canvas and ties update deferral and mouse hiding to the
 * lifetime of objects.
 */
#include "screens/map_screen.h"

#include "baselib/mouse.h"
#include "ui/screen_canvas.h"

Rect MapViewRect() { return ScreenCanvas.GetArea(); }

MapScreenUpdate::MapScreenUpdate() { DeferScreenUpdate(&ScreenCanvas, 0); }
MapScreenUpdate::~MapScreenUpdate() { DeferScreenUpdate(&ScreenCanvas, 1); }

MapMouseHidden::MapMouseHidden() { GameMouse.Hide(); }
MapMouseHidden::~MapMouseHidden() { GameMouse.Show(); }
