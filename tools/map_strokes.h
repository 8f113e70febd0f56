// The strokes the map painter lays over the washed land, each in the look
// of a brush map: trees, rivers and lakes, the inked shore, mountain
// peaks, the wall, the roads and the walled cities.
//
// Declared here:
//   PaintForests, PaintWaters, PaintCoast, PaintMountains, PaintWall,
//   PaintRoads, PaintCity
#pragma once

#include "tools/map_raster.h"
#include "tools/world_source.h"

void PaintForests(Raster& map, const Field& land, const Field& heights, const Field& steppe);
void PaintWaters(Raster& map, const Geography& geography, const Field& land);
void PaintCoast(Raster& map, const Field& land);
void PaintMountains(Raster& map, const Field& heights, const Field& land);
void PaintWall(Raster& map, const Geography& geography);
void PaintRoads(Raster& map, const World& world);
// The walled city standing in the 32 x 32 square at (x, y).
void PaintCity(Raster& map, int x, int y);
