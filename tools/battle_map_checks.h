// The rules a battle map must keep for the battle to play on it, checked on
// the bytes the file will hold: tile numbers within their sets, terrain
// kinds the battle's tables know, 1 to 9 castles whose quarters all have a
// taken look, a zone for every neighbour and the defenders' zone with room
// for 15 units each on ground they can stand on, impassable ground only in
// the sea, lakes and at the rim, one connected field, and the look of the
// city's battlefield class.
//
// Declared here:
//   BattleMapFacts, CheckBattleMap
#pragma once

#include <string>
#include <vector>

#include "tools/battle_map_generator.h"
#include "tools/battle_tile_set.h"

struct BattleMapFacts {
    std::string label;       // "city N NAME", for the messages
    int neighbourCount = 0;  // 1..6
    int terrainClass = 0;    // 0 flat, 1 mountain, 2 water
};

// Every rule the map breaks, each naming the city and the cell, quarter or
// zone; empty when it keeps them all.
std::vector<std::string> CheckBattleMap(const BattleMap& map, const BattleMapFacts& facts, const BattleTileSets& tiles);
