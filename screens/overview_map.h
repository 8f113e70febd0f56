// The 360 x 360 overview map of the whole realm with its city marks, which
// the map picker and the ruler selection of a new game draw into their
// windows. Places are relative to the canvas passed in.
//
// Declared here:
//   DrawOverviewMap, FindOverviewCity, DrawOverviewCityMarker,
//   DrawOverviewFlag, DrawOverviewCityBox, OverviewMarker
#pragma once

#include "baselib/geometry.h"
#include "ui/canvas.h"

enum OverviewMarker : int {
    MarkerUnmarked = 0, MarkerMarked = 1, MarkerBlack = 2, MarkerPlague = 3, MarkerLocusts = 4,
    MarkerFlood = 5, MarkerTyphoon = 6, MarkerGoodHarvest = 7, MarkerBadHarvest = 8,
};

void DrawOverviewMap(Canvas& canvas, int x, int y);
// The first city whose 20 x 20 box holds the point strictly inside, or 255.
int FindOverviewCity(const Point& point);
void DrawOverviewCityMarker(Canvas& canvas, int city, int kind);
void DrawOverviewFlag(Canvas& canvas, int city);
// The name box at the top left of the map: the owner's colours, the city's
// name and its ruler's (or that it is vacant); city 255 an empty box.
void DrawOverviewCityBox(Canvas& canvas, int city);
