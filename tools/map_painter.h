// The painter of the strategic map: from the world's sources it paints the
// 800 x 592 map in the look of an ink-and-brush map of the period (sea in
// washes, the coast inked, plains, forests and steppe, mountains as brush
// peaks, the rivers and lakes, the roads along the cities' links, the wall
// in the north and a walled city at every city's place). Every pixel is a
// map palette entry (tools/map_palette.h); the seasons change only the
// palette. Deterministic: the same sources give the same pixels.
//
// Declared here:
//   kMapWidth, kMapHeight, PaintedMap, PaintMap, ClosedShore, LoadWorldSources
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/data_kinds.h"
#include "tools/world_source.h"

constexpr int kMapPictureWidth = 800;
constexpr int kMapPictureHeight = 592;

struct PaintedMap {
    std::vector<uint8_t> pixels;  // row-major, 800 x 592 palette entries
    std::vector<uint8_t> ground;  // the same before the roads and cities
    uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * kMapPictureWidth + x]; }
};

// The painted map of these sources; painted once per run and kept, since
// several data files are made from it.
const PaintedMap& PaintMap(const World& world, const Geography& geography);

// The coast closed round the west of the map into the outline of the
// mainland (land lies inside).
std::vector<GeoPoint> ClosedShore(const Geography& geography);

// The two world sources of a map kind's manifest line: the city table
// (cities.txt) and the geography (geography.txt), in that order.
bool LoadWorldSources(const DataKindInput& input, World& world, Geography& geography, std::string& error);
