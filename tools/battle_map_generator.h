// The generator of the battle maps: lays a city's 25 x 24 battle map out
// from its description (tools/battle_map_source.h) and the world's
// geography around the city, three map pixels a cell, north up. The sea,
// lakes and the named rivers become water, the named ranges and the
// description's hills the high ground, and the castle plan the castles with
// their walled town; the deployment zones of the neighbours lie at the edges
// facing them (the neighbours' bearings on the strategic map), the
// defenders' graded zone round the castles.
//
// Declared here:
//   BattleTerrain (our terrain kinds), BattleMap, GenerateBattleMap
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/battle_map_source.h"
#include "tools/world_source.h"

constexpr int kBattleColumns = 25, kBattleRows = 24, kBattleCells = 600;
constexpr int kQuarterColumns = 50, kQuarterRows = 48, kTileLayerBytes = 2400;
constexpr int kTileLayersBytes = 3 * kTileLayerBytes;

// The terrain kinds our maps use (the low four bits of a terrain byte).
namespace BattleTerrain {
constexpr uint8_t kPlain = 1;
constexpr uint8_t kFields = 2;
constexpr uint8_t kWoods = 3;      // ambushes
constexpr uint8_t kHills = 4;      // landslides
constexpr uint8_t kWater = 5;      // shallows, rivers
constexpr uint8_t kMire = 6;
constexpr uint8_t kCastle = 7;
constexpr uint8_t kTown = 8;       // walled town and ramparts
constexpr uint8_t kDeepWater = 9;  // sea and lakes, never entered
constexpr uint8_t kPeaks = 10;     // peaks at the map's rim, never entered
}  // namespace BattleTerrain

constexpr uint8_t kNoZone = 255;
constexpr uint8_t kDefendersZone = 6;  // 6..10, higher preferred

struct BattleMap {
    std::array<uint8_t, kTileLayersBytes> tiles{};  // layer after layer, row after row of 50 quarters
    std::array<uint8_t, kBattleCells> zones{}, terrain{};
    uint8_t Tile(int layer, int column, int row) const { return tiles[static_cast<size_t>(layer * kTileLayerBytes + row * kQuarterColumns + column)]; }
    uint8_t Kind(int x, int y) const { return terrain[static_cast<size_t>(x + kBattleColumns * y)] & 15; }
    uint8_t Zone(int x, int y) const { return zones[static_cast<size_t>(x + kBattleColumns * y)]; }
};

// Lays out the map of plan.city; false with the reasons (each naming the
// city, and the cell or feature) when the description cannot be kept: a
// named feature that does not reach the map, geography the description
// leaves out, a castle on water, a zone without room.
bool GenerateBattleMap(const BattleMapPlan& plan, const World& world, const Geography& geography, BattleMap& map,
                       std::vector<std::string>& errors);
