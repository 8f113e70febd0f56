// The 360 x 360 overview map of the whole realm with its city marks, which
// the map picker and the ruler selection of a new game draw into their
// windows. Places are relative to the drawing origin passed in (the
// window's canvas origin on the screen).
//
// Declared here:
//   DrawOverviewMap, FindOverviewCity, DrawOverviewCityMarker,
//   DrawOverviewFlag, OverviewMarker
#pragma once

#include "baselib/geometry.h"

enum OverviewMarker : int {
    MarkerUnmarked = 0, MarkerMarked = 1, MarkerBlack = 2, MarkerPlague = 3, MarkerLocusts = 4,
    MarkerFlood = 5, MarkerTyphoon = 6, MarkerGoodHarvest = 7, MarkerBadHarvest = 8,
};

void DrawOverviewMap(const Point& origin, int x, int y);
// The first city whose 20 x 20 box holds the point strictly inside, or 255.
int FindOverviewCity(const Point& point);
void DrawOverviewCityMarker(const Point& origin, int city, int kind);
void DrawOverviewFlag(const Point& origin, int city);
